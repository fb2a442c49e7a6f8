// SPDX-License-Identifier: GPL-3.0-or-later
// One result of the circuit designer, drawn: its heading, formula and
// figures, and below them the circuit itself, resistors as European
// rectangles with their colour bands and values, series in a row, parallel
// stacked; a divider as its two legs between the input and ground, tapped
// between them (a gain's the same, its legs named Rf and Rg or Rin). It takes the focus; Ctrl+C and its context menu
// copy its line (formula, total, deviation), the menu also all results; a screen reader announces the formula first.
#pragma once

#include "NavrhZapojeni.h"
#include "TextyZapojeni.h"
#include "ZadaniZapojeni.h"

#include <QWidget>

class SchemaZapojeni : public QWidget {
    Q_OBJECT

public:
    SchemaZapojeni(trivalo::VysledekZapojeni vysledek, trivalo::RezimZapojeni rezim, trivalo::ZpusobDelice zpusob,
                   QWidget* parent = nullptr);

    const trivalo::VysledekZapojeni& Vysledek() const { return vysledek_; }
    // Copying all results, from the window or a result's menu.
    static constexpr QKeyCombination kKopirovatVse{Qt::CTRL | Qt::SHIFT | Qt::Key_C};

    // The formula, as trivalo-cli writes it, that a screen reader announces first.
    QString Vzorec() const;
    // The line that Ctrl+C copies: the formula, then the total and the
    // deviation (for a divider its ratio and what it gives), as the card shows them.
    QString Radek() const;
    void Kopiruj() const;

    // Where the card's texts stand, in its own coordinates, as painted now.
    QList<QRect> ObdelnikyTextu() const;
    struct Platno;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // Up or Down asked to move the focus to the neighbouring result.
    void Sousedni(SchemaZapojeni* odkud, int smer);
    // The menu asked to copy all results.
    void KopirovatVse();

protected:
    void paintEvent(QPaintEvent* udalost) override;
    void keyPressEvent(QKeyEvent* udalost) override;
    void contextMenuEvent(QContextMenuEvent* udalost) override;
    void focusInEvent(QFocusEvent* udalost) override;
    void focusOutEvent(QFocusEvent* udalost) override;

private:
    int VyskaTextu() const;
    QSize VelikostSchematu() const;
    int PredVstupem() const;
    // The labels of a divider's nodes, or of a gain's.
    trivalo::texty::UzlyDelice Uzly() const;
    void Kresli(const Platno& k) const;
    void KresliSchema(const Platno& k, QPoint kde) const;

    trivalo::VysledekZapojeni vysledek_;
    trivalo::RezimZapojeni rezim_;
    trivalo::ZpusobDelice zpusob_;
    QStringList radky_;
};
