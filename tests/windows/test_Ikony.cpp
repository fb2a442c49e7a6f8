// SPDX-License-Identifier: GPL-3.0-or-later
// The application's preparation: every window carries the program's icon, in
// the title bar and the task bar alike, not the window system's generic one.
#include "TestOken.h"

#include <QIcon>
#include <QImage>
#include <QWindow>

class TestIkony : public TestOken {
    Q_OBJECT

    // The icon as the program's picture draws it, at the size of a title bar.
    static QImage Obraz(const QIcon& ikona) {
        return ikona.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    }

private Q_SLOTS:
    void everyWindowShowsTheProgramsIcon() {
        const QImage vzor = Obraz(QIcon(QStringLiteral(":/Trivalo.svg")));
        QVERIFY(!vzor.isNull());
        QCOMPARE(Obraz(QApplication::windowIcon()), vzor);

        for (QWidget* okno :
             {static_cast<QWidget*>(Form1()), static_cast<QWidget*>(Form2()), static_cast<QWidget*>(Form3())}) {
            okno->show();
            QVERIFY(QTest::qWaitForWindowExposed(okno));
            QCOMPARE(Obraz(okno->windowIcon()), vzor);
            // What the window system is given for the title bar and the task bar.
            QCOMPARE(Obraz(okno->windowHandle()->icon()), vzor);
            okno->hide();
        }
    }
};

TRIVALO_TEST_OKEN(TestIkony)
#include "test_Ikony.moc"
