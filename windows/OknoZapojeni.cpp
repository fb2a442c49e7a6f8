// SPDX-License-Identifier: GPL-3.0-or-later
#include "OknoZapojeni.h"

#include "HledaniZapojeni.h"
#include "Platforma.h"
#include "SchemaZapojeni.h"
#include "TextyZapojeni.h"
#include "ui_OknoZapojeni.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHelpEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QStringDecoder>
#include <QStyle>
#include <QTextBlock>
#include <QToolTip>

using namespace trivalo;

namespace {

// The series list holds VsechnyRady() in order, then the stock.
const int kZasoba = static_cast<int>(VsechnyRady().size());
// The biggest stock file read (a stock has at most 10 000 values).
constexpr qint64 kNejvetsiSoubor = 4 * 1024 * 1024;
// The stock's messages listed below it.
constexpr std::size_t kNejviceZprav = 6;

// Each call opens a new object already inside the group, so callers use bare keys and never touch
// the file's other groups. Destroying the object writes out what was set, so a temporary is enough
// for one value.
std::unique_ptr<QSettings> Nastaveni() {
    auto s = std::make_unique<QSettings>(QStringLiteral("Trivalo"), QStringLiteral("Trivalo"));
    s->beginGroup(QStringLiteral("Zapojeni"));
    return s;
}

// The stock has a file of its own: QSettings writes a file whole, and the
// other settings change far more often than a stock of up to 4 MiB.
std::unique_ptr<QSettings> NastaveniZasoby() {
    // No group is begun here, so the stock's key stands at the top level and SmazNastaveni() can
    // clear the whole file.
    return std::make_unique<QSettings>(QStringLiteral("Trivalo"), QStringLiteral("Zasoba"));
}
const QString kZasobaKlic = QStringLiteral("zasoba");

std::string Utf8(const QString& text) { return text.toStdString(); }

// Reports the tooltip of a stock line marked as bad.
class TipyRadku : public QObject {
public:
    // The editor becomes the parent and deletes the filter. The vector is pointed to, not copied:
    // OznacRadkyZasoby() assigns to that same vector, so new marks show without telling the
    // filter, and the vector must stay where it is.
    TipyRadku(QPlainTextEdit* editor, const std::vector<VadnyRadekZasoby>* radky)
        : QObject(editor), editor_(editor), radky_(radky) {
        editor->viewport()->installEventFilter(this);
    }
    // Installed on the viewport, since that is where the mouse events of a scroll area arrive; the
    // event's position is then already in the coordinates that cursorForPosition() takes.
    bool eventFilter(QObject*, QEvent* udalost) override {
        if (udalost->type() != QEvent::ToolTip) return false;
        auto* tip = static_cast<QHelpEvent*>(udalost);
        // Blocks count from 0 and stock lines from 1, so the first line, block 0, is looked up as
        // 1. OznacRadkyZasoby() takes the 1 off again.
        const long radek = editor_->cursorForPosition(tip->pos()).blockNumber() + 1;
        for (const VadnyRadekZasoby& r : *radky_) {
            if (r.radek == radek) {
                QToolTip::showText(tip->globalPos(), texty::VadnyRadek(r), editor_->viewport());
                return true;
            }
        }
        // A good line takes down a tip left from a bad one. Returning true ends the event here, so
        // no other tooltip is shown in its place.
        QToolTip::hideText();
        return true;
    }

private:
    QPlainTextEdit* editor_;
    const std::vector<VadnyRadekZasoby>* radky_;
};

}  // namespace

// The order matters: the settings fill the inputs before PropojObsluhy() connects them, so loading
// starts no search. For the same reason the changes of mode, way and series are called by hand
// here, or the visible rows and placeholders would not match the loaded values. The first search
// is left to showEvent().
OknoZapojeni::OknoZapojeni(QWidget* parent)
    : QWidget(parent, Qt::Window),
      ui(platforma::SestavFormular<Ui::OknoZapojeni>(this)),
      hledani_(new HledaniZapojeni(this)) {
    // With a single shot, every start() begins the pause again and the timer fires once, after the
    // last change.
    prodleni_.setSingleShot(true);
    prodleni_.setInterval(kProdleniMs);
    zaneprazdneno_.setSingleShot(true);
    zaneprazdneno_.setInterval(kZaneprazdnenoMs);
    ui->ZaneprazdnenoProgressBar->hide();
    NastavZpravy({}, {});
    ui->VysledkyLabel->setBuddy(ui->VysledkyScrollArea);
    new TipyRadku(ui->ZasobaEdit, &vadneRadky_);
    NactiNastaveni();
    ZmenaRezimu();
    ZmenaZpusobu();
    ZmenaRady();
    PropojObsluhy();
    PropojKlavesy();
    // The place and size kept, once the layout is whole.
    const QByteArray geometrie = Nastaveni()->value(QStringLiteral("geometrie")).toByteArray();
    // Data that cannot be used makes restoreGeometry() return false; the window then counts as not
    // placed and Ukaz() centres it.
    if (!geometrie.isEmpty()) umisteno_ = restoreGeometry(geometrie);
    // Taken last, so the values just loaded and the place just restored count as written, and the
    // first UlozNastaveni() writes only what differs from them.
    ulozene_ = HodnotyNastaveni();
}

OknoZapojeni::~OknoZapojeni() {
    // Both calls belong in the destructor's body: the members, with the form that UlozNastaveni()
    // reads, still exist here.
    hledani_->Zrus();
    UlozNastaveni();
}

void OknoZapojeni::PropojObsluhy() {
    const auto zmena = [this] { ZmenaVstupu(); };
    for (QLineEdit* edit :
         {ui->HodnotaEdit, ui->VstupEdit, ui->VystupEdit, ui->PomerEdit, ui->CelkemOdEdit, ui->CelkemDoEdit, ui->OdEdit,
          ui->PoEdit, ui->VyjmoutEdit, ui->ZesileniEdit, ui->ToleranceEdit, ui->VMezichEdit})
        connect(edit, &QLineEdit::textChanged, this, zmena);
    connect(ui->ZasobaEdit, &QPlainTextEdit::textChanged, this, zmena);
    connect(ui->OdporuSpinBox, &QSpinBox::valueChanged, this, zmena);
    connect(ui->VetevSpinBox, &QSpinBox::valueChanged, this, zmena);
    connect(ui->NejlepsichSpinBox, &QSpinBox::valueChanged, this, zmena);
    for (QRadioButton* rezim : {ui->OdporRadioButton, ui->DelicRadioButton, ui->ZesileniRadioButton})
        connect(rezim, &QRadioButton::toggled, this, [this](bool zapnuto) {
            // Changing the mode toggles two buttons, one off and one on; without this the page
            // would be laid out twice for one change.
            if (!zapnuto) return;  // the one switched on tells
            ZmenaRezimu();
            ZmenaVstupu();
        });
    connect(ui->ZapojeniZesileniComboBox, &QComboBox::currentIndexChanged, this, zmena);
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
        // ZmenaVstupu() cancels a search without stopping this timer, so it can fire when there is
        // nothing left to wait for.
        if (!hledani_->Bezi()) return;
        ui->ZaneprazdnenoProgressBar->show();
        ui->StavLabel->setText(texty::Hledam());
    });
    connect(hledani_, &HledaniZapojeni::Hotovo, this, &OknoZapojeni::UkazVysledky);
    // A failed search ends as bad inputs do: the old results go, the status is emptied and the
    // reason stands as the error.
    connect(hledani_, &HledaniZapojeni::Selhalo, this,
            [this](quint64, const QString& duvod) { UkazZpravu(QString(), duvod); });
}

// Escape closes the window (a drop-down list or a menu that is open takes it
// first); Ctrl+Shift+C, or the menu of a result or of the results' free
// space, copies all results.
void OknoZapojeni::PropojKlavesy() {
    auto* zavrit = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(zavrit, &QShortcut::activated, this, &QWidget::close);
    kopirovatVse_ = new QAction(texty::KopirovatVse(), this);
    kopirovatVse_->setShortcut(SchemaZapojeni::kKopirovatVse);
    kopirovatVse_->setShortcutContext(Qt::WindowShortcut);
    connect(kopirovatVse_, &QAction::triggered, this, &OknoZapojeni::KopirujVse);
    // One action serves two places: on the window its shortcut works wherever the focus is, and on
    // the results' list it makes up the context menu.
    addAction(kopirovatVse_);
    ui->VysledkySeznam->setContextMenuPolicy(Qt::ActionsContextMenu);
    ui->VysledkySeznam->addAction(kopirovatVse_);
}

// Two results give two lines, each ended by a line break. No results give an empty string without
// one, by which KopirujVse() knows to leave the clipboard as it is.
QString OknoZapojeni::TextVysledku() const {
    QStringList radky;
    for (const SchemaZapojeni* s : Vysledky())
        radky << texty::Nadpis(s->Vysledek(), rezimDalsich_) + QStringLiteral(": ") + s->Radek();
    return radky.isEmpty() ? QString() : radky.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void OknoZapojeni::KopirujVse() {
    const QString text = TextVysledku();
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

void OknoZapojeni::PrevezmiOdpor(const QString& hodnota) {
    ui->OdporRadioButton->setChecked(true);
    ui->HodnotaEdit->setText(hodnota.trimmed());
}

void OknoZapojeni::Ukaz(const QWidget* vzor) {
    // The flag is set by a restored geometry or by the first showEvent(), so the sizing and
    // centring below happen at most once, and a place the user chose is kept afterwards.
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

RezimZapojeni OknoZapojeni::Rezim() const {
    // The divider is what remains when neither of the other two buttons is checked.
    if (ui->OdporRadioButton->isChecked()) return RezimZapojeni::Odpor;
    return ui->ZesileniRadioButton->isChecked() ? RezimZapojeni::Zesileni : RezimZapojeni::Delic;
}

TextyZadani OknoZapojeni::Texty() const {
    // The inputs of every mode are copied as typed, hidden ones too, with no checks;
    // PrectiZadani() turns them into a request or a list of problems.
    TextyZadani t;
    t.rezim = Rezim();
    t.hodnota = Utf8(ui->HodnotaEdit->text());
    t.odporu = ui->OdporuSpinBox->value();
    t.nejlepsich = ui->NejlepsichSpinBox->value();
    // A combo box with nothing chosen gives -1, which the clamp turns into 0, so the cast only
    // sees 0 to 2. The items must stand in the order of the enumerators.
    t.zpusob = static_cast<ZpusobDelice>(std::clamp(ui->ZpusobComboBox->currentIndex(), 0, 2));
    t.vstup = Utf8(ui->VstupEdit->text());
    t.vystup = Utf8(ui->VystupEdit->text());
    t.pomer = Utf8(ui->PomerEdit->text());
    t.veVetvi = ui->VetevSpinBox->value();
    t.celkemOd = Utf8(ui->CelkemOdEdit->text());
    t.celkemDo = Utf8(ui->CelkemDoEdit->text());
    const int rada = ui->RadaComboBox->currentIndex();
    // The stock's index is kZasoba, one past the last series, and no choice is -1. Neither may
    // index VsechnyRady(), so both leave t.rada as it was initialised.
    if (rada >= 0 && rada < kZasoba) t.rada = VsechnyRady()[static_cast<std::size_t>(rada)].rada;
    t.zasoba = Utf8(ui->ZasobaEdit->toPlainText());
    t.od = Utf8(ui->OdEdit->text());
    t.po = Utf8(ui->PoEdit->text());
    t.vyjmout = Utf8(ui->VyjmoutEdit->text());
    t.zesileni = Utf8(ui->ZesileniEdit->text());
    t.zapojeniZesileni =
        ui->ZapojeniZesileniComboBox->currentIndex() == 1 ? ZpusobZesileni::Invertujici : ZpusobZesileni::Neinvertujici;
    t.tolerance = Utf8(ui->ToleranceEdit->text());
    t.vMezich = Utf8(ui->VMezichEdit->text());
    return t;
}

void OknoZapojeni::ZmenaVstupu() {
    if (nacitam_) return;
    // The search that runs is for inputs that are no more.
    if (hledani_->Bezi()) hledani_->Zrus();
    // Starting a running timer begins its interval anew: three keys typed 100 ms apart give one
    // search, 250 ms after the third.
    prodleni_.start();
}

// The divider's page serves the gains too: their way and value instead of
// the divider's, the legs and their total shared.
void OknoZapojeni::ZmenaRezimu() {
    const RezimZapojeni rezim = Rezim();
    const bool zesileni = rezim == RezimZapojeni::Zesileni;
    const bool pomer = ui->ZpusobComboBox->currentIndex() == static_cast<int>(ZpusobDelice::Pomer);
    // The casts give the braced list a single element type; labels and inputs are of different
    // classes, and the loop would not compile without them.
    for (QWidget* w : {static_cast<QWidget*>(ui->ZpusobLabel), static_cast<QWidget*>(ui->ZpusobComboBox)})
        w->setVisible(!zesileni);
    // A gain hides these rows and the ratio's; a divider shows either the two voltages or the
    // ratio, never both.
    for (QWidget* w : {static_cast<QWidget*>(ui->VstupLabel), static_cast<QWidget*>(ui->VstupEdit),
                       static_cast<QWidget*>(ui->VystupLabel), static_cast<QWidget*>(ui->VystupEdit)})
        w->setVisible(!zesileni && !pomer);
    ui->PomerLabel->setVisible(!zesileni && pomer);
    ui->PomerEdit->setVisible(!zesileni && pomer);
    for (QWidget* w :
         {static_cast<QWidget*>(ui->ZapojeniZesileniLabel), static_cast<QWidget*>(ui->ZapojeniZesileniComboBox),
          static_cast<QWidget*>(ui->ZesileniLabel), static_cast<QWidget*>(ui->ZesileniEdit)})
        w->setVisible(zesileni);
    ui->RezimStack->setCurrentWidget(rezim == RezimZapojeni::Odpor ? ui->OdporStranka : ui->DelicStranka);
    // Showing and hiding rows only asks for a new layout later. The height is read on the next
    // line, so the cached size hints have to be dropped now.
    ui->DelicStranka->layout()->invalidate();
    // A stack is by itself as tall as its tallest page; fixing the height to the current page
    // leaves no empty space under the shorter one. It has to be set again whenever the rows
    // change.
    ui->RezimStack->setFixedHeight(ui->RezimStack->currentWidget()->sizeHint().height());
    SirkaVstupu();
}

// The inputs' column is as wide as its inputs want to be (a narrower one
// cuts their texts at 200 %); it scrolls when the window is lower than they.
void OknoZapojeni::SirkaVstupu() {
    ui->VstupyPanel->adjustSize();
    // The scroll bar's width is counted in even while the bar is hidden, so the inputs are not cut
    // when it appears.
    const int posuvnik = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ui->VstupyScrollArea);
    ui->VstupyScrollArea->setMinimumWidth(ui->VstupyPanel->sizeHint().width() + posuvnik + 4);
}

void OknoZapojeni::ZmenaZpusobu() {
    const auto zpusob = static_cast<ZpusobDelice>(std::clamp(ui->ZpusobComboBox->currentIndex(), 0, 2));
    ui->VstupLabel->setText(texty::PopisVstupu(zpusob));
    ui->VstupEdit->setAccessibleName(texty::NazevVstupu(zpusob));
    // Which rows show depends on the way as well as on the mode, so the page is laid out again.
    ZmenaRezimu();
}

void OknoZapojeni::ZmenaRady() {
    const bool zasoba = ui->RadaComboBox->currentIndex() == kZasoba;
    ui->ZasobaGroupBox->setVisible(zasoba);
    // The defaults of the range as placeholders.
    ui->OdEdit->setPlaceholderText(platforma::ZUtf8(KodHodnoty(VychoziOd(zasoba))));
    ui->PoEdit->setPlaceholderText(platforma::ZUtf8(KodHodnoty(VychoziPo(zasoba))));
    // The parts' tolerance unless one is typed.
    const int rada = ui->RadaComboBox->currentIndex();
    // The stock and an empty choice belong to no series and ask for the default tolerance with no
    // value. The test for a negative index also keeps it from reaching VsechnyRady().
    ui->ToleranceEdit->setPlaceholderText(platforma::ZUtf8(VychoziTolerance(
        zasoba || rada < 0 ? std::nullopt : std::optional<Rada>(VsechnyRady()[static_cast<std::size_t>(rada)].rada))));
    // Marks of bad lines mean nothing while a series is used. When the stock is chosen again, the
    // search that follows marks them anew.
    if (!zasoba) OznacRadkyZasoby({});
    SirkaVstupu();
}

void OknoZapojeni::SmazNastaveni() {
    // An empty key removes everything in the current group and leaves the rest of that file alone.
    Nastaveni()->remove(QString());
    NastaveniZasoby()->clear();
}

QString OknoZapojeni::SouborZasoby() { return NastaveniZasoby()->fileName(); }

int OknoZapojeni::Zahajeno() const { return hledani_->Zahajeno(); }
int OknoZapojeni::Dokonceno() const { return hledani_->Dokonceno(); }
int OknoZapojeni::Zastaveno() const { return hledani_->Zastaveno(); }

void OknoZapojeni::NastavZdrzeni(std::function<void(std::stop_token)> zdrzeni) {
    hledani_->NastavZdrzeni(std::move(zdrzeni));
}

bool OknoZapojeni::Zaneprazdneno() const { return prodleni_.isActive() || hledani_->Bezi(); }

void OknoZapojeni::Hledej() {
    // Hledej() is also called directly, from showEvent() or from outside, while the pause may
    // still be running; its timer would start the same search a second time.
    prodleni_.stop();
    zastaralo_ = false;
    // What was typed is kept once the typing pauses.
    UlozNastaveni();
    PrecteneZadani p = PrectiZadani(Texty());
    // This has to come before the problems are listed, as it fills zpravyRadku_, which the loop
    // below adds after the problem of bad lines. It runs for good inputs too, to clear old marks.
    OznacRadkyZasoby(p.vadneRadky);
    if (!p.zadani) {
        // When called without a change of the inputs, an earlier search may still be running, and
        // its results must not replace the message.
        hledani_->Zrus();
        QStringList zpravy;
        for (const ProblemZadani& problem : p.problemy) {
            zpravy << texty::Problem(problem);
            if (problem.vada == VadaZadani::VadneRadky) zpravy << zpravyRadku_;
        }
        UkazZpravu(texty::OpravteZadani(), zpravy.join(QLatin1Char('\n')));
        return;
    }
    // Only the error goes now. The earlier warnings stay with the earlier results until
    // UkazVysledky() replaces both.
    NastavZpravy({}, ui->UpozorneniLabel->text());
    // The mode and way are copied before the request is moved away below. The results are drawn
    // and copied as text with these, not with what the inputs say by then.
    rezimDalsich_ = p.zadani->rezim;
    zpusobDalsich_ = p.zadani->zpusob;
    ++spusteno_;
    hledani_->Spust(std::move(*p.zadani));
    zaneprazdneno_.start();
    Q_EMIT HledaniZacalo();
}

void OknoZapojeni::OznacRadkyZasoby(const std::vector<VadnyRadekZasoby>& radky) {
    // The whole set is replaced each time, so an empty list removes all marks, messages and
    // tooltips.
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
        // Every bad line is coloured, but only the first six are put into words: eight bad lines
        // give eight marks, six messages and an ellipsis.
        if (static_cast<std::size_t>(zpravy.size()) < kNejviceZprav) zpravy << texty::VadnyRadek(r);
    }
    if (radky.size() > kNejviceZprav) zpravy << QStringLiteral("…");
    ui->ZasobaEdit->setExtraSelections(znacky);
    // The lines' messages stand with the other problems, above the results;
    // below the stock only what loading a file met.
    ui->ZasobaChybyLabel->clear();
    ui->ZasobaChybyLabel->hide();
    zpravyRadku_ = zpravy;
    // A screen reader does not see the colouring, so the messages are put into the description;
    // without any, the label's tooltip serves.
    ui->ZasobaEdit->setAccessibleDescription(zpravy.isEmpty() ? ui->ZasobaLabel->toolTip()
                                                              : zpravy.join(QLatin1Char(' ')));
}

void OknoZapojeni::UkazZpravu(const QString& stav, const QString& chyba) {
    zaneprazdneno_.stop();
    ui->ZaneprazdnenoProgressBar->hide();
    VycistiVysledky();
    ui->StavLabel->setText(stav);
    NastavZpravy(chyba, {});
    Vykresli();
}

std::vector<SchemaZapojeni*> OknoZapojeni::Vysledky() const {
    std::vector<SchemaZapojeni*> vysledky;
    // The layout is the only record of the results and their order. Items that are not results,
    // such as a spacer, whose widget is null, fail the cast and are skipped.
    QLayout* seznam = ui->VysledkySeznamLayout;
    for (int i = 0; i < seznam->count(); ++i)
        if (auto* s = qobject_cast<SchemaZapojeni*>(seznam->itemAt(i)->widget())) vysledky.push_back(s);
    return vysledky;
}

void OknoZapojeni::VycistiVysledky() {
    for (SchemaZapojeni* s : Vysledky()) {
        // Taken out of the layout at once, so Vysledky() no longer returns them, but deleted only
        // later, since one of them may be in the middle of handling an event. Hiding keeps them
        // from being painted until then.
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
    // This has to be read before the old results are cleared, because a hidden widget loses the
    // focus.
    for (std::size_t i = 0; i < stare.size(); ++i)
        if (stare[i]->hasFocus()) fokus = static_cast<int>(i);
    // The list is not painted between the removal of the old results and the insertion of the new
    // ones.
    ui->VysledkySeznam->setUpdatesEnabled(false);
    VycistiVysledky();
    int misto = 0;
    QWidget* predchozi = ui->NacistButton;
    for (const VysledekZapojeni& v : vysledky->vysledky) {
        auto* s = new SchemaZapojeni(v, rezimDalsich_, zpusobDalsich_, ui->VysledkySeznam);
        connect(s, &SchemaZapojeni::Sousedni, this, &OknoZapojeni::PosunFokus);
        connect(s, &SchemaZapojeni::KopirovatVse, this, &OknoZapojeni::KopirujVse);
        // Counting up from 0 puts the results in their order and ahead of anything else the layout
        // holds. The tab order is chained alike, from the load button through each result to the
        // next.
        ui->VysledkySeznamLayout->insertWidget(misto++, s);
        setTabOrder(predchozi, s);
        predchozi = s;
    }
    ui->VysledkySeznam->setUpdatesEnabled(true);
    const std::vector<SchemaZapojeni*> nove = Vysledky();
    if (!nove.empty()) ui->VysledkyLabel->setBuddy(nove.front());
    // A shorter list gives the focus to its last result: with the fifth focused (4) and three new
    // ones, min(4, 2) chooses the third.
    if (fokus >= 0 && !nove.empty())
        nove[static_cast<std::size_t>(std::min<int>(fokus, static_cast<int>(nove.size()) - 1))]->setFocus();
    ui->StavLabel->setText(nove.empty() ? texty::NicNenalezeno() : texty::Nalezeno(*vysledky, rezimDalsich_, ms));
    // The best, and those as close, stand apart from the rest.
    for (SchemaZapojeni* s : nove) {
        const VysledekZapojeni& v = s->Vysledek();
        // The one that comes closest to a band it does not meet, in a light amber.
        if (v.druh == DruhVysledku::NejmensiNejhorsi) {
            QPalette paleta = s->palette();
            paleta.setColor(QPalette::Base, QColor(0xFF, 0xF1, 0xD6));
            s->setPalette(paleta);
            continue;
        }
        const bool prvni = v.druh == DruhVysledku::Nejlepsi || v.druh == DruhVysledku::VMezich;
        // A result numbered 2 whose stejneOd is 1 is coloured like the first; one numbered 4 with
        // stejneOd 4 stays plain.
        if (!prvni || (v.cislo != 1 && v.stejneOd != 1)) continue;
        QPalette paleta = s->palette();
        paleta.setColor(QPalette::Base, QColor(0xE8, 0xF5, 0xE0));  // a light green
        s->setPalette(paleta);
    }
    // A new list is read from its top.
    ui->VysledkyScrollArea->verticalScrollBar()->setValue(0);
    NastavZpravy({}, texty::Upozorneni(*vysledky).join(QLatin1Char('\n')));
    Vykresli();
}

// The messages above the results: what is wrong with the inputs, or what the
// results should be read with.
void OknoZapojeni::NastavZpravy(const QString& chyba, const QString& upozorneni) {
    ui->ChybaLabel->setText(chyba);
    ui->ChybaLabel->setVisible(!chyba.isEmpty());
    ui->UpozorneniLabel->setText(upozorneni);
    ui->UpozorneniLabel->setVisible(!upozorneni.isEmpty());
}

// Lays the results out and paints them at once.
void OknoZapojeni::Vykresli() {
    // The messages above the results may have changed their height too.
    for (QWidget* panel : {ui->VstupyPanel, ui->VysledkyPanel, ui->VysledkySeznam}) {
        panel->layout()->activate();
        // Layout requests normally wait for the event loop. Delivering them now gives the widgets
        // their final places before the repaint.
        QCoreApplication::sendPostedEvents(panel, QEvent::LayoutRequest);
    }
    // repaint() paints before it returns, where update() would only schedule it, so the signal
    // below is sent after the painting.
    ui->VysledkyScrollArea->viewport()->repaint();
    Q_EMIT VysledkyZobrazeny();
}

void OknoZapojeni::PosunFokus(SchemaZapojeni* odkud, int smer) {
    const std::vector<SchemaZapojeni*> vysledky = Vysledky();
    const auto kde = std::find(vysledky.begin(), vysledky.end(), odkud);
    // The sender may already be out of the layout and waiting for its deletion; the focus then
    // stays where it is.
    if (kde == vysledky.end()) return;
    const auto i = (kde - vysledky.begin()) + smer;
    // The focus does not wrap round: of four results, the last (3) with a step of 1 gives 4 and
    // nothing moves. The sum is signed, so a step up from the first gives -1 and not a huge index.
    if (i < 0 || i >= static_cast<std::ptrdiff_t>(vysledky.size())) return;
    SchemaZapojeni* cil = vysledky[static_cast<std::size_t>(i)];
    cil->setFocus(Qt::TabFocusReason);
    ui->VysledkyScrollArea->ensureWidgetVisible(cil);
}

void OknoZapojeni::NactiZasobu() {
    auto nastaveni = Nastaveni();
    auto* dialog = new QFileDialog(this, texty::NacteniZasoby(),
                                   nastaveni->value(QStringLiteral("slozkaZasoby")).toString(), texty::FiltrZasoby());
    // open() returns before the user has chosen, so the dialog cannot live on the stack; it
    // deletes itself once closed.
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
    // Each failure in this method shows its message below the stock and returns before the editor
    // is touched, so the stock in use is kept.
    if (!f.open(QIODevice::ReadOnly)) {
        ui->ZasobaChybyLabel->setText(texty::NelzeNacist(jmeno, f.errorString()));
        ui->ZasobaChybyLabel->show();
        return;
    }
    // One byte more than the largest stock at most: a device such as
    // /dev/zero gives no size and has no end.
    const QByteArray obsah = f.read(kNejvetsiSoubor + 1);
    // The limit itself is allowed: 4 194 304 bytes pass, and the one extra byte that was asked for
    // tells a longer file.
    if (obsah.size() > kNejvetsiSoubor) {
        ui->ZasobaChybyLabel->setText(texty::NelzeNacist(jmeno, QStringLiteral("soubor je příliš velký.")));
        ui->ZasobaChybyLabel->show();
        return;
    }
    QStringDecoder dekoder(QStringDecoder::Utf8);
    // The conversion to QString is what runs the decoder, so hasError() can only be asked after
    // it.
    const QString text = dekoder.decode(obsah);
    if (dekoder.hasError()) {
        ui->ZasobaChybyLabel->setText(texty::NeniUtf8(jmeno));
        ui->ZasobaChybyLabel->show();
        return;
    }
    // The folder is remembered only for a file that was read well. HodnotyNastaveni() does not
    // hold this key, so it is written here directly.
    Nastaveni()->setValue(QStringLiteral("slozkaZasoby"), QFileInfo(soubor).absolutePath());
    // The change of text takes the usual path: the pause, then a search, which marks the bad lines
    // and clears any message of an earlier load.
    ui->ZasobaEdit->setPlainText(text);
}

void OknoZapojeni::showEvent(QShowEvent* udalost) {
    QWidget::showEvent(udalost);
    // From now on HodnotyNastaveni() includes the geometry, and Ukaz() no longer centres the
    // window.
    umisteno_ = true;
    // Ready to type the value, over the old one.
    if (!udalost->spontaneous() && !isAncestorOf(QApplication::focusWidget())) {
        QLineEdit* prvni = Rezim() == RezimZapojeni::Odpor      ? ui->HodnotaEdit
                           : Rezim() == RezimZapojeni::Zesileni ? ui->ZesileniEdit
                           : ui->ZpusobComboBox->currentIndex() == static_cast<int>(ZpusobDelice::Pomer)
                               ? ui->PomerEdit
                               : ui->VstupEdit;
        prvni->setFocus(Qt::OtherFocusReason);
        prvni->selectAll();
    }
    // The results for the inputs kept from the last time, or for those whose
    // search closing the window stopped.
    if (!udalost->spontaneous() && (Vysledky().empty() || zastaralo_) && !hledani_->Bezi()) Hledej();
}

void OknoZapojeni::hideEvent(QHideEvent* udalost) {
    UlozNastaveni();
    QWidget::hideEvent(udalost);
}

void OknoZapojeni::closeEvent(QCloseEvent* udalost) {
    // Nobody waits for the results of a closed window: the search stops, and
    // is made again when the window is shown.
    if (Zaneprazdneno()) {
        prodleni_.stop();
        zaneprazdneno_.stop();
        hledani_->Zrus();
        ui->ZaneprazdnenoProgressBar->hide();
        // The results of the earlier inputs are still in the list, so an empty list alone would
        // not tell showEvent() to search again.
        zastaralo_ = true;
    }
    UlozNastaveni();
    QWidget::closeEvent(udalost);
}

QVariantMap OknoZapojeni::HodnotyNastaveni() const {
    QVariantMap s;
    const RezimZapojeni rezim = Rezim();
    // The keys and words here must match those NactiNastaveni() reads. The map also serves as the
    // baseline for finding what has changed.
    s.insert(QStringLiteral("rezim"), rezim == RezimZapojeni::Odpor      ? QStringLiteral("odpor")
                                      : rezim == RezimZapojeni::Zesileni ? QStringLiteral("zesileni")
                                                                         : QStringLiteral("delic"));
    s.insert(QStringLiteral("hodnota"), ui->HodnotaEdit->text());
    s.insert(QStringLiteral("odporu"), ui->OdporuSpinBox->value());
    s.insert(QStringLiteral("zpusob"), ui->ZpusobComboBox->currentIndex());
    s.insert(QStringLiteral("vstup"), ui->VstupEdit->text());
    s.insert(QStringLiteral("vystup"), ui->VystupEdit->text());
    s.insert(QStringLiteral("pomer"), ui->PomerEdit->text());
    s.insert(QStringLiteral("veVetvi"), ui->VetevSpinBox->value());
    s.insert(QStringLiteral("nejlepsich"), ui->NejlepsichSpinBox->value());
    s.insert(QStringLiteral("celkemOd"), ui->CelkemOdEdit->text());
    s.insert(QStringLiteral("celkemDo"), ui->CelkemDoEdit->text());
    const int rada = ui->RadaComboBox->currentIndex();
    // A series is kept by its shown name, not its index, so the choice survives a change in the
    // list's order. The stock has a fixed word of its own.
    s.insert(QStringLiteral("rada"), rada == kZasoba ? QStringLiteral("zasoba") : ui->RadaComboBox->currentText());
    s.insert(QStringLiteral("od"), ui->OdEdit->text());
    s.insert(QStringLiteral("po"), ui->PoEdit->text());
    s.insert(QStringLiteral("vyjmout"), ui->VyjmoutEdit->text());
    s.insert(QStringLiteral("zesileni"), ui->ZesileniEdit->text());
    s.insert(QStringLiteral("zapojeniZesileni"), ui->ZapojeniZesileniComboBox->currentIndex());
    s.insert(QStringLiteral("tolerance"), ui->ToleranceEdit->text());
    s.insert(QStringLiteral("vMezich"), ui->VMezichEdit->text());
    // Before the window has a place, its geometry is only a default; if kept, the next run would
    // restore it instead of centring.
    if (umisteno_) s.insert(QStringLiteral("geometrie"), saveGeometry());
    return s;
}

// At every pause in typing: what has not changed is not written, and an
// unchanged stock never.
void OknoZapojeni::UlozNastaveni() {
    const QVariantMap hodnoty = HodnotyNastaveni();
    std::unique_ptr<QSettings> s;
    for (auto i = hodnoty.cbegin(); i != hodnoty.cend(); ++i) {
        const auto ulozena = ulozene_.constFind(i.key());
        if (ulozena != ulozene_.cend() && *ulozena == i.value()) continue;
        // Opened at the first difference, so a call that finds nothing changed does not open these
        // settings.
        if (!s) s = Nastaveni();
        s->setValue(i.key(), i.value());
        ulozene_.insert(i.key(), i.value());
    }
    const QString zasoba = ui->ZasobaEdit->toPlainText();
    if (zasoba != ulozenaZasoba_) {
        NastaveniZasoby()->setValue(kZasobaKlic, zasoba);
        ulozenaZasoba_ = zasoba;
    }
}

void OknoZapojeni::NactiNastaveni() {
    nacitam_ = true;
    auto s = Nastaveni();
    // A key that is absent leaves the input as the form set it, as on the first run.
    const auto text = [&](const char* klic, QLineEdit* edit) {
        if (s->contains(QLatin1String(klic))) edit->setText(s->value(QLatin1String(klic)).toString());
    };
    const auto cislo = [&](const char* klic, QSpinBox* pole) {
        if (s->contains(QLatin1String(klic))) pole->setValue(s->value(QLatin1String(klic)).toInt());
    };
    // A missing or unknown word falls through to the resistance mode, so one button is checked in
    // any case.
    const QString rezim = s->value(QStringLiteral("rezim")).toString();
    (rezim == QLatin1String("delic")      ? ui->DelicRadioButton
     : rezim == QLatin1String("zesileni") ? ui->ZesileniRadioButton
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
    cislo("nejlepsich", ui->NejlepsichSpinBox);
    text("celkemOd", ui->CelkemOdEdit);
    text("celkemDo", ui->CelkemDoEdit);
    const QString rada = s->value(QStringLiteral("rada"), QStringLiteral("E24")).toString();
    // A name that the list does not have gives -1, and the form's own choice stays.
    const int poradi = rada == QLatin1String("zasoba") ? kZasoba : ui->RadaComboBox->findText(rada);
    if (poradi >= 0) ui->RadaComboBox->setCurrentIndex(poradi);
    // The stock, from its own file; or where an older version kept it, among
    // the other settings, whence it moves to its file.
    auto z = NastaveniZasoby();
    QString zasoba = z->value(kZasobaKlic).toString();
    // The test is for the key, not for an empty text: a stock the user has emptied still has its
    // key and is not replaced by the old one. The new copy is set before the old is removed.
    if (!z->contains(kZasobaKlic) && s->contains(kZasobaKlic)) {
        zasoba = s->value(kZasobaKlic).toString();
        z->setValue(kZasobaKlic, zasoba);
        s->remove(kZasobaKlic);
    }
    ui->ZasobaEdit->setPlainText(zasoba);
    // Read back from the editor, which turns line ends into plain line feeds. Comparing with the
    // raw text could take an untouched stock for a changed one and write it again.
    ulozenaZasoba_ = ui->ZasobaEdit->toPlainText();
    text("od", ui->OdEdit);
    text("po", ui->PoEdit);
    text("vyjmout", ui->VyjmoutEdit);
    text("zesileni", ui->ZesileniEdit);
    const int zapojeni = s->value(QStringLiteral("zapojeniZesileni"), 0).toInt();
    if (zapojeni >= 0 && zapojeni < ui->ZapojeniZesileniComboBox->count())
        ui->ZapojeniZesileniComboBox->setCurrentIndex(zapojeni);
    text("tolerance", ui->ToleranceEdit);
    text("vMezich", ui->VMezichEdit);
    nacitam_ = false;
}
