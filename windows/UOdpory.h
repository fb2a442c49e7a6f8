// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the search page "Výpočet", the series tables, the colour
// page and the about page, with the status bar along the bottom.
#pragma once

#include "Platforma.h"
#include "PrikazHledani.h"
#include "TextyHledani.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

namespace Ui {
class TForm1;
}
class QWindow;
class TForm2;
class TForm3;
class OknoZapojeni;

class TForm1 : public QWidget, private trivalo::OkoliHledani {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The typed value as the search reads it: a copy of the edit box's text
    // taken whenever the box loses the focus.
    const std::string& OdporText() const { return OdporText_; }
    // Mirrors the single-decade box.
    bool JednaDekada() const { return JednaDekada_; }
    // The chart and decoder windows that the colour page opens; the program
    // block creates them after this window and hands them over.
    void PripojOkna(TForm2* form2, TForm3* form3) {
        Form2 = form2;
        Form3 = form3;
    }
    // The circuit designer that the colour page's button "Zapojení" opens,
    // created when first asked for.
    void PripojZapojeni(std::function<OknoZapojeni*()> zapojeni) { zapojeni_ = std::move(zapojeni); }

    void FormCreate();
    void FormActivate();
    void PageControl1Change();
    void OdporEditEnter();
    void OdporEditChange();
    void OdporEditExit();
    void DekadaCheckBoxClick();
    void NavrchuCheckBoxClick();
    void ExxComboBoxChange();
    void R1CheckBoxClick();
    void R2CheckBoxClick();
    void R3CheckBoxClick();
    void VypocetButtonClick();
    void BarvyButtonClick();
    void Button1Click();
    void ZapojeniButtonClick();
    // Alt+Z, on any page.
    void ZapojeniZKlavesnice();

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    // What the search command needs of this window.
    trivalo::Odpoved Zprava(trivalo::DruhZpravy druh, trivalo::Tlacitka tlacitka, std::string_view text) override;
    void ZaskrtniJednuDekadu() override;
    bool StavJedneDekady() const override;
    void HledaniZacina(std::string_view stav, std::string_view procenta) override;
    void PrubehHledani(int pozice, std::string_view procenta) override;
    void PrubehPodilu(int promile, std::string_view procenta) override;
    void HledaniSkoncilo(std::string_view stav, std::string_view procenta) override;

    void PropojObsluhy();
    void VyplnMrizky();
    void FokusDoEditu();
    trivalo::Rada ZvolenaRada() const;
    void UkazZvolenouRadu();
    void UkazProcenta(std::string_view procenta);
    void PrepniStranku(int smer);
    void ZobrazVysledek(const trivalo::VysledekHledani& vysledek);
    void ZmenaOknaSFokusem(QWindow* okno);

    std::string OdporText_ = "100";
    bool JednaDekada_ = false;
    TForm2* Form2 = nullptr;
    TForm3* Form3 = nullptr;
    std::function<OknoZapojeni*()> zapojeni_;
    std::unique_ptr<Ui::TForm1> ui;
    trivalo::platforma::StavovyRadek StatusBar1;
    trivalo::platforma::Zvuk zvukHotovo_;
    QPointer<QWindow> posledniOknoSFokusem_;
    // The search command is running (its message boxes run their own event loop).
    bool hledaniBezi_ = false;
};
