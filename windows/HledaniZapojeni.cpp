// SPDX-License-Identifier: GPL-3.0-or-later
#include "HledaniZapojeni.h"

#include "Platforma.h"
#include "Zastaveni.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>

#include <exception>

using namespace trivalo;

HledaniZapojeni::HledaniZapojeni(QObject* parent) : QObject(parent), sdilene_(std::make_shared<Sdilene>()) {
    vlakno_.setMaxThreadCount(1);
    vlakno_.setExpiryTimeout(-1);  // the thread stays for the next search
    // The program ends as soon as its event loop does: a search left running
    // would keep the process computing, unseen, until the windows are gone.
    if (QCoreApplication* aplikace = QCoreApplication::instance())
        connect(aplikace, &QCoreApplication::aboutToQuit, this, &HledaniZapojeni::Zrus);
}

HledaniZapojeni::~HledaniZapojeni() {
    Zrus();
    vlakno_.clear();
    vlakno_.waitForDone();
}

void HledaniZapojeni::Zrus() {
    zastaveni_.request_stop();
    // Requests still waiting are dropped.
    vlakno_.clear();
    ++posledni_;
    bezi_ = false;
}

quint64 HledaniZapojeni::Spust(ZadaniZapojeni zadani) {
    Zrus();
    zastaveni_ = std::stop_source();
    const quint64 cislo = posledni_;
    bezi_ = true;
    auto sdilene = sdilene_;
    vlakno_.start(
        [this, sdilene, cislo, stop = zastaveni_.get_token(), zdrzeni = zdrzeni_, zadani = std::move(zadani)] {
            if (stop.stop_requested()) return;  // stopped before it began
            sdilene->zahajeno.fetch_add(1);
            QElapsedTimer cas;
            cas.start();
            std::shared_ptr<const VysledkyZapojeni> vysledky;
            QString chyba;
            bool zastaveno = false;
            {
                const std::lock_guard zamek(sdilene->zamek);
                try {
                    if (zdrzeni) zdrzeni(stop);
                    vysledky = std::make_shared<const VysledkyZapojeni>(sdilene->navrh.Najdi(zadani, stop));
                } catch (const HledaniZastaveno&) {
                    zastaveno = true;  // a stopped search reports nothing
                } catch (const std::exception& e) {
                    chyba = platforma::ZUtf8(e.what());
                }
            }
            const qint64 ms = cas.elapsed();
            if (zastaveno) sdilene->zastaveno.fetch_add(1);
            sdilene->dokonceno.fetch_add(1);
            if (zastaveno || stop.stop_requested()) return;  // a newer request came meanwhile
            // The window hears of it in its own thread; the destructor waits for
            // this task, so the object is still there.
            QMetaObject::invokeMethod(
                this,
                [this, cislo, vysledky, chyba, ms] {
                    if (cislo != posledni_) return;  // stopped while on the way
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
