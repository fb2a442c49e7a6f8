// SPDX-License-Identifier: GPL-3.0-or-later
// The circuit designer: a resistance made of one to four resistors, a
// voltage divider, or an op-amp's gain set by two legs, from a series or the
// user's stock, found as the user types and drawn as circuits, each with its
// range at the parts' tolerance (or only those that meet a band). A change to the inputs stops the search that
// runs, and so does closing the window. The inputs, the stock and the
// window's place are kept between runs; each is written when it has changed,
// the stock (up to 4 MiB) in a file of its own.
#pragma once

#include "NavrhZapojeni.h"
#include "ZadaniZapojeni.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <QWidget>

#include <functional>
#include <memory>
#include <stop_token>
#include <vector>

namespace Ui {
class OknoZapojeni;
}
class HledaniZapojeni;
class QAction;
class QSettings;
class SchemaZapojeni;

class OknoZapojeni : public QWidget {
    Q_OBJECT

public:
    // The pause in typing after which the search starts.
    static constexpr int kProdleniMs = 250;
    // A search that takes longer than this shows the busy indicator.
    static constexpr int kZaneprazdnenoMs = 150;

    explicit OknoZapojeni(QWidget* parent = nullptr);
    ~OknoZapojeni() override;

    // Shows the window (where it was last time, or centred over `vzor` the
    // first time) and brings it to the front.
    void Ukaz(const QWidget* vzor);
    // Takes a resistance from elsewhere (the main window's value) into the
    // resistance mode; the search follows after the pause.
    void PrevezmiOdpor(const QString& hodnota);

    // The inputs as the window reads them.
    trivalo::TextyZadani Texty() const;
    // The mode chosen: a resistance, a divider or a gain.
    trivalo::RezimZapojeni Rezim() const;
    // Starts the search for the inputs now, without the pause.
    void Hledej();
    // The results shown, in order.
    std::vector<SchemaZapojeni*> Vysledky() const;
    // All results as the window copies them: a line each, its heading first.
    QString TextVysledku() const;
    void KopirujVse();
    // The searches: how many were asked for, how many began on their thread,
    // how many ended there (shown or not), and how many of those were stopped.
    int Spusteno() const { return spusteno_; }
    int Zahajeno() const;
    int Dokonceno() const;
    int Zastaveno() const;
    // For tests: run on the searches' thread before each search, with its
    // stop request (HledaniZapojeni::NastavZdrzeni).
    void NastavZdrzeni(std::function<void(std::stop_token)> zdrzeni);
    // A search is waiting for the pause to end, or running.
    bool Zaneprazdneno() const;
    // Forgets the kept inputs, stock and place (for a new start).
    static void SmazNastaveni();
    // The file that keeps the stock.
    static QString SouborZasoby();

Q_SIGNALS:
    // A search has started, after the pause.
    void HledaniZacalo();
    // The newest results (or the reason there are none) have been painted.
    void VysledkyZobrazeny();

protected:
    void showEvent(QShowEvent* udalost) override;
    void hideEvent(QHideEvent* udalost) override;
    void closeEvent(QCloseEvent* udalost) override;

private:
    void PropojObsluhy();
    void PropojKlavesy();
    void ZmenaVstupu();
    void ZmenaRezimu();
    void ZmenaZpusobu();
    void ZmenaRady();
    void NactiZasobu();
    void NactiSoubor(const QString& soubor);
    void OznacRadkyZasoby(const std::vector<trivalo::VadnyRadekZasoby>& radky);
    void UkazVysledky(quint64 cislo, std::shared_ptr<const trivalo::VysledkyZapojeni> vysledky, qint64 ms);
    void UkazZpravu(const QString& zprava, const QString& chyba);
    void NastavZpravy(const QString& chyba, const QString& upozorneni);
    void VycistiVysledky();
    void Vykresli();
    void SirkaVstupu();
    void PosunFokus(SchemaZapojeni* odkud, int smer);
    void UlozNastaveni();
    void NactiNastaveni();
    // The settings as the inputs and the window's place are now.
    QVariantMap HodnotyNastaveni() const;

    std::unique_ptr<Ui::OknoZapojeni> ui;
    HledaniZapojeni* hledani_;
    QAction* kopirovatVse_ = nullptr;
    QTimer prodleni_;
    QTimer zaneprazdneno_;
    // The mode of the request being searched, for drawing its results.
    trivalo::RezimZapojeni rezimDalsich_ = trivalo::RezimZapojeni::Odpor;
    trivalo::ZpusobDelice zpusobDalsich_ = trivalo::ZpusobDelice::Napeti;
    std::vector<trivalo::VadnyRadekZasoby> vadneRadky_;  // the stock's, for the tooltips
    QStringList zpravyRadku_;                            // their messages, the first few
    // The settings as last read or written: only what differs is written.
    QVariantMap ulozene_;
    QString ulozenaZasoba_;
    int spusteno_ = 0;
    bool nacitam_ = false;    // the inputs are being filled from the settings
    bool umisteno_ = false;   // the window has a place: from the settings or shown once
    bool zastaralo_ = false;  // closed before the results for the inputs came
};
