// SPDX-License-Identifier: GPL-3.0-or-later
#include "HledaniZapojeni.h"

#include "Platforma.h"

#include <QElapsedTimer>
#include <QMetaObject>

#include <exception>

using namespace trivalo;

HledaniZapojeni::HledaniZapojeni(QObject* parent) : QObject(parent), sdilene_(std::make_shared<Sdilene>()) {
    vlakno_.setMaxThreadCount(1);
    vlakno_.setExpiryTimeout(-1);  // the thread stays for the next search
}

HledaniZapojeni::~HledaniZapojeni() {
    Zrus();
    vlakno_.clear();
    vlakno_.waitForDone();
}

void HledaniZapojeni::Zrus() {
    posledni_ = sdilene_->nejnovejsi.fetch_add(1) + 1;
    bezi_ = false;
}

quint64 HledaniZapojeni::Spust(ZadaniZapojeni zadani) {
    const quint64 cislo = sdilene_->nejnovejsi.fetch_add(1) + 1;
    posledni_ = cislo;
    bezi_ = true;
    // Requests still waiting are older: they are dropped.
    vlakno_.clear();
    auto sdilene = sdilene_;
    vlakno_.start([this, sdilene, cislo, zadani = std::move(zadani)] {
        if (sdilene->nejnovejsi.load() != cislo) return;  // cancelled before it began
        sdilene->zahajeno.fetch_add(1);
        QElapsedTimer cas;
        cas.start();
        std::shared_ptr<const VysledkyZapojeni> vysledky;
        QString chyba;
        {
            const std::lock_guard zamek(sdilene->zamek);
            try {
                vysledky = std::make_shared<const VysledkyZapojeni>(sdilene->navrh.Najdi(zadani));
            } catch (const std::exception& e) {
                chyba = platforma::ZUtf8(e.what());
            }
        }
        const qint64 ms = cas.elapsed();
        sdilene->dokonceno.fetch_add(1);
        if (sdilene->nejnovejsi.load() != cislo) return;  // a newer request came meanwhile
        // The window hears of it in its own thread; the destructor waits for
        // this task, so the object is still there.
        QMetaObject::invokeMethod(
            this,
            [this, cislo, vysledky, chyba, ms] {
                if (cislo != posledni_) return;  // cancelled while on the way
                bezi_ = false;
                if (vysledky)
                    Q_EMIT Hotovo(cislo, vysledky, ms);
                else
                    Q_EMIT Selhalo(cislo, chyba);
            },
            Qt::QueuedConnection);
    });
    return cislo;
}
