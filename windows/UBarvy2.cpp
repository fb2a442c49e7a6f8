#include "UBarvy2.h"

#include "ui_UBarvy2.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

using namespace trivalo;

namespace {

const QString kTypTahu = QStringLiteral("application/x-trivalo-barva");

}  // namespace

TForm3::TForm3(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      ui(platforma::SestavFormular<Ui::TForm3>(this)),
      StatusBar1(ui->StatusBar1),
      prouzky_{{{ui->Panel1, &TForm3::Panel1DragOver, &TForm3::Panel1DragDrop},
                {ui->Panel2, &TForm3::Panel2DragOver, &TForm3::Panel2DragDrop},
                {ui->Panel3, &TForm3::Panel3DragOver, &TForm3::Panel3DragDrop},
                {ui->Panel4, &TForm3::Panel4DragOver, &TForm3::Panel4DragDrop},
                {ui->Panel5, &TForm3::Panel5DragOver, &TForm3::Panel5DragDrop}}},
      dlazdice_{ui->Label4,  ui->Label5, ui->Label6,  ui->Label7,  ui->Label8,  ui->Label9,
                ui->Label10, ui->Label11, ui->Label12, ui->Label20, ui->Label17, ui->Label16} {
    setFixedSize(size());
    for (const Prouzek& prouzek : prouzky_) prouzek.panel->installEventFilter(this);
    for (QLabel* dlazdice : dlazdice_) dlazdice->installEventFilter(this);
    platforma::ObsluhaUdalosti(this, [this] { FormCreate(); });
}

TForm3::~TForm3() { delete ui; }

// The layout gives the orange and gold tiles other colours; every tile takes
// its table colour here, and the bands and texts show the starting state.
void TForm3::FormCreate() {
    ui->Label7->setProperty("Color", BarvyProuzku[3]);
    ui->Label17->setProperty("Color", BarvyProuzku[10]);
    for (QLabel* dlazdice : dlazdice_) platforma::NastavBarvu(dlazdice, dlazdice->property("Color").toUInt());
    Zobraz();
}

void TForm3::Zobraz() {
    for (int i = 0; i < static_cast<int>(prouzky_.size()); ++i)
        platforma::NastavBarvu(prouzky_[static_cast<std::size_t>(i)].panel, dekoder_.BarvaProuzku(i + 1));
    platforma::NastavTextVpravo(ui->Label1, QString::fromStdString(dekoder_.TextHodnoty()));
    platforma::NastavTextVpravo(ui->Label18, QString::fromStdString(dekoder_.TextTolerance()));
    StatusBar1.NastavText(0, QString::fromStdString(dekoder_.TextStavu()));
}

// ----- drag and drop ---------------------------------------------------------

bool TForm3::PrijmiDlazdici(QObject* Source) const { return qobject_cast<QLabel*>(Source) != nullptr; }

bool TForm3::Panel1DragOver(QObject* Source) { return PrijmiDlazdici(Source); }
bool TForm3::Panel2DragOver(QObject* Source) { return PrijmiDlazdici(Source); }
bool TForm3::Panel3DragOver(QObject* Source) { return PrijmiDlazdici(Source); }
bool TForm3::Panel4DragOver(QObject* Source) { return PrijmiDlazdici(Source); }
bool TForm3::Panel5DragOver(QObject* Source) { return PrijmiDlazdici(Source); }

void TForm3::Panel1DragDrop(QObject* Source) { PustNaProuzek(1, Source); }
void TForm3::Panel2DragDrop(QObject* Source) { PustNaProuzek(2, Source); }
void TForm3::Panel3DragDrop(QObject* Source) { PustNaProuzek(3, Source); }
void TForm3::Panel4DragDrop(QObject* Source) { PustNaProuzek(4, Source); }
void TForm3::Panel5DragDrop(QObject* Source) { PustNaProuzek(5, Source); }

void TForm3::PustNaProuzek(int prouzek, QObject* Source) {
    dekoder_.Pusteni(prouzek, Source->property("Color").toUInt());
    Zobraz();
}

bool TForm3::eventFilter(QObject* objekt, QEvent* udalost) {
    for (const Prouzek& prouzek : prouzky_)
        if (objekt == prouzek.panel) return UdalostProuzku(prouzek, udalost);
    for (QLabel* dlazdice : dlazdice_)
        if (objekt == dlazdice) return UdalostDlazdice(dlazdice, udalost);
    return QWidget::eventFilter(objekt, udalost);
}

// A drag starts when the mouse moves far enough with its button held on a tile;
// the tile itself, its colour and digit, goes along under the pointer.
bool TForm3::UdalostDlazdice(QLabel* dlazdice, QEvent* udalost) {
    if (udalost->type() == QEvent::MouseButtonPress) {
        auto* mys = static_cast<QMouseEvent*>(udalost);
        if (mys->button() == Qt::LeftButton) zacatekTahu_ = mys->position().toPoint();
        return false;
    }
    if (udalost->type() != QEvent::MouseMove) return false;
    auto* mys = static_cast<QMouseEvent*>(udalost);
    if (!(mys->buttons() & Qt::LeftButton) ||
        (mys->position().toPoint() - zacatekTahu_).manhattanLength() < QApplication::startDragDistance())
        return false;
    auto* obsah = new QMimeData;
    obsah->setData(kTypTahu, QByteArray::number(dlazdice->property("Color").toUInt()));
    auto* tah = new QDrag(dlazdice);  // Qt disposes of it when the drag ends
    tah->setMimeData(obsah);
    tah->setPixmap(dlazdice->grab());
    tah->setHotSpot(zacatekTahu_);
    tah->exec(Qt::CopyAction);
    return true;
}

bool TForm3::UdalostProuzku(const Prouzek& prouzek, QEvent* udalost) {
    switch (udalost->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* tah = static_cast<QDragMoveEvent*>(udalost);
            bool prijmout = false;
            platforma::ObsluhaUdalosti(this, [&] { prijmout = (this->*prouzek.DragOver)(tah->source()); });
            if (prijmout)
                tah->acceptProposedAction();
            else
                tah->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* pusteni = static_cast<QDropEvent*>(udalost);
            if (!pusteni->mimeData()->hasFormat(kTypTahu)) return false;
            platforma::ObsluhaUdalosti(this, [&] { (this->*prouzek.DragDrop)(pusteni->source()); });
            pusteni->acceptProposedAction();
            return true;
        }
        default: return false;
    }
}
