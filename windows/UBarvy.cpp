// SPDX-License-Identifier: GPL-3.0-or-later
#include "UBarvy.h"

#include "Platforma.h"
#include "ui_UBarvy.h"

TForm2::TForm2(QWidget* parent)
    : QWidget(parent, Qt::Window), ui(trivalo::platforma::SestavFormular<Ui::TForm2>(this)) {
    // Drawn from the vector picture, so it stays sharp at any size; width and
    // height follow the window each on its own.
    ui->Image1->load(QStringLiteral(":/Barvy.svg"));
}

TForm2::~TForm2() = default;
