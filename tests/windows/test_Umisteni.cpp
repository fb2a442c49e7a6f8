// SPDX-License-Identifier: GPL-3.0-or-later
#include "Chyby.h"
#include "Umisteni.h"

#include <QtTest>

#include <climits>

using namespace trivalo;

// Checks that PolohaNaStred gives half of the screen size less the window size, and that it throws
// when that subtraction leaves the int range.
class TestUmisteni : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Only a negative odd difference tells truncation from rounding down: 640 - 643 = -3 must give
    // -1, while 1280 - 637 = 643 gives 321 either way.
    void centresTruncatingTowardZero_data() {
        QTest::addColumn<int>("obrazovka");
        QTest::addColumn<int>("okno");
        QTest::addColumn<int>("poloha");
        QTest::newRow("fits") << 1280 << 637 << 321;
        QTest::newRow("fits, odd") << 1024 << 259 << 382;
        QTest::newRow("wider by 3: -3 div 2 is -1, not -2") << 640 << 643 << -1;
        QTest::newRow("as wide") << 100 << 100 << 0;
        QTest::newRow("the largest difference") << INT_MAX << 1 << INT_MAX / 2;
    }
    void centresTruncatingTowardZero() {
        QFETCH(int, obrazovka);
        QFETCH(int, okno);
        QFETCH(int, poloha);
        QCOMPARE(PolohaNaStred(obrazovka, okno), poloha);
    }

    void overflowRaisesInsteadOfPlacingTheWindow() {
        // INT_MIN - 1 falls below the int range.
        QVERIFY_THROWS_EXCEPTION(ChybaCelociselnehoPreteceni, PolohaNaStred(INT_MIN, 1));
        // Subtracting -1 adds 1, so this one passes the upper end.
        QVERIFY_THROWS_EXCEPTION(ChybaCelociselnehoPreteceni, PolohaNaStred(INT_MAX, -1));
    }
};

// Creates a QCoreApplication only, so the test needs no display.
QTEST_GUILESS_MAIN(TestUmisteni)
#include "test_Umisteni.moc"
