// SPDX-License-Identifier: GPL-3.0-or-later
// Checks that hold for every window: what a screen reader finds in it, and
// whether every text fits its control at the screen's scale.
#pragma once

#include <QAccessible>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QWidget;

// One control of a window's accessibility tree, walked from the window down
// (the cells of grids and lists and the items of drop-down lists left out).
struct PrvekStromu {
    QString objekt;  // the control's object name
    QAccessible::Role role;
    QString nazev;  // what a screen reader announces
    QString popis;
    bool fokus;  // the control takes the focus
};

QList<PrvekStromu> StromPristupnosti(QWidget* okno);

// The tree's controls by their object names.
QMap<QString, PrvekStromu> PodleObjektu(const QList<PrvekStromu>& strom);

// The controls that take the focus and have no name, or the same name as
// another such control; empty when every one has a name of its own.
QStringList BezVlastnihoNazvu(const QList<PrvekStromu>& strom);

// The labels, buttons and check boxes of a window (on every page) whose text
// needs more room than they have.
QStringList UseknuteTexty(QWidget* okno);
