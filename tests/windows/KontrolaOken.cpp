// SPDX-License-Identifier: GPL-3.0-or-later
#include "KontrolaOken.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace {

// Flattens a window's accessibility tree into a list, parent before children, which the lookup by
// object name and the check for missing or repeated names then read. The check for cut texts takes
// no part in this: it goes through the window's labels and buttons directly and measures each text
// against its room. Both checks return one message per failure, so an empty list means success.
void Projdi(QAccessibleInterface* uzel, QList<PrvekStromu>& strom) {
    // A node without a widget behind it adds no entry, but its children are still walked.
    if (auto* prvek = qobject_cast<QWidget*>(uzel->object()))
        strom.append({prvek->objectName(), uzel->role(), uzel->text(QAccessible::Name),
                      uzel->text(QAccessible::Description), prvek->focusPolicy() != Qt::NoFocus});
    // These containers are already listed themselves; returning here leaves out only what is
    // inside them.
    switch (uzel->role()) {
        case QAccessible::Table:
        case QAccessible::List:
        case QAccessible::ComboBox:
        case QAccessible::PageTabList: return;
        default: break;
    }
    for (int i = 0; i < uzel->childCount(); ++i)
        if (QAccessibleInterface* dite = uzel->child(i)) Projdi(dite, strom);
}

}  // namespace

QList<PrvekStromu> StromPristupnosti(QWidget* okno) {
    QList<PrvekStromu> strom;
    if (QAccessibleInterface* koren = QAccessible::queryAccessibleInterface(okno)) Projdi(koren, strom);
    return strom;
}

QMap<QString, PrvekStromu> PodleObjektu(const QList<PrvekStromu>& strom) {
    QMap<QString, PrvekStromu> prvky;
    // Inserting under an existing key replaces its value, so of several controls sharing an object
    // name, the last in the list remains.
    for (const PrvekStromu& prvek : strom) prvky.insert(prvek.objekt, prvek);
    return prvky;
}

QStringList BezVlastnihoNazvu(const QList<PrvekStromu>& strom) {
    QStringList chyby;
    QSet<QString> nazvy;
    for (const PrvekStromu& prvek : strom) {
        if (!prvek.fokus) continue;
        // The first holder of a name passes and each later one is reported: three focusable
        // controls named "OK" give two messages.
        if (prvek.nazev.trimmed().isEmpty())
            chyby << prvek.objekt + QStringLiteral(": no name");
        else if (nazvy.contains(prvek.nazev))
            chyby << prvek.objekt + QStringLiteral(": the name of another control, ") + prvek.nazev;
        nazvy.insert(prvek.nazev);
    }
    return chyby;
}

// A text is cut when it is wider than the room that its control leaves for
// it, or when its letters (not the line's full height) are taller.
QStringList UseknuteTexty(QWidget* okno) {
    QStringList chyby;
    const auto zkontroluj = [&](QWidget* prvek, QString text, QRect misto, bool zalamuje) {
        text.remove(QLatin1Char('&'));
        if (text.trimmed().isEmpty()) return;
        const QFontMetrics pismo = prvek->fontMetrics();
        // The height that the frame and margins take; heightForWidth() includes it, so it is
        // subtracted before comparing with the contents' height.
        const int okraje = prvek->height() - misto.height();
        // Wrapped text is given exactly the width it has, so only its height can fail; unwrapped
        // text is measured as one line in both directions.
        const QSize potreba = zalamuje ? QSize(misto.width(), prvek->heightForWidth(prvek->width()) - okraje)
                                       : QSize(pismo.horizontalAdvance(text), pismo.tightBoundingRect(text).height());
        if (potreba.width() > misto.width() || potreba.height() > misto.height())
            chyby << QStringLiteral("%1 \"%2\": needs %3 x %4, has %5 x %6")
                         .arg(prvek->objectName(), text)
                         .arg(potreba.width())
                         .arg(potreba.height())
                         .arg(misto.width())
                         .arg(misto.height());
    };
    for (QLabel* popisek : okno->findChildren<QLabel*>())
        zkontroluj(popisek, popisek->text(), popisek->contentsRect(), popisek->wordWrap());
    for (QAbstractButton* tlacitko : okno->findChildren<QAbstractButton*>()) {
        QStyleOptionButton volba;
        volba.initFrom(tlacitko);
        volba.text = tlacitko->text();
        const bool zaskrtavaci = qobject_cast<QCheckBox*>(tlacitko) != nullptr;
        // A check box's text has only the room beside its indicator, so the style is asked for a
        // different rectangle than for other buttons.
        const QStyle::SubElement obsah = zaskrtavaci ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents;
        const QRect misto = tlacitko->style()->subElementRect(obsah, &volba, tlacitko);
        zkontroluj(tlacitko, tlacitko->text(), misto, false);
    }
    return chyby;
}
