// SPDX-License-Identifier: GPL-3.0-or-later
// The circuit designer: its results are the engine's for what was typed, a
// bad stock line is marked and stops the search, the modes switch, the whole
// way from the main window to a copied result goes by keyboard, the inputs
// and the place are kept (the stock written only when it changes), an older
// search never paints over a newer one, and a newer keystroke, closing the
// window or quitting the program stops the search that runs.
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
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>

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
        const VysledekSiti v = hledani.Najdi(z.pozadovany, z.odporu, z.nejlepsich);
        for (const NalezenaSit& n : v.nejlepsi) vzorce << ZUtf8(Vzorec(n.sit, z.sada));
        // The best of a size that is among the best is not repeated.
        for (const auto& n : v.podlePoctu)
            if (n && !vzorce.contains(ZUtf8(Vzorec(n->sit, z.sada)))) vzorce << ZUtf8(Vzorec(n->sit, z.sada));
        return vzorce;
    }
    ZadaniDelice vic = z.delic;
    vic.nejlepsich = kNejviceNejlepsich;
    const VysledekDelicu v = NajdiDelic(hledani.Hodnoty(), vic);
    const auto delic = [&](const NalezenyDelic& d) {
        return QStringLiteral("%1 | %2").arg(ZUtf8(Vzorec(d.delic.horni, z.sada)),
                                             ZUtf8(Vzorec(d.delic.dolni, z.sada)));
    };
    // A divider in another decade of one listed has no card of its own.
    std::vector<NalezenyDelic> karty;
    for (const NalezenyDelic& d : v.nejlepsi)
        if (static_cast<int>(karty.size()) < z.nejlepsich &&
            std::none_of(karty.begin(), karty.end(), [&](const NalezenyDelic& k) { return JeDekadou(k, d, z.sada); }))
            karty.push_back(d);
    for (const NalezenyDelic& d : karty) vzorce << delic(d);
    if (z.delic.veVetvi > 1 && v.nejlepsiJedenVeVetvi &&
        std::none_of(karty.begin(), karty.end(), [&](const NalezenyDelic& k) {
            return k.delic == v.nejlepsiJedenVeVetvi->delic || JeDekadou(k, *v.nejlepsiJedenVeVetvi, z.sada);
        }))
        vzorce << delic(*v.nejlepsiJedenVeVetvi);
    return vzorce;
}

// A stock whose search of four resistors for 0,4 Ω is long: 150 values 18
// digits long just above 0,1 Ω, one unit of the last apart, whose networks
// no double tells apart.
QString PomalaZasoba() {
    QString zasoba;
    for (int i = 1; i <= 150; ++i) zasoba += QStringLiteral("0.1%1\n").arg(i, 17, 10, QLatin1Char('0'));
    return zasoba;
}

// The 30 lines whose pairs once crashed the searches: 1 ‖ 15 and
// 1 ‖ 15.000000000000005 round the wrong way round as doubles.
QString ZasobaSPady() {
    QString zasoba = QStringLiteral("1R 1\n15\n15.000000000000005\n");
    for (int i = 1; i <= 27; ++i) zasoba += QStringLiteral("%1.%2\n").arg(15 + i / 2).arg(i % 2 * 5);
    return zasoba;
}

// The file's time of modification set far back, to see whether it is written.
bool Zestarni(const QString& soubor) {
    QFile f(soubor);
    return f.open(QIODevice::Append) &&
           f.setFileTime(QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC), QFileDevice::FileModificationTime);
}
bool Zapsan(const QString& soubor) { return QFileInfo(soubor).lastModified().date().year() > 2001; }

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
            QCOMPARE(t.rada, std::optional<Rada>(Rada::E96));
            const QStringList stroj = VzorceStroje(t);
            QVERIFY(stroj.size() > kNejlepsichNavrhu && stroj.size() <= kNejlepsichNavrhu + 4);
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
        // The line's message stands with the problems, above the results.
        QCOMPARE(Prvek<QLabel>(okno, "ChybaLabel")->text(),
                 texty::Problem({PoleZadani::Zasoba, VadaZadani::VadneRadky, {}, {}}) + u'\n' + zprava);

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

    // Each warning and reason the command line gives stands above the
    // results, in view, for its input; a label left empty is hidden.
    void warningsAndReasonsStandAboveTheResults() {
        OknoZapojeni* okno = Otevri();
        QVERIFY(Pockej(okno));
        auto* upozorneni = Prvek<QLabel>(okno, "UpozorneniLabel");
        auto* chyba = Prvek<QLabel>(okno, "ChybaLabel");
        const auto vidno = [okno](QLabel* l, const QString& text) {
            if (!l->isVisible() || !l->text().contains(text)) return false;
            const QRect kde(l->mapTo(okno, QPoint(0, 0)), l->size());
            return okno->rect().contains(kde) && l->height() >= l->heightForWidth(l->width());
        };
        QVERIFY(!upozorneni->isVisible() && !chyba->isVisible());
        Prvek<QSpinBox>(okno, "OdporuSpinBox")->setValue(2);
        Prvek<QComboBox>(okno, "RadaComboBox")->setCurrentIndex(6);  // E192
        Prepis(okno, "HodnotaEdit", u"4k7"_s);
        Prepis(okno, "VyjmoutEdit", u"3k3, 3k32"_s);
        QVERIFY(Pockej(okno));
        QVERIFY2(vidno(upozorneni, u"Bez hodnot: 3k3 mezi"_s), qPrintable(upozorneni->text()));
        QVERIFY(!upozorneni->text().contains(u"3k32"_s));
        QVERIFY(!chyba->isVisible());

        Prepis(okno, "VyjmoutEdit", u"4,7,10k"_s);
        QVERIFY(Pockej(okno));
        QVERIFY2(vidno(chyba, u"středníkem"_s), qPrintable(chyba->text()));
        QVERIFY(!upozorneni->isVisible());

        Prvek<QLineEdit>(okno, "VyjmoutEdit")->clear();
        Prvek<QComboBox>(okno, "RadaComboBox")->setCurrentIndex(3);  // E24
        Prepis(okno, "HodnotaEdit", u"20G"_s);
        QVERIFY(Pockej(okno));
        QVERIFY2(vidno(upozorneni, u"mimo dosah"_s) && upozorneni->text().contains(u"20,0000 MΩ"_s),
                 qPrintable(upozorneni->text()));
        QCOMPARE(VzorceOkna(*okno).constFirst(), u"10M + 10M"_s);

        Prvek<QRadioButton>(okno, "DelicRadioButton")->click();
        Prvek<QComboBox>(okno, "ZpusobComboBox")->setCurrentIndex(2);
        Prepis(okno, "PomerEdit", u"0,5"_s);
        Prepis(okno, "CelkemOdEdit", u"100M"_s);
        Prepis(okno, "CelkemDoEdit", u"1G"_s);
        QVERIFY(Pockej(okno));
        QVERIFY(okno->Vysledky().empty());
        QCOMPARE(Prvek<QLabel>(okno, "StavLabel")->text(), texty::NicNenalezeno());
        QVERIFY2(vidno(upozorneni, u"do 40,0000 MΩ"_s), qPrintable(upozorneni->text()));

        // A stock line whose count is wrong is named for its count.
        Prvek<QComboBox>(okno, "RadaComboBox")->setCurrentIndex(kZasoba);
        Prvek<QPlainTextEdit>(okno, "ZasobaEdit")->setPlainText(u"1k\n1k5 -1\n"_s);
        QVERIFY(Pockej(okno));
        const QString zprava = texty::VadnyRadek({2, "1k5 -1", VadaRadkuZasoby::SpatnyPocet, {}});
        QVERIFY(zprava.contains(u"počet kusů"_s));
        QVERIFY2(vidno(chyba, zprava), qPrintable(chyba->text()));
        // A parts list pasted from a spreadsheet: the rows that are no
        // resistors are named among the warnings.
        Prvek<QPlainTextEdit>(okno, "ZasobaEdit")->setPlainText(u"Value\tQty\n1k 1%\t10\n100nF\t5\n"_s);
        QVERIFY(Pockej(okno));
        QVERIFY2(vidno(upozorneni, u"Řádek 3 vynechán: „100nF“ není odpor."_s), qPrintable(upozorneni->text()));
        // A quoted field left open is named for its quotes, not as a value.
        Prvek<QPlainTextEdit>(okno, "ZasobaEdit")->setPlainText(u"Value,Qty\n\"1k,10\n"_s);
        QVERIFY(Pockej(okno));
        QVERIFY2(vidno(chyba, u"Řádek 2: „\"1k,10“ – pole v uvozovkách nekončí"_s), qPrintable(chyba->text()));
        // And so does the message of a stock left empty.
        Prvek<QPlainTextEdit>(okno, "ZasobaEdit")->clear();
        QVERIFY(Pockej(okno));
        QVERIFY2(vidno(chyba, u"Zásoba: zapište alespoň jednu hodnotu."_s), qPrintable(chyba->text()));
    }

    // The heading says what the list holds; results as close as each other
    // say so, the best stand apart, a size's best among them is not shown
    // again, and a new list is shown from its top.
    void tiesAreMarkedAndANewListStartsAtItsTop() {
        OknoZapojeni* okno = Otevri();
        QVERIFY(Pockej(okno));
        Prvek<QComboBox>(okno, "RadaComboBox")->setCurrentIndex(3);  // E24
        Prvek<QSpinBox>(okno, "OdporuSpinBox")->setValue(3);
        Prepis(okno, "HodnotaEdit", u"1k"_s);
        QVERIFY(Pockej(okno));
        const QString stav = Prvek<QLabel>(okno, "StavLabel")->text();
        QVERIFY2(stav.startsWith(u"5 nejlepších zapojení a nejlepší podle počtu odporů"_s), qPrintable(stav));
        std::vector<SchemaZapojeni*> v = okno->Vysledky();
        QVERIFY(v.size() > 5);
        QStringList vzorce = VzorceOkna(*okno);
        QCOMPARE(vzorce.removeDuplicates(), 0);
        for (std::size_t i = 0; i < 5; ++i) {
            QVERIFY2(v[i]->accessibleName().contains(u"stejně blízko jako 1.–5."_s),
                     qPrintable(v[i]->accessibleName()));
            QCOMPARE(v[i]->palette().color(QPalette::Base), v[0]->palette().color(QPalette::Base));
        }
        QVERIFY2(v[0]->accessibleName().contains(u"zároveň nejlepší z 1 odporu"_s), qPrintable(v[0]->accessibleName()));
        QVERIFY(v.back()->palette().color(QPalette::Base) != v[0]->palette().color(QPalette::Base));
        QCOMPARE(texty::Nadpis(v[0]->Vysledek(), RezimZapojeni::Odpor), u"Nejlepší"_s);

        Prvek<QSpinBox>(okno, "NejlepsichSpinBox")->setValue(20);
        QVERIFY(Pockej(okno));
        QCOMPARE(okno->Texty().nejlepsich, 20);
        QVERIFY(okno->Vysledky().size() >= 20);
        QScrollBar* posuvnik = Prvek<QScrollArea>(okno, "VysledkyScrollArea")->verticalScrollBar();
        QVERIFY(posuvnik->maximum() > 0);
        posuvnik->setValue(posuvnik->maximum());
        Prepis(okno, "HodnotaEdit", u"4,7k"_s);
        QVERIFY(Pockej(okno));
        QCOMPARE(posuvnik->value(), 0);
        QCOMPARE(okno->Vysledky().front()->Vysledek().cislo, 1);

        // A divider's other decades are listed on its card.
        Prvek<QRadioButton>(okno, "DelicRadioButton")->click();
        Prvek<QComboBox>(okno, "ZpusobComboBox")->setCurrentIndex(0);
        Prvek<QSpinBox>(okno, "VetevSpinBox")->setValue(1);
        Prvek<QSpinBox>(okno, "NejlepsichSpinBox")->setValue(5);
        Prepis(okno, "VstupEdit", u"13,8"_s);
        Prepis(okno, "VystupEdit", u"9,1"_s);
        Prvek<QLineEdit>(okno, "CelkemOdEdit")->clear();
        Prvek<QLineEdit>(okno, "CelkemDoEdit")->clear();
        QVERIFY(Pockej(okno));
        QCOMPARE(VzorceOkna(*okno), VzorceStroje(okno->Texty()));
        const QString prvni = okno->Vysledky().front()->accessibleName();
        QVERIFY2(prvni.contains(u"totéž v dalších dekádách: 47R / 91R, 470R / 910R, 4k7 / 9k1"_s), qPrintable(prvni));
        QVERIFY2(prvni.contains(u"470k / 910k, 4M7 / 9M1"_s), qPrintable(prvni));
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

    // The gain's mode shares the divider's page: its way and gain instead of
    // the voltages, the legs and their total kept; its cards are the
    // dividers of its ratio, legs named Rf and Rg (Rin), each with the gain.
    void theGainMode() {
        OknoZapojeni* okno = Otevri();
        QVERIFY(Pockej(okno));
        auto* stranky = Prvek<QStackedWidget>(okno, "RezimStack");
        QTest::keyClick(okno, Qt::Key_G, Qt::AltModifier);  // "Zesílení (G)"
        QTRY_VERIFY(Prvek<QRadioButton>(okno, "ZesileniRadioButton")->isChecked());
        QCOMPARE(stranky->currentWidget()->objectName(), QStringLiteral("DelicStranka"));
        QVERIFY(Prvek<QLineEdit>(okno, "ZesileniEdit")->isVisible());
        QVERIFY(Prvek<QComboBox>(okno, "ZapojeniZesileniComboBox")->isVisible());
        QVERIFY(Prvek<QSpinBox>(okno, "VetevSpinBox")->isVisible());
        QVERIFY(Prvek<QLineEdit>(okno, "CelkemOdEdit")->isVisible());
        for (const char* skryty : {"ZpusobComboBox", "VstupEdit", "VystupEdit", "PomerEdit", "HodnotaEdit"})
            QVERIFY2(!Prvek<QWidget>(okno, skryty)->isVisible(), skryty);
        QVERIFY(Pockej(okno));
        QCOMPARE(okno->Texty().rezim, RezimZapojeni::Zesileni);
        for (const int zapojeni : {0, 1}) {
            Prvek<QComboBox>(okno, "ZapojeniZesileniComboBox")->setCurrentIndex(zapojeni);
            Prepis(okno, "ZesileniEdit", zapojeni ? QStringLiteral("-22") : QStringLiteral("11"));
            QVERIFY(Pockej(okno));
            QCOMPARE(VzorceOkna(*okno), VzorceStroje(okno->Texty()));
            QVERIFY(!okno->Vysledky().empty());
            for (const SchemaZapojeni* s : okno->Vysledky()) {
                const VysledekZapojeni& v = s->Vysledek();
                QVERIFY2(s->Vzorec().startsWith(QStringLiteral("Rf ")), qPrintable(s->Vzorec()));
                QVERIFY2(s->Vzorec().contains(zapojeni ? QStringLiteral(", Rin ") : QStringLiteral(", Rg ")),
                         qPrintable(s->Vzorec()));
                QVERIFY2(s->accessibleName().contains(QStringLiteral("zesílení ") + ZUtf8(v.zesileni)),
                         qPrintable(s->accessibleName()));
                QCOMPARE(v.invertujici, zapojeni == 1);
            }
        }
        // The divider's own inputs come back with its mode.
        QTest::keyClick(okno, Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(Prvek<QRadioButton>(okno, "DelicRadioButton")->isChecked());
        QVERIFY(Prvek<QLineEdit>(okno, "VstupEdit")->isVisible());
        QVERIFY(!Prvek<QLineEdit>(okno, "ZesileniEdit")->isVisible());
        QVERIFY(Pockej(okno));
        for (const SchemaZapojeni* s : okno->Vysledky()) QVERIFY(s->Vzorec().startsWith(QStringLiteral("horní ")));
    }

    // A card shows its range at the parts' tolerance below its values, and a
    // screen reader hears it after the formula; a tolerance typed holds for
    // every part; a band switches to the circuits that meet it, or says which
    // comes closest; a bad per cent is named.
    void aCardShowsItsBandAndABandFilters() {
        OknoZapojeni* okno = Otevri();
        QVERIFY(Pockej(okno));
        Prvek<QComboBox>(okno, "RadaComboBox")->setCurrentIndex(5);  // E96
        QCOMPARE(Prvek<QLineEdit>(okno, "ToleranceEdit")->placeholderText(), QStringLiteral("1 % (řada)"));
        Prepis(okno, "HodnotaEdit", QStringLiteral("3k57"));
        QVERIFY(Pockej(okno));
        QVERIFY(!okno->Vysledky().empty());
        const auto pasma = [okno](const QString& pri) {
            for (const SchemaZapojeni* s : okno->Vysledky()) {
                const QString pasmo = texty::Pasmo(s->Vysledek(), RezimZapojeni::Odpor);
                if (!pasmo.startsWith(pri) || !pasmo.contains(ZUtf8(s->Vysledek().pasmoText))) return pasmo;
                const QString nazev = s->accessibleName();
                if (nazev.indexOf(pasmo) <= nazev.indexOf(s->Vzorec())) return nazev;
                if (!texty::Radky(s->Vysledek(), RezimZapojeni::Odpor).contains(pasmo)) return pasmo;
            }
            return QString();
        };
        QCOMPARE(pasma(QStringLiteral("při ±1 %: ")), QString());
        // 3k57 itself at ±1 %.
        QCOMPARE(texty::Pasmo(okno->Vysledky().front()->Vysledek(), RezimZapojeni::Odpor),
                 QStringLiteral("při ±1 %: 3,53–3,61 kΩ (nejhůře o 1,0000 %)"));
        Prepis(okno, "ToleranceEdit", QStringLiteral("0,1"));
        QVERIFY(Pockej(okno));
        QCOMPARE(pasma(QStringLiteral("při ±0,1 %: ")), QString());

        // A band: only the circuits within it, fewest resistors first.
        Prepis(okno, "VMezichEdit", QStringLiteral("0,5 %"));
        QVERIFY(Pockej(okno));
        auto* stav = Prvek<QLabel>(okno, "StavLabel");
        QVERIFY2(stav->text().contains(QStringLiteral("v mezích ±0,5 %")), qPrintable(stav->text()));
        QVERIFY(!okno->Vysledky().empty());
        for (const SchemaZapojeni* s : okno->Vysledky()) {
            QCOMPARE(s->Vysledek().druh, DruhVysledku::VMezich);
            QVERIFY(s->Vysledek().nejhorsi <= mpq_class(1, 200));
        }
        // A band narrower than the parts: none meets it, the closest is shown and named.
        Prepis(okno, "ToleranceEdit", QStringLiteral("5 %"));
        Prepis(okno, "VMezichEdit", QStringLiteral("1"));
        QVERIFY(Pockej(okno));
        QCOMPARE(okno->Vysledky().size(), std::size_t{1});
        const VysledekZapojeni& nejblizsi = okno->Vysledky().front()->Vysledek();
        QCOMPARE(nejblizsi.druh, DruhVysledku::NejmensiNejhorsi);
        auto* upozorneni = Prvek<QLabel>(okno, "UpozorneniLabel");
        QVERIFY(upozorneni->isVisible());
        QVERIFY2(upozorneni->text().contains(QStringLiteral("Mez ±1 % nesplní žádné zapojení")) &&
                     upozorneni->text().contains(ZUtf8(nejblizsi.nejhorsiText)),
                 qPrintable(upozorneni->text()));

        // Bad per cents are named, and nothing is searched.
        Prepis(okno, "ToleranceEdit", QStringLiteral("abc"));
        Prepis(okno, "VMezichEdit", QStringLiteral("100 %"));
        QVERIFY(Pockej(okno));
        auto* chyba = Prvek<QLabel>(okno, "ChybaLabel");
        QVERIFY2(chyba->text().contains(QStringLiteral("Tolerance dílů: „abc“ není procento")) &&
                     chyba->text().contains(QStringLiteral("Splnit v mezích: „100 %“ musí být menší než 100 %")),
                 qPrintable(chyba->text()));
        QVERIFY(okno->Vysledky().empty());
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
        for (int i = 0; i < 7; ++i) {
            klavesa(Qt::Key_Tab);
            poradi << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(poradi, (QStringList{u"OdporuSpinBox"_s, u"RadaComboBox"_s, u"OdEdit"_s, u"PoEdit"_s, u"VyjmoutEdit"_s,
                                      u"ToleranceEdit"_s, u"VMezichEdit"_s}));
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
        QCOMPARE(QGuiApplication::clipboard()->text().section(u", celkem "_s, 0, 0), VzorceStroje(okno->Texty())[1]);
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
        QCOMPARE(menu->actions().size(), 2);
        QAction* kopirovat = menu->actions()[0];
        QCOMPARE(kopirovat->text().remove(QLatin1Char('&')), texty::KopirovatVysledek().remove(QLatin1Char('&')));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(kopirovat).center());
        QCOMPARE(QGuiApplication::clipboard()->text(), okno->Vysledky()[1]->Radek());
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
        Prepis(prvni.get(), "ToleranceEdit", QStringLiteral("0,1 %"));
        Prepis(prvni.get(), "VMezichEdit", QStringLiteral("2 %"));
        Prepis(prvni.get(), "ZesileniEdit", QStringLiteral("-4,7"));
        Prvek<QComboBox>(prvni.get(), "ZapojeniZesileniComboBox")->setCurrentIndex(1);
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
        QCOMPARE(znovu.rada, std::optional<Rada>());
        QCOMPARE(znovu.zasoba, texty.zasoba);
        QCOMPARE(znovu.vyjmout, std::string("2k2"));
        QCOMPARE(znovu.tolerance, std::string("0,1 %"));
        QCOMPARE(znovu.vMezich, std::string("2 %"));
        QCOMPARE(znovu.zesileni, std::string("-4,7"));
        QCOMPARE(znovu.zapojeniZesileni, ZpusobZesileni::Invertujici);
        QCOMPARE(znovu.hodnota, texty.hodnota);
        QCOMPARE(druhe.size(), velikost);
        QVERIFY(Prvek<QWidget>(&druhe, "ZasobaGroupBox")->isVisibleTo(&druhe));
        QCOMPARE(Prvek<QLabel>(&druhe, "VstupLabel")->text(), texty::PopisVstupu(ZpusobDelice::ZpetnaVazba));
    }

    // Ten characters typed quickly start one search after the last; a search
    // still running when a newer one is asked for is stopped and never shown.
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
        QVERIFY(Pockej(okno));
        QTRY_COMPARE_WITH_TIMEOUT(okno->Dokonceno(), dokonceno + 2, 30000);  // both ended, stopped or whole
        QTest::qWait(200);
        QCOMPARE(zobrazeno, 1);  // only the newer one was shown
        QCOMPARE(VzorceOkna(*okno), novy);
        QVERIFY(!Prvek<QProgressBar>(okno, "ZaneprazdnenoProgressBar")->isVisible());
        if (!bezelDal) qWarning("the long search ended before the short one was asked for");
    }

    // A newer keystroke, closing the designer and quitting the program (the
    // main window closed, the event loop ended, the windows destroyed, as in
    // the program block) each stop the search that runs: it ends, reports
    // nothing, and the window goes on with the newer inputs or is shown
    // searching again. In the rows "held" the search is held at its start
    // until it is asked to stop, whatever the engine's speed; in the others
    // it is the engine's own long search, stopped wherever it is.
    void aNewerKeystrokeClosingOrQuittingStopsTheSearch_data() {
        QTest::addColumn<QString>("cim");
        QTest::addColumn<bool>("drzet");
        for (const char* cim : {"keystroke", "closing", "quitting"}) {
            QTest::addRow("%s, held", cim) << QString::fromLatin1(cim) << true;
            QTest::addRow("%s", cim) << QString::fromLatin1(cim) << false;
        }
    }
    void aNewerKeystrokeClosingOrQuittingStopsTheSearch() {
        QFETCH(QString, cim);
        QFETCH(bool, drzet);
        OknoZapojeni* okno = Otevri();
        QVERIFY(Pockej(okno));
        Prvek<QComboBox>(okno, "RadaComboBox")->setCurrentIndex(kZasoba);
        Prvek<QPlainTextEdit>(okno, "ZasobaEdit")->setPlainText(PomalaZasoba());
        auto* odporu = Prvek<QSpinBox>(okno, "OdporuSpinBox");
        odporu->setValue(4);
        Prepis(okno, "HodnotaEdit", QStringLiteral("0,4"));
        std::atomic<int> drzeno{0};
        if (drzet)
            okno->NastavZdrzeni([&drzeno](std::stop_token stop) {
                ++drzeno;
                std::mutex zamek;
                std::condition_variable_any cekani;
                std::unique_lock zamceno(zamek);
                cekani.wait_for(zamceno, stop, std::chrono::seconds(60), [] { return false; });
            });
        int zobrazeno = 0;
        connect(okno, &OknoZapojeni::VysledkyZobrazeny, this, [&] { ++zobrazeno; });
        const int zahajeno = okno->Zahajeno(), dokonceno = okno->Dokonceno(), zastaveno = okno->Zastaveno();
        okno->Hledej();
        const int spusteno = okno->Spusteno();
        QTRY_VERIFY_WITH_TIMEOUT(okno->Zahajeno() > zahajeno, 30000);
        okno->NastavZdrzeni({});  // the searches after this one run as they are
        if (drzet) {
            // The busy indicator shows while the search holds the thread.
            QTRY_VERIFY(Prvek<QProgressBar>(okno, "ZaneprazdnenoProgressBar")->isVisible());
            QCOMPARE(Prvek<QLabel>(okno, "StavLabel")->text(), texty::Hledam());
        } else if (okno->Dokonceno() > dokonceno) {
            QSKIP("the engine's search ended before it could be stopped");
        }

        QPointer<OknoZapojeni> hlidane = okno;
        const auto skoncilo = [&] {
            // Stopped, not run to its end: within the time the test allows, well
            // short of the search's length; and nothing of it was shown.
            QTRY_COMPARE_WITH_TIMEOUT(hlidane->Dokonceno(), dokonceno + 1, 10000);
            QCOMPARE(hlidane->Zastaveno(), zastaveno + 1);
            QCOMPARE(zobrazeno, 0);
        };
        if (cim == QLatin1String("keystroke")) {
            odporu->setFocus();
            QTest::keyClick(odporu, Qt::Key_Down);  // three resistors
            skoncilo();
            QVERIFY(Pockej(okno));
            QCOMPARE(zobrazeno, 1);
            QCOMPARE(okno->Texty().odporu, 3);
            QCOMPARE(VzorceOkna(*okno), VzorceStroje(okno->Texty()));
        } else if (cim == QLatin1String("closing")) {
            okno->close();
            skoncilo();
            QVERIFY(!okno->isVisible());
            QVERIFY(!okno->Zaneprazdneno());
            QTest::qWait(OknoZapojeni::kProdleniMs * 2);
            QCOMPARE(okno->Spusteno(), spusteno);  // nothing searched while closed
            // Shown again, it searches the inputs again.
            Form1()->ZapojeniButtonClick();
            QVERIFY(QTest::qWaitForWindowExposed(okno));
            QCOMPARE(okno->Spusteno(), spusteno + 1);
            QTRY_VERIFY_WITH_TIMEOUT(okno->Zahajeno() > zahajeno + 1, 30000);
        } else {
            // The main window closed as its close button does ends the event
            // loop; the search is stopped when it ends, before any window goes.
            bool zavreno = false;
            QTimer::singleShot(0, Form1(), [&] { zavreno = Form1()->close(); });
            QTimer pojistka;
            pojistka.setSingleShot(true);
            connect(&pojistka, &QTimer::timeout, qApp, &QCoreApplication::quit);
            pojistka.start(30000);
            QApplication::exec();
            QVERIFY(zavreno);
            QVERIFY2(pojistka.isActive(), "closing the main window did not end the event loop");
            skoncilo();
            ZnicOkna();
            QVERIFY(!hlidane);
        }
        if (drzet) QCOMPARE(drzeno.load(), 1);
    }

    // The stock that crashed the searches, kept in the settings where the
    // designer kept it before it had a file of its own: the designer opens
    // and shows its results, and the stock moves to its file.
    void aStockThatCrashedTheSearchesOpensFromTheSettings_data() {
        QTest::addColumn<bool>("delic");
        QTest::addRow("resistance") << false;
        QTest::addRow("divider") << true;
    }
    void aStockThatCrashedTheSearchesOpensFromTheSettings() {
        QFETCH(bool, delic);
        OknoZapojeni::SmazNastaveni();
        {
            QSettings s(QStringLiteral("Trivalo"), QStringLiteral("Trivalo"));
            s.beginGroup(QStringLiteral("Zapojeni"));
            s.setValue(QStringLiteral("rezim"), delic ? QStringLiteral("delic") : QStringLiteral("odpor"));
            s.setValue(QStringLiteral("hodnota"), QStringLiteral("1k"));
            s.setValue(QStringLiteral("odporu"), 3);
            s.setValue(QStringLiteral("zpusob"), static_cast<int>(ZpusobDelice::Pomer));
            s.setValue(QStringLiteral("pomer"), QStringLiteral("0,5"));
            s.setValue(QStringLiteral("celkemOd"), QStringLiteral("1"));
            s.setValue(QStringLiteral("celkemDo"), QStringLiteral("100"));
            s.setValue(QStringLiteral("rada"), QStringLiteral("zasoba"));
            s.setValue(QStringLiteral("zasoba"), ZasobaSPady());
        }
        Form1()->ZapojeniButtonClick();
        OknoZapojeni* okno = Zapojeni();
        QVERIFY(QTest::qWaitForWindowExposed(okno));
        QVERIFY(Pockej(okno));
        const TextyZadani t = okno->Texty();
        QCOMPARE(t.rezim, delic ? RezimZapojeni::Delic : RezimZapojeni::Odpor);
        QCOMPARE(ZUtf8(t.zasoba), ZasobaSPady());
        QCOMPARE(Prvek<QLabel>(okno, "ChybaLabel")->text(), QString());
        QVERIFY(!okno->Vysledky().empty());
        QCOMPARE(VzorceOkna(*okno), VzorceStroje(t));
        for (const SchemaZapojeni* s : okno->Vysledky()) QVERIFY(s->isVisible() && s->height() > 0);

        QSettings nastaveni(QStringLiteral("Trivalo"), QStringLiteral("Trivalo"));
        QVERIFY(!nastaveni.contains(QStringLiteral("Zapojeni/zasoba")));
        QCOMPARE(
            QSettings(OknoZapojeni::SouborZasoby(), QSettings::IniFormat).value(QStringLiteral("zasoba")).toString(),
            ZasobaSPady());
    }

    // A pause in typing writes what has changed: a new value, not the
    // stock; a pause with nothing changed writes nothing; a changed stock is
    // written and there again in a new window.
    void theStockIsWrittenOnlyWhenItChanges() {
        OknoZapojeni* okno = Otevri();
        QVERIFY(Pockej(okno));
        Prvek<QComboBox>(okno, "RadaComboBox")->setCurrentIndex(kZasoba);
        auto* zasoba = Prvek<QPlainTextEdit>(okno, "ZasobaEdit");
        zasoba->setPlainText(QStringLiteral("1k\n2k2 ×2\n4k7\n"));
        QVERIFY(Pockej(okno));
        const QString souborZasoby = OknoZapojeni::SouborZasoby();
        const QString soubor = QSettings(QStringLiteral("Trivalo"), QStringLiteral("Trivalo")).fileName();
        QVERIFY(QFileInfo::exists(souborZasoby));
        QVERIFY(Zestarni(souborZasoby) && Zestarni(soubor));
        QVERIFY(!Zapsan(souborZasoby) && !Zapsan(soubor));

        Prepis(okno, "HodnotaEdit", QStringLiteral("6k8"));
        QVERIFY(Pockej(okno));
        QVERIFY(!okno->Vysledky().empty());
        QVERIFY(!Zapsan(souborZasoby));
        QVERIFY(Zapsan(soubor));
        QCOMPARE(QSettings(QStringLiteral("Trivalo"), QStringLiteral("Trivalo")).value(u"Zapojeni/hodnota"_s),
                 QVariant(u"6k8"_s));

        QVERIFY(Zestarni(soubor));
        const int spusteno = okno->Spusteno();
        okno->Hledej();
        QVERIFY(Pockej(okno));
        QCOMPARE(okno->Spusteno(), spusteno + 1);
        QVERIFY(!Zapsan(souborZasoby));
        QVERIFY(!Zapsan(soubor));

        zasoba->setFocus();
        zasoba->moveCursor(QTextCursor::End);
        QTest::keyClicks(zasoba, QStringLiteral("10k"));
        QVERIFY(Pockej(okno));
        QVERIFY(Zapsan(souborZasoby));
        const std::string nova = okno->Texty().zasoba;
        QCOMPARE(nova, std::string("1k\n2k2 ×2\n4k7\n10k"));
        okno->close();
        OknoZapojeni druhe;
        QCOMPARE(druhe.Texty().zasoba, nova);
        QCOMPARE(druhe.Texty().hodnota, std::string("6k8"));
    }

    // Every control has a name of its own for a screen reader, and every
    // text fits at this scale; the window can be made small but not tiny.
    void accessibleWholeAndResizable() {
        OknoZapojeni* okno = Otevri();
        QVERIFY(Pockej(okno));
        // Each control is checked in a state that shows it.
        for (const int stav : {0, 1, 2, 3}) {
            Prvek<QRadioButton>(okno, stav == 0   ? "OdporRadioButton"
                                      : stav == 3 ? "ZesileniRadioButton"
                                                  : "DelicRadioButton")
                ->click();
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
