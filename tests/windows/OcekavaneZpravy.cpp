// SPDX-License-Identifier: GPL-3.0-or-later
#include "OcekavaneZpravy.h"

#include <QAbstractButton>
#include <QApplication>

// Polls every 5 ms for an active modal message box, since a test blocked in a box's own event loop
// cannot answer it itself. Each box is compared with the head of the queue: a match is removed and
// answered, anything else is recorded and closed, leaving the queue as it was.
OcekavaneZpravy::OcekavaneZpravy() {
    casovac_.setInterval(5);
    connect(&casovac_, &QTimer::timeout, this, &OcekavaneZpravy::Zkontroluj);
    casovac_.start();
}

void OcekavaneZpravy::Ocekavej(QMessageBox::Icon druh, const QString& text, QMessageBox::StandardButton odpoved) {
    fronta_.append({druh, text, odpoved});
}

QString OcekavaneZpravy::Popis() const {
    QStringList popis;
    for (const Zprava& z : fronta_) popis << QStringLiteral("still expected: ") + z.text;
    for (const QString& text : neocekavane_) popis << QStringLiteral("unexpected: ") + text;
    return popis.join(QLatin1Char('\n'));
}

void OcekavaneZpravy::Zkontroluj() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    // A person answers a box that has come to the front; without a window
    // manager it has to be brought there.
    if (!box->isActiveWindow() && cekani_++ < 100) {
        // At most 100 ticks, about half a second, go on asking for activation; then the box is
        // handled even if inactive.
        box->activateWindow();
        return;
    }
    cekani_ = 0;
    if (fronta_.isEmpty() || fronta_.first().druh != box->icon() || fronta_.first().text != box->text()) {
        neocekavane_ << box->text();
        const auto tlacitka = box->buttons();
        // A box without buttons can only be rejected.
        tlacitka.isEmpty() ? box->reject() : tlacitka.last()->click();
        return;
    }
    const Zprava z = fronta_.takeFirst();
    tlacitkaPosledni_.clear();
    // The texts are read before the click, which may close the box.
    for (const QAbstractButton* tlacitko : box->buttons()) tlacitkaPosledni_ << tlacitko->text();
    if (QAbstractButton* tlacitko = box->button(z.odpoved))
        tlacitko->click();
    else
        neocekavane_ << QStringLiteral("(no such button) ") + box->text();
}
