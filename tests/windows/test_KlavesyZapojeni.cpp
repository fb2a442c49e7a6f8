// SPDX-License-Identifier: GPL-3.0-or-later
// The circuit designer by keyboard: Alt+Z opens it from every page of the
// main window, taking the search page's value; Escape closes it; every
// accelerator has one owner in every mode (the gains' too); Ctrl+C copies a result's line and
// Ctrl+Shift+C or a menu all results; and no text of a result's card
// (heading, lines, the drawing's labels) stands outside the card.
#include "NavrhZapojeni.h"
#include "SchemaZapojeni.h"
#include "TestOken.h"
#include "TextyZapojeni.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using namespace trivalo;

namespace {

constexpr int kZasoba = 7;  // the series list's last item

// A state of the designer's inputs that shows a different set of controls.
struct Stav {
    const char* nazev;
    RezimZapojeni rezim;
    ZpusobDelice zpusob;
    bool zasoba;
    bool invertujici = false;
};

constexpr Stav kStavy[] = {
    {"resistance, series", RezimZapojeni::Odpor, ZpusobDelice::Napeti, false},
    {"resistance, stock", RezimZapojeni::Odpor, ZpusobDelice::Napeti, true},
    {"divider by voltages", RezimZapojeni::Delic, ZpusobDelice::Napeti, false},
    {"regulator", RezimZapojeni::Delic, ZpusobDelice::ZpetnaVazba, false},
    {"regulator, stock", RezimZapojeni::Delic, ZpusobDelice::ZpetnaVazba, true},
    {"ratio, stock", RezimZapojeni::Delic, ZpusobDelice::Pomer, true},
    {"gain", RezimZapojeni::Zesileni, ZpusobDelice::Napeti, false},
    {"inverting gain, stock", RezimZapojeni::Zesileni, ZpusobDelice::Pomer, true, true},
};

// The accelerator of a label's or button's text, or none.
QKeySequence Akcelerator(const QString& text) { return QKeySequence::mnemonic(text); }

QString Text(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    return {};
}

}  // namespace

class TestKlavesyZapojeni : public TestOken {
    Q_OBJECT

private:
    // The designer as Alt+Z opens it from the main window's focus.
    OknoZapojeni* OtevriKlavesou() {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Form1(), Qt::Key_Z,
                        Qt::AltModifier);
        OknoZapojeni* okno = Zapojeni();
        if (!QTest::qWaitFor([okno] { return okno->isVisible(); })) return okno;
        okno->activateWindow();
        if (!QTest::qWaitForWindowActive(okno)) qWarning("the designer is not active");
        return okno;
    }
    void ZpetDoHlavnihoOkna() {
        Form1()->activateWindow();
        if (!QTest::qWaitForWindowActive(Form1())) qWarning("the main window is not active");
    }
    [[nodiscard]] static bool Pockej(OknoZapojeni* okno) {
        return QTest::qWaitFor([okno] { return !okno->Zaneprazdneno(); }, 30000);
    }
    static void Nastav(OknoZapojeni* okno, const Stav& stav) {
        Prvek<QRadioButton>(okno, stav.rezim == RezimZapojeni::Odpor   ? "OdporRadioButton"
                                  : stav.rezim == RezimZapojeni::Delic ? "DelicRadioButton"
                                                                       : "ZesileniRadioButton")
            ->setChecked(true);
        Prvek<QComboBox>(okno, "ZapojeniZesileniComboBox")->setCurrentIndex(stav.invertujici ? 1 : 0);
        Prvek<QLineEdit>(okno, "ZesileniEdit")->setText(u"10"_s);
        Prvek<QComboBox>(okno, "ZpusobComboBox")->setCurrentIndex(static_cast<int>(stav.zpusob));
        Prvek<QComboBox>(okno, "RadaComboBox")->setCurrentIndex(stav.zasoba ? kZasoba : 3);
        // Voltages that the way of giving the divider can meet.
        const bool regulator = stav.zpusob == ZpusobDelice::ZpetnaVazba;
        Prvek<QLineEdit>(okno, "VstupEdit")->setText(regulator ? u"1,25"_s : u"12"_s);
        Prvek<QLineEdit>(okno, "VystupEdit")->setText(regulator ? u"5"_s : u"3,3"_s);
        Prvek<QLineEdit>(okno, "PomerEdit")->setText(u"0,3"_s);
    }

    // Each test meets the designer as a new user: no settings kept.
    static void Zacni() {
        OknoZapojeni::SmazNastaveni();
        QApplication::clipboard()->clear();
    }

private Q_SLOTS:
    // Alt+Z opens the designer from each page, and the button's tooltip says
    // so; the button stays where the colour page has it.
    void altZOpensItFromEveryPage() {
        Zacni();
        auto* stranky = Prvek<QTabWidget>(Form1(), "PageControl1");
        auto* tlacitko = Prvek<QPushButton>(Form1(), "ZapojeniButton");
        QVERIFY2(tlacitko->toolTip().contains(u"Alt+Z"_s), qPrintable(tlacitko->toolTip()));
        QCOMPARE(tlacitko->text(), u"&Zapojení"_s);
        QCOMPARE(tlacitko->geometry(), QRect(15, 250, 131, 36));
        for (int i = 0; i < stranky->count(); ++i) {
            stranky->setCurrentIndex(i);
            QCoreApplication::processEvents();
            OknoZapojeni* okno = OtevriKlavesou();
            QVERIFY2(okno->isVisible(), qPrintable(stranky->tabText(i)));
            okno->close();
            QVERIFY(!okno->isVisible());
            ZpetDoHlavnihoOkna();
        }
    }

    // From the search page the designer takes the value typed there, into
    // the resistance mode, and searches for it; from another page, or with
    // no value there, it keeps its own.
    void theSearchPagesValueGoesWithIt() {
        Zacni();
        auto* edit = Prvek<QLineEdit>(Form1(), "OdporEdit");
        auto* stranky = Prvek<QTabWidget>(Form1(), "PageControl1");
        QCOMPARE(stranky->currentIndex(), 0);
        // The designer left in the divider mode with a value of its own.
        OknoZapojeni* okno = Zapojeni();
        Prvek<QLineEdit>(okno, "HodnotaEdit")->setText(u"6k8"_s);
        Prvek<QRadioButton>(okno, "DelicRadioButton")->setChecked(true);

        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, u"3300"_s);
        QVERIFY(OtevriKlavesou()->isVisible());
        QCOMPARE(okno->Texty().rezim, RezimZapojeni::Odpor);
        QCOMPARE(okno->Texty().hodnota, std::string("3300"));
        QVERIFY(Pockej(okno));
        QVERIFY(!okno->Vysledky().empty());
        QCOMPARE(okno->Vysledky().front()->Vysledek().celek, mpq_class(3300));
        okno->close();
        ZpetDoHlavnihoOkna();

        // Another page: the designer's own value.
        Prvek<QLineEdit>(okno, "HodnotaEdit")->setText(u"6k8"_s);
        stranky->setCurrentIndex(stranky->count() - 1);
        OtevriKlavesou();
        QCOMPARE(okno->Texty().hodnota, std::string("6k8"));
        okno->close();
        ZpetDoHlavnihoOkna();

        // The search page with its box emptied: the designer's own value.
        stranky->setCurrentIndex(0);
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        edit->clear();
        OtevriKlavesou();
        QCOMPARE(okno->Texty().hodnota, std::string("6k8"));
        okno->close();
    }

    // Escape closes the window from an input and from a result, and stops
    // nothing that the next showing would miss.
    void escapeClosesIt() {
        Zacni();
        OknoZapojeni* okno = OtevriKlavesou();
        QVERIFY(okno->isVisible());
        QVERIFY(Pockej(okno));
        QTRY_COMPARE(QApplication::focusWidget(), Prvek<QLineEdit>(okno, "HodnotaEdit"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!okno->isVisible());

        ZpetDoHlavnihoOkna();
        OtevriKlavesou();
        QVERIFY(okno->isVisible());
        QVERIFY(Pockej(okno));
        QVERIFY(!okno->Vysledky().empty());
        okno->Vysledky().front()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(okno->Vysledky().front(), Qt::Key_Escape);
        QTRY_VERIFY(!okno->isVisible());
    }

    // In every mode each accelerator shown belongs to one control, and a
    // label's takes the focus to its control.
    void acceleratorsAreDistinctInEveryMode() {
        Zacni();
        OknoZapojeni* okno = OtevriKlavesou();
        QVERIFY(okno->isVisible());
        for (const Stav& stav : kStavy) {
            Nastav(okno, stav);
            QVERIFY(Pockej(okno));
            QMap<QKeySequence, QStringList> vlastnici;
            QList<QLabel*> popisky;
            for (QWidget* w : okno->findChildren<QWidget*>()) {
                if (!w->isVisibleTo(okno)) continue;
                const QKeySequence klavesa = Akcelerator(Text(w));
                if (klavesa.isEmpty()) continue;
                vlastnici[klavesa] << w->objectName();
                if (auto* l = qobject_cast<QLabel*>(w)) {
                    QVERIFY2(l->buddy(), qPrintable(l->objectName()));
                    popisky << l;
                }
            }
            QStringList dvoji;
            for (auto i = vlastnici.cbegin(); i != vlastnici.cend(); ++i)
                if (i.value().size() > 1) dvoji << i.key().toString() + u": "_s + i.value().join(u", "_s);
            QVERIFY2(dvoji.isEmpty(), qPrintable(QString::fromLatin1(stav.nazev) + u"\n"_s + dvoji.join(u"\n"_s)));
            QVERIFY2(vlastnici.size() >= 9, stav.nazev);
            for (QLabel* l : popisky) {
                QWidget* buddy = l->buddy();
                if (buddy->focusPolicy() == Qt::NoFocus) continue;  // no results to go to
                const QKeySequence klavesa = Akcelerator(l->text());
                QTest::keySequence(okno, klavesa);
                QVERIFY2(QTest::qWaitFor([buddy] {
                             const QWidget* f = QApplication::focusWidget();
                             return f == buddy || buddy->isAncestorOf(f);
                         }),
                         qPrintable(QStringLiteral("%1: %2 -> %3")
                                        .arg(QString::fromLatin1(stav.nazev), klavesa.toString(),
                                             QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                                         : QString())));
            }
        }
    }

    // Ctrl+C copies a result's line: the formula first, then the total and
    // the deviation, as the model writes them; for a divider its legs, ratio
    // and what it gives. Ctrl+Shift+C, the card's menu and the free space's
    // menu copy all results, a line each after its heading.
    void copyingAResultAndAllResults() {
        Zacni();
        OknoZapojeni* okno = OtevriKlavesou();
        QVERIFY(okno->isVisible());
        Prvek<QLineEdit>(okno, "HodnotaEdit")->setText(u"1k234"_s);
        okno->Hledej();
        QVERIFY(Pockej(okno));
        QVERIFY(okno->Vysledky().size() >= 2);
        SchemaZapojeni* druhy = okno->Vysledky()[1];
        const VysledekZapojeni& v = druhy->Vysledek();
        druhy->setFocus(Qt::TabFocusReason);
        QTest::keyClick(druhy, Qt::Key_C, Qt::ControlModifier);
        const QString ocekavany = ZUtf8(v.site.front().vzorec) + u", celkem "_s + ZUtf8(v.celekText) +
                                  u", odchylka "_s + ZUtf8(v.procenta) + u" ("_s + ZUtf8(v.ppm) + u")"_s;
        QCOMPARE(QApplication::clipboard()->text(), ocekavany);
        QCOMPARE(druhy->Radek(), ocekavany);

        const auto vse = [okno] {
            QStringList radky;
            for (const SchemaZapojeni* s : okno->Vysledky())
                radky << texty::Nadpis(s->Vysledek(), RezimZapojeni::Odpor) + u": "_s + s->Radek();
            return radky.join(u"\n"_s) + u"\n"_s;
        };
        QApplication::clipboard()->clear();
        QTest::keyClick(druhy, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QApplication::clipboard()->text(), vse());
        QVERIFY(QApplication::clipboard()->text().startsWith(u"Nejlepší: "_s));
        QApplication::clipboard()->clear();
        QTest::keyClick(Prvek<QLineEdit>(okno, "HodnotaEdit"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QApplication::clipboard()->text(), vse());

        // The card's menu: its line, then all results.
        QContextMenuEvent udalost(QContextMenuEvent::Mouse, druhy->rect().center(),
                                  druhy->mapToGlobal(druhy->rect().center()));
        QApplication::sendEvent(druhy, &udalost);
        QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 2);
        QCOMPARE(menu->actions()[1]->text(), texty::KopirovatVse());
        QCOMPARE(menu->actions()[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
        QApplication::clipboard()->clear();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions()[1]).center());
        QCOMPARE(QApplication::clipboard()->text(), vse());
        QTRY_VERIFY(!menu);
        // The results' free space offers the same.
        QWidget* seznam = Prvek<QWidget>(okno, "VysledkySeznam");
        QCOMPARE(seznam->contextMenuPolicy(), Qt::ActionsContextMenu);
        QCOMPARE(seznam->actions().size(), 1);
        QCOMPARE(seznam->actions()[0]->text(), texty::KopirovatVse());

        // A divider's line: both legs, then its ratio and what it gives.
        Nastav(okno, kStavy[2]);
        QVERIFY(Pockej(okno));
        QVERIFY(!okno->Vysledky().empty());
        SchemaZapojeni* delic = okno->Vysledky().front();
        const VysledekZapojeni& d = delic->Vysledek();
        delic->setFocus(Qt::TabFocusReason);
        QTest::keyClick(delic, Qt::Key_C, Qt::ControlModifier);
        const QString radek = QApplication::clipboard()->text();
        QVERIFY2(radek.startsWith(u"horní "_s + ZUtf8(d.site[0].vzorec) + u", dolní "_s + ZUtf8(d.site[1].vzorec) +
                                  u", poměr "_s + ZUtf8(d.pomer) + u", odchylka "_s + ZUtf8(d.procenta)),
                 qPrintable(radek));
        QVERIFY2(radek.contains(ZUtf8(d.vystup)) && radek.contains(ZUtf8(d.celekText)), qPrintable(radek));
    }

    // Every text a card paints, the drawing's labels too, stands inside the
    // card, in each mode and at this scale.
    void aCardsTextsStayInside() {
        Zacni();
        OknoZapojeni* okno = OtevriKlavesou();
        QVERIFY(okno->isVisible());
        Prvek<QSpinBox>(okno, "OdporuSpinBox")->setValue(4);
        Prvek<QSpinBox>(okno, "VetevSpinBox")->setValue(2);
        for (const Stav& stav : kStavy) {
            Nastav(okno, stav);
            if (stav.zasoba)
                okno->findChild<QWidget*>(u"ZasobaEdit"_s)->setProperty("plainText", u"1k\n2k2\n4k7\n10k\n47k"_s);
            QVERIFY(Pockej(okno));
            const std::vector<SchemaZapojeni*> karty = okno->Vysledky();
            QVERIFY2(!karty.empty(), stav.nazev);
            for (const SchemaZapojeni* s : karty) {
                const QList<QRect> texty = s->ObdelnikyTextu();
                QVERIFY(texty.size() >= 3);
                for (const QRect& r : texty)
                    QVERIFY2(s->rect().contains(r), qPrintable(QStringLiteral("%1: %2 at %3,%4 %5x%6 in %7x%8")
                                                                   .arg(QString::fromLatin1(stav.nazev), s->Radek())
                                                                   .arg(r.x())
                                                                   .arg(r.y())
                                                                   .arg(r.width())
                                                                   .arg(r.height())
                                                                   .arg(s->width())
                                                                   .arg(s->height())));
            }
        }
    }
};

TRIVALO_TEST_OKEN(TestKlavesyZapojeni)
#include "test_KlavesyZapojeni.moc"
