// SPDX-License-Identifier: GPL-3.0-or-later
// The circuit designer: a resistance made of one to four resistors, or a
// voltage divider, from a series or the user's stock, found as the user
// types and drawn as circuits. The inputs, the stock and the window's place
// are kept between runs.
#pragma once

#include "NavrhZapojeni.h"
#include "ZadaniZapojeni.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

namespace Ui {
class OknoZapojeni;
}
class HledaniZapojeni;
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

    // The inputs as the window reads them.
    trivalo::TextyZadani Texty() const;
    // Starts the search for the inputs now, without the pause.
    void Hledej();
    // The results shown, in order.
    std::vector<SchemaZapojeni*> Vysledky() const;
    // The searches: how many were asked for, how many began on their thread
    // and how many ran to their end (shown or not).
    int Spusteno() const { return spusteno_; }
    int Zahajeno() const;
    int Dokonceno() const;
    // A search is waiting for the pause to end, or running.
    bool Zaneprazdneno() const;
    // Forgets the kept inputs and place (for a new start).
    static void SmazNastaveni();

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
    void ZmenaVstupu();
    void ZmenaRezimu();
    void ZmenaZpusobu();
    void ZmenaRady();
    void NactiZasobu();
    void NactiSoubor(const QString& soubor);
    void OznacRadkyZasoby(const std::vector<trivalo::VadnyRadekZasoby>& radky);
    void UkazVysledky(quint64 cislo, std::shared_ptr<const trivalo::VysledkyZapojeni> vysledky, qint64 ms);
    void UkazZpravu(const QString& zprava, const QString& chyba);
    void VycistiVysledky();
    void Vykresli();
    void SirkaVstupu();
    void PosunFokus(SchemaZapojeni* odkud, int smer);
    void UlozNastaveni() const;
    void NactiNastaveni();

    std::unique_ptr<Ui::OknoZapojeni> ui;
    HledaniZapojeni* hledani_;
    QTimer prodleni_;
    QTimer zaneprazdneno_;
    // The mode of the request being searched, for drawing its results.
    trivalo::RezimZapojeni rezimDalsich_ = trivalo::RezimZapojeni::Odpor;
    trivalo::ZpusobDelice zpusobDalsich_ = trivalo::ZpusobDelice::Napeti;
    std::vector<trivalo::VadnyRadekZasoby> vadneRadky_;  // the stock's, for the tooltips
    int spusteno_ = 0;
    bool nacitam_ = false;   // the inputs are being filled from the settings
    bool umisteno_ = false;  // the window has a place: from the settings or shown once
};
