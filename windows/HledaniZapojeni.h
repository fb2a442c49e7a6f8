// SPDX-License-Identifier: GPL-3.0-or-later
// The circuit designer's searches, run one at a time on a thread of their
// own. Each request gets a number and a stop request of its own; a newer
// request, Zrus() and the application's quitting stop the older ones: one not
// yet begun is dropped, one already running is asked to stop and ends within
// milliseconds, reporting nothing. Only the newest request's results reach
// the window, through its event loop.
#pragma once

#include "NavrhZapojeni.h"
#include "ZadaniZapojeni.h"

#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>

class HledaniZapojeni : public QObject {
    Q_OBJECT

public:
    explicit HledaniZapojeni(QObject* parent = nullptr);
    // Stops the search that is running and waits for it.
    ~HledaniZapojeni() override;

    // Starts a search for the request, stopping the older ones; returns its number.
    quint64 Spust(trivalo::ZadaniZapojeni zadani);
    // Stops whatever was asked for so far.
    void Zrus();
    // The newest request has not delivered its results yet.
    bool Bezi() const { return bezi_; }
    // How many searches have begun on the thread, how many have ended there
    // (delivered or not, stopped or not), and how many of those were stopped.
    int Zahajeno() const { return sdilene_->zahajeno.load(); }
    int Dokonceno() const { return sdilene_->dokonceno.load(); }
    int Zastaveno() const { return sdilene_->zastaveno.load(); }
    // Waits at most `ms` for the thread to have nothing to do; true if it has not.
    bool PockejNaKonec(int ms) { return vlakno_.waitForDone(ms); }

    // For tests: run on the thread before each search that begins from now
    // on, with its stop request (a test can hold a search there).
    void NastavZdrzeni(std::function<void(std::stop_token)> zdrzeni) { zdrzeni_ = std::move(zdrzeni); }

Q_SIGNALS:
    // The newest request's results, with the time of the search itself.
    void Hotovo(quint64 cislo, std::shared_ptr<const trivalo::VysledkyZapojeni> vysledky, qint64 ms);
    // The newest request failed; the text says why.
    void Selhalo(quint64 cislo, const QString& duvod);

private:
    struct Sdilene {
        std::mutex zamek;
        trivalo::NavrhZapojeni navrh;
        std::atomic<int> zahajeno{0};
        std::atomic<int> dokonceno{0};
        std::atomic<int> zastaveno{0};
    };

    QThreadPool vlakno_;
    std::shared_ptr<Sdilene> sdilene_;
    std::stop_source zastaveni_;  // the newest request's
    std::function<void(std::stop_token)> zdrzeni_;
    quint64 posledni_ = 0;
    bool bezi_ = false;
};
