// SPDX-License-Identifier: GPL-3.0-or-later
#include "KontrolaOken.h"
#include "PrikazHledani.h"
#include "TestOken.h"
#include "TextyHledani.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace trivalo;

namespace {

const QString kOtazka = ZUtf8(kZpravaHodnotaVRade);
const QString kJeden = ZUtf8(kZpravaJedenOdpor);
const QString kZadny = ZUtf8(kZpravaZadnyOdpor);
const QString kMimoMez = ZUtf8(kZpravaMimoMez);
const QString kNeniCislo = ZUtf8(kZpravaNeniCislo).replace(QLatin1Char('\r'), QLatin1Char('\n'));

// Records the texts a label shows each time it is painted.
class ZaznamKresleni : public QObject {
public:
    QStringList texty;
    bool eventFilter(QObject* objekt, QEvent* udalost) override {
        if (udalost->type() == QEvent::Paint) texty << static_cast<QLabel*>(objekt)->text();
        return false;
    }
};

}  // namespace

class TestUOdpory : public TestOken {
    Q_OBJECT

private:
    template <typename T>
    T* Prvek(const char* jmeno) {
        return ::Prvek<T>(Form1(), jmeno);
    }
    QLineEdit* Edit() { return Prvek<QLineEdit>("OdporEdit"); }
    QString Popisek(const char* jmeno) { return Prvek<QLabel>(jmeno)->text(); }
    QString Panel(int i) {
        return Prvek<QLabel>(QByteArray("StatusBar1Panel" + QByteArray::number(i)).constData())->text();
    }
    QStringList Vysledek() {
        return {Popisek("Odpor1Label"), Popisek("Odpor2Label"), Popisek("Odpor3Label"), Popisek("OdporVysLabel"),
                Popisek("OdchylkaLabel")};
    }
    void Odpory(bool r1, bool r2, bool r3) {
        Prvek<QCheckBox>("R1CheckBox")->setChecked(r1);
        Prvek<QCheckBox>("R2CheckBox")->setChecked(r2);
        Prvek<QCheckBox>("R3CheckBox")->setChecked(r3);
    }
    // Types the value as a user does, over the text that the window has left
    // selected in the edit box, and clicks "Vyhledat odpory". False, logged,
    // when the window is not ready for it: the main window not active again
    // after a message box, the focus elsewhere or the text not selected.
    [[nodiscard]] bool Hledej(const QString& text) {
        if (!ZpetZeZpravy()) return false;
        if (!QTest::qWaitFor([this] { return QApplication::focusWidget() == Edit(); })) {
            qWarning("the focus is not in the edit box");
            return false;
        }
        if (Edit()->selectedText() != Edit()->text()) {
            qWarning("the edit box's text is not selected for typing over");
            return false;
        }
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::mouseClick(Prvek<QPushButton>("VypocetButton"), Qt::LeftButton);
        return true;
    }
    void Napis(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    QTabWidget* Stranky() { return Prvek<QTabWidget>("PageControl1"); }

    // Closes the next pop-up that opens (a drop-down or a context menu) with
    // Escape, once it has the focus window as a pop-up takes it (or after 3 s:
    // a busy X server may be slow to give it).
    void ZavriPopupEscapem() {
        auto* casovac = new QTimer(this);
        auto cekani = std::make_shared<QElapsedTimer>();
        cekani->start();
        connect(casovac, &QTimer::timeout, this, [casovac, cekani] {
            QWidget* popup = QApplication::activePopupWidget();
            if (popup && (popup->windowHandle() == QGuiApplication::focusWindow() || cekani->elapsed() > 3000)) {
                QTest::keyClick(popup, Qt::Key_Escape);
                casovac->deleteLater();
            }
        });
        casovac->start(50);
    }

private Q_SLOTS:
    void startsReadyToType() {
        QCOMPARE(Form1()->windowTitle(), QStringLiteral("Vyhledání kombinace rezistorů z řady (v 2.0b)"));
        QCOMPARE(Form1()->size(), QSize(379, 488));
        QTRY_COMPARE(QApplication::focusWidget(), Edit());
        QCOMPARE(Edit()->text(), QStringLiteral("100"));
        QCOMPARE(Form1()->OdporText(), std::string("100"));
        QCOMPARE(Prvek<QComboBox>("ExxComboBox")->currentText(), QStringLiteral("Řada E12"));
        QCOMPARE(Prvek<QTabWidget>("PageControl1")->currentIndex(), 0);
        QCOMPARE(Panel(0) + Panel(1) + Panel(2), QString());
        QVERIFY(!Panel(3).isEmpty());
        const auto* pruh = Prvek<QProgressBar>("VypocetProgressBar");
        QCOMPARE(pruh->minimum(), kPrvniPozice);  // the form's bar spans the positions the search reports
        QCOMPARE(pruh->maximum(), kPosledniPozice);
        QCOMPARE(pruh->value(), 12);
        QVERIFY(pruh->isVisible());
        QVERIFY(!Prvek<QCheckBox>("DekadaCheckBox")->isChecked());
        QVERIFY(Prvek<QCheckBox>("R2CheckBox")->isChecked());
        QTRY_COMPARE(Form1()->pos(), QPoint(10, 10));  // moved there on activation
    }

    void gridsShowTheSeriesWithAFullStop() {
        QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));  // the tests run under a Czech locale
        const auto radek = [this](const char* mrizka, int r) {
            auto* m = Prvek<QTableWidget>(mrizka);
            QStringList texty;
            for (int c = 0; c < m->columnCount(); ++c) texty << (m->item(r, c) ? m->item(r, c)->text() : QString());
            return texty.join(QLatin1Char(' '));
        };
        QCOMPARE(radek("E6StringGrid", 0), QStringLiteral("1.0 1.5 2.2 3.3 4.7 6.8"));
        QCOMPARE(radek("E12StringGrid", 0), QStringLiteral("1.0 1.2 1.5 1.8 2.2 2.7"));
        QCOMPARE(radek("E12StringGrid", 1), QStringLiteral("3.3 3.9 4.7 5.6 6.8 8.2"));
        QCOMPARE(radek("E24StringGrid", 3), QStringLiteral("5.6 6.2 6.8 7.5 8.2 9.1"));
        QCOMPARE(radek("E48StringGrid", 0), QStringLiteral("100 105 110 115 121 127"));
        QCOMPARE(radek("E96StringGrid", 0), QStringLiteral("100 102 105 107 110 113"));
        QCOMPARE(radek("E96StringGrid", 15), QStringLiteral("866 887 909 931 953 976"));
        QCOMPARE(Prvek<QTableWidget>("E96StringGrid")->rowCount(), 16);
        QVERIFY(Prvek<QTableWidget>("E96StringGrid")->editTriggers() != QAbstractItemView::NoEditTriggers);
        for (const char* jmeno : {"E6StringGrid", "E12StringGrid", "E24StringGrid", "E48StringGrid"})
            QCOMPARE(Prvek<QTableWidget>(jmeno)->editTriggers(), QAbstractItemView::NoEditTriggers);
        const auto* oProgramu = Prvek<QListWidget>("OProgramuListBox");
        QCOMPARE(oProgramu->count(), 21);
        QCOMPARE(oProgramu->item(10)->text(), QStringLiteral(" V záložce \"barvy\" si můžete najít barevné označení"));
        QCOMPARE(oProgramu->item(20)->text(), QStringLiteral(" Ještě něco: Vyhledávat lze ve všech řadách E6 až E96."));
        for (int i : {14, 15, 16}) QCOMPARE(oProgramu->item(i)->text(), QStringLiteral(" "));
    }

    void searchShowsTheResultAndTheFinishedState() {
        OcekavejZpravu(QMessageBox::Information, kOtazka, QMessageBox::Yes);
        QVERIFY(Hledej(QStringLiteral("100")));
        QVERIFY(ZpravySplneny());
        QVERIFY2(TlacitkaPosledniZpravy().contains(QStringLiteral("&Ano")) &&
                     TlacitkaPosledniZpravy().contains(QStringLiteral("&Ne")),
                 qPrintable(TlacitkaPosledniZpravy().join(QLatin1Char(','))));  // Qt's Czech buttons
        QCOMPARE(Vysledek(), (QStringList{u"    120"_s, u"    330"_s, u"     12"_s, u"  100.00"_s, u"   0.00%"_s}));
        QCOMPARE(Panel(0), QStringLiteral("Mám to!"));
        QCOMPARE(Panel(1), QStringLiteral("100 %"));
        const auto* pruh = Prvek<QProgressBar>("VypocetProgressBar");
        QVERIFY(pruh->value() < pruh->minimum());  // empty
        // The value labels keep their right edges.
        QCOMPARE(Prvek<QLabel>("OdporVysLabel")->geometry().right() + 1, 315);
        QCOMPARE(Prvek<QLabel>("OdchylkaLabel")->geometry().right() + 1, 332);
        QCOMPARE(Prvek<QLabel>("Odpor1Label")->geometry().right() + 1, 163);
        QCOMPARE(Prvek<QLabel>("Odpor3Label")->geometry().right() + 1, 253);
    }

    void answeringNoChangesNothing() {
        OcekavejZpravu(QMessageBox::Information, kOtazka, QMessageBox::No);
        QVERIFY(Hledej(QStringLiteral("100")));
        QVERIFY(ZpravySplneny());
        QCOMPARE(Vysledek(), (QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0%"_s}));
        QCOMPARE(Panel(0) + Panel(1), QString());
        QCOMPARE(Prvek<QProgressBar>("VypocetProgressBar")->value(), 12);
    }

    void boxesComeInOrder_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("odpory");  // bits: R1, R2, R3
        QTest::addColumn<QStringList>("boxy");
        QTest::addColumn<bool>("dekada");
        QTest::newRow("nad mezí a v řadě") << "6800000" << 7 << QStringList{kMimoMez, kOtazka} << false;
        QTest::newRow("záporné") << "-100" << 7 << QStringList{kMimoMez} << false;
        QTest::newRow("čárka") << "," << 7 << QStringList{kMimoMez} << false;
        QTest::newRow("text a jeden odpor") << "abc" << 1 << QStringList{kNeniCislo, kJeden} << true;
        QTest::newRow("žádný odpor") << "100" << 0 << QStringList{kOtazka, kZadny} << false;
    }

    void boxesComeInOrder() {
        QFETCH(QString, text);
        QFETCH(int, odpory);
        QFETCH(QStringList, boxy);
        QFETCH(bool, dekada);
        Odpory(odpory & 1, odpory & 2, odpory & 4);
        for (const QString& box : boxy) {
            const auto druh = box == kNeniCislo                    ? QMessageBox::Critical
                              : (box == kMimoMez || box == kZadny) ? QMessageBox::Warning
                                                                   : QMessageBox::Information;
            OcekavejZpravu(druh, box, box == kOtazka ? QMessageBox::Yes : QMessageBox::Ok);
        }
        QVERIFY(Hledej(text));
        QVERIFY(ZpravySplneny());
        QCOMPARE(Popisek("OdporVysLabel"), QStringLiteral("0"));  // no search ran
        QCOMPARE(Prvek<QCheckBox>("DekadaCheckBox")->isChecked(), dekada);
        QCOMPARE(Form1()->JednaDekada(), dekada);
    }

    void oneResistorTicksSingleDecadeForGood() {
        Odpory(false, false, true);
        OcekavejZpravu(QMessageBox::Information, kOtazka, QMessageBox::Yes);
        OcekavejZpravu(QMessageBox::Information, kJeden);
        QVERIFY(Hledej(QStringLiteral("4700")));
        QVERIFY(ZpravySplneny());
        QVERIFY(Prvek<QCheckBox>("DekadaCheckBox")->isChecked());
        QVERIFY(Form1()->JednaDekada());
        QCOMPARE(Vysledek(), (QStringList{u"∞"_s, u"∞"_s, u"    5.6 k"_s, u"    5.60 k"_s, u"+  16.07%"_s}));
        const QFont pismo = Prvek<QLabel>("Odpor1Label")->font();
        QVERIFY(QFontMetrics(pismo).inFontUcs4(0x221E));  // the font shows ∞ itself

        Odpory(true, true, true);
        QVERIFY(Hledej(QStringLiteral("123.45")));
        QVERIFY(ZpravySplneny());
        QCOMPARE(Vysledek(), (QStringList{u"     82"_s, u"     82"_s, u"     82"_s, u"  123.00"_s, u"-   0.36%"_s}));
        QVERIFY(Prvek<QCheckBox>("DekadaCheckBox")->isChecked());
        QCOMPARE(Prvek<QLabel>("Odpor1Label")->font(), pismo);
    }

    void progressIsShownAsTheSearchGoes() {
        ZaznamKresleni procenta;
        Prvek<QLabel>("StatusBar1Panel1")->installEventFilter(&procenta);
        QVERIFY(Hledej(QStringLiteral("123.45")));
        QVERIFY(ZpravySplneny());
        QVERIFY(procenta.texty.size() > 50);
        QCOMPARE(procenta.texty.first(), QStringLiteral("0 %"));
        QCOMPARE(procenta.texty.at(1), QStringLiteral("8 %"));
        QCOMPARE(procenta.texty.last(), QStringLiteral("100 %"));
        QCOMPARE(Vysledek(), (QStringList{u"     56"_s, u"    5.6 k"_s, u"     68"_s, u"  123.45"_s, u"-   0.00%"_s}));
        QCOMPARE(Panel(0), QStringLiteral("Mám to!"));
    }

    void focusReturnsToTheEditBoxAndClearsTheStatus() {
        QVERIFY(Hledej(QStringLiteral("123.45")));
        QCOMPARE(Panel(0), QStringLiteral("Mám to!"));
        QTest::mouseClick(Prvek<QCheckBox>("R1CheckBox"), Qt::LeftButton);
        QVERIFY(!Prvek<QCheckBox>("R1CheckBox")->isChecked());
        QCOMPARE(QApplication::focusWidget(), Edit());
        QCOMPARE(Panel(0) + Panel(1), QString());

        QVERIFY(Hledej(QStringLiteral("123.45")));
        QCOMPARE(Panel(0), QStringLiteral("Mám to!"));
        QTest::keyClick(Edit(), Qt::Key_1);
        QCOMPARE(Panel(0) + Panel(1), QString());

        auto* stranky = Stranky();
        stranky->setCurrentIndex(2);
        stranky->tabBar()->setFocus();
        stranky->setCurrentIndex(0);
        QCOMPARE(QApplication::focusWidget(), Edit());
    }

    void theSeriesListKeepsItsChoiceAndNamesItInTheStatusBar() {
        auto* rada = Prvek<QComboBox>("ExxComboBox");
        QCOMPARE(Panel(3), QStringLiteral("Kombinace z řady E12"));
        rada->setFocus();
        QTest::keyClick(rada, Qt::Key_Down);
        QCOMPARE(Panel(3), QStringLiteral("Kombinace z řady E24"));
        QTest::keyClick(rada, Qt::Key_Down);
        QCOMPARE(rada->currentText(), QStringLiteral("Řada E48"));
        QCOMPARE(Panel(3), QStringLiteral("Kombinace z řady E48"));
        QCOMPARE(QApplication::focusWidget(), Edit());

        // Stay-on-top leaves the series alone.
        QTest::mouseClick(Prvek<QCheckBox>("NavrchuCheckBox"), Qt::LeftButton);
        QCOMPARE(rada->currentText(), QStringLiteral("Řada E48"));
        QCOMPARE(Panel(3), QStringLiteral("Kombinace z řady E48"));
        QVERIFY(Form1()->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(QApplication::focusWidget(), Edit());
        QTest::mouseClick(Prvek<QCheckBox>("NavrchuCheckBox"), Qt::LeftButton);
        QVERIFY(!Form1()->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(rada->currentText(), QStringLiteral("Řada E48"));
    }

    // Stay-on-top is the window's own flag: the window system has it, and so
    // does a native window made anew for the window (as Qt makes one when the
    // window changes its kind or its parent).
    void stayOnTopHoldsForANewNativeWindow() {
        auto* navrchu = Prvek<QCheckBox>("NavrchuCheckBox");
        QTest::mouseClick(navrchu, Qt::LeftButton);
        QVERIFY(Form1()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(Form1()->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));

        struct NativniOkno : QWidget {
            using QWidget::destroy;
        };
        Form1()->hide();
        (static_cast<QWidget*>(Form1())->*&NativniOkno::destroy)(true, true);
        QVERIFY(!Form1()->windowHandle());
        Form1()->show();
        QVERIFY(Form1()->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        // The rest of the window's kind unchanged.
        QCOMPARE(Form1()->windowHandle()->flags() & ~Qt::WindowStaysOnTopHint,
                 Form1()->windowFlags() & ~Qt::WindowStaysOnTopHint);

        QTest::mouseClick(navrchu, Qt::LeftButton);
        QVERIFY(!Form1()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!Form1()->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    }

    // The results of the chosen series, as trivalo-cli search --series gives them.
    void searchesInTheChosenSeries_data() {
        QTest::addColumn<int>("rada");  // the list's item
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("odpory");  // bits: R1, R2, R3
        QTest::addColumn<QStringList>("boxy");
        QTest::addColumn<QStringList>("vysledek");
        const QString otazkaE24 = ZUtf8(ZpravaHodnotaVRade(Rada::E24));
        QTest::newRow("E24 1000, R1 a R2")
            << 2 << "1000" << 3 << QStringList{otazkaE24}
            << QStringList{u"    1.1 k"_s, u"     11 k"_s, u"0"_s, u"    1.00 k"_s, u"   0.00%"_s};
        QTest::newRow("E96 123.45") << 4 << "123.45" << 7 << QStringList{}
                                    << QStringList{u"    124"_s, u"    196"_s, u"   47.5"_s, u"  123.45"_s,
                                                   u"   0.00%"_s};
        QTest::newRow("E96 4700, jen R3")
            << 4 << "4700" << 4 << QStringList{kJeden}
            << QStringList{u"∞"_s, u"∞"_s, u"   4.75 k"_s, u"    4.75 k"_s, u"+   1.05%"_s};
    }

    void searchesInTheChosenSeries() {
        QFETCH(int, rada);
        QFETCH(QString, text);
        QFETCH(int, odpory);
        QFETCH(QStringList, boxy);
        QFETCH(QStringList, vysledek);
        Prvek<QComboBox>("ExxComboBox")->setCurrentIndex(rada);
        Odpory(odpory & 1, odpory & 2, odpory & 4);
        for (const QString& box : boxy)
            OcekavejZpravu(QMessageBox::Information, box, box == kJeden ? QMessageBox::Ok : QMessageBox::Yes);
        ZaznamKresleni procenta;
        Prvek<QLabel>("StatusBar1Panel1")->installEventFilter(&procenta);
        QVERIFY(Hledej(text));
        QVERIFY(ZpravySplneny());
        QCOMPARE(Vysledek(), vysledek);
        QCOMPARE(Panel(0), QStringLiteral("Mám to!"));
        QCOMPARE(Panel(1), QStringLiteral("100 %"));
        // The per-cent text rises through many steps to the end.
        QVERIFY2(procenta.texty.size() > 20, qPrintable(procenta.texty.join(QLatin1Char(','))));
        QCOMPARE(procenta.texty.first(), QStringLiteral("0 %"));
        QCOMPARE(procenta.texty.last(), QStringLiteral("100 %"));
        const auto* pruh = Prvek<QProgressBar>("VypocetProgressBar");
        QVERIFY(pruh->value() < pruh->minimum());  // empty again
    }

    void tabMovesThroughTheSearchPageInOrder() {
        Prvek<QComboBox>("ExxComboBox")->setFocus();
        QStringList poradi;
        for (int i = 0; i < 9; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            poradi << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(poradi,
                 (QStringList{u"OdporEdit"_s, u"VypocetButton"_s, u"DekadaCheckBox"_s, u"R1CheckBox"_s, u"R3CheckBox"_s,
                              u"NavrchuCheckBox"_s, u"R2CheckBox"_s, u"qt_tabwidget_tabbar"_s, u"ExxComboBox"_s}));
    }

    void acceleratorsWork() {
        Edit()->setFocus();
        QTest::keyClick(Form1(), Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(Prvek<QCheckBox>("DekadaCheckBox")->isChecked());
        QVERIFY(Form1()->JednaDekada());
        QTRY_COMPARE(QApplication::focusWidget(), Edit());
        QTest::keyClick(Form1(), Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(!Form1()->JednaDekada());

        // Alt+V straight after typing searches for what was typed.
        QTRY_COMPARE(QApplication::focusWidget(), Edit());
        Edit()->selectAll();
        QTest::keyClicks(Edit(), QStringLiteral("123.45"));
        QTest::keyClick(Form1(), Qt::Key_V, Qt::AltModifier);
        QTRY_COMPARE(Popisek("OdporVysLabel"), QStringLiteral("  123.45"));
    }

    // The window may lose the focus between the accelerator's key and its
    // click, a moment later (another program's window comes up): the search
    // still takes the text typed, not the one of the edit box's last exit.
    void anAcceleratorTakesTheTypedTextWhenTheWindowIsLeftAtOnce() {
        QVERIFY(Hledej(QStringLiteral("234.5")));
        QTRY_COMPARE(QApplication::focusWidget(), Edit());
        Edit()->selectAll();
        QTest::keyClicks(Edit(), QStringLiteral("123.45"));
        QTest::keyClick(Form1(), Qt::Key_V, Qt::AltModifier);
        {
            QWidget jine;
            jine.setWindowTitle(QStringLiteral("jiný program"));
            jine.show();
            jine.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&jine));
            QTRY_COMPARE(Popisek("OdporVysLabel"), QStringLiteral("  123.45"));
        }
        Form1()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1()));
    }

    // An accelerator clicks its button a moment after the key: that click can
    // come while the search's own message box is open, and starts no second
    // search inside the first.
    void aClickDuringTheSearchStartsNoSecondOne() {
        OcekavejZpravu(QMessageBox::Information, kOtazka, QMessageBox::Yes);
        auto* tlacitko = Prvek<QPushButton>("VypocetButton");
        bool kliknuto = false;
        QTimer casovac;  // every turn of the box's own event loop, before the box is answered
        connect(&casovac, &QTimer::timeout, this, [&] {
            if (!kliknuto && qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                kliknuto = true;
                tlacitko->click();
            }
        });
        casovac.start(0);
        QVERIFY(Hledej(QStringLiteral("100")));
        casovac.stop();
        QVERIFY(kliknuto);
        QVERIFY(ZpravySplneny());
        QCOMPARE(Vysledek(), (QStringList{u"    120"_s, u"    330"_s, u"     12"_s, u"  100.00"_s, u"   0.00%"_s}));
        // The button works again once the search has ended.
        OcekavejZpravu(QMessageBox::Information, kOtazka, QMessageBox::No);
        QVERIFY(Hledej(QStringLiteral("100")));
        QVERIFY(ZpravySplneny());
    }

    void errorsThatEndTheCommandAreShownAndTheProgramGoesOn() {
        OcekavejZpravu(QMessageBox::Critical, QStringLiteral("Chyba kontroly rozsahu."));
        QVERIFY(Hledej(QString(256, QLatin1Char('1'))));
        QVERIFY(ZpravySplneny());
        OcekavejZpravu(QMessageBox::Critical, QStringLiteral("Přetečení při výpočtu s reálným číslem."));
        QVERIFY(Hledej(QStringLiteral("1.8e38")));
        QVERIFY(ZpravySplneny());
        QCOMPARE(Form1()->OdporText(), std::string("1,8e38"));
        QVERIFY(Hledej(QStringLiteral("123.45")));
        QCOMPARE(Popisek("OdporVysLabel"), QStringLiteral("  123.45"));
    }

    // The list's drop-down and the edit box's context menu are windows of
    // their own; the focus going there and back is no activation.
    void popUpsLeaveTheWindowWhereItIs() {
        QTRY_COMPARE(Form1()->pos(), QPoint(10, 10));
        Form1()->move(500, 400);
        QTRY_COMPARE(Form1()->pos(), QPoint(500, 400));
        QList<Qt::WindowType> oknaSFokusem;
        QObject sledovani;  // the connection ends with the test, also when a check fails
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, &sledovani,
                [&](QWindow* w) { oknaSFokusem << (w ? w->type() : Qt::Widget); });

        auto* rada = Prvek<QComboBox>("ExxComboBox");
        ZavriPopupEscapem();
        QTest::mouseClick(rada, Qt::LeftButton);
        QTRY_VERIFY(rada->view()->isVisible());
        QTRY_VERIFY(!rada->view()->isVisible());

        ZavriPopupEscapem();
        const QPoint bod = Edit()->mapTo(Form1(), Edit()->rect().center());
        QTest::mouseClick(Form1()->windowHandle(), Qt::RightButton, {}, bod);
        QTRY_VERIFY(Form1()->isActiveWindow());

        QTest::qWait(300);
        QCOMPARE(Form1()->pos(), QPoint(500, 400));
        QCOMPARE(rada->currentText(), QStringLiteral("Řada E12"));
        // The pop-ups did take the focus window and give it back.
        QVERIFY(oknaSFokusem.count(Qt::Popup) >= 2);
    }

    // Wherever the window puts the focus into the edit box, or the Tab key
    // does, the user types over the value; a mouse click places the caret.
    void typingReplacesTheValue() {
        QTRY_COMPARE(QApplication::focusWidget(), Edit());
        Napis(QStringLiteral("470"));
        QCOMPARE(Edit()->text(), QStringLiteral("470"));  // at start

        Edit()->setText(QStringLiteral("123.45"));
        QTest::mouseClick(Prvek<QPushButton>("VypocetButton"), Qt::LeftButton);
        QCOMPARE(Popisek("OdporVysLabel"), QStringLiteral("  123.45"));
        Napis(QStringLiteral("47"));
        QCOMPARE(Edit()->text(), QStringLiteral("47"));  // after a search

        OcekavejZpravu(QMessageBox::Critical, kNeniCislo);
        Edit()->setText(QStringLiteral("abc"));
        QTest::mouseClick(Prvek<QPushButton>("VypocetButton"), Qt::LeftButton);
        QVERIFY(ZpravySplneny());
        QVERIFY(ZpetZeZpravy());
        QTRY_COMPARE(QApplication::focusWidget(), Edit());
        Napis(QStringLiteral("220"));
        QCOMPARE(Edit()->text(), QStringLiteral("220"));  // after a message box

        QTest::mouseClick(Prvek<QCheckBox>("R1CheckBox"), Qt::LeftButton);
        Napis(QStringLiteral("330"));
        QCOMPARE(Edit()->text(), QStringLiteral("330"));  // after a check box

        auto* rada = Prvek<QComboBox>("ExxComboBox");
        rada->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(rada, Qt::Key_Down);
        Napis(QStringLiteral("680"));
        QCOMPARE(Edit()->text(), QStringLiteral("680"));  // after the list

        rada->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(rada, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Edit());
        Napis(QStringLiteral("820"));
        QCOMPARE(Edit()->text(), QStringLiteral("820"));  // entered with Tab

        // A click sets the caret where it falls: between "8" and "20".
        Edit()->setCursorPosition(1);
        const QPoint zaOsmickou = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        rada->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(Edit(), Qt::LeftButton, {}, zaOsmickou);
        QCOMPARE(QApplication::focusWidget(), Edit());
        QVERIFY(!Edit()->hasSelectedText());
        Napis(QStringLiteral("5"));
        QCOMPARE(Edit()->text(), QStringLiteral("8520"));
    }

    // The grids let Tab go on to the next control; Ctrl+Tab and Ctrl+Shift+Tab
    // turn the pages from wherever the focus is.
    void noKeyboardTrapInTheSeriesPages() {
        auto* stranky = Stranky();
        for (int i = 1; i <= 5; ++i) {
            stranky->setCurrentIndex(i);
            auto* mrizka = stranky->widget(i)->findChild<QTableWidget*>();
            for (const auto& [klavesa, modifikatory] :
                 {std::pair{Qt::Key_Tab, Qt::KeyboardModifiers{}}, {Qt::Key_Backtab, Qt::ShiftModifier}}) {
                mrizka->setFocus(Qt::TabFocusReason);
                QTest::keyClick(mrizka, klavesa, modifikatory);
                QVERIFY2(QApplication::focusWidget() != mrizka, qPrintable(mrizka->objectName()));
                QCOMPARE(QApplication::focusWidget(), stranky->tabBar());  // the page's only other stop
            }
            mrizka->setFocus(Qt::TabFocusReason);
            QTest::keyClick(mrizka, Qt::Key_Tab, Qt::ControlModifier);
            QCOMPARE(stranky->currentIndex(), i + 1);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(stranky->currentIndex(), 5);
        stranky->setCurrentIndex(stranky->count() - 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(stranky->currentIndex(), 0);  // round to the first page, the focus in the edit box
        QTRY_COMPARE(QApplication::focusWidget(), Edit());
        QTest::keyClick(Edit(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(stranky->currentIndex(), stranky->count() - 1);
    }

    // A screen reader finds a name of its own on every control that takes the
    // focus; the edit box is announced by the question it answers.
    void screenReadersFindANameForEveryControl() {
        const QList<PrvekStromu> strom = StromPristupnosti(Form1());
        const QStringList chyby = BezVlastnihoNazvu(strom);
        QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(QLatin1Char('\n'))));
        const QMap<QString, PrvekStromu> prvky = PodleObjektu(strom);
        const auto nazev = [&](const char* objekt) { return prvky.value(QLatin1String(objekt)).nazev; };
        QCOMPARE(nazev("TForm1"), Form1()->windowTitle());
        QCOMPARE(nazev("OdporEdit"), QStringLiteral("Požadovaná hodnota odporu"));
        QCOMPARE(prvky.value(u"OdporEdit"_s).role, QAccessible::EditableText);
        QCOMPARE(nazev("E24StringGrid"), QStringLiteral("Tabulka řady E24"));
        QCOMPARE(nazev("OProgramuListBox"), QStringLiteral("O programu"));
        QCOMPARE(nazev("R2CheckBox"), QStringLiteral("Použít R2"));
        QCOMPARE(nazev("Odpory2Image"), QStringLiteral("Schéma zapojení"));
        QCOMPARE(nazev("Image1"), QStringLiteral("Barevný kód odporů"));
        QCOMPARE(nazev("VysJednLabel"), QStringLiteral("ohmů"));
        // The series list by what it chooses, the series chosen as its value.
        auto* rady = Prvek<QComboBox>("ExxComboBox");
        QCOMPARE(nazev("ExxComboBox"), QStringLiteral("Řada hodnot pro hledání"));
        QCOMPARE(prvky.value(u"ExxComboBox"_s).role, QAccessible::ComboBox);
        QCOMPARE(prvky.value(u"ExxComboBox"_s).popis,
                 QStringLiteral("Z hodnot zvolené řady se skládá hledaná kombinace odporů"));
        QAccessibleInterface* seznam = QAccessible::queryAccessibleInterface(rady);
        QCOMPARE(seznam->text(QAccessible::Value), QStringLiteral("Řada E12"));
        rady->setCurrentIndex(4);
        QCOMPARE(seznam->text(QAccessible::Value), QStringLiteral("Řada E96"));
        QCOMPARE(seznam->text(QAccessible::Name), QStringLiteral("Řada hodnot pro hledání"));
        QVERIFY(seznam->child(0) && seznam->child(0)->object() == rady->view());  // its items
        // A result is announced as its value, with what it is as the description.
        QCOMPARE(nazev("OdchylkaLabel"), QStringLiteral("0%"));
        QCOMPARE(prvky.value(u"OdchylkaLabel"_s).popis, QStringLiteral("Odchylka"));
    }

    // At any scale of the screen (the tests run at 100, 150 and 200 %) the
    // texts fit their controls and the pictures are drawn from their vector
    // drawings, the icon too.
    void sharpAndWholeAtThisScale() {
        const QStringList useknute = UseknuteTexty(Form1());
        QVERIFY2(useknute.isEmpty(), qPrintable(useknute.join(QLatin1Char('\n'))));
        for (const char* obraz : {"Odpory2Image", "Image1"}) QVERIFY(Prvek<QSvgWidget>(obraz)->renderer()->isValid());
        QCOMPARE(Prvek<QSvgWidget>("Odpory2Image")->size(), QSize(201, 70));
        const qreal meritko = Form1()->devicePixelRatioF();
        const QPixmap ikona = Form1()->windowIcon().pixmap(QSize(48, 48), meritko);
        QCOMPARE(ikona.size(), (QSizeF(48, 48) * meritko).toSize());
    }

    void windowReturnsToItsPlaceAfterAMessageBox() {
        QTRY_COMPARE(Form1()->pos(), QPoint(10, 10));
        Form1()->move(200, 150);
        QTRY_COMPARE(Form1()->pos(), QPoint(200, 150));
        OcekavejZpravu(QMessageBox::Critical, kNeniCislo);
        QVERIFY(Hledej(QStringLiteral("abc")));
        QVERIFY(ZpravySplneny());
        QVERIFY(ZpetZeZpravy());
        QTRY_COMPARE(Form1()->pos(), QPoint(10, 10));
    }
};

TRIVALO_TEST_OKEN(TestUOdpory)
#include "test_UOdpory.moc"
