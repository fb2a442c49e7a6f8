// SPDX-License-Identifier: GPL-3.0-or-later
// Takes screenshots as the X server shows them: the main window's search page
// after a search for 123.45 in E12 and in E96 and every other page, the
// decoder after red, orange, violet, black and brown and while a tile is
// moved with the keyboard, the chart window at 1000 x 700, and the circuit
// designer: 1k234 from E6 of up to four resistors, and a divider from
// 12 V to 3,3 V of two resistors a leg from E96.
// Run it in an X server (scripts/screenshots.sh starts one); the pictures go
// to the folder given as the first argument.
#include "OknoZapojeni.h"
#include "SchemaZapojeni.h"
#include "Spusteni.h"
#include "UBarvy.h"
#include "UBarvy2.h"
#include "UOdpory.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

int main(int argc, char** argv) {
    const auto aplikace = trivalo::VytvorAplikaci(argc, argv);
    const QDir slozka(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    trivalo::OknaProgramu okna;
    TForm1& okno = *okna.Form1();
    TForm2& tabulka = *okna.Form2();
    TForm3& dekoder = *okna.Form3();
    okna.Ukaz();
    if (!QTest::qWaitForWindowActive(&okno)) return 1;

    const auto snimek = [&](const QString& jmeno, const QWidget* ktere = nullptr) {
        if (!ktere) ktere = &okno;
        QTest::qWait(300);
        const QRect ramec = ktere->frameGeometry().adjusted(-10, -10, 10, 10);
        const QPixmap obraz = okno.screen()->grabWindow(0, ramec.x(), ramec.y(), ramec.width(), ramec.height());
        return obraz.save(slozka.filePath(jmeno + QStringLiteral(".png")));
    };

    auto* edit = okno.findChild<QLineEdit*>(QStringLiteral("OdporEdit"));
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("123.45"));
    QTest::mouseClick(okno.findChild<QPushButton*>(QStringLiteral("VypocetButton")), Qt::LeftButton);
    bool ulozeno = snimek(QStringLiteral("vypocet"));

    // The same request in E96, chosen in the series list.
    okno.findChild<QComboBox*>(QStringLiteral("ExxComboBox"))->setCurrentIndex(4);
    QTest::mouseClick(okno.findChild<QPushButton*>(QStringLiteral("VypocetButton")), Qt::LeftButton);
    ulozeno &= snimek(QStringLiteral("vypocet-e96"));

    auto* stranky = okno.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    for (int i = 1; i < stranky->count(); ++i) {
        stranky->setCurrentIndex(i);
        ulozeno &= snimek(stranky->tabText(i).toLower().replace(QLatin1Char(' '), QLatin1Char('-')));
    }

    // The decoder: the colours dropped on bands 1 to 5, as the drop handlers take them.
    okno.Button1Click();
    if (!QTest::qWaitForWindowExposed(&dekoder)) return 1;
    const int barvy[] = {2, 3, 7, 0, 1};  // red, orange, violet, black, brown
    void (TForm3::*pusteni[])(int) = {&TForm3::Panel1DragDrop, &TForm3::Panel2DragDrop, &TForm3::Panel3DragDrop,
                                      &TForm3::Panel4DragDrop, &TForm3::Panel5DragDrop};
    for (int i = 0; i < 5; ++i) (dekoder.*pusteni[i])(barvy[i]);
    ulozeno &= snimek(QStringLiteral("dekoder"), &dekoder);
    // The keyboard's way: the green tile taken with Enter, over band 2.
    dekoder.activateWindow();
    auto* zelena = dekoder.findChild<QLabel*>(QStringLiteral("Label9"));
    zelena->setFocus(Qt::TabFocusReason);
    QTest::keyClick(zelena, Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    ulozeno &= snimek(QStringLiteral("dekoder-klavesnice"), &dekoder);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ulozeno &= snimek(QStringLiteral("dekoder-fokus-na-dlazdici"), &dekoder);
    dekoder.hide();

    okno.BarvyButtonClick();
    if (!QTest::qWaitForWindowExposed(&tabulka)) return 1;
    tabulka.resize(1000, 700);
    tabulka.move(0, 0);
    ulozeno &= snimek(QStringLiteral("tabulka-1000x700"), &tabulka);
    tabulka.hide();

    // The circuit designer, from the colour page's button, with its inputs
    // as a new user finds them but for the ones typed here.
    OknoZapojeni::SmazNastaveni();
    auto* stranka = okno.findChild<QPushButton*>(QStringLiteral("ZapojeniButton"));
    stranky->setCurrentWidget(stranka->parentWidget());
    ulozeno &= snimek(QStringLiteral("barvy-zapojeni"));
    QTest::mouseClick(stranka, Qt::LeftButton);
    OknoZapojeni& zapojeni = *okna.Zapojeni();
    if (!QTest::qWaitForWindowExposed(&zapojeni)) return 1;
    zapojeni.resize(980, 700);
    zapojeni.move(0, 0);
    const auto vyplnAHledej = [&](const char* jmeno, const QString& text) {
        auto* pole = zapojeni.findChild<QLineEdit*>(QLatin1String(jmeno));
        pole->selectAll();
        QTest::keyClicks(pole, text);
    };
    const auto pockej = [&] { return QTest::qWaitFor([&] { return !zapojeni.Zaneprazdneno(); }, 20000); };
    zapojeni.findChild<QSpinBox*>(QStringLiteral("OdporuSpinBox"))->setValue(4);
    zapojeni.findChild<QComboBox*>(QStringLiteral("RadaComboBox"))->setCurrentIndex(1);  // E6
    vyplnAHledej("HodnotaEdit", QStringLiteral("1k234"));
    if (!pockej()) return 1;
    ulozeno &= snimek(QStringLiteral("zapojeni-odpor"), &zapojeni);

    zapojeni.findChild<QRadioButton*>(QStringLiteral("DelicRadioButton"))->click();
    zapojeni.findChild<QComboBox*>(QStringLiteral("RadaComboBox"))->setCurrentIndex(5);  // E96
    vyplnAHledej("VstupEdit", QStringLiteral("12 V"));
    vyplnAHledej("VystupEdit", QStringLiteral("3,3 V"));
    vyplnAHledej("CelkemOdEdit", QStringLiteral("10k"));
    vyplnAHledej("CelkemDoEdit", QStringLiteral("100k"));
    if (!pockej()) return 1;
    ulozeno &= snimek(QStringLiteral("zapojeni-delic"), &zapojeni);

    // An op-amp's gain, from the same values and totals.
    zapojeni.findChild<QRadioButton*>(QStringLiteral("ZesileniRadioButton"))->click();
    vyplnAHledej("ZesileniEdit", QStringLiteral("10"));
    if (!pockej()) return 1;
    ulozeno &= snimek(QStringLiteral("zapojeni-zesileni"), &zapojeni);

    // Only the resistances that stay within ±2 % at the parts' ±1 %.
    zapojeni.findChild<QRadioButton*>(QStringLiteral("OdporRadioButton"))->click();
    vyplnAHledej("HodnotaEdit", QStringLiteral("3k57"));
    vyplnAHledej("VMezichEdit", QStringLiteral("2 %"));
    if (!pockej()) return 1;
    ulozeno &= snimek(QStringLiteral("zapojeni-v-mezich"), &zapojeni);
    vyplnAHledej("VMezichEdit", QString());

    // A parts list pasted from a spreadsheet, with rows that are no resistors.
    auto* rada = zapojeni.findChild<QComboBox*>(QStringLiteral("RadaComboBox"));
    rada->setCurrentIndex(rada->count() - 1);  // the stock
    zapojeni.findChild<QPlainTextEdit*>(QStringLiteral("ZasobaEdit"))
        ->setPlainText(QStringLiteral("Value\tQty\tLCSC Part #\n4k7 1%\t100\tC100018\n10k 1%\t200\tC100021\n"
                                      "100nF 50V\t50\tC200001\nLED red\t20\tC300001\n"));
    vyplnAHledej("HodnotaEdit", QStringLiteral("14k7"));
    if (!pockej()) return 1;
    ulozeno &= snimek(QStringLiteral("zapojeni-seznam-dilu"), &zapojeni);

    // A parts list whose row leaves a quoted field open.
    zapojeni.findChild<QPlainTextEdit*>(QStringLiteral("ZasobaEdit"))
        ->setPlainText(QStringLiteral("Value,Qty\n4k7 1%,100\n\"10k 1%,200\n"));
    if (!pockej()) return 1;
    ulozeno &= snimek(QStringLiteral("zapojeni-seznam-uvozovky"), &zapojeni);
    return ulozeno ? 0 : 1;
}
