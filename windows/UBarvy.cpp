#include "UBarvy.h"

#include "ui_UBarvy.h"

TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Window), ui(new Ui::TForm2) {
    ui->setupUi(this);
    // Drawn from the vector picture, so it stays sharp at any size; width and
    // height follow the window each on its own.
    ui->Image1->load(QStringLiteral(":/Barvy.svg"));
}

TForm2::~TForm2() { delete ui; }
