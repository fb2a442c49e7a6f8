// SPDX-License-Identifier: GPL-3.0-or-later
// The circuit designer: its results are the engine's for what was typed, a
// bad stock line is marked and stops the search, the modes switch, the whole
// way from the main window to a copied result goes by keyboard, the inputs
// and the place are kept, and an older search never paints over a newer one.
#include "HledaniDelicu.h"
#include "HledaniSiti.h"
#include "KontrolaOken.h"
#include "NavrhZapojeni.h"
#include "SchemaZapojeni.h"
#include "TestOken.h"
#include "TextVeliciny.h"
#include "TextyZapojeni.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using namespace trivalo;

namespace {

constexpr int kZasoba = 7;  // the series list's last item

// The engine's formulas for the inputs, in the order the window lists them.
QStringList VzorceStroje(const TextyZadani& t) {
    PrecteneZadani p = PrectiZadani(t);
    if (!p.zadani) return {};
    const ZadaniZapojeni& z = *p.zadani;
    HledaniSiti hledani(z.sada);
    QStringList vzorce;
    if (z.rezim == RezimZapojeni::Odpor) {
        const VysledekSiti v = hledani.Najdi(z.pozadovany, z.odporu, kNejlepsichNavrhu);
        for (const NalezenaSit& n : v.nejlepsi) vzorce << ZUtf8(Vzorec(n.sit, z.sada));
        for (const auto& n : v.podlePoctu)
            if (n) vzorce << ZUtf8(Vzorec(n->sit, z.sada));
        return vzorce;
    }
    const VysledekDelicu v = NajdiDelic(hledani, z.delic);
    const auto delic = [&](const NalezenyDelic& d) {
        return QStringLiteral("%1 | %2").arg(ZUtf8(Vzorec(d.delic.horni, z.sada)),
                                             ZUtf8(Vzorec(d.delic.dolni, z.sada)));
    };
    for (const NalezenyDelic& d : v.nejlepsi) vzorce << delic(d);
    if (z.delic.veVetvi > 1 && v.nejlepsiJedenVeVetvi) vzorce << delic(*v.nejlepsiJedenVeVetvi);
    return vzorce;
}

QStringList VzorceOkna(const OknoZapojeni& okno) {
    QStringList vzorce;
    for (const SchemaZapojeni* s : okno.Vysledky()) {
        QStringList site;
        for (const SitZapojeni& sit : s->Vysledek().site) site << ZUtf8(sit.vzorec);
        vzorce << site.join(QStringLiteral(" | "));
    }
    return vzorce;
}

}  // namespace

class TestOknoZapojeni : public TestOken {
    Q_OBJECT

private:
    // The designer as the main window's button opens it, with no settings kept.
    OknoZapojeni* Otevri() {
        OknoZapojeni::SmazNastaveni();
        Form1()->ZapojeniButtonClick();
        OknoZapojeni* okno = Zapojeni();
        if (!QTest::qWaitForWindowExposed(okno)) qWarning("the designer is not shown");
        return okno;
    }
    template <typename T>
    static T* Prvek(OknoZapojeni* okno, const char* jmeno) {
        return ::Prvek<T>(okno, jmeno);
    }
    // Types over the text of an input, as a user does.
    static void Prepis(OknoZapojeni* okno, const char* jmeno, const QString& text) {
        auto* pole = Prvek<QLineEdit>(okno, jmeno);
        pole->setFocus(Qt::TabFocusReason);
        pole->selectAll();
        QTest::keyClicks(pole, text);
    }
    // The pause over and the search (if any) shown.
    [[nodiscard]] static bool Pockej(OknoZapojeni* okno) {
        return QTest::qWaitFor([okno] { return !okno->Zaneprazdneno(); }, 30000);
    }

private Q_SLOTS:
    void theMainWindowsButtonOpensIt() {
        auto* tlacitko = ::Prvek<QPushButton>(Form1(), "ZapojeniButton");
        QCOMPARE(tlacitko->text().remove(QLatin1Char('&')), QStringLiteral("Zapojení"));
        QCOMPARE(tlacitko->accessibleName(), QStringLiteral("Zapojení"));
        auto* stranky = ::Prvek<QTabWidget>(Form1(), "PageControl1");
        QCOMPARE(stranky->tabText(stranky->indexOf(tlacitko->parentWidget())), QStringLiteral("Barvy"));
        OknoZapojeni* okno = Otevri();
        QVERIFY(okno->isVisible());
        QVERIFY(Pockej(okno));
        QCOMPARE(VzorceOkna(*okno), VzorceStroje(okno->Texty()));  // the form's first request
        QVERIFY(!okno->Vysledky().empty());
    }

    // What a value typed shows is what the engine finds for it, each result
    // announced by its formula, total and deviation.
    void typingAValueShowsTheEnginesResults() {
        OknoZapojeni* okno = Otevri();
        QVERIFY(Pockej(okno));
        Prvek<QSpinBox>(okno, "OdporuSpinBox")->setValue(4);
        Prvek<QComboBox>(okno, "RadaComboBox")->setCurrentIndex(5);  // E96
        for (const QString& hodnota : {QStringLiteral("4,7 k"), QStringLiteral("3k57"), QStringLiteral("0R33")}) {
            Prepis(okno, "HodnotaEdit", hodnota);
            QVERIFY(Pockej(okno));
            const TextyZadani t = okno->Texty();
            QCOMPARE(QString::fromStdString(t.hodnota), hodnota);
            QCOMPARE(t.rada, std::optional<RadaE>(RadaE::E96));
            const QStringList stroj = VzorceStroje(t);
            QCOMPARE(stroj.size(), kNejlepsichNavrhu + 4);
            QCOMPARE(VzorceOkna(*okno), stroj);
            for (const SchemaZapojeni* s : okno->Vysledky()) {
                const VysledekZapojeni& v = s->Vysledek();
                const QString nazev = s->accessibleName();
                QVERIFY2(nazev.startsWith(ZUtf8(v.site[0].vzorec) + QStringLiteral(", ")), qPrintable(nazev));
                QVERIFY2(nazev.contains(ZUtf8(SCarkou(TextCelku(v.celek)))), qPrintable(nazev));
                QVERIFY2(nazev.contains(ZUtf8(TextProcent(v.odchylka))) && nazev.contains(ZUtf8(TextPpm(v.odchylka))),
                         qPrintable(nazev));
                QVERIFY2(s->isVisible() && s->height() >= s->sizeHint().height(),
                         qPrintable(QStringLiteral("%1 %2").arg(s->height()).arg(s->sizeHint().height())));
            }
        }
    }

    // A stock pasted with a bad line: the line is marked with its message
    // and nothing is searched until it is mended.
    void aBadStockLineIsMarkedAndNothingIsSearched() {
        OknoZapojeni* okno = Otevri();
        QVERIFY(Pockej(okno));
        Prvek<QComboBox>(okno, "RadaComboBox")->setCurrentIndex(kZasoba);
        auto* zasoba = Prvek<QPlainTextEdit>(okno, "ZasobaEdit");
        QVERIFY(zasoba->isVisible());
        zasoba->setFocus(Qt::TabFocusReason);
        QGuiApplication::clipboard()->setText(QStringLiteral("4k7 3\n4x7\n10k\n# poznámka\n22k ×2\n"));
        QTest::keyClick(zasoba, Qt::Key_V, Qt::ControlModifier);
        Prepis(okno, "HodnotaEdit", QStringLiteral("6k8"));
        const int spusteno = okno->Spusteno();
        QTest::qWait(OknoZapojeni::kProdleniMs * 2);
        QVERIFY(Pockej(okno));
        QCOMPARE(okno->Spusteno(), spusteno);  // nothing searched
        QVERIFY(okno->Vysledky().empty());
        const QList<QTextEdit::ExtraSelection> znacky = zasoba->extraSelections();
        QCOMPARE(znacky.size(), 1);
        QCOMPARE(znacky.front().cursor.block().blockNumber(), 1);  // the second line
        const QString zprava = texty::VadnyRadek({2, "4x7", VadaRadkuZasoby::NeniOdpor, {}});
        QCOMPARE(znacky.front().format.toolTip(), zprava);
        QCOMPARE(Prvek<QLabel>(okno, "ZasobaChybyLabel")->text(), zprava);
        QVERIFY(!Prvek<QLabel>(okno, "ChybaLabel")->text().isEmpty());

        // Mended, the stock is searched, its values only.
        QTextCursor kurzor(zasoba->document()->findBlockByNumber(1));
        kurzor.select(QTextCursor::LineUnderCursor);
        zasoba->setTextCursor(kurzor);
        QTest::keyClicks(zasoba, QStringLiteral("4k7"));
        QVERIFY(Pockej(okno));
        QCOMPARE(okno->Spusteno(), spusteno + 1);
        QVERIFY(zasoba->extraSelections().isEmpty());
        QVERIFY(!okno->Vysledky().empty());
        QCOMPARE(VzorceOkna(*okno), VzorceStroje(okno->Texty()));
        for (const SchemaZapojeni* s : okno->Vysledky())
            for (const ClenZapojeni& c : s->Vysledek().site[0].cleny)
                QVERIFY2(QStringList({u"4k7"_s, u"10k"_s, u"22k"_s}).contains(ZUtf8(c.kod)), c.kod.c_str());
    }

    // A stock file chosen in the file dialog fills the editor; a file that is
    // not UTF-8 text is refused with a word and leaves the editor alone.
    void aStockFileIsLoadedThroughTheDialog() {
        OknoZapojeni* okno = Otevri();
        QVERIFY(Pockej(okno));
        Prvek<QComboBox>(okno, "RadaComboBox")->setCurrentIndex(kZasoba);
        QTemporaryDir slozka;
        QVERIFY(slozka.isValid());
        const QString obsah = QStringLiteral("1k\n2k2 ×2\nabc\n");
        const auto zapis = [&](const QString& jmeno, const QByteArray& data) {
            QFile f(slozka.filePath(jmeno));
            if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
                qWarning("cannot write %s", qPrintable(jmeno));
            return f.fileName();
        };
        const QString dobra = zapis(QStringLiteral("zásoba.txt"), obsah.toUtf8());
        const QString spatna = zapis(QStringLiteral("spatna.txt"), QByteArray("1k\n\xFF\xFE 4k7\n"));
        auto* editor = Prvek<QPlainTextEdit>(okno, "ZasobaEdit");
        const auto nacti = [&](const QString& soubor) {
            QTest::mouseClick(Prvek<QPushButton>(okno, "NacistButton"), Qt::LeftButton);
            QFileDialog* dialog = nullptr;
            if (!QTest::qWaitFor([&] { return (dialog = okno->findChild<QFileDialog*>()) && dialog->isVisible(); }))
                return false;
            dialog->selectFile(soubor);
            static_cast<QDialog*>(dialog)->accept();  // as its "Otevřít" button does
            return true;
        };
        QVERIFY(nacti(dobra));
        QTRY_COMPARE(editor->toPlainText(), obsah);
        QVERIFY(Pockej(okno));
        QCOMPARE(editor->extraSelections().size(), 1);
        QCOMPARE(editor->extraSelections().front().cursor.block().blockNumber(), 2);
        QVERIFY(okno->Vysledky().empty());

        QVERIFY(nacti(spatna));
        QTRY_COMPARE(Prvek<QLabel>(okno, "ZasobaChybyLabel")->text(), texty::NeniUtf8(QStringLiteral("spatna.txt")));
        QCOMPARE(editor->toPlainText(), obsah);
    }

    void switchingTheMode() {
        OknoZapojeni* okno = Otevri();
        QVERIFY(Pockej(okno));
        auto* stranky = Prvek<QStackedWidget>(okno, "RezimStack");
        QCOMPARE(stranky->currentWidget()->objectName(), QStringLiteral("OdporStranka"));
        QTest::keyClick(okno, Qt::Key_N, Qt::AltModifier);  // "Dělič napětí"
        QTRY_VERIFY(Prvek<QRadioButton>(okno, "DelicRadioButton")->isChecked());
        QCOMPARE(stranky->currentWidget()->objectName(), QStringLiteral("DelicStranka"));
        QVERIFY(!Prvek<QLineEdit>(okno, "HodnotaEdit")->isVisible());
        QVERIFY(Prvek<QLineEdit>(okno, "VstupEdit")->isVisible());
        QVERIFY(!Prvek<QLineEdit>(okno, "PomerEdit")->isVisible());
        QVERIFY(Pockej(okno));
        QCOMPARE(okno->Texty().rezim, RezimZapojeni::Delic);
        QCOMPARE(VzorceOkna(*okno), VzorceStroje(okno->Texty()));
        for (const SchemaZapojeni* s : okno->Vysledky()) {
            QCOMPARE(s->Vysledek().site.size(), std::size_t{2});
            QVERIFY(!s->Vysledek().vystup.empty());
            QVERIFY(s->accessibleName().startsWith(s->Vzorec()));
        }

        // A ratio instead of the voltages.
        auto* zpusob = Prvek<QComboBox>(okno, "ZpusobComboBox");
        zpusob->setCurrentIndex(static_cast<int>(ZpusobDelice::Pomer));
        QVERIFY(Prvek<QLineEdit>(okno, "PomerEdit")->isVisible());
        QVERIFY(!Prvek<QLineEdit>(okno, "VstupEdit")->isVisible());
        Prepis(okno, "PomerEdit", QStringLiteral("0,3"));
        QVERIFY(Pockej(okno));
        QCOMPARE(VzorceOkna(*okno), VzorceStroje(okno->Texty()));
        for (const SchemaZapojeni* s : okno->Vysledky()) QVERIFY(s->Vysledek().vystup.empty());
        // The regulator's way names its first voltage the reference.
        zpusob->setCurrentIndex(static_cast<int>(ZpusobDelice::ZpetnaVazba));
        QCOMPARE(Prvek<QLabel>(okno, "VstupLabel")->text(), texty::PopisVstupu(ZpusobDelice::ZpetnaVazba));

        QTest::keyClick(okno, Qt::Key_O, Qt::AltModifier);  // "Odpor"
        QTRY_VERIFY(Prvek<QRadioButton>(okno, "OdporRadioButton")->isChecked());
        QCOMPARE(stranky->currentWidget()->objectName(), QStringLiteral("OdporStranka"));
        QVERIFY(Pockej(okno));
        QCOMPARE(VzorceOkna(*okno), VzorceStroje(okno->Texty()));
        for (const SchemaZapojeni* s : okno->Vysledky()) QCOMPARE(s->Vysledek().site.size(), std::size_t{1});
    }

    // From the main window's value to a copied result, by keyboard alone.
    void keyboardOnlyFromTheMainWindowToACopiedResult() {
        OknoZapojeni::SmazNastaveni();
        QTRY_VERIFY(QApplication::focusWidget() == ::Prvek<QLineEdit>(Form1(), "OdporEdit"));
        const auto klavesa = [](Qt::Key k, Qt::KeyboardModifiers m = {}) {
            QTest::keyClick(QApplication::focusWidget(), k, m);
        };
        klavesa(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);  // to "O programu"
        klavesa(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);  // to "Barvy"
        auto* stranky = ::Prvek<QTabWidget>(Form1(), "PageControl1");
        QCOMPARE(stranky->tabText(stranky->currentIndex()), QStringLiteral("Barvy"));
        klavesa(Qt::Key_Z, Qt::AltModifier);
        QTRY_VERIFY(Zapojeni()->isVisible());
        OknoZapojeni* okno = Zapojeni();
        okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(okno));
        auto* hodnota = Prvek<QLineEdit>(okno, "HodnotaEdit");
        QTRY_COMPARE(QApplication::focusWidget(), hodnota);
        QCOMPARE(hodnota->selectedText(), hodnota->text());  // typed over
        QTest::keyClicks(hodnota, QStringLiteral("12k5"));
        QVERIFY(Pockej(okno));
        QCOMPARE(okno->Texty().hodnota, std::string("12k5"));
        QVERIFY(okno->Vysledky().size() >= 2);
        // Tab goes from the value through the inputs in order to the results.
        klavesa(Qt::Key_H, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), hodnota);
        QStringList poradi;
        for (int i = 0; i < 5; ++i) {
            klavesa(Qt::Key_Tab);
            poradi << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(poradi,
                 (QStringList{u"OdporuSpinBox"_s, u"RadaComboBox"_s, u"OdEdit"_s, u"PoEdit"_s, u"VyjmoutEdit"_s}));
        klavesa(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), okno->Vysledky()[0]);
        klavesa(Qt::Key_H, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), hodnota);
        klavesa(Qt::Key_L, Qt::AltModifier);  // "Výsledky": the first result
        QTRY_COMPARE(QApplication::focusWidget(), okno->Vysledky()[0]);
        klavesa(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), okno->Vysledky()[1]);
        QGuiApplication::clipboard()->clear();
        klavesa(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), VzorceStroje(okno->Texty())[1]);
    }

    // A result's context menu copies its formula. A search that ends while
    // the menu is open replaces the results, the menu going with its result,
    // and the window goes on.
    void aResultsMenuCopiesAndGoesWithItsResult() {
        OknoZapojeni* okno = Otevri();
        QVERIFY(Pockej(okno));
        okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(okno));
        const auto otevriMenu = [&](SchemaZapojeni* s) {
            QContextMenuEvent udalost(QContextMenuEvent::Mouse, s->rect().center(), s->mapToGlobal(s->rect().center()));
            QApplication::sendEvent(s, &udalost);
            return qobject_cast<QMenu*>(QApplication::activePopupWidget());
        };
        QGuiApplication::clipboard()->clear();
        QPointer<QMenu> menu = otevriMenu(okno->Vysledky()[1]);
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 1);
        QAction* kopirovat = menu->actions()[0];
        QCOMPARE(kopirovat->text().remove(QLatin1Char('&')), texty::KopirovatVzorec().remove(QLatin1Char('&')));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(kopirovat).center());
        QCOMPARE(QGuiApplication::clipboard()->text(), okno->Vysledky()[1]->Vzorec());
        QTRY_VERIFY(!menu);  // closed and gone

        QPointer<QMenu> otevrene = otevriMenu(okno->Vysledky()[0]);
        QVERIFY(otevrene);
        Prepis(okno, "HodnotaEdit", QStringLiteral("6k8"));
        okno->Hledej();
        QVERIFY(Pockej(okno));
        QTRY_VERIFY(!otevrene);
        QCOMPARE(okno->Texty().hodnota, std::string("6k8"));
        QCOMPARE(VzorceOkna(*okno), VzorceStroje(okno->Texty()));
    }

    // The inputs, the stock and the window's size are there again after the
    // window has been closed and made anew.
    void settingsAreKeptAcrossARestart() {
        OknoZapojeni::SmazNastaveni();
        auto prvni = std::make_unique<OknoZapojeni>();
        prvni->show();
        QVERIFY(QTest::qWaitForWindowExposed(prvni.get()));
        Prvek<QRadioButton>(prvni.get(), "DelicRadioButton")->click();
        Prvek<QComboBox>(prvni.get(), "ZpusobComboBox")->setCurrentIndex(1);
        Prepis(prvni.get(), "VstupEdit", QStringLiteral("1,25 V"));
        Prepis(prvni.get(), "VystupEdit", QStringLiteral("5"));
        Prvek<QSpinBox>(prvni.get(), "VetevSpinBox")->setValue(1);
        Prvek<QComboBox>(prvni.get(), "RadaComboBox")->setCurrentIndex(kZasoba);
        Prvek<QPlainTextEdit>(prvni.get(), "ZasobaEdit")->setPlainText(QStringLiteral("1k\n2k2 ×2\n4k7\n"));
        Prepis(prvni.get(), "VyjmoutEdit", QStringLiteral("2k2"));
        const QSize jina = prvni->minimumSizeHint() + QSize(37, 23);
        prvni->resize(jina);
        QTRY_COMPARE(prvni->size(), jina);
        const QSize velikost = prvni->size();
        const TextyZadani texty = prvni->Texty();
        prvni->close();
        prvni.reset();

        OknoZapojeni druhe;
        const TextyZadani znovu = druhe.Texty();
        QCOMPARE(znovu.rezim, RezimZapojeni::Delic);
        QCOMPARE(znovu.zpusob, ZpusobDelice::ZpetnaVazba);
        QCOMPARE(znovu.vstup, texty.vstup);
        QCOMPARE(znovu.vystup, texty.vystup);
        QCOMPARE(znovu.veVetvi, 1);
        QCOMPARE(znovu.rada, std::optional<RadaE>());
        QCOMPARE(znovu.zasoba, texty.zasoba);
        QCOMPARE(znovu.vyjmout, std::string("2k2"));
        QCOMPARE(znovu.hodnota, texty.hodnota);
        QCOMPARE(druhe.size(), velikost);
        QVERIFY(Prvek<QWidget>(&druhe, "ZasobaGroupBox")->isVisibleTo(&druhe));
        QCOMPARE(Prvek<QLabel>(&druhe, "VstupLabel")->text(), texty::PopisVstupu(ZpusobDelice::ZpetnaVazba));
    }

    // Ten characters typed quickly start one search after the last; a search
    // still running when a newer one is asked for is finished but never shown.
    void aCancelledSearchNeverPaintsOverANewerOne() {
        OknoZapojeni* okno = Otevri();
        QVERIFY(Pockej(okno));
        int zobrazeno = 0;
        connect(okno, &OknoZapojeni::VysledkyZobrazeny, this, [&] { ++zobrazeno; });
        const int spusteno = okno->Spusteno();
        auto* hodnota = Prvek<QLineEdit>(okno, "HodnotaEdit");
        hodnota->setFocus();
        hodnota->selectAll();
        QTest::keyClicks(hodnota, QStringLiteral("1234,56789"));
        QVERIFY(Pockej(okno));
        QCOMPARE(okno->Spusteno(), spusteno + 1);
        QCOMPARE(zobrazeno, 1);

        // A long search (a new table of groups of 1537 values, four resistors)...
        Prvek<QSpinBox>(okno, "OdporuSpinBox")->setValue(4);
        Prvek<QComboBox>(okno, "RadaComboBox")->setCurrentIndex(6);  // E192
        Prepis(okno, "PoEdit", QStringLiteral("100M"));
        Prepis(okno, "HodnotaEdit", QStringLiteral("3k57"));
        okno->Hledej();
        const int zahajeno = okno->Zahajeno(), dokonceno = okno->Dokonceno();
        // Under the sanitizers, on a busy machine, the worker may take seconds to start.
        QTRY_VERIFY_WITH_TIMEOUT(okno->Zahajeno() > zahajeno || okno->Dokonceno() > dokonceno, 30000);
        zobrazeno = 0;
        const bool bezelDal = okno->Dokonceno() == dokonceno;
        // ... then a short one, asked for while the long one runs.
        Prvek<QComboBox>(okno, "RadaComboBox")->setCurrentIndex(0);  // E3
        Prepis(okno, "HodnotaEdit", QStringLiteral("47k"));
        okno->Hledej();
        const QStringList novy = VzorceStroje(okno->Texty());
        if (bezelDal) {
            // The busy indicator shows while the long one holds the thread.
            QTRY_VERIFY(Prvek<QProgressBar>(okno, "ZaneprazdnenoProgressBar")->isVisible());
            QCOMPARE(Prvek<QLabel>(okno, "StavLabel")->text(), texty::Hledam());
        }
        QVERIFY(Pockej(okno));
        QTRY_COMPARE_WITH_TIMEOUT(okno->Dokonceno(), dokonceno + 2, 30000);  // both ran to their end
        QTest::qWait(200);
        QCOMPARE(zobrazeno, 1);  // only the newer one was shown
        QCOMPARE(VzorceOkna(*okno), novy);
        QVERIFY(!Prvek<QProgressBar>(okno, "ZaneprazdnenoProgressBar")->isVisible());
        if (!bezelDal) qWarning("the long search ended before the short one was asked for");
    }

    // Every control has a name of its own for a screen reader, and every
    // text fits at this scale; the window can be made small but not tiny.
    void accessibleWholeAndResizable() {
        OknoZapojeni* okno = Otevri();
        QVERIFY(Pockej(okno));
        // Each control is checked in a state that shows it.
        for (const int stav : {0, 1, 2}) {
            Prvek<QRadioButton>(okno, stav == 0 ? "OdporRadioButton" : "DelicRadioButton")->click();
            Prvek<QComboBox>(okno, "ZpusobComboBox")->setCurrentIndex(stav == 2 ? 2 : 0);
            Prvek<QComboBox>(okno, "RadaComboBox")->setCurrentIndex(stav == 1 ? kZasoba : 3);
            QVERIFY(Pockej(okno));
            const QList<PrvekStromu> strom = StromPristupnosti(okno);
            const QStringList chyby = BezVlastnihoNazvu(strom);
            QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(QLatin1Char('\n'))));
            QStringList useknute;
            for (const QString& text : UseknuteTexty(okno)) {
                const QWidget* prvek = okno->findChild<QWidget*>(text.section(QLatin1Char(' '), 0, 0));
                if (prvek && prvek->isVisible()) useknute << text;
            }
            QVERIFY2(useknute.isEmpty(), qPrintable(useknute.join(QLatin1Char('\n'))));
        }
        const QSize najmene = okno->minimumSizeHint();
        QVERIFY2(najmene.width() >= 600 && najmene.height() >= 400,
                 qPrintable(QStringLiteral("%1 x %2").arg(najmene.width()).arg(najmene.height())));
        QVERIFY2(najmene.width() <= 1000 && najmene.height() <= 700,
                 qPrintable(QStringLiteral("%1 x %2").arg(najmene.width()).arg(najmene.height())));
        QVERIFY(okno->maximumWidth() > najmene.width());
    }
};

TRIVALO_TEST_OKEN(TestOknoZapojeni)
#include "test_OknoZapojeni.moc"
