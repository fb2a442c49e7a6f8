#include "Dekodovani.h"
#include "Platforma.h"
#include "UBarvy.h"
#include "UBarvy2.h"
#include "UOdpory.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QWindow>
#include <QtTest>

#include <memory>

using namespace trivalo;

class TestUBarvy2 : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TForm2> Form2;
    std::unique_ptr<TForm3> Form3;

    template <typename T = QWidget>
    T* Prvek(const char* jmeno) {
        auto* prvek = Form3->findChild<T*>(QLatin1String(jmeno));
        if (!prvek) qFatal("no control %s", jmeno);
        return prvek;
    }
    QLabel* Dlazdice(int index) {
        static const char* jmena[] = {"Label4",  "Label5",  "Label6",  "Label7",  "Label8",  "Label9",
                                      "Label10", "Label11", "Label12", "Label20", "Label17", "Label16"};
        return Prvek<QLabel>(jmena[index]);
    }
    QWidget* Pruh(int prouzek) { return Prvek(QByteArray("Panel" + QByteArray::number(prouzek)).constData()); }
    QColor Barva(QWidget* prvek) { return prvek->palette().color(QPalette::Window); }
    QString Hodnota() { return Prvek<QLabel>("Label1")->text(); }
    QString Tolerance() { return Prvek<QLabel>("Label18")->text(); }
    QString Stav() { return Prvek<QLabel>("StatusBar1Panel0")->text(); }

    static bool TahneSeMysi() { return QGuiApplication::platformName() != QLatin1String("offscreen"); }

    // Drags with the mouse, as a person does: press on the tile, move past the
    // drag distance (the drag's own loop starts), move over the target and release.
    bool Pretahni(QWidget* odkud, QWidget* kam) {
        QWindow* okno = Form3->windowHandle();
        const QPoint start = odkud->mapTo(Form3.get(), odkud->rect().center());
        const QPoint cil = kam->mapTo(Form3.get(), kam->rect().center());
        bool hotovo = false;
        QTest::mousePress(okno, Qt::LeftButton, {}, start);
        QTimer::singleShot(50, this, [&] {
            QTest::mouseMove(okno, (start + cil) / 2);
            QTest::mouseMove(okno, cil);
            QTimer::singleShot(50, this, [&] {
                QTest::mouseMove(okno, cil + QPoint(1, 1));
                QTest::mouseRelease(okno, Qt::LeftButton, {}, cil + QPoint(1, 1));
                hotovo = true;
            });
        });
        QTest::mouseMove(okno, start + QPoint(12, 12));
        return QTest::qWaitFor([&] { return hotovo; }, 3000);
    }
    bool PretahniBarvu(int index, int prouzek) { return Pretahni(Dlazdice(index), Pruh(prouzek)); }

    QPoint Stred(QWidget* okno) {
        const QSize obrazovka = QGuiApplication::primaryScreen()->geometry().size();
        const QSize vnejsi = okno->frameGeometry().size();
        return {(obrazovka.width() - vnejsi.width()) / 2, (obrazovka.height() - vnejsi.height()) / 2};
    }

    void OtevriDekoder() {
        Form1->Button1Click();
        QVERIFY(QTest::qWaitForWindowExposed(Form3.get()));
        Form3->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form3.get()));
    }

private slots:
    void initTestCase() { platforma::PripravAplikaci(*static_cast<QApplication*>(QCoreApplication::instance())); }

    void init() {
        Form1 = std::make_unique<TForm1>();
        Form2 = std::make_unique<TForm2>();
        Form3 = std::make_unique<TForm3>();
        Form1->Form2 = Form2.get();
        Form1->Form3 = Form3.get();
        Form1->show();
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1.get()));
    }

    void cleanup() {
        Form1.reset();
        Form2.reset();
        Form3.reset();
    }

    void firstShowingIsCentredWithBand3Black() {
        QVERIFY(Form3->isHidden());
        OtevriDekoder();
        QCOMPARE(Form3->windowTitle(), QStringLiteral("Barevné značení odporů"));
        QTRY_COMPARE(Form3->pos(), Stred(Form3.get()));
        for (int prouzek : {1, 2, 4, 5}) QCOMPARE(Barva(Pruh(prouzek)), QColor(255, 255, 255));
        QCOMPARE(Barva(Pruh(3)), QColor(0, 0, 0));
        QCOMPARE(Hodnota(), QStringLiteral("0"));
        QCOMPARE(Tolerance(), QStringLiteral("0"));
        QCOMPARE(Stav(), QStringLiteral("Uchop myší barevný čtverec a přetáhní do proužku."));
        // Every tile carries its table colour (orange and gold too), its name as a hint.
        for (int i = 0; i < kPocetBarev; ++i) {
            QCOMPARE(Dlazdice(i)->property("Color").toUInt(), BarvyProuzku[static_cast<std::size_t>(i)]);
            QCOMPARE(Barva(Dlazdice(i)), platforma::BarvaNaObrazovce(BarvyProuzku[static_cast<std::size_t>(i)]));
            QCOMPARE(Dlazdice(i)->toolTip(), QString::fromUtf8(NazvyBarev[static_cast<std::size_t>(i)].data()));
        }
        QCOMPARE(Barva(Dlazdice(3)), QColor(250, 166, 73));
        QCOMPARE(Barva(Dlazdice(10)), QColor(255, 207, 0));
        QCOMPARE(Dlazdice(2)->text(), QStringLiteral("   2"));
        QVERIFY(Dlazdice(10)->text().isEmpty() && Dlazdice(11)->text().isEmpty());
    }

    void draggingColoursOntoBandsDecodes() {
        if (!TahneSeMysi()) QSKIP("drag and drop needs a real X server");
        OtevriDekoder();
        const int barvy[] = {2, 3, 7, 0, 1};  // red, orange, violet, black, brown
        for (int prouzek = 1; prouzek <= 5; ++prouzek) QVERIFY(PretahniBarvu(barvy[prouzek - 1], prouzek));
        QCOMPARE(Hodnota(), QStringLiteral("    237"));
        QCOMPARE(Tolerance(), QStringLiteral("±1%"));
        QCOMPARE(Stav(), QStringLiteral("O.K."));
        QCOMPARE(Barva(Pruh(2)), QColor(250, 166, 73));
        QCOMPARE(Prvek<QLabel>("Label1")->geometry().right() + 1, 265);
        QCOMPARE(Prvek<QLabel>("Label18")->geometry().right() + 1, 295);
    }

    void refusedColoursLeaveTheBand() {
        if (!TahneSeMysi()) QSKIP("drag and drop needs a real X server");
        OtevriDekoder();
        QVERIFY(PretahniBarvu(10, 1));  // gold on band 1
        QCOMPARE(Barva(Pruh(1)), QColor(255, 255, 255));
        QCOMPARE(Stav(), QStringLiteral("Tuto barvu nelze použít"));
        QCOMPARE(Hodnota(), QStringLiteral(" 0"));
        QVERIFY(PretahniBarvu(8, 4));  // gray on band 4
        QCOMPARE(Barva(Pruh(4)), QColor(255, 255, 255));
        QCOMPARE(Stav(), QStringLiteral("Tuto barvu nelze použít"));
        QVERIFY(PretahniBarvu(0, 5));  // black on band 5: taken, no tolerance
        QCOMPARE(Barva(Pruh(5)), QColor(0, 0, 0));
        QCOMPARE(Tolerance(), QStringLiteral(" "));
        QCOMPARE(Stav(), QStringLiteral("Tuto barvu nelze použít"));
    }

    void goldMultiplierAndALaterDigitChange() {
        if (!TahneSeMysi()) QSKIP("drag and drop needs a real X server");
        OtevriDekoder();
        for (const auto& [barva, prouzek] : {std::pair{4, 1}, {7, 2}, {0, 3}, {10, 4}}) QVERIFY(PretahniBarvu(barva, prouzek));
        QCOMPARE(Hodnota(), QStringLiteral("     47"));
        QVERIFY(PretahniBarvu(2, 1));  // red on band 1
        QCOMPARE(Hodnota(), QStringLiteral("     27"));
        QVERIFY(PretahniBarvu(11, 4));  // silver
        QCOMPARE(Hodnota(), QStringLiteral("    2.7"));
    }

    void dropsElsewhereChangeNothing() {
        if (!TahneSeMysi()) QSKIP("drag and drop needs a real X server");
        OtevriDekoder();
        QVERIFY(Pretahni(Dlazdice(1), Prvek<QGroupBox>("GroupBox1")));
        QVERIFY(Pretahni(Dlazdice(1), Dlazdice(5)));
        QVERIFY(Pretahni(Dlazdice(1), Prvek("StatusBar1")));
        QCOMPARE(Stav(), QStringLiteral("Uchop myší barevný čtverec a přetáhní do proužku."));
        QCOMPARE(Barva(Pruh(1)), QColor(255, 255, 255));
        QCOMPARE(Hodnota(), QStringLiteral("0"));
    }

    void closingHidesAndReopeningKeepsTheStateCentredAgain() {
        OtevriDekoder();
        if (TahneSeMysi()) QVERIFY(PretahniBarvu(1, 1));
        const QString stav = Stav();
        Form3->close();
        QVERIFY(Form3->isHidden());
        Form3->move(5, 5);
        OtevriDekoder();
        QTRY_COMPARE(Form3->pos(), Stred(Form3.get()));
        QCOMPARE(Stav(), stav);
        if (TahneSeMysi()) QCOMPARE(Barva(Pruh(1)), QColor(128, 0, 0));
    }

    void chartWindowFillsItselfWithTheChart() {
        QVERIFY(Form2->isHidden());
        Form1->BarvyButtonClick();
        QVERIFY(QTest::qWaitForWindowExposed(Form2.get()));
        QCOMPARE(Form2->windowTitle(), QStringLiteral("Barevné značení odporů"));
        QTRY_COMPARE(Form2->pos(), Stred(Form2.get()));
        auto* obraz = Form2->findChild<QSvgWidget*>(QStringLiteral("Image1"));
        QVERIFY(obraz->renderer()->isValid());
        QCOMPARE(obraz->size(), QSize(534, 357));
        Form2->resize(1000, 700);
        QTRY_COMPARE(obraz->size(), QSize(1000, 700));
        // Clicked again while open: back to the centre, its size kept.
        Form2->move(3, 3);
        Form1->BarvyButtonClick();
        QTRY_COMPARE(Form2->pos(), Stred(Form2.get()));
        QCOMPARE(Form2->size(), QSize(1000, 700));
    }

    void mainWindowReturnsToItsPlaceFromTheOtherWindows() {
        Form1->move(200, 150);
        QTRY_COMPARE(Form1->pos(), QPoint(200, 150));
        OtevriDekoder();
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1.get()));
        QTRY_COMPARE(Form1->pos(), QPoint(10, 10));
    }
};

QTEST_MAIN(TestUBarvy2)
#include "test_UBarvy2.moc"
