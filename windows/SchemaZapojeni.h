// SPDX-License-Identifier: GPL-3.0-or-later
// One result of the circuit designer, drawn: its heading, formula and
// figures, and below them the circuit itself, resistors as European
// rectangles with their colour bands and values, series in a row, parallel
// stacked; a divider as its two legs between the input and ground, tapped
// between them. It takes the focus; Ctrl+C and its context menu copy the
// formula, and a screen reader announces the formula first.
#pragma once

#include "NavrhZapojeni.h"
#include "ZadaniZapojeni.h"

#include <QWidget>

class SchemaZapojeni : public QWidget {
    Q_OBJECT

public:
    SchemaZapojeni(trivalo::VysledekZapojeni vysledek, trivalo::RezimZapojeni rezim, trivalo::ZpusobDelice zpusob,
                   QWidget* parent = nullptr);

    const trivalo::VysledekZapojeni& Vysledek() const { return vysledek_; }
    // The text that Ctrl+C copies.
    QString Vzorec() const;
    void Kopiruj() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // Up or Down asked to move the focus to the neighbouring result.
    void Sousedni(SchemaZapojeni* odkud, int smer);

protected:
    void paintEvent(QPaintEvent* udalost) override;
    void keyPressEvent(QKeyEvent* udalost) override;
    void contextMenuEvent(QContextMenuEvent* udalost) override;
    void focusInEvent(QFocusEvent* udalost) override;
    void focusOutEvent(QFocusEvent* udalost) override;

private:
    int VyskaTextu() const;
    QSize VelikostSchematu() const;
    void KresliSchema(QPainter& p, QPoint kde) const;

    trivalo::VysledekZapojeni vysledek_;
    trivalo::RezimZapojeni rezim_;
    trivalo::ZpusobDelice zpusob_;
    QStringList radky_;
};
