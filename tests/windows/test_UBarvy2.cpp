// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dekodovani.h"
#include "KontrolaOken.h"
#include "TestOken.h"

#include <QApplication>
#include <QFocusFrame>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QWindow>
#include <QtTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace trivalo;

class TestUBarvy2 : public TestOken {
    Q_OBJECT

private:
    template <typename T = QWidget>
    T* Prvek(const char* jmeno) {
        return ::Prvek<T>(Form3(), jmeno);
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
        QWindow* okno = Form3()->windowHandle();
        const QPoint start = odkud->mapTo(Form3(), odkud->rect().center());
        const QPoint cil = kam->mapTo(Form3(), kam->rect().center());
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
    void Stiskni(Qt::Key klavesa) { QTest::keyClick(QApplication::focusWidget(), klavesa); }
    QString Popis(QWidget* prvek) {
        return QAccessible::queryAccessibleInterface(prvek)->text(QAccessible::Description);
    }

    // Hands a drop to band 1 as Qt does at the end of a drag: enter, then drop.
    std::pair<bool, bool> PustNaPruh1(QMimeData* obsah) {
        const QPoint stred = Pruh(1)->rect().center();
        QDragEnterEvent vstup(stred, Qt::CopyAction, obsah, Qt::LeftButton, {});
        QApplication::sendEvent(Pruh(1), &vstup);
        QDropEvent pusteni(QPointF(stred), Qt::CopyAction, obsah, Qt::LeftButton, {});
        QApplication::sendEvent(Pruh(1), &pusteni);
        return {vstup.isAccepted(), pusteni.isAccepted()};
    }

    // A property of a window (or of the screen's root window, for 0) as xprop
    // reads it from the X server: the values after "=", empty when it is not set.
    static QStringList VlastnostX(WId okno, const char* nazev) {
        QProcess xprop;
        QStringList argumenty{QStringLiteral("-root")};
        if (okno != 0) argumenty = {QStringLiteral("-id"), QString::number(okno)};
        xprop.start(QStringLiteral("xprop"), argumenty << QLatin1String(nazev));
        if (!xprop.waitForFinished(5000) || xprop.exitCode() != 0) return {};
        const QString vystup = QString::fromLocal8Bit(xprop.readAllStandardOutput());
        const qsizetype rovnase = vystup.indexOf(QLatin1Char('='));
        if (rovnase < 0) return {};
        QStringList hodnoty = vystup.mid(rovnase + 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (QString& hodnota : hodnoty) hodnota = hodnota.trimmed();
        return hodnoty;
    }

    // Centred on the screen by its outer size. The inner area is compared,
    // with the frame the window manager gives the window (_NET_FRAME_EXTENTS:
    // left, right, top, bottom), as Qt may lose sight of a frame for a while
    // after the window is shown again and then gives the inner area as the
    // frame; without a window manager, with the frame Qt knows. At a
    // fractional scale Qt places a window on whole pixels of the screen,
    // which may be half a logical pixel off.
    bool JeNaStredu(QWidget* okno) {
        const QRect vnejsi = okno->frameGeometry(), vnitrni = okno->geometry();
        QMargins ramec(vnitrni.left() - vnejsi.left(), vnitrni.top() - vnejsi.top(), vnejsi.right() - vnitrni.right(),
                       vnejsi.bottom() - vnitrni.bottom());
        if (QGuiApplication::platformName() == u"xcb"_s) {
            const QStringList okraje = VlastnostX(okno->winId(), "_NET_FRAME_EXTENTS");
            if (okraje.size() == 4) {
                const auto okraj = [&](int i) { return qRound(okraje.at(i).toInt() / okno->devicePixelRatioF()); };
                ramec = QMargins(okraj(0), okraj(2), okraj(1), okraj(3));
            }
        }
        const QSize obrazovka = QGuiApplication::primaryScreen()->geometry().size();
        const QSize velikost = okno->size().grownBy(ramec);
        const QPoint stred((obrazovka.width() - velikost.width()) / 2, (obrazovka.height() - velikost.height()) / 2);
        const QPoint poloha = vnitrni.topLeft() - QPoint(ramec.left(), ramec.top());
        const int tolerance = qFuzzyCompare(okno->devicePixelRatioF(), std::round(okno->devicePixelRatioF())) ? 0 : 1;
        return (poloha - stred).manhattanLength() <= tolerance;
    }

    // The decoder opened from the main window's colour page, active; false,
    // logged, when it does not come.
    [[nodiscard]] bool OtevriDekoder() {
        Form1()->Button1Click();
        if (!QTest::qWaitForWindowExposed(Form3())) {
            qWarning("the decoder is not shown");
            return false;
        }
        Form3()->activateWindow();
        if (!QTest::qWaitForWindowActive(Form3())) {
            qWarning("the decoder does not become active");
            return false;
        }
        return true;
    }

private Q_SLOTS:

    void firstShowingIsCentredWithBand3Black() {
        QVERIFY(Form3()->isHidden());
        QVERIFY(OtevriDekoder());
        QCOMPARE(Form3()->windowTitle(), QStringLiteral("Barevné značení odporů"));
        QTRY_VERIFY2(JeNaStredu(Form3()), qPrintable(QStringLiteral("%1,%2").arg(Form3()->x()).arg(Form3()->y())));
        for (int prouzek : {1, 2, 4, 5}) QCOMPARE(Barva(Pruh(prouzek)), QColor(255, 255, 255));
        QCOMPARE(Barva(Pruh(3)), QColor(0, 0, 0));
        QCOMPARE(Hodnota(), QStringLiteral("0"));
        QCOMPARE(Tolerance(), QStringLiteral("0"));
        QCOMPARE(Stav(), QStringLiteral("Uchop myší barevný čtverec a přetáhní do proužku."));
        // Every tile carries its table colour (orange and gold too), its name as
        // a hint, spelt as the form has it.
        const QStringList napovedy{u"Černá"_s, u"Hnědá"_s,    u"Červená"_s, u"Oranžová"_s, u"Žlutá"_s, u"Zelená"_s,
                                   u"Modrá"_s, u"Filalová"_s, u"Šedá"_s,    u"Bílá"_s,     u"Zlatá"_s, u"Stříbrná"_s};
        for (int i = 0; i < kPocetBarev; ++i) {
            QCOMPARE(Dlazdice(i)->property("Color").toUInt(), BarvyProuzku[static_cast<std::size_t>(i)]);
            QCOMPARE(Barva(Dlazdice(i)), platforma::BarvaNaObrazovce(BarvyProuzku[static_cast<std::size_t>(i)]));
            QCOMPARE(Dlazdice(i)->toolTip(), napovedy.at(i));
        }
        QCOMPARE(Barva(Dlazdice(3)), QColor(250, 166, 73));
        QCOMPARE(Barva(Dlazdice(10)), QColor(255, 207, 0));
        QCOMPARE(Dlazdice(2)->text(), QStringLiteral("   2"));
        QVERIFY(Dlazdice(10)->text().isEmpty() && Dlazdice(11)->text().isEmpty());
    }

    void draggingColoursOntoBandsDecodes() {
        if (!TahneSeMysi()) QSKIP("drag and drop needs a real X server");
        QVERIFY(OtevriDekoder());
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
        QVERIFY(OtevriDekoder());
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
        QVERIFY(OtevriDekoder());
        for (const auto& [barva, prouzek] : {std::pair{4, 1}, {7, 2}, {0, 3}, {10, 4}})
            QVERIFY(PretahniBarvu(barva, prouzek));
        QCOMPARE(Hodnota(), QStringLiteral("     47"));
        QVERIFY(PretahniBarvu(2, 1));  // red on band 1
        QCOMPARE(Hodnota(), QStringLiteral("     27"));
        QVERIFY(PretahniBarvu(11, 4));  // silver
        QCOMPARE(Hodnota(), QStringLiteral("    2.7"));
    }

    void dropsElsewhereChangeNothing() {
        if (!TahneSeMysi()) QSKIP("drag and drop needs a real X server");
        QVERIFY(OtevriDekoder());
        QVERIFY(Pretahni(Dlazdice(1), Prvek<QGroupBox>("GroupBox1")));
        QVERIFY(Pretahni(Dlazdice(1), Dlazdice(5)));
        QVERIFY(Pretahni(Dlazdice(1), Prvek("StatusBar1")));
        QCOMPARE(Stav(), QStringLiteral("Uchop myší barevný čtverec a přetáhní do proužku."));
        QCOMPARE(Barva(Pruh(1)), QColor(255, 255, 255));
        QCOMPARE(Hodnota(), QStringLiteral("0"));
    }

    void closingHidesAndReopeningKeepsTheStateCentredAgain() {
        QVERIFY(OtevriDekoder());
        if (TahneSeMysi()) QVERIFY(PretahniBarvu(1, 1));
        const QString stav = Stav();
        Form3()->close();
        QVERIFY(Form3()->isHidden());
        Form3()->move(5, 5);
        QVERIFY(OtevriDekoder());
        QTRY_VERIFY2(JeNaStredu(Form3()), qPrintable(QStringLiteral("%1,%2").arg(Form3()->x()).arg(Form3()->y())));
        QCOMPARE(Stav(), stav);
        if (TahneSeMysi()) QCOMPARE(Barva(Pruh(1)), QColor(128, 0, 0));
    }

    // Without a mouse: Tab reaches the bands and then the tiles; a tile goes
    // onto a band with the band's digit, or with Enter and the arrows, and
    // the band's drop handler applies its rules as for a drag.
    void theKeyboardPutsTilesOnBands() {
        QVERIFY(OtevriDekoder());
        auto* ramec = Form3()->findChild<QFocusFrame*>();
        QCOMPARE(ramec->widget(), nullptr);  // not framed for the mouse's user
        Pruh(1)->setFocus(Qt::TabFocusReason);
        QStringList poradi{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < 17; ++i) {
            Stiskni(Qt::Key_Tab);
            poradi << QApplication::focusWidget()->objectName();
            QCOMPARE(ramec->widget(), QApplication::focusWidget());
        }
        QCOMPARE(poradi,
                 (QStringList{u"Panel1"_s, u"Panel2"_s, u"Panel3"_s, u"Panel4"_s, u"Panel5"_s, u"Label4"_s, u"Label5"_s,
                              u"Label6"_s, u"Label7"_s, u"Label8"_s, u"Label9"_s, u"Label10"_s, u"Label11"_s,
                              u"Label12"_s, u"Label20"_s, u"Label17"_s, u"Label16"_s, u"Panel1"_s}));

        const int barvy[] = {2, 3, 7, 0, 1};  // red, orange, violet, black, brown on bands 1 to 5
        for (int prouzek = 1; prouzek <= 5; ++prouzek) {
            Dlazdice(barvy[prouzek - 1])->setFocus(Qt::TabFocusReason);
            Stiskni(static_cast<Qt::Key>(Qt::Key_0 + prouzek));
        }
        QCOMPARE(Hodnota(), QStringLiteral("    237"));
        QCOMPARE(Tolerance(), QStringLiteral("±1%"));
        QCOMPARE(Stav(), QStringLiteral("O.K."));
        QCOMPARE(Barva(Pruh(2)), QColor(250, 166, 73));

        // Enter takes the yellow tile to the bands; the arrows choose band 2
        // and Enter puts it there, the focus going back to the tile.
        Dlazdice(4)->setFocus(Qt::TabFocusReason);
        Stiskni(Qt::Key_Return);
        QVERIFY(Stav().startsWith(QStringLiteral("Žlutá: ")));
        for (int i = 0; i < 5; ++i) Stiskni(Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), Pruh(1));
        Stiskni(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), Pruh(2));
        Stiskni(Qt::Key_Return);
        QCOMPARE(Hodnota(), QStringLiteral("    247"));
        QCOMPARE(Barva(Pruh(2)), QColor(255, 255, 0));
        QCOMPARE(QApplication::focusWidget(), Dlazdice(4));

        // Escape puts a taken tile back; a refused colour stays off its band.
        Dlazdice(8)->setFocus(Qt::TabFocusReason);
        Stiskni(Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), Pruh(2));  // the band chosen last
        Stiskni(Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), Dlazdice(8));
        QCOMPARE(Stav(), QStringLiteral("O.K."));
        QCOMPARE(Barva(Pruh(2)), QColor(255, 255, 0));
        Stiskni(Qt::Key_4);  // gray on the multiplier
        QCOMPARE(Stav(), QStringLiteral("Tuto barvu nelze použít"));
        QCOMPARE(Barva(Pruh(4)), QColor(0, 0, 0));

        // Tab away from the bands with a tile taken: it goes back, and Enter on
        // a band does nothing then.
        Dlazdice(5)->setFocus(Qt::TabFocusReason);
        Stiskni(Qt::Key_Return);
        Stiskni(Qt::Key_Tab);
        QCOMPARE(Stav(), QStringLiteral("Tuto barvu nelze použít"));
        Pruh(1)->setFocus(Qt::TabFocusReason);
        Stiskni(Qt::Key_Return);
        QCOMPARE(Barva(Pruh(1)), QColor(255, 0, 0));
    }

    // A drop counts only when its data carries a tile's colour.
    void aDropNeedsATileColourInItsData() {
        QVERIFY(OtevriDekoder());
        QMimeData text;
        text.setText(QStringLiteral("2"));
        QCOMPARE(PustNaPruh1(&text), std::pair(false, false));
        const std::unique_ptr<QMimeData> cervena(TForm3::ObsahTahu(2));
        QMimeData mimoTabulku;
        mimoTabulku.setData(cervena->formats().first(), "12");
        QCOMPARE(PustNaPruh1(&mimoTabulku), std::pair(false, false));
        QCOMPARE(Barva(Pruh(1)), QColor(255, 255, 255));
        QCOMPARE(Stav(), QStringLiteral("Uchop myší barevný čtverec a přetáhní do proužku."));
        QCOMPARE(PustNaPruh1(cervena.get()), std::pair(true, true));
        QCOMPARE(Barva(Pruh(1)), QColor(255, 0, 0));
        QCOMPARE(Stav(), QStringLiteral("O.K."));
    }

    // A screen reader tells every tile by its colour and every band by its
    // number, with the colour that it holds.
    void screenReadersTellTilesAndBands() {
        QVERIFY(OtevriDekoder());
        const QList<PrvekStromu> strom = StromPristupnosti(Form3());
        const QStringList chyby = BezVlastnihoNazvu(strom);
        QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(QLatin1Char('\n'))));
        const QMap<QString, PrvekStromu> prvky = PodleObjektu(strom);
        const QStringList barvy{u"Černá"_s, u"Hnědá"_s,   u"Červená"_s, u"Oranžová"_s, u"Žlutá"_s, u"Zelená"_s,
                                u"Modrá"_s, u"Fialová"_s, u"Šedá"_s,    u"Bílá"_s,     u"Zlatá"_s, u"Stříbrná"_s};
        for (int i = 0; i < kPocetBarev; ++i) QCOMPARE(prvky.value(Dlazdice(i)->objectName()).nazev, barvy.at(i));
        for (int prouzek = 1; prouzek <= 5; ++prouzek) {
            const PrvekStromu pruh = prvky.value(Pruh(prouzek)->objectName());
            QCOMPARE(pruh.nazev, QStringLiteral("Proužek %1").arg(prouzek));
            QCOMPARE(pruh.popis, prouzek == 3 ? QStringLiteral("Černá") : QStringLiteral("Bílá"));
        }
        Dlazdice(7)->setFocus(Qt::TabFocusReason);
        Stiskni(Qt::Key_2);
        QCOMPARE(Popis(Pruh(2)), QStringLiteral("Fialová"));
        QCOMPARE(prvky.value(u"Label1"_s).popis, QStringLiteral("Odpor v ohmech"));
    }

    void sharpAndWholeAtThisScale() {
        for (QWidget* okno : {static_cast<QWidget*>(Form3()), static_cast<QWidget*>(Form2())}) {
            const QStringList useknute = UseknuteTexty(okno);
            QVERIFY2(useknute.isEmpty(), qPrintable(useknute.join(QLatin1Char('\n'))));
        }
        QVERIFY(Form2()->findChild<QSvgWidget*>(QStringLiteral("Image1"))->renderer()->isValid());
    }

    void chartWindowFillsItselfWithTheChart() {
        QVERIFY(Form2()->isHidden());
        Form1()->BarvyButtonClick();
        QVERIFY(QTest::qWaitForWindowExposed(Form2()));
        QCOMPARE(Form2()->windowTitle(), QStringLiteral("Barevné značení odporů"));
        QTRY_VERIFY2(JeNaStredu(Form2()), qPrintable(QStringLiteral("%1,%2").arg(Form2()->x()).arg(Form2()->y())));
        auto* obraz = Form2()->findChild<QSvgWidget*>(QStringLiteral("Image1"));
        QVERIFY(obraz->renderer()->isValid());
        QCOMPARE(obraz->size(), QSize(534, 357));
        Form2()->resize(1000, 700);
        QTRY_COMPARE(obraz->size(), QSize(1000, 700));
        // Clicked again while open: back to the centre, its size kept.
        Form2()->move(3, 3);
        Form1()->BarvyButtonClick();
        QTRY_VERIFY2(JeNaStredu(Form2()), qPrintable(QStringLiteral("%1,%2").arg(Form2()->x()).arg(Form2()->y())));
        QCOMPARE(Form2()->size(), QSize(1000, 700));
    }

    // The title bars, as the window manager is asked for them and as it
    // offers them: the decoder a close box alone, neither minimise nor
    // maximise nor a sizeable frame; the chart window a sizeable frame with
    // all three boxes. Openbox reads the asking for minimise and maximise
    // (the Motif hints) only for the frame as a whole, and keeps minimising
    // for every window with a title bar of its own.
    void titleBarsAsTheFormsAskForThem() {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("needs an X server");
        if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
            QFAIL("xprop (x11-utils) is needed to read the windows' properties");
        QVERIFY(OtevriDekoder());
        Form1()->BarvyButtonClick();
        QVERIFY(QTest::qWaitForWindowExposed(Form2()));

        // The Motif hints: flags, then functions and decorations as bits.
        enum : uint {
            kZmenaVelikosti = 0x2,
            kPresun = 0x4,
            kMinimalizace = 0x8,
            kMaximalizace = 0x10,
            kZavreni = 0x20
        };
        enum : uint { kTlacitkoMinimalizace = 0x20, kTlacitkoMaximalizace = 0x40 };
        const auto motif = [](QWidget* okno, int pole) {
            const QStringList hodnoty = VlastnostX(okno->winId(), "_MOTIF_WM_HINTS");
            return hodnoty.size() > pole ? hodnoty.at(pole).toUInt(nullptr, 16) : 0U;
        };
        const uint funkce = motif(Form3(), 1), dekorace = motif(Form3(), 2);
        QCOMPARE(funkce & (kZavreni | kPresun | kMinimalizace | kMaximalizace), uint(kZavreni | kPresun));
        QCOMPARE(dekorace & (kTlacitkoMinimalizace | kTlacitkoMaximalizace), 0U);
        QCOMPARE(Form3()->minimumSize(), Form3()->maximumSize());
        const uint funkceTabulky = motif(Form2(), 1);
        QCOMPARE(funkceTabulky & (kZavreni | kMinimalizace | kMaximalizace | kZmenaVelikosti),
                 uint(kZavreni | kMinimalizace | kMaximalizace | kZmenaVelikosti));

        // What the window manager offers, once it has framed the windows.
        if (VlastnostX(0, "_NET_SUPPORTING_WM_CHECK").isEmpty()) return;
        const auto nabizi = [](QWidget* okno) {
            QStringList akce;
            if (!QTest::qWaitFor(
                    [&] { return !(akce = VlastnostX(okno->winId(), "_NET_WM_ALLOWED_ACTIONS")).isEmpty(); }))
                qWarning("the window manager offers nothing for %s", qPrintable(okno->objectName()));
            return akce;
        };
        const QStringList dekoder = nabizi(Form3()), tabulka = nabizi(Form2());
        QVERIFY2(dekoder.contains(u"_NET_WM_ACTION_CLOSE"_s), qPrintable(dekoder.join(u' ')));
        for (const QString& akce :
             {u"_NET_WM_ACTION_MAXIMIZE_HORZ"_s, u"_NET_WM_ACTION_MAXIMIZE_VERT"_s, u"_NET_WM_ACTION_RESIZE"_s})
            QVERIFY2(!dekoder.contains(akce), qPrintable(dekoder.join(u' ')));
        for (const QString& akce :
             {u"_NET_WM_ACTION_CLOSE"_s, u"_NET_WM_ACTION_MINIMIZE"_s, u"_NET_WM_ACTION_MAXIMIZE_HORZ"_s,
              u"_NET_WM_ACTION_MAXIMIZE_VERT"_s, u"_NET_WM_ACTION_RESIZE"_s})
            QVERIFY2(tabulka.contains(akce), qPrintable(tabulka.join(u' ')));
    }

    void mainWindowReturnsToItsPlaceFromTheOtherWindows() {
        Form1()->move(200, 150);
        QTRY_COMPARE(Form1()->pos(), QPoint(200, 150));
        QVERIFY(OtevriDekoder());
        Form1()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1()));
        QTRY_COMPARE(Form1()->pos(), QPoint(10, 10));
    }
};

TRIVALO_TEST_OKEN(TestUBarvy2)
#include "test_UBarvy2.moc"
