// SPDX-License-Identifier: GPL-3.0-or-later
#include "UOdpory.h"

#include "Chyby.h"
#include "NajdiKombinaciVRade.h"
#include "OknoZapojeni.h"
#include "Tabulky.h"
#include "UBarvy.h"
#include "UBarvy2.h"
#include "ui_UOdpory.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QProgressBar>
#include <QScopeGuard>
#include <QShortcut>
#include <QSvgWidget>
#include <QTableWidget>
#include <QWindow>

using namespace trivalo;

namespace {

constexpr int kRadaE12 = 1;  // the second item of the series list
const QString kStrankaVypocet = QStringLiteral("Výpočet");
constexpr int kPanelStav = 0;
constexpr int kPanelProcenta = 1;
constexpr int kPanelPrazdny = 2;
constexpr int kPanelRada = 3;

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ui(platforma::SestavFormular<Ui::TForm1>(this)),
      StatusBar1(ui->StatusBar1),
      zvukHotovo_(QStringLiteral("Hotovo.wav")) {
    setFixedSize(size());
    // The wiring diagram and the chart are drawn from their vector pictures,
    // sharp at any scale of the screen.
    ui->Odpory2Image->load(QStringLiteral(":/Odpory2.svg"));
    ui->Image1->load(QStringLiteral(":/Barvy.svg"));
    ui->OdporEdit->installEventFilter(this);
    PropojObsluhy();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::PropojObsluhy() {
    // Every handler runs under the general error handler.
    const auto obsluha = [this](void (TForm1::*metoda)()) {
        return [this, metoda] { platforma::ObsluhaUdalosti(this, [this, metoda] { (this->*metoda)(); }); };
    };
    connect(ui->VypocetButton, &QPushButton::clicked, this, obsluha(&TForm1::VypocetButtonClick));
    connect(ui->DekadaCheckBox, &QCheckBox::toggled, this, obsluha(&TForm1::DekadaCheckBoxClick));
    connect(ui->NavrchuCheckBox, &QCheckBox::toggled, this, obsluha(&TForm1::NavrchuCheckBoxClick));
    connect(ui->ExxComboBox, &QComboBox::activated, this, obsluha(&TForm1::ExxComboBoxChange));
    connect(ui->ExxComboBox, &QComboBox::currentIndexChanged, this, &TForm1::UkazZvolenouRadu);
    connect(ui->R1CheckBox, &QCheckBox::toggled, this, obsluha(&TForm1::R1CheckBoxClick));
    connect(ui->R2CheckBox, &QCheckBox::toggled, this, obsluha(&TForm1::R2CheckBoxClick));
    connect(ui->R3CheckBox, &QCheckBox::toggled, this, obsluha(&TForm1::R3CheckBoxClick));
    connect(ui->OdporEdit, &QLineEdit::textChanged, this, obsluha(&TForm1::OdporEditChange));
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, obsluha(&TForm1::PageControl1Change));
    connect(ui->BarvyButton, &QPushButton::clicked, this, obsluha(&TForm1::BarvyButtonClick));
    connect(ui->Button1, &QPushButton::clicked, this, obsluha(&TForm1::Button1Click));
    connect(ui->ZapojeniButton, &QPushButton::clicked, this, obsluha(&TForm1::ZapojeniButtonClick));
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &TForm1::ZmenaOknaSFokusem);

    // Ctrl+Tab and Ctrl+Shift+Tab turn the pages from any control of the window.
    auto* dalsi = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    auto* predchozi = new QShortcut(this);
    predchozi->setKeys(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)});
    connect(dalsi, &QShortcut::activated, this, [this] { PrepniStranku(1); });
    connect(predchozi, &QShortcut::activated, this, [this] { PrepniStranku(-1); });

    // Alt+Z opens the circuit designer from every page, not only from the
    // colour page whose button it underlines: the window's shortcut stands
    // in for the button's, which would meet it as a second owner of the key.
    ui->ZapojeniButton->setShortcut(QKeySequence());
    auto* zapojeni = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Z), this);
    connect(zapojeni, &QShortcut::activated, this, obsluha(&TForm1::ZapojeniZKlavesnice));
}

// ----- the window's own handlers ---------------------------------------------

void TForm1::FormCreate() {
    OdporText_ = "100";
    VyplnMrizky();
    ui->ExxComboBox->setCurrentIndex(kRadaE12);
    FokusDoEditu();
}

void TForm1::VyplnMrizky() {
    QTableWidget* const mrizky[] = {ui->E6StringGrid, ui->E12StringGrid, ui->E24StringGrid, ui->E48StringGrid,
                                    ui->E96StringGrid};
    const QString oddelovac = QLocale::system().decimalPoint();
    const char desetinnyOddelovac = oddelovac.size() == 1 ? oddelovac.at(0).toLatin1() : '.';
    std::size_t poradi = 0;
    for (const PopisRady& rada : RadyHledani()) {
        QTableWidget* mrizka = mrizky[poradi++];
        const std::vector<std::string> texty = TextyRady(rada.rada, desetinnyOddelovac);
        const int sloupcu = mrizka->columnCount();
        for (int i = 0; i < static_cast<int>(texty.size()); ++i)
            mrizka->setItem(i / sloupcu, i % sloupcu, new QTableWidgetItem(QString::fromStdString(texty[i])));
    }
}

// The window is activated when the focus comes to it from another window of
// the program (a message box, the chart, the decoder), not from another
// application; that is told by the window that had the focus last. The
// pop-ups (the list's drop-down, a context menu, a tooltip) belong to the
// window that opened them: the focus going there and back is no activation.
void TForm1::ZmenaOknaSFokusem(QWindow* okno) {
    if (!okno || !platforma::JeSamostatneOkno(okno)) return;
    const bool aktivace = okno == windowHandle() && posledniOknoSFokusem_ != okno;
    posledniOknoSFokusem_ = okno;
    if (aktivace) platforma::ObsluhaUdalosti(this, [this] { FormActivate(); });
}

void TForm1::FormActivate() { move(10, 10); }

void TForm1::PrepniStranku(int smer) {
    const int stranek = ui->PageControl1->count();
    ui->PageControl1->setCurrentIndex((ui->PageControl1->currentIndex() + smer + stranek) % stranek);
}

void TForm1::PageControl1Change() {
    if (ui->PageControl1->tabText(ui->PageControl1->currentIndex()) == kStrankaVypocet) FokusDoEditu();
}

// The edit box is entered or left when the focus moves between it and another
// control of this window, not when another window takes or gives back the focus.
bool TForm1::eventFilter(QObject* objekt, QEvent* udalost) {
    if (objekt == ui->OdporEdit && (udalost->type() == QEvent::FocusIn || udalost->type() == QEvent::FocusOut)) {
        const Qt::FocusReason duvod = static_cast<QFocusEvent*>(udalost)->reason();
        if (duvod != Qt::ActiveWindowFocusReason && duvod != Qt::PopupFocusReason) {
            platforma::ObsluhaUdalosti(this, [this, udalost] {
                if (udalost->type() == QEvent::FocusIn)
                    OdporEditEnter();
                else
                    OdporEditExit();
            });
        }
    }
    return QWidget::eventFilter(objekt, udalost);
}

void TForm1::OdporEditEnter() {
    StatusBar1.NastavText(kPanelStav, QString());
    StatusBar1.NastavText(kPanelProcenta, QString());
}

void TForm1::OdporEditChange() { OdporEditEnter(); }

void TForm1::OdporEditExit() { OdporText_ = ui->OdporEdit->text().toStdString(); }

void TForm1::DekadaCheckBoxClick() {
    JednaDekada_ = ui->DekadaCheckBox->isChecked();
    FokusDoEditu();
}

// Stay-on-top is the window's own flag, so that every native window that the
// window gets has it; the native window of the moment is told at once, which
// spares the hiding and showing again that setWindowFlag would do. The series
// list keeps its choice: it chooses the series of the next search.
void TForm1::NavrchuCheckBoxClick() {
    Qt::WindowFlags znaky = windowFlags();
    znaky.setFlag(Qt::WindowStaysOnTopHint, ui->NavrchuCheckBox->isChecked());
    overrideWindowFlags(znaky);
    if (QWindow* okno = windowHandle()) okno->setFlags(znaky);
    FokusDoEditu();
}

void TForm1::ExxComboBoxChange() { FokusDoEditu(); }

// The list holds the series in the order of RadyHledani, "Řada E6" first.
Rada TForm1::ZvolenaRada() const {
    const int poradi = ui->ExxComboBox->currentIndex();
    const auto rady = RadyHledani();
    if (poradi < 0 || poradi >= static_cast<int>(rady.size())) throw ChybaRozsahu();
    return rady[static_cast<std::size_t>(poradi)].rada;
}

// The last status panel names the series that the next search will use.
void TForm1::UkazZvolenouRadu() {
    platforma::ObsluhaUdalosti(this, [this] {
        StatusBar1.NastavText(kPanelRada,
                              QStringLiteral("Kombinace z řady ") + platforma::ZUtf8(Popis(ZvolenaRada()).nazev));
    });
}
void TForm1::R1CheckBoxClick() { FokusDoEditu(); }
void TForm1::R2CheckBoxClick() { FokusDoEditu(); }
void TForm1::R3CheckBoxClick() { FokusDoEditu(); }

// The program gives the edit box the focus with its whole text selected, so
// that the user types over the value; so does the Tab key (Qt's own line
// edit behaviour), while a mouse click places the caret.
void TForm1::FokusDoEditu() {
    ui->OdporEdit->setFocus(Qt::OtherFocusReason);
    ui->OdporEdit->selectAll();
}

// The colour page's buttons open the chart and the decoder windows, centred.
void TForm1::BarvyButtonClick() {
    if (Form2) platforma::VystredAUkaz(Form2, this);
}

void TForm1::Button1Click() {
    if (Form3) platforma::VystredAUkaz(Form3, this);
}

// The circuit designer opens where it was last time (centred the first time).
void TForm1::ZapojeniButtonClick() {
    if (zapojeni_) zapojeni_()->Ukaz(this);
}

// On the colour page the key presses the button, as its accelerator did;
// from the search page the designer takes the value typed there, if any.
void TForm1::ZapojeniZKlavesnice() {
    if (ui->ZapojeniButton->isVisible()) {
        ui->ZapojeniButton->setFocus(Qt::ShortcutFocusReason);
        ui->ZapojeniButton->animateClick();
        return;
    }
    if (!zapojeni_) return;
    OknoZapojeni* okno = zapojeni_();
    const QString hodnota = ui->OdporEdit->text().trimmed();
    if (ui->PageControl1->tabText(ui->PageControl1->currentIndex()) == kStrankaVypocet && !hodnota.isEmpty())
        okno->PrevezmiOdpor(hodnota);
    okno->Ukaz(this);
}

// ----- the search command ----------------------------------------------------

void TForm1::VypocetButtonClick() {
    // An accelerator clicks the button a moment after its key, and that click
    // can come while the command's own message box is open: one command at a time.
    if (hledaniBezi_) return;
    hledaniBezi_ = true;
    const auto konec = qScopeGuard([this] { hledaniBezi_ = false; });
    // Started by its accelerator while the edit box has the focus, the search
    // still takes the text that the user typed, also when the window has lost
    // the focus between the key and the click.
    if (focusWidget() == ui->OdporEdit) OdporEditExit();
    FokusDoEditu();
    const PouziteOdpory odpory{ui->R1CheckBox->isChecked(), ui->R2CheckBox->isChecked(), ui->R3CheckBox->isChecked()};
    const VysledekHledani vysledek = PrikazHledani(OdporText_, odpory, *this, {ZvolenaRada(), true});
    if (vysledek.Hledano) ZobrazVysledek(vysledek);
}

Odpoved TForm1::Zprava(DruhZpravy druh, Tlacitka tlacitka, std::string_view text) {
    return platforma::Zprava(this, druh, tlacitka, text);
}

void TForm1::ZaskrtniJednuDekadu() { ui->DekadaCheckBox->setChecked(true); }

bool TForm1::StavJedneDekady() const { return JednaDekada_; }

void TForm1::HledaniZacina(std::string_view stav, std::string_view procenta) {
    ui->VypocetProgressBar->setVisible(true);
    StatusBar1.NastavText(kPanelStav, platforma::ZUtf8(stav));
    StatusBar1.NastavText(kPanelProcenta, platforma::ZUtf8(procenta));
    StatusBar1.NastavText(kPanelPrazdny, QString());
    StatusBar1.Aktualizuj();
}

// Called after each of up to 321 048 combinations: the bar repaints itself when
// its position shows differently, the status bar when its text changes.
void TForm1::PrubehHledani(int pozice, std::string_view procenta) {
    platforma::NastavPozici(ui->VypocetProgressBar, pozice);
    UkazProcenta(procenta);
}

// The other series report thousandths, spread over the same bar's range.
void TForm1::PrubehPodilu(int promile, std::string_view procenta) {
    QProgressBar* pruh = ui->VypocetProgressBar;
    platforma::NastavPozici(pruh, pruh->minimum() + promile * (pruh->maximum() - pruh->minimum()) / kCelyPrubeh);
    UkazProcenta(procenta);
}

// The per-cent text is plain ASCII, compared without making a string of it.
void TForm1::UkazProcenta(std::string_view procenta) {
    const QLatin1String text(procenta.data(), static_cast<qsizetype>(procenta.size()));
    if (StatusBar1.Text(kPanelProcenta) != text) {
        StatusBar1.NastavText(kPanelProcenta, text);
        StatusBar1.Aktualizuj();
    }
}

void TForm1::HledaniSkoncilo(std::string_view stav, std::string_view procenta) {
    zvukHotovo_.Prehraj();
    platforma::NastavPozici(ui->VypocetProgressBar, 0);
    StatusBar1.NastavText(kPanelStav, platforma::ZUtf8(stav));
    StatusBar1.NastavText(kPanelProcenta, platforma::ZUtf8(procenta));
    StatusBar1.Aktualizuj();
}

void TForm1::ZobrazVysledek(const VysledekHledani& v) {
    platforma::NastavTextVpravo(ui->Odpor1Label, QString::fromStdString(v.R1.Text));
    platforma::NastavTextVpravo(ui->Odpor2Label, QString::fromStdString(v.R2.Text));
    platforma::NastavTextVpravo(ui->Odpor3Label, QString::fromStdString(v.R3.Text));
    platforma::NastavTextVpravo(ui->OdporVysLabel, QString::fromStdString(v.Celkem));
    platforma::NastavTextVpravo(ui->OdchylkaLabel, QString::fromStdString(v.Odchylka));
}
