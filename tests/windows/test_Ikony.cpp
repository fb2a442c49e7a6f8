// SPDX-License-Identifier: GPL-3.0-or-later
// The application's preparation: every window carries the program's icon, in
// the title bar and the task bar alike, not the window system's generic one.
#include "Platforma.h"
#include "UBarvy.h"
#include "UBarvy2.h"
#include "UOdpory.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QWindow>
#include <QtTest>

class TestIkony : public QObject {
    Q_OBJECT

    // The icon as the program's picture draws it, at the size of a title bar.
    static QImage Obraz(const QIcon& ikona) { return ikona.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32); }

private slots:
    void initTestCase() {
        QVERIFY(QApplication::windowIcon().isNull());
        trivalo::platforma::PripravAplikaci(*static_cast<QApplication*>(QCoreApplication::instance()));
    }

    void everyWindowShowsTheProgramsIcon() {
        const QImage vzor = Obraz(QIcon(QStringLiteral(":/Trivalo.svg")));
        QVERIFY(!vzor.isNull());
        QCOMPARE(Obraz(QApplication::windowIcon()), vzor);

        TForm1 hlavni;
        TForm2 tabulka;
        TForm3 dekoder;
        for (QWidget* okno : {static_cast<QWidget*>(&hlavni), static_cast<QWidget*>(&tabulka),
                              static_cast<QWidget*>(&dekoder)}) {
            okno->show();
            QVERIFY(QTest::qWaitForWindowExposed(okno));
            QCOMPARE(Obraz(okno->windowIcon()), vzor);
            // What the window system is given for the title bar and the task bar.
            QCOMPARE(Obraz(okno->windowHandle()->icon()), vzor);
            okno->hide();
        }
    }
};

QTEST_MAIN(TestIkony)
#include "test_Ikony.moc"
