// SPDX-License-Identifier: GPL-3.0-or-later
// The windows under a monkey: random but valid user events on the main
// window, the decoder, the chart and the circuit designer (clicks, typing,
// pastes of long texts, Tab, accelerators, drags of tiles onto bands, page
// changes, windows opened and closed) for a fixed number of events from a
// logged seed, with the message boxes answered at random and the designer's
// file dialog cancelled. It fails on a crash or a sanitizer report (the
// program ends), on a window that does not respond for 2 s, on a search
// whose result in the main window differs from the engine's for the same
// typed text, check boxes, series and answers, and on designer results that
// differ from the engine's for the inputs the designer shows.
//
//   TRIVALO_OPICE_UDALOSTI  the number of events (2000)
//   TRIVALO_OPICE_SEMENO    the seed (a new one each run, printed)
//   TRIVALO_OPICE_LIMIT_MS  how long the windows may not respond (2000)
#include "NavrhZapojeni.h"
#include "OknoZapojeni.h"
#include "PrevedNaCislo.h"
#include "PrikazHledani.h"
#include "SchemaZapojeni.h"
#include "Tabulky.h"
#include "TestOken.h"
#include "TextyHledani.h"
#include "TextyPrubehu.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace trivalo;

namespace {

using Hodiny = std::chrono::steady_clock;

qint64 Promenna(const char* jmeno, qint64 vychozi) {
    bool cislo = false;
    const qint64 hodnota = qEnvironmentVariable(jmeno).toLongLong(&cislo);
    return cislo ? hodnota : vychozi;
}

// A message box as the user saw it, and the button that closed it.
struct ZobrazenaZprava {
    QMessageBox::Icon druh;
    QString text;
    int odpoved;
};

// The engine's search command, answered as the user answered the window's boxes.
class OkoliPodleZprav final : public OkoliHledani {
public:
    OkoliPodleZprav(const std::vector<ZobrazenaZprava>& zpravy, bool jednaDekada)
        : zpravy_(zpravy), jednaDekada_(jednaDekada) {}

    Odpoved Zprava(DruhZpravy druh, Tlacitka tlacitka, std::string_view text) override {
        const QMessageBox::Icon ikona = druh == DruhZpravy::Chyba      ? QMessageBox::Critical
                                        : druh == DruhZpravy::Varovani ? QMessageBox::Warning
                                                                       : QMessageBox::Information;
        QString ocekavany = ZUtf8(text);
        ocekavany.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        if (pouzito_ >= zpravy_.size()) {
            rozdil += QStringLiteral("the window showed no box \"%1\"; ").arg(ocekavany);
            return tlacitka == Tlacitka::OK ? Odpoved::OK : Odpoved::Ne;
        }
        const ZobrazenaZprava& z = zpravy_[pouzito_++];
        if (z.druh != ikona || z.text != ocekavany)
            rozdil += QStringLiteral("the window showed \"%1\" where the engine shows \"%2\"; ").arg(z.text, ocekavany);
        if (tlacitka == Tlacitka::OK) return Odpoved::OK;
        return z.odpoved == QMessageBox::Yes ? Odpoved::Ano : Odpoved::Ne;
    }
    void ZaskrtniJednuDekadu() override { jednaDekada_ = true; }
    bool StavJedneDekady() const override { return jednaDekada_; }
    void HledaniZacina(std::string_view, std::string_view) override {}
    void PrubehHledani(int, std::string_view) override {}
    void HledaniSkoncilo(std::string_view, std::string_view) override {}

    std::size_t Pouzito() const { return pouzito_; }
    QString rozdil;

private:
    const std::vector<ZobrazenaZprava>& zpravy_;
    std::size_t pouzito_ = 0;
    bool jednaDekada_;
};

// A result of the designer, with everything the window shows of it.
QString PopisVysledku(const VysledekZapojeni& v) {
    QStringList site;
    for (const SitZapojeni& sit : v.site) site << QString::fromStdString(sit.vzorec);
    return QStringLiteral("%1 %2: %3 = %4 (%5, %6, %7) %8 %9 %10 %11 %12 [%13 %14]")
        .arg(static_cast<int>(v.druh))
        .arg(v.cislo)
        .arg(site.join(QStringLiteral(" | ")), QString::fromStdString(v.celekText), QString::fromStdString(v.procenta),
             QString::fromStdString(v.ppm), QString::fromStdString(v.pomer), QString::fromStdString(v.vystup),
             QString::fromStdString(v.proud), QString::fromStdString(v.vykonHorni),
             QString::fromStdString(v.vykonDolni), QString::fromStdString(v.celek.get_str()),
             QString::fromStdString(v.odchylka.get_str()));
}

}  // namespace

class TestOpice : public QObject {
    Q_OBJECT

public:
    TestOpice()
        : udalosti_(static_cast<int>(Promenna("TRIVALO_OPICE_UDALOSTI", 2000))),
          semeno_(
              static_cast<quint64>(Promenna("TRIVALO_OPICE_SEMENO", static_cast<qint64>(std::random_device()() >> 1)))),
          limit_(std::chrono::milliseconds(Promenna("TRIVALO_OPICE_LIMIT_MS", 2000))),
          nahoda_(semeno_) {
        // Qt Test ends a test function after 5 minutes; a long run takes longer.
        if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
            qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(60000 + qint64{udalosti_} * 100));
    }

protected:
    // Any event delivered anywhere is a sign of life.
    bool eventFilter(QObject*, QEvent*) override {
        tep_.store(Hodiny::now().time_since_epoch().count(), std::memory_order_relaxed);
        return false;
    }

private Q_SLOTS:
    void initTestCase();
    void NahodneUdalosti();
    void cleanupTestCase();

private:
    // ----- randomness and the log
    int Nahodne(int od, int po) { return std::uniform_int_distribution<int>(od, po)(nahoda_); }
    bool Sance(int procent) { return Nahodne(1, 100) <= procent; }
    template <typename T>
    T* Nektery(const QList<T*>& seznam) {
        return seznam.isEmpty() ? nullptr : seznam.at(Nahodne(0, static_cast<int>(seznam.size()) - 1));
    }
    void Zapis(const QString& co);
    QString Denik() const;
    // Fails the run: the whole story to standard error, the first line to the test log.
    void Selhani(const QString& co);

    // ----- the events
    QList<QWidget*> OtevrenaOkna() const;
    void JednaUdalost();
    void Klik();
    void Hledej();
    void DokonciAkceleratory();
    void Aktivuj(QWidget* okno);
    void Pis();
    void Vloz();
    void Klavesa();
    void Tah();
    void Okna();
    void Popup();
    QString NahodnyText(int delka);
    QWidget* Fokus();
    OknoZapojeni* Zapojeni() const;
    bool ZavriDialog();

    // ----- message boxes and the checks
    void OdpovezZprave();
    void ZapamatujVstupy();
    void ZkontrolujHledani();
    QStringList Vysledky() const;
    void ZkontrolujZapojeni();

    int udalosti_;
    quint64 semeno_;
    Hodiny::duration limit_;
    std::mt19937_64 nahoda_;
    std::unique_ptr<OknaProgramu> okna_;
    QTimer odpovidac_;
    QPointer<QMessageBox> box_;
    int cekaniNaBox_ = 0;

    // What the user saw and did during the current event.
    std::vector<ZobrazenaZprava> zpravy_;
    int pohybyPruhu_ = 0;
    bool klikNaHledani_ = false;
    int hledani_ = 0;  // searches in this event
    int hledaniCelkem_ = 0;
    // The designer, once it is open, and the engine its results are checked against.
    QPointer<OknoZapojeni> zapojeni_;
    NavrhZapojeni navrh_;
    int zapojeniCelkem_ = 0;

    // The inputs as the search button was pressed.
    struct Vstupy {
        std::string text;
        PouziteOdpory odpory;
        bool jednaDekada = false;
        int rada = 0;
        QStringList vysledky;
    } pred_;

    std::deque<QString> denik_;
    QMap<QString, QPair<int, double>> casy_;  // by the log's first word: events and milliseconds
    mutable std::mutex zamek_;
    std::string posledni_;
    std::atomic<int> cislo_{0};
    std::atomic<Hodiny::rep> tep_{0};
    std::atomic<bool> hlidat_{false};
    std::atomic<bool> kontroluji_{false};  // the engine runs for a check: the windows wait for the harness
    std::thread hlidac_;
};

// ----- set-up -------------------------------------------------------------------

void TestOpice::initTestCase() {
    std::fprintf(stderr, "monkey: %d events, seed %llu (again: TRIVALO_OPICE_SEMENO=%llu), platform %s\n", udalosti_,
                 static_cast<unsigned long long>(semeno_), static_cast<unsigned long long>(semeno_),
                 qPrintable(QGuiApplication::platformName()));
    okna_ = std::make_unique<OknaProgramu>();
    okna_->Ukaz();
    QVERIFY(QTest::qWaitForWindowActive(okna_->Form1()));

    // Every position the search's progress bar takes, while a search runs.
    auto* pruh = Prvek<QProgressBar>(okna_->Form1(), "VypocetProgressBar");
    connect(pruh, &QProgressBar::valueChanged, this, [this, pruh](int hodnota) {
        if (hodnota >= pruh->minimum()) ++pohybyPruhu_;
    });
    auto* tlacitko = Prvek<QPushButton>(okna_->Form1(), "VypocetButton");
    connect(tlacitko, &QPushButton::pressed, this, &TestOpice::ZapamatujVstupy);
    connect(tlacitko, &QPushButton::clicked, this, &TestOpice::ZkontrolujHledani);
    odpovidac_.setInterval(5);
    connect(&odpovidac_, &QTimer::timeout, this, &TestOpice::OdpovezZprave);
    odpovidac_.start();

    // The watchdog: no event delivered anywhere for the limit ends the run.
    qApp->installEventFilter(this);
    tep_ = Hodiny::now().time_since_epoch().count();
    hlidat_ = true;
    hlidac_ = std::thread([this] {
        while (hlidat_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const auto ticho = Hodiny::now() - Hodiny::time_point(Hodiny::duration(tep_.load()));
            if (hlidat_ && !kontroluji_ && ticho > limit_) {
                std::lock_guard<std::mutex> z(zamek_);
                std::fprintf(
                    stderr, "monkey: the windows did not respond for %lld ms at event %d (%s); seed %llu\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(ticho).count()),
                    cislo_.load(), posledni_.c_str(), static_cast<unsigned long long>(semeno_));
                std::abort();
            }
        }
    });
}

void TestOpice::cleanupTestCase() {
    hlidat_ = false;
    if (hlidac_.joinable()) hlidac_.join();
    qApp->removeEventFilter(this);
    odpovidac_.stop();
    okna_.reset();
}

void TestOpice::Zapis(const QString& co) {
    std::lock_guard<std::mutex> z(zamek_);
    denik_.push_back(QString::number(cislo_) + QStringLiteral(": ") + co);
    if (denik_.size() > 40) denik_.pop_front();
    posledni_ = co.toStdString();
}

void TestOpice::Selhani(const QString& co) {
    std::fprintf(stderr, "monkey: %s\n%s\n", qPrintable(co), qPrintable(Denik()));
    QTest::qFail(qPrintable(co.left(300)), __FILE__, __LINE__);
}

QString TestOpice::Denik() const {
    std::lock_guard<std::mutex> z(zamek_);
    QStringList radky(denik_.begin(), denik_.end());
    return QStringLiteral("seed %1; the last events:\n  ").arg(semeno_) + radky.join(QStringLiteral("\n  "));
}

// ----- the run ------------------------------------------------------------------

void TestOpice::NahodneUdalosti() {
    QElapsedTimer cas;
    cas.start();
    TForm1* form1 = okna_->Form1();
    for (int i = 1; i <= udalosti_; ++i) {
        cislo_ = i;
        zpravy_.clear();
        hledani_ = 0;
        klikNaHledani_ = false;

        QElapsedTimer trvani;
        trvani.start();
        if (!ZavriDialog()) JednaUdalost();
        QCoreApplication::processEvents();
        const QString druh = denik_.empty() ? QString() : denik_.back().section(QLatin1Char(' '), 1, 1);
        casy_[druh].first += 1;
        casy_[druh].second += static_cast<double>(trvani.nsecsElapsed()) / 1e6;
        if (QTest::currentTestFailed()) return;
        if (klikNaHledani_ && hledani_ == 0) return Selhani(QStringLiteral("a click on the search button did nothing"));
        if (!zpravy_.empty()) return Selhani(QStringLiteral("a message box outside a search: ") + zpravy_.front().text);
        if (QTest::currentTestFailed()) return;
        if (!form1->isVisible()) return Selhani(QStringLiteral("the main window has gone"));
        if (!zapojeni_ && (zapojeni_ = Zapojeni()))
            connect(zapojeni_, &OknoZapojeni::VysledkyZobrazeny, this, &TestOpice::ZkontrolujZapojeni);
        if (i % 10000 == 0)  // how a long run goes
            std::fprintf(stderr, "monkey: %d events, %.0f s, %d searches and %d designer results checked\n", i,
                         static_cast<double>(cas.elapsed()) / 1000, hledaniCelkem_, zapojeniCelkem_);
    }
    // Whatever is still open is closed, as a user ends the session.
    while (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
    const double sekund = static_cast<double>(cas.elapsed()) / 1000;
    std::fprintf(
        stderr, "monkey: %d events in %.1f s (%.0f a second), %d searches and %d designer results checked, seed %llu\n",
        udalosti_, sekund, udalosti_ / sekund, hledaniCelkem_, zapojeniCelkem_,
        static_cast<unsigned long long>(semeno_));
    for (auto i = casy_.cbegin(); i != casy_.cend(); ++i)
        std::fprintf(stderr, "  %-10s %6d events, %8.0f ms\n", qPrintable(i.key()), i.value().first, i.value().second);
}

QList<QWidget*> TestOpice::OtevrenaOkna() const {
    QList<QWidget*> okna;
    for (QWidget* okno : {static_cast<QWidget*>(okna_->Form1()), static_cast<QWidget*>(okna_->Form2()),
                          static_cast<QWidget*>(okna_->Form3()), static_cast<QWidget*>(Zapojeni())})
        if (okno && okno->isVisible()) okna << okno;
    return okna;
}

// The designer, where it has been opened (OknaProgramu makes it on first use).
OknoZapojeni* TestOpice::Zapojeni() const {
    for (QWidget* okno : QApplication::topLevelWidgets())
        if (auto* z = qobject_cast<OknoZapojeni*>(okno)) return z;
    return nullptr;
}

// The designer's file dialog, where it is open, is cancelled: the monkey does
// not roam the file system (a file such as /dev/zero has no end).
bool TestOpice::ZavriDialog() {
    for (QWidget* okno : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QFileDialog*>(okno); dialog && dialog->isVisible()) {
            Zapis(QStringLiteral("cancel the file dialog"));
            dialog->reject();
            return true;
        }
    }
    return false;
}

void TestOpice::JednaUdalost() {
    if (QApplication::activePopupWidget()) return Popup();
    const int los = Nahodne(1, 100);
    if (los <= 24) return Klik();
    if (los <= 34) return Hledej();
    if (los <= 56) return Pis();
    if (los <= 60) return Vloz();
    if (los <= 78) return Klavesa();
    if (los <= 90) return Tah();
    if (los <= 97) return Okna();
    const int ms = Nahodne(5, 60);
    Zapis(QStringLiteral("wait %1 ms").arg(ms));
    QTest::qWait(ms);
}

// Keys go to the active window, where its focus is. Just after a window has
// closed there may be none for a moment: the user then clicks the main window.
QWidget* TestOpice::Fokus() {
    if (!QApplication::activeWindow() && !QTest::qWaitFor([] { return QApplication::activeWindow() != nullptr; }, 300))
        Aktivuj(okna_->Form1());
    if (QWidget* w = QApplication::focusWidget()) return w;
    if (QWidget* w = QApplication::activeWindow()) return w;
    return okna_->Form1();
}

// A click (now and then a double click or the right button) somewhere on a
// control that takes clicks, in one of the windows open.
void TestOpice::Klik() {
    QWidget* okno = Nektery(OtevrenaOkna());
    if (okno != okna_->Form1() && Sance(40)) okno = okna_->Form1();
    QList<QWidget*> cile;
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || w->width() < 2 || w->height() < 2) continue;
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
            qobject_cast<QTabBar*>(w) || qobject_cast<QLabel*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
            qobject_cast<QPlainTextEdit*>(w) || qobject_cast<SchemaZapojeni*>(w) ||
            w->objectName().startsWith(QLatin1String("Panel")) ||
            (w->parentWidget() && qobject_cast<QAbstractItemView*>(w->parentWidget())))
            cile << w;
    }
    cile << okno;
    QWidget* cil = Nektery(cile);
    QPoint kde(Nahodne(0, cil->width() - 1), Nahodne(0, cil->height() - 1));
    if (auto* listy = qobject_cast<QTabBar*>(cil)) kde = listy->tabRect(Nahodne(0, listy->count() - 1)).center();
    const Qt::MouseButton tlacitko = Sance(8) ? Qt::RightButton : Qt::LeftButton;
    const bool dvakrat = Sance(8);
    Zapis(QStringLiteral("%1 %2 at %3,%4 on %5 (%6)")
              .arg(dvakrat ? QStringLiteral("double click") : QStringLiteral("click"),
                   tlacitko == Qt::RightButton ? QStringLiteral("right") : QStringLiteral("left"))
              .arg(kde.x())
              .arg(kde.y())
              .arg(cil->objectName(), QString::fromLatin1(cil->metaObject()->className())));
    if (cil->objectName() == QLatin1String("VypocetButton") && tlacitko == Qt::LeftButton && !dvakrat)
        klikNaHledani_ = true;
    // Waiting for the window, or the first click, may replace the control (a designer result).
    const QPointer<QWidget> stale(cil);
    Aktivuj(cil->window());
    if (!stale) return;
    QTest::mouseClick(cil, tlacitko, {}, kde);
    if (dvakrat && stale) QTest::mouseClick(cil, tlacitko, {}, kde);  // within the double-click time
}

void TestOpice::Hledej() {
    auto* tlacitko = Prvek<QPushButton>(okna_->Form1(), "VypocetButton");
    if (Sance(15)) {
        // Alt+V, the button's accelerator, works from any page.
        Zapis(QStringLiteral("Alt+V in %1").arg(Fokus()->objectName()));
        QTest::keyClick(Fokus(), Qt::Key_V, Qt::AltModifier);
        DokonciAkceleratory();
        return;
    }
    if (!tlacitko->isVisible()) {
        auto* stranky = Prvek<QTabWidget>(okna_->Form1(), "PageControl1");
        Zapis(QStringLiteral("click on the search page's tab"));
        Aktivuj(okna_->Form1());
        QTest::mouseClick(stranky->tabBar(), Qt::LeftButton, {}, stranky->tabBar()->tabRect(0).center());
        return;
    }
    Zapis(QStringLiteral("click on VypocetButton"));
    klikNaHledani_ = true;
    Aktivuj(tlacitko->window());
    QTest::mouseClick(tlacitko, Qt::LeftButton);
}

// A click on a window that is not the active one activates it first, as the
// window manager does (the synthetic events bypass it).
void TestOpice::Aktivuj(QWidget* okno) {
    if (okno->isActiveWindow()) return;
    okno->activateWindow();
    if (!QTest::qWaitForWindowActive(okno, 1000)) Zapis(QStringLiteral("(%1 not activated)").arg(okno->objectName()));
}

// An accelerator clicks its button about 100 ms after the key; the click
// belongs to this event, whose inputs the search check compares.
void TestOpice::DokonciAkceleratory() {
    const auto tlacitka = okna_->Form1()->findChildren<QAbstractButton*>();
    const auto dole = [&] {
        return std::any_of(tlacitka.begin(), tlacitka.end(), [](const QAbstractButton* t) { return t->isDown(); });
    };
    if (!QTest::qWaitFor([&] { return !dole(); }, 1000)) {
        QStringList ktere;
        for (const QAbstractButton* t : tlacitka)
            if (t->isDown()) ktere << t->objectName();
        Selhani(QStringLiteral("a button stays pressed after its accelerator: ") + ktere.join(QLatin1Char(' ')));
    }
}

QString TestOpice::NahodnyText(int delka) {
    static const QString znaky =
        QStringLiteral("0123456789012345678901234567890123456789,,,,....eeE--+  kKMRVΩµ;/éěščřžý∞xyz\t\n");
    QString text;
    for (int i = 0; i < delka; ++i) text += znaky.at(Nahodne(0, static_cast<int>(znaky.size()) - 1));
    return text;
}

// Keys go where the focus is, which a Tab among them moves.
void TestOpice::Pis() {
    const QString text = NahodnyText(Nahodne(1, 8));
    Zapis(QStringLiteral("type \"%1\" into %2").arg(text, Fokus()->objectName()));
    for (const QChar znak : text) {
        if (znak == QLatin1Char('\n')) {
            QTest::keyClick(Fokus(), Qt::Key_Return);
        } else if (znak.unicode() < 0x80) {
            QTest::keyClick(Fokus(), znak.toLatin1());
        } else {  // a key of a Czech keyboard: no key code of its own here, its text
            QTest::sendKeyEvent(QTest::Press, Fokus(), Qt::Key_unknown, QString(znak), {});
            QTest::sendKeyEvent(QTest::Release, Fokus(), Qt::Key_unknown, QString(znak), {});
        }
    }
}

// A long text pasted (Ctrl+V) where the focus is.
void TestOpice::Vloz() {
    QString text = Sance(50) ? NahodnyText(Nahodne(20, 400)) : QString(Nahodne(200, 300), QLatin1Char('1'));
    if (Sance(30)) text = QStringLiteral("4,7") + QString(Nahodne(250, 260), QLatin1Char(' '));
    QGuiApplication::clipboard()->setText(text);
    QWidget* kam = Fokus();
    Zapis(QStringLiteral("paste %1 characters into %2").arg(text.size()).arg(kam->objectName()));
    QTest::keyClick(kam, Qt::Key_V, Qt::ControlModifier);
}

void TestOpice::Klavesa() {
    struct Stisk {
        Qt::Key klavesa;
        Qt::KeyboardModifiers s;
        const char* nazev;
    };
    static const Stisk stisky[] = {
        {Qt::Key_Tab, {}, "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
        {Qt::Key_Tab, Qt::ControlModifier, "Ctrl+Tab"},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Tab"},
        {Qt::Key_Return, {}, "Enter"},
        {Qt::Key_Space, {}, "Space"},
        {Qt::Key_Escape, {}, "Escape"},
        {Qt::Key_Left, {}, "Left"},
        {Qt::Key_Right, {}, "Right"},
        {Qt::Key_Up, {}, "Up"},
        {Qt::Key_Down, {}, "Down"},
        {Qt::Key_Home, {}, "Home"},
        {Qt::Key_End, {}, "End"},
        {Qt::Key_Backspace, {}, "Backspace"},
        {Qt::Key_Delete, {}, "Delete"},
        {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
        {Qt::Key_1, {}, "1"},
        {Qt::Key_2, {}, "2"},
        {Qt::Key_3, {}, "3"},
        {Qt::Key_4, {}, "4"},
        {Qt::Key_5, {}, "5"},
        {Qt::Key_D, Qt::AltModifier, "Alt+D"},
        {Qt::Key_1, Qt::AltModifier, "Alt+1"},
        {Qt::Key_2, Qt::AltModifier, "Alt+2"},
        {Qt::Key_3, Qt::AltModifier, "Alt+3"},
        {Qt::Key_N, Qt::AltModifier, "Alt+N"},
        {Qt::Key_Z, Qt::AltModifier, "Alt+Z"},
        {Qt::Key_PageUp, {}, "PageUp"},
        {Qt::Key_PageDown, {}, "PageDown"},
        {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
    };
    const Stisk& s = stisky[Nahodne(0, static_cast<int>(std::size(stisky)) - 1)];
    QWidget* kam = Fokus();
    Zapis(QStringLiteral("%1 in %2").arg(QLatin1String(s.nazev), kam->objectName()));
    QTest::keyClick(kam, s.klavesa, s.s);
    if (s.s & Qt::AltModifier) DokonciAkceleratory();
}

// A tile onto a band of the decoder: dragged with the mouse where there is a
// real X server, or put there with the keyboard (the tile's digit key).
void TestOpice::Tah() {
    TForm3* form3 = okna_->Form3();
    if (!form3->isVisible()) return Okna();
    static const char* jmena[] = {"Label4",  "Label5",  "Label6",  "Label7",  "Label8",  "Label9",
                                  "Label10", "Label11", "Label12", "Label20", "Label17", "Label16"};
    const int barva = Nahodne(0, 11);
    const int prouzek = Nahodne(1, 5);
    QLabel* dlazdice = Prvek<QLabel>(form3, jmena[barva]);
    QWidget* pruh = Prvek(form3, QByteArray("Panel" + QByteArray::number(prouzek)).constData());
    const bool mysi = QGuiApplication::platformName() != QLatin1String("offscreen") && Sance(70);
    Zapis(QStringLiteral("%1 colour %2 onto band %3")
              .arg(mysi ? QStringLiteral("drag") : QStringLiteral("key"))
              .arg(barva)
              .arg(prouzek));
    Aktivuj(form3);
    if (!mysi) {
        QTest::mouseClick(dlazdice, Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dlazdice,
                        static_cast<Qt::Key>(Qt::Key_1 + prouzek - 1));
        return;
    }
    // Press on the tile, move past the drag distance (the drag's own loop
    // starts), move over the band, release; the drag's loop is fed from timers.
    QWindow* okno = form3->windowHandle();
    const QPoint start = dlazdice->mapTo(form3, dlazdice->rect().center());
    const QPoint cil = pruh->mapTo(form3, QPoint(Nahodne(0, pruh->width() - 1), Nahodne(0, pruh->height() - 1)));
    bool hotovo = false;
    QTest::mousePress(okno, Qt::LeftButton, {}, start);
    QTimer::singleShot(20, this, [&] {
        QTest::mouseMove(okno, (start + cil) / 2);
        QTest::mouseMove(okno, cil);
        QTimer::singleShot(20, this, [&] {
            QTest::mouseMove(okno, cil + QPoint(1, 1));
            QTest::mouseRelease(okno, Qt::LeftButton, {}, cil + QPoint(1, 1));
            hotovo = true;
        });
    });
    QTest::mouseMove(okno, start + QPoint(12, 12));
    if (!QTest::qWaitFor([&] { return hotovo; }, 3000)) Selhani(QStringLiteral("a drag did not end"));
}

// The chart and the decoder opened from the colour page, closed by their
// close buttons, or another window brought to the front.
void TestOpice::Okna() {
    TForm1* form1 = okna_->Form1();
    auto* stranky = Prvek<QTabWidget>(form1, "PageControl1");
    const int los = Nahodne(1, 100);
    if (los <= 45) {
        QWidget* barvy = nullptr;
        for (int i = 0; i < stranky->count(); ++i)
            if (stranky->widget(i)->findChild<QPushButton*>(QStringLiteral("Button1"))) barvy = stranky->widget(i);
        if (barvy && stranky->currentWidget() != barvy) {
            Zapis(QStringLiteral("click on the colour page's tab"));
            Aktivuj(form1);
            QTest::mouseClick(stranky->tabBar(), Qt::LeftButton, {},
                              stranky->tabBar()->tabRect(stranky->indexOf(barvy)).center());
            return;
        }
        const int ktere = Nahodne(1, 100);
        const char* tlacitko = ktere <= 40 ? "Button1" : ktere <= 70 ? "BarvyButton" : "ZapojeniButton";
        Zapis(QStringLiteral("click on %1").arg(QLatin1String(tlacitko)));
        Aktivuj(form1);
        QTest::mouseClick(Prvek<QPushButton>(form1, tlacitko), Qt::LeftButton);
    } else if (los <= 75) {
        QList<QWidget*> okna = OtevrenaOkna();
        okna.removeAll(form1);
        QWidget* okno = Nektery(okna);
        if (!okno) return Klik();
        Zapis(QStringLiteral("close %1").arg(okno->objectName()));
        okno->close();
    } else {
        QWidget* okno = Nektery(OtevrenaOkna());
        Zapis(QStringLiteral("bring %1 to the front").arg(okno->objectName()));
        okno->raise();
        okno->activateWindow();
        QTest::qWait(10);
    }
}

// A pop-up is open (a drop-down list, a context menu): a click inside it or
// Escape.
void TestOpice::Popup() {
    QWidget* popup = QApplication::activePopupWidget();
    if (Sance(40)) {
        Zapis(QStringLiteral("Escape in the pop-up %1").arg(QString::fromLatin1(popup->metaObject()->className())));
        QTest::keyClick(popup, Qt::Key_Escape);
        return;
    }
    QWidget* cil = popup;
    if (auto* seznam = popup->findChild<QAbstractItemView*>()) cil = seznam->viewport();
    const QPoint kde(Nahodne(0, cil->width() - 1), Nahodne(0, cil->height() - 1));
    Zapis(QStringLiteral("click in the pop-up %1 at %2,%3")
              .arg(QString::fromLatin1(popup->metaObject()->className()))
              .arg(kde.x())
              .arg(kde.y()));
    QTest::mouseClick(cil, Qt::LeftButton, {}, kde);
}

// ----- message boxes ------------------------------------------------------------

// Runs every 5 ms, inside the box's own event loop too: a box that has come
// to the front is answered a moment later with a random button, Enter or
// Escape; what it said and how it was answered is recorded.
void TestOpice::OdpovezZprave() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    if (box != box_) {
        box_ = box;
        cekaniNaBox_ = Nahodne(0, 6);
        zpravy_.push_back({box->icon(), box->text(), QMessageBox::NoButton});
        const std::size_t index = zpravy_.size() - 1;
        connect(box, &QMessageBox::finished, this, [this, box, index] {
            if (index < zpravy_.size())
                zpravy_[index].odpoved = box->clickedButton() ? box->standardButton(box->clickedButton()) : -1;
        });
        Zapis(QStringLiteral("message box \"%1\"").arg(box->text().simplified()));
    }
    if (!box->isActiveWindow() && cekaniNaBox_ < 100) {
        box->activateWindow();
        ++cekaniNaBox_;
        return;
    }
    if (cekaniNaBox_-- > 0) return;
    const int los = Nahodne(1, 100);
    if (los <= 70) {
        QAbstractButton* tlacitko = Nektery(box->buttons());
        Zapis(QStringLiteral("answer %1").arg(tlacitko->text()));
        QTest::mouseClick(tlacitko, Qt::LeftButton);
    } else if (los <= 85) {
        Zapis(QStringLiteral("answer Enter"));
        QTest::keyClick(box, Qt::Key_Return);
    } else {
        Zapis(QStringLiteral("answer Escape"));
        QTest::keyClick(box, Qt::Key_Escape);
    }
}

// ----- the search checked against the engine -------------------------------------

QStringList TestOpice::Vysledky() const {
    QStringList texty;
    for (const char* jmeno : {"Odpor1Label", "Odpor2Label", "Odpor3Label", "OdporVysLabel", "OdchylkaLabel"})
        texty << Prvek<QLabel>(okna_->Form1(), jmeno)->text();
    return texty;
}

// The inputs as the search button is pressed (by the mouse, a key or its
// accelerator): the search that its click starts reads them.
void TestOpice::ZapamatujVstupy() {
    if (QApplication::activeModalWidget()) return;  // a click inside a search's box starts none
    TForm1* form1 = okna_->Form1();
    pred_.text = Prvek<QLineEdit>(form1, "OdporEdit")->text().toStdString();
    pred_.odpory = {Prvek<QCheckBox>(form1, "R1CheckBox")->isChecked(),
                    Prvek<QCheckBox>(form1, "R2CheckBox")->isChecked(),
                    Prvek<QCheckBox>(form1, "R3CheckBox")->isChecked()};
    pred_.jednaDekada = Prvek<QCheckBox>(form1, "DekadaCheckBox")->isChecked();
    pred_.rada = Prvek<QComboBox>(form1, "ExxComboBox")->currentIndex();
    pred_.vysledky = Vysledky();
    zpravy_.clear();
    pohybyPruhu_ = 0;
}

// Right after the window's search (the button's click reaches the window
// first): the engine runs the same command on the inputs the window had, the
// boxes answered as the user answered them, and must show the same boxes and
// the same result; a search that stopped leaves the result as it was.
void TestOpice::ZkontrolujHledani() {
    if (QApplication::activeModalWidget()) return;
    ++hledani_;
    ++hledaniCelkem_;
    const QString udalost = QString::fromStdString(posledni_);

    OkoliPodleZprav okoli(zpravy_, pred_.jednaDekada);
    std::string text = pred_.text;
    VysledekHledani v;
    QString chyba;
    try {
        v = PrikazHledani(text, pred_.odpory, okoli, {RadyHledani()[static_cast<std::size_t>(pred_.rada)].rada, false});
    } catch (const std::exception& e) {
        chyba = QString::fromUtf8(e.what());
    }
    QString rozdil = okoli.rozdil;
    std::size_t zprav = okoli.Pouzito();
    if (!chyba.isEmpty()) {  // the general error handler's box
        if (zprav >= zpravy_.size() || zpravy_[zprav].druh != QMessageBox::Critical || zpravy_[zprav].text != chyba)
            rozdil += QStringLiteral("no error box \"%1\"; ").arg(chyba);
        ++zprav;
    }
    if (zprav < zpravy_.size())
        rozdil += QStringLiteral("the window showed %1 boxes, the engine %2; ").arg(zpravy_.size()).arg(zprav);
    zpravy_.clear();
    const QStringList vysledky = Vysledky();
    if (v.Hledano) {
        const QStringList ocekavane{QString::fromStdString(v.R1.Text), QString::fromStdString(v.R2.Text),
                                    QString::fromStdString(v.R3.Text), QString::fromStdString(v.Celkem),
                                    QString::fromStdString(v.Odchylka)};
        if (vysledky != ocekavane)
            rozdil += QStringLiteral("the window shows [%1], the engine [%2]; ")
                          .arg(vysledky.join(QStringLiteral(" | ")), ocekavane.join(QStringLiteral(" | ")));
        if (pohybyPruhu_ == 0) rozdil += QStringLiteral("the search showed no progress; ");
    } else if (vysledky != pred_.vysledky || pohybyPruhu_ > 0) {
        rozdil += QStringLiteral("a search that stopped changed the result; ");
    }
    if (!rozdil.isEmpty()) {
        // The check boxes as the search left them (it changes none of R1 to R3).
        TForm1* form1 = okna_->Form1();
        rozdil += QStringLiteral("after the search R1 %1 R2 %2 R3 %3 one decade %4 series %5; ")
                      .arg(Prvek<QCheckBox>(form1, "R1CheckBox")->isChecked())
                      .arg(Prvek<QCheckBox>(form1, "R2CheckBox")->isChecked())
                      .arg(Prvek<QCheckBox>(form1, "R3CheckBox")->isChecked())
                      .arg(Prvek<QCheckBox>(form1, "DekadaCheckBox")->isChecked())
                      .arg(Prvek<QComboBox>(form1, "ExxComboBox")->currentIndex());
        Selhani(QStringLiteral("search after \"%1\" (text \"%2\", R1 %3 R2 %4 R3 %5, one decade %6, series %7): ")
                    .arg(udalost, QString::fromStdString(pred_.text))
                    .arg(pred_.odpory.R1)
                    .arg(pred_.odpory.R2)
                    .arg(pred_.odpory.R3)
                    .arg(pred_.jednaDekada)
                    .arg(pred_.rada) +
                rozdil);
    }
}

// The designer has shown its newest results (or why there are none): where no
// newer search waits, the engine, given the inputs as the window reads them,
// must give the same results, each with the same texts, or none where it
// refuses the inputs.
void TestOpice::ZkontrolujZapojeni() {
    if (!zapojeni_ || zapojeni_->Zaneprazdneno()) return;
    ++zapojeniCelkem_;
    QStringList okno, stroj;
    for (const SchemaZapojeni* s : zapojeni_->Vysledky()) okno << PopisVysledku(s->Vysledek());
    kontroluji_ = true;
    QString chyba;
    try {
        PrecteneZadani p = PrectiZadani(zapojeni_->Texty());
        if (p.zadani)
            for (const VysledekZapojeni& v : navrh_.Najdi(*p.zadani).vysledky) stroj << PopisVysledku(v);
    } catch (const std::exception& e) {
        chyba = QString::fromUtf8(e.what());
    }
    tep_ = Hodiny::now().time_since_epoch().count();
    kontroluji_ = false;
    if (okno != stroj)
        Selhani(QStringLiteral("the designer shows [%1], the engine [%2]%3 for %4")
                    .arg(okno.join(QStringLiteral(" / ")), stroj.join(QStringLiteral(" / ")),
                         chyba.isEmpty() ? QString() : QStringLiteral(" (it raised \"%1\")").arg(chyba),
                         QString::fromStdString(posledni_)));
}

TRIVALO_TEST_OKEN(TestOpice)

#include "test_Opice.moc"
