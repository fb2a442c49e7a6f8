// SPDX-License-Identifier: GPL-3.0-or-later
// The circuit designer's searches, run one at a time on a thread of their
// own. Each request gets a number; a newer request cancels the older ones:
// one not yet begun is dropped, one already running is finished but its
// results are thrown away. Only the newest request's results reach the
// window, through its event loop.
#pragma once

#include "NavrhZapojeni.h"
#include "ZadaniZapojeni.h"

#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <mutex>

class HledaniZapojeni : public QObject {
    Q_OBJECT

public:
    explicit HledaniZapojeni(QObject* parent = nullptr);
    // Waits for the search that is running.
    ~HledaniZapojeni() override;

    // Starts a search for the request; returns its number.
    quint64 Spust(trivalo::ZadaniZapojeni zadani);
    // Cancels whatever was asked for so far.
    void Zrus();
    // The newest request has not delivered its results yet.
    bool Bezi() const { return bezi_; }
    // How many searches have begun on the thread, and how many have run to
    // their end (delivered or not).
    int Zahajeno() const { return sdilene_->zahajeno.load(); }
    int Dokonceno() const { return sdilene_->dokonceno.load(); }

Q_SIGNALS:
    // The newest request's results, with the time of the search itself.
    void Hotovo(quint64 cislo, std::shared_ptr<const trivalo::VysledkyZapojeni> vysledky, qint64 ms);
    // The newest request failed; the text says why.
    void Selhalo(quint64 cislo, const QString& duvod);

private:
    struct Sdilene {
        std::mutex zamek;
        trivalo::NavrhZapojeni navrh;
        std::atomic<quint64> nejnovejsi{0};
        std::atomic<int> zahajeno{0};
        std::atomic<int> dokonceno{0};
    };

    QThreadPool vlakno_;
    std::shared_ptr<Sdilene> sdilene_;
    quint64 posledni_ = 0;
    bool bezi_ = false;
};
