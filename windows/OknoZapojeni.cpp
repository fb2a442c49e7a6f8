// SPDX-License-Identifier: GPL-3.0-or-later
#include "OknoZapojeni.h"

#include "HledaniZapojeni.h"
#include "Platforma.h"
#include "SchemaZapojeni.h"
#include "TextyZapojeni.h"
#include "ui_OknoZapojeni.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHelpEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStringDecoder>
#include <QStyle>
#include <QTextBlock>
#include <QToolTip>

using namespace trivalo;

namespace {

// The series list holds VsechnyRadyE() in order, then the stock.
const int kZasoba = static_cast<int>(VsechnyRadyE().size());
// The biggest stock file read (a stock has at most 10 000 values).
constexpr qint64 kNejvetsiSoubor = 4 * 1024 * 1024;
// The stock's messages listed below it.
constexpr std::size_t kNejviceZprav = 6;

std::unique_ptr<QSettings> Nastaveni() {
    auto s = std::make_unique<QSettings>(QStringLiteral("Trivalo"), QStringLiteral("Trivalo"));
    s->beginGroup(QStringLiteral("Zapojeni"));
    return s;
}

std::string Utf8(const QString& text) { return text.toStdString(); }

// Reports the tooltip of a stock line marked as bad.
class TipyRadku : public QObject {
public:
    TipyRadku(QPlainTextEdit* editor, const std::vector<VadnyRadekZasoby>* radky)
        : QObject(editor), editor_(editor), radky_(radky) {
        editor->viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* udalost) override {
        if (udalost->type() != QEvent::ToolTip) return false;
        auto* tip = static_cast<QHelpEvent*>(udalost);
        const long radek = editor_->cursorForPosition(tip->pos()).blockNumber() + 1;
        for (const VadnyRadekZasoby& r : *radky_) {
            if (r.radek == radek) {
                QToolTip::showText(tip->globalPos(), texty::VadnyRadek(r), editor_->viewport());
                return true;
            }
        }
        QToolTip::hideText();
        return true;
    }

private:
    QPlainTextEdit* editor_;
    const std::vector<VadnyRadekZasoby>* radky_;
};

}  // namespace

OknoZapojeni::OknoZapojeni(QWidget* parent)
    : QWidget(parent, Qt::Window),
      ui(platforma::SestavFormular<Ui::OknoZapojeni>(this)),
      hledani_(new HledaniZapojeni(this)) {
    prodleni_.setSingleShot(true);
    prodleni_.setInterval(kProdleniMs);
    zaneprazdneno_.setSingleShot(true);
    zaneprazdneno_.setInterval(kZaneprazdnenoMs);
    ui->ZaneprazdnenoProgressBar->hide();
    ui->VysledkyLabel->setBuddy(ui->VysledkyScrollArea);
    new TipyRadku(ui->ZasobaEdit, &vadneRadky_);
    NactiNastaveni();
    ZmenaRezimu();
    ZmenaZpusobu();
    ZmenaRady();
    PropojObsluhy();
    // The place and size kept, once the layout is whole.
    const QByteArray geometrie = Nastaveni()->value(QStringLiteral("geometrie")).toByteArray();
    if (!geometrie.isEmpty()) umisteno_ = restoreGeometry(geometrie);
}

OknoZapojeni::~OknoZapojeni() { UlozNastaveni(); }

void OknoZapojeni::PropojObsluhy() {
    const auto zmena = [this] { ZmenaVstupu(); };
    for (QLineEdit* edit : {ui->HodnotaEdit, ui->VstupEdit, ui->VystupEdit, ui->PomerEdit, ui->CelkemOdEdit,
                            ui->CelkemDoEdit, ui->OdEdit, ui->PoEdit, ui->VyjmoutEdit})
        connect(edit, &QLineEdit::textChanged, this, zmena);
    connect(ui->ZasobaEdit, &QPlainTextEdit::textChanged, this, zmena);
    connect(ui->OdporuSpinBox, &QSpinBox::valueChanged, this, zmena);
    connect(ui->VetevSpinBox, &QSpinBox::valueChanged, this, zmena);
    connect(ui->OdporRadioButton, &QRadioButton::toggled, this, [this] {
        ZmenaRezimu();
        ZmenaVstupu();
    });
    connect(ui->ZpusobComboBox, &QComboBox::currentIndexChanged, this, [this] {
        ZmenaZpusobu();
        ZmenaVstupu();
    });
    connect(ui->RadaComboBox, &QComboBox::currentIndexChanged, this, [this] {
        ZmenaRady();
        ZmenaVstupu();
    });
    connect(ui->NacistButton, &QPushButton::clicked, this, &OknoZapojeni::NactiZasobu);
    connect(&prodleni_, &QTimer::timeout, this, &OknoZapojeni::Hledej);
    connect(&zaneprazdneno_, &QTimer::timeout, this, [this] {
        if (!hledani_->Bezi()) return;
        ui->ZaneprazdnenoProgressBar->show();
        ui->StavLabel->setText(texty::Hledam());
    });
    connect(hledani_, &HledaniZapojeni::Hotovo, this, &OknoZapojeni::UkazVysledky);
    connect(hledani_, &HledaniZapojeni::Selhalo, this,
            [this](quint64, const QString& duvod) { UkazZpravu(QString(), duvod); });
}

void OknoZapojeni::Ukaz(const QWidget* vzor) {
    if (!umisteno_) {
        // The first time within the screen, where there is one.
        if (const QScreen* obrazovka = vzor ? vzor->screen() : QGuiApplication::primaryScreen())
            resize(size().boundedTo(obrazovka->availableGeometry().size() * 9 / 10).expandedTo(minimumSizeHint()));
        platforma::VystredAUkaz(this, vzor);
        return;
    }
    show();
    raise();
    activateWindow();
}

TextyZadani OknoZapojeni::Texty() const {
    TextyZadani t;
    t.rezim = ui->OdporRadioButton->isChecked() ? RezimZapojeni::Odpor : RezimZapojeni::Delic;
    t.hodnota = Utf8(ui->HodnotaEdit->text());
    t.odporu = ui->OdporuSpinBox->value();
    t.zpusob = static_cast<ZpusobDelice>(std::clamp(ui->ZpusobComboBox->currentIndex(), 0, 2));
    t.vstup = Utf8(ui->VstupEdit->text());
    t.vystup = Utf8(ui->VystupEdit->text());
    t.pomer = Utf8(ui->PomerEdit->text());
    t.veVetvi = ui->VetevSpinBox->value();
    t.celkemOd = Utf8(ui->CelkemOdEdit->text());
    t.celkemDo = Utf8(ui->CelkemDoEdit->text());
    const int rada = ui->RadaComboBox->currentIndex();
    if (rada >= 0 && rada < kZasoba) t.rada = VsechnyRadyE()[static_cast<std::size_t>(rada)].rada;
    t.zasoba = Utf8(ui->ZasobaEdit->toPlainText());
    t.od = Utf8(ui->OdEdit->text());
    t.po = Utf8(ui->PoEdit->text());
    t.vyjmout = Utf8(ui->VyjmoutEdit->text());
    return t;
}

void OknoZapojeni::ZmenaVstupu() {
    if (nacitam_) return;
    prodleni_.start();
}

void OknoZapojeni::ZmenaRezimu() {
    ui->RezimStack->setCurrentWidget(ui->OdporRadioButton->isChecked() ? ui->OdporStranka : ui->DelicStranka);
    ui->RezimStack->setFixedHeight(ui->RezimStack->currentWidget()->sizeHint().height());
    SirkaVstupu();
}

// The inputs' column is as wide as its widest input needs; it scrolls when
// the window is lower than the inputs.
void OknoZapojeni::SirkaVstupu() {
    ui->VstupyPanel->adjustSize();
    const int posuvnik = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ui->VstupyScrollArea);
    ui->VstupyScrollArea->setMinimumWidth(ui->VstupyPanel->minimumSizeHint().width() + posuvnik + 4);
}

void OknoZapojeni::ZmenaZpusobu() {
    const auto zpusob = static_cast<ZpusobDelice>(std::clamp(ui->ZpusobComboBox->currentIndex(), 0, 2));
    const bool pomer = zpusob == ZpusobDelice::Pomer;
    ui->VstupLabel->setText(texty::PopisVstupu(zpusob));
    ui->VstupEdit->setAccessibleName(texty::NazevVstupu(zpusob));
    for (QWidget* w : {static_cast<QWidget*>(ui->VstupLabel), static_cast<QWidget*>(ui->VstupEdit),
                       static_cast<QWidget*>(ui->VystupLabel), static_cast<QWidget*>(ui->VystupEdit)})
        w->setVisible(!pomer);
    ui->PomerLabel->setVisible(pomer);
    ui->PomerEdit->setVisible(pomer);
    ZmenaRezimu();
}

void OknoZapojeni::ZmenaRady() {
    const bool zasoba = ui->RadaComboBox->currentIndex() == kZasoba;
    ui->ZasobaGroupBox->setVisible(zasoba);
    // The defaults of the range as placeholders.
    ui->OdEdit->setPlaceholderText(platforma::ZUtf8(KodHodnoty(VychoziOd(zasoba))));
    ui->PoEdit->setPlaceholderText(platforma::ZUtf8(KodHodnoty(VychoziPo(zasoba))));
    if (!zasoba) OznacRadkyZasoby({});
    SirkaVstupu();
}

void OknoZapojeni::SmazNastaveni() { Nastaveni()->remove(QString()); }

int OknoZapojeni::Zahajeno() const { return hledani_->Zahajeno(); }
int OknoZapojeni::Dokonceno() const { return hledani_->Dokonceno(); }

bool OknoZapojeni::Zaneprazdneno() const { return prodleni_.isActive() || hledani_->Bezi(); }

void OknoZapojeni::Hledej() {
    prodleni_.stop();
    // What was typed is kept once the typing pauses.
    UlozNastaveni();
    PrecteneZadani p = PrectiZadani(Texty());
    OznacRadkyZasoby(p.vadneRadky);
    if (!p.zadani) {
        hledani_->Zrus();
        QStringList zpravy;
        for (const ProblemZadani& problem : p.problemy) zpravy << texty::Problem(problem);
        UkazZpravu(texty::OpravteZadani(), zpravy.join(QLatin1Char('\n')));
        return;
    }
    ui->ChybaLabel->clear();
    rezimDalsich_ = p.zadani->rezim;
    zpusobDalsich_ = p.zadani->zpusob;
    ++spusteno_;
    hledani_->Spust(std::move(*p.zadani));
    zaneprazdneno_.start();
    Q_EMIT HledaniZacalo();
}

void OknoZapojeni::OznacRadkyZasoby(const std::vector<VadnyRadekZasoby>& radky) {
    vadneRadky_ = radky;
    QList<QTextEdit::ExtraSelection> znacky;
    QStringList zpravy;
    QTextDocument* dokument = ui->ZasobaEdit->document();
    for (const VadnyRadekZasoby& r : radky) {
        const QTextBlock blok = dokument->findBlockByNumber(static_cast<int>(r.radek - 1));
        if (!blok.isValid()) continue;
        QTextEdit::ExtraSelection znacka;
        znacka.cursor = QTextCursor(blok);
        znacka.format.setBackground(QColor(0xFF, 0xD6, 0xD6));
        znacka.format.setProperty(QTextFormat::FullWidthSelection, true);
        znacka.format.setToolTip(texty::VadnyRadek(r));
        znacky << znacka;
        if (static_cast<std::size_t>(zpravy.size()) < kNejviceZprav) zpravy << texty::VadnyRadek(r);
    }
    if (radky.size() > kNejviceZprav) zpravy << QStringLiteral("…");
    ui->ZasobaEdit->setExtraSelections(znacky);
    ui->ZasobaChybyLabel->setText(zpravy.join(QLatin1Char('\n')));
    ui->ZasobaChybyLabel->setVisible(!zpravy.isEmpty());
    ui->ZasobaEdit->setAccessibleDescription(zpravy.isEmpty() ? ui->ZasobaLabel->toolTip()
                                                              : zpravy.join(QLatin1Char(' ')));
}

void OknoZapojeni::UkazZpravu(const QString& stav, const QString& chyba) {
    zaneprazdneno_.stop();
    ui->ZaneprazdnenoProgressBar->hide();
    VycistiVysledky();
    ui->StavLabel->setText(stav);
    ui->ChybaLabel->setText(chyba);
    Vykresli();
}

std::vector<SchemaZapojeni*> OknoZapojeni::Vysledky() const {
    std::vector<SchemaZapojeni*> vysledky;
    QLayout* seznam = ui->VysledkySeznamLayout;
    for (int i = 0; i < seznam->count(); ++i)
        if (auto* s = qobject_cast<SchemaZapojeni*>(seznam->itemAt(i)->widget())) vysledky.push_back(s);
    return vysledky;
}

void OknoZapojeni::VycistiVysledky() {
    for (SchemaZapojeni* s : Vysledky()) {
        ui->VysledkySeznamLayout->removeWidget(s);
        s->hide();
        s->deleteLater();
    }
    ui->VysledkyLabel->setBuddy(ui->VysledkyScrollArea);
}

void OknoZapojeni::UkazVysledky(quint64, std::shared_ptr<const VysledkyZapojeni> vysledky, qint64 ms) {
    zaneprazdneno_.stop();
    ui->ZaneprazdnenoProgressBar->hide();
    // The focus stays on the result of the same place.
    int fokus = -1;
    const std::vector<SchemaZapojeni*> stare = Vysledky();
    for (std::size_t i = 0; i < stare.size(); ++i)
        if (stare[i]->hasFocus()) fokus = static_cast<int>(i);
    ui->VysledkySeznam->setUpdatesEnabled(false);
    VycistiVysledky();
    int misto = 0;
    QWidget* predchozi = ui->NacistButton;
    for (const VysledekZapojeni& v : vysledky->vysledky) {
        auto* s = new SchemaZapojeni(v, rezimDalsich_, zpusobDalsich_, ui->VysledkySeznam);
        connect(s, &SchemaZapojeni::Sousedni, this, &OknoZapojeni::PosunFokus);
        ui->VysledkySeznamLayout->insertWidget(misto++, s);
        setTabOrder(predchozi, s);
        predchozi = s;
    }
    ui->VysledkySeznam->setUpdatesEnabled(true);
    const std::vector<SchemaZapojeni*> nove = Vysledky();
    if (!nove.empty()) ui->VysledkyLabel->setBuddy(nove.front());
    if (fokus >= 0 && !nove.empty())
        nove[static_cast<std::size_t>(std::min<int>(fokus, static_cast<int>(nove.size()) - 1))]->setFocus();
    ui->StavLabel->setText(nove.empty() ? texty::NicNenalezeno()
                                        : texty::Nalezeno(nove.size(), vysledky->pocetHodnot, ms));
    ui->ChybaLabel->clear();
    Vykresli();
}

// Lays the results out and paints them at once.
void OknoZapojeni::Vykresli() {
    // The messages beside the inputs may have changed their height too.
    for (QWidget* panel : {ui->VstupyPanel, ui->VysledkySeznam}) {
        panel->layout()->activate();
        QCoreApplication::sendPostedEvents(panel, QEvent::LayoutRequest);
    }
    ui->VysledkyScrollArea->viewport()->repaint();
    Q_EMIT VysledkyZobrazeny();
}

void OknoZapojeni::PosunFokus(SchemaZapojeni* odkud, int smer) {
    const std::vector<SchemaZapojeni*> vysledky = Vysledky();
    const auto kde = std::find(vysledky.begin(), vysledky.end(), odkud);
    if (kde == vysledky.end()) return;
    const auto i = (kde - vysledky.begin()) + smer;
    if (i < 0 || i >= static_cast<std::ptrdiff_t>(vysledky.size())) return;
    SchemaZapojeni* cil = vysledky[static_cast<std::size_t>(i)];
    cil->setFocus(Qt::TabFocusReason);
    ui->VysledkyScrollArea->ensureWidgetVisible(cil);
}

void OknoZapojeni::NactiZasobu() {
    auto nastaveni = Nastaveni();
    auto* dialog = new QFileDialog(this, texty::NacteniZasoby(),
                                   nastaveni->value(QStringLiteral("slozkaZasoby")).toString(), texty::FiltrZasoby());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    connect(dialog, &QFileDialog::fileSelected, this, &OknoZapojeni::NactiSoubor);
    // Window-modal and without an event loop of its own: the searches go on.
    dialog->open();
}

void OknoZapojeni::NactiSoubor(const QString& soubor) {
    QFile f(soubor);
    const QString jmeno = QFileInfo(soubor).fileName();
    if (!f.open(QIODevice::ReadOnly)) {
        ui->ZasobaChybyLabel->setText(texty::NelzeNacist(jmeno, f.errorString()));
        ui->ZasobaChybyLabel->show();
        return;
    }
    // One byte more than the largest stock at most: a device such as
    // /dev/zero gives no size and has no end.
    const QByteArray obsah = f.read(kNejvetsiSoubor + 1);
    if (obsah.size() > kNejvetsiSoubor) {
        ui->ZasobaChybyLabel->setText(texty::NelzeNacist(jmeno, QStringLiteral("soubor je příliš velký.")));
        ui->ZasobaChybyLabel->show();
        return;
    }
    QStringDecoder dekoder(QStringDecoder::Utf8);
    const QString text = dekoder.decode(obsah);
    if (dekoder.hasError()) {
        ui->ZasobaChybyLabel->setText(texty::NeniUtf8(jmeno));
        ui->ZasobaChybyLabel->show();
        return;
    }
    Nastaveni()->setValue(QStringLiteral("slozkaZasoby"), QFileInfo(soubor).absolutePath());
    ui->ZasobaEdit->setPlainText(text);
}

void OknoZapojeni::showEvent(QShowEvent* udalost) {
    QWidget::showEvent(udalost);
    umisteno_ = true;
    // Ready to type the value, over the old one.
    if (!udalost->spontaneous() && !isAncestorOf(QApplication::focusWidget())) {
        QLineEdit* prvni = ui->OdporRadioButton->isChecked() ? ui->HodnotaEdit
                           : ui->ZpusobComboBox->currentIndex() == static_cast<int>(ZpusobDelice::Pomer)
                               ? ui->PomerEdit
                               : ui->VstupEdit;
        prvni->setFocus(Qt::OtherFocusReason);
        prvni->selectAll();
    }
    // The results for the inputs kept from the last time.
    if (!udalost->spontaneous() && Vysledky().empty() && !hledani_->Bezi()) Hledej();
}

void OknoZapojeni::hideEvent(QHideEvent* udalost) {
    UlozNastaveni();
    QWidget::hideEvent(udalost);
}

void OknoZapojeni::closeEvent(QCloseEvent* udalost) {
    UlozNastaveni();
    QWidget::closeEvent(udalost);
}

void OknoZapojeni::UlozNastaveni() const {
    auto s = Nastaveni();
    s->setValue(QStringLiteral("rezim"),
                ui->OdporRadioButton->isChecked() ? QStringLiteral("odpor") : QStringLiteral("delic"));
    s->setValue(QStringLiteral("hodnota"), ui->HodnotaEdit->text());
    s->setValue(QStringLiteral("odporu"), ui->OdporuSpinBox->value());
    s->setValue(QStringLiteral("zpusob"), ui->ZpusobComboBox->currentIndex());
    s->setValue(QStringLiteral("vstup"), ui->VstupEdit->text());
    s->setValue(QStringLiteral("vystup"), ui->VystupEdit->text());
    s->setValue(QStringLiteral("pomer"), ui->PomerEdit->text());
    s->setValue(QStringLiteral("veVetvi"), ui->VetevSpinBox->value());
    s->setValue(QStringLiteral("celkemOd"), ui->CelkemOdEdit->text());
    s->setValue(QStringLiteral("celkemDo"), ui->CelkemDoEdit->text());
    const int rada = ui->RadaComboBox->currentIndex();
    s->setValue(QStringLiteral("rada"), rada == kZasoba ? QStringLiteral("zasoba") : ui->RadaComboBox->currentText());
    s->setValue(QStringLiteral("zasoba"), ui->ZasobaEdit->toPlainText());
    s->setValue(QStringLiteral("od"), ui->OdEdit->text());
    s->setValue(QStringLiteral("po"), ui->PoEdit->text());
    s->setValue(QStringLiteral("vyjmout"), ui->VyjmoutEdit->text());
    if (umisteno_) s->setValue(QStringLiteral("geometrie"), saveGeometry());
}

void OknoZapojeni::NactiNastaveni() {
    nacitam_ = true;
    auto s = Nastaveni();
    const auto text = [&](const char* klic, QLineEdit* edit) {
        if (s->contains(QLatin1String(klic))) edit->setText(s->value(QLatin1String(klic)).toString());
    };
    const auto cislo = [&](const char* klic, QSpinBox* pole) {
        if (s->contains(QLatin1String(klic))) pole->setValue(s->value(QLatin1String(klic)).toInt());
    };
    (s->value(QStringLiteral("rezim")).toString() == QLatin1String("delic") ? ui->DelicRadioButton
                                                                            : ui->OdporRadioButton)
        ->setChecked(true);
    text("hodnota", ui->HodnotaEdit);
    cislo("odporu", ui->OdporuSpinBox);
    const int zpusob = s->value(QStringLiteral("zpusob"), 0).toInt();
    if (zpusob >= 0 && zpusob < ui->ZpusobComboBox->count()) ui->ZpusobComboBox->setCurrentIndex(zpusob);
    text("vstup", ui->VstupEdit);
    text("vystup", ui->VystupEdit);
    text("pomer", ui->PomerEdit);
    cislo("veVetvi", ui->VetevSpinBox);
    text("celkemOd", ui->CelkemOdEdit);
    text("celkemDo", ui->CelkemDoEdit);
    const QString rada = s->value(QStringLiteral("rada"), QStringLiteral("E24")).toString();
    const int poradi = rada == QLatin1String("zasoba") ? kZasoba : ui->RadaComboBox->findText(rada);
    if (poradi >= 0) ui->RadaComboBox->setCurrentIndex(poradi);
    ui->ZasobaEdit->setPlainText(s->value(QStringLiteral("zasoba")).toString());
    text("od", ui->OdEdit);
    text("po", ui->PoEdit);
    text("vyjmout", ui->VyjmoutEdit);
    nacitam_ = false;
}
