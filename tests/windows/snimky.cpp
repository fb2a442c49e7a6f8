// Takes screenshots of the main window's pages as the X server shows them:
// the search page after a search for 123.45, then every other page.
// Run it in an X server (scripts/screenshots.sh starts one); the pictures go
// to the folder given as the first argument.
#include "Platforma.h"
#include "UOdpory.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QtTest>

int main(int argc, char** argv) {
    QApplication aplikace(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dodidu"));
    trivalo::platforma::PripravAplikaci(aplikace);
    const QDir slozka(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    TForm1 okno;
    okno.show();
    okno.activateWindow();
    if (!QTest::qWaitForWindowActive(&okno)) return 1;

    const auto snimek = [&](const QString& jmeno) {
        QTest::qWait(300);
        const QRect ramec = okno.frameGeometry().adjusted(-10, -10, 10, 10);
        const QPixmap obraz = okno.screen()->grabWindow(0, ramec.x(), ramec.y(), ramec.width(), ramec.height());
        return obraz.save(slozka.filePath(jmeno + QStringLiteral(".png")));
    };

    auto* edit = okno.findChild<QLineEdit*>(QStringLiteral("OdporEdit"));
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("123.45"));
    QTest::mouseClick(okno.findChild<QPushButton*>(QStringLiteral("VypocetButton")), Qt::LeftButton);
    bool ulozeno = snimek(QStringLiteral("vypocet"));

    auto* stranky = okno.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    for (int i = 1; i < stranky->count(); ++i) {
        stranky->setCurrentIndex(i);
        ulozeno &= snimek(stranky->tabText(i).toLower().replace(QLatin1Char(' '), QLatin1Char('-')));
    }
    return ulozeno ? 0 : 1;
}
