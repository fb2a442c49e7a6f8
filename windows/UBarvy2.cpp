// SPDX-License-Identifier: GPL-3.0-or-later
#include "UBarvy2.h"

#include "ui_UBarvy2.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>
#include <memory>

using namespace trivalo;

namespace {

const QString kTypTahu = QStringLiteral("application/x-trivalo-barva");

bool JeEnter(int klavesa) { return klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter || klavesa == Qt::Key_Space; }

}  // namespace

// The form asks for the system menu alone: a close box, no minimise and no
// maximise box, and the window keeps its size. Window managers read that
// from the Motif hints that Qt sets by these flags; openbox takes from them
// only whether there is a frame at all, and offers minimising, as for every
// framed window, and maximising for none that has a fixed size.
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
      dlazdice_{ui->Label4,  ui->Label5,  ui->Label6,  ui->Label7,  ui->Label8,  ui->Label9,
                ui->Label10, ui->Label11, ui->Label12, ui->Label20, ui->Label17, ui->Label16} {
    setFixedSize(size());
    for (const Prouzek& prouzek : prouzky_) prouzek.panel->installEventFilter(this);
    for (QLabel* dlazdice : dlazdice_) dlazdice->installEventFilter(this);
    // A frame in the selection colour shows the band or tile that the keys act on.
    ramecFokusu_ = new QFocusFrame(this);
    QPalette paleta = ramecFokusu_->palette();
    paleta.setColor(QPalette::WindowText, paleta.color(QPalette::Highlight));
    ramecFokusu_->setPalette(paleta);
    platforma::ObsluhaUdalosti(this, [this] { FormCreate(); });
}

TForm3::~TForm3() = default;

// The layout gives the orange and gold tiles other colours; every tile takes
// its table colour here, and the bands and texts show the starting state.
void TForm3::FormCreate() {
    ui->Label7->setProperty("Color", BarvyProuzku[barvy::Oranzova]);
    ui->Label17->setProperty("Color", BarvyProuzku[barvy::Zlata]);
    for (QLabel* dlazdice : dlazdice_) platforma::NastavBarvu(dlazdice, dlazdice->property("Color").toUInt());
    Zobraz();
}

// The bands show their colours, to the eye and, by the tiles' names, to a
// screen reader.
void TForm3::Zobraz() {
    for (int i = 0; i < static_cast<int>(prouzky_.size()); ++i) {
        const Barva barva = dekoder_.BarvaProuzku(i + 1);
        QFrame* panel = prouzky_[static_cast<std::size_t>(i)].panel;
        platforma::NastavBarvu(panel, barva);
        const std::optional<int> index = IndexBarvy(barva);
        const QLabel* dlazdice = index ? dlazdice_[static_cast<std::size_t>(*index)] : nullptr;
        panel->setAccessibleDescription(dlazdice ? dlazdice->accessibleName() : QString());
    }
    platforma::NastavTextVpravo(ui->Label1, QString::fromStdString(dekoder_.TextHodnoty()));
    platforma::NastavTextVpravo(ui->Label18, QString::fromStdString(dekoder_.TextTolerance()));
    StatusBar1.NastavText(0, QString::fromStdString(dekoder_.TextStavu()));
}

// ----- the bands' handlers ---------------------------------------------------

QMimeData* TForm3::ObsahTahu(int barva) {
    auto* obsah = new QMimeData;
    obsah->setData(kTypTahu, QByteArray::number(barva));
    return obsah;
}

std::optional<int> TForm3::BarvaTahu(const QMimeData* obsah) {
    if (!obsah || !obsah->hasFormat(kTypTahu)) return std::nullopt;
    bool cislo = false;
    const int barva = obsah->data(kTypTahu).toInt(&cislo);
    if (!cislo || barva < 0 || barva >= kPocetBarev) return std::nullopt;
    return barva;
}

bool TForm3::PrijmiTah(const QMimeData* Data) const { return BarvaTahu(Data).has_value(); }

bool TForm3::Panel1DragOver(const QMimeData* Data) { return PrijmiTah(Data); }
bool TForm3::Panel2DragOver(const QMimeData* Data) { return PrijmiTah(Data); }
bool TForm3::Panel3DragOver(const QMimeData* Data) { return PrijmiTah(Data); }
bool TForm3::Panel4DragOver(const QMimeData* Data) { return PrijmiTah(Data); }
bool TForm3::Panel5DragOver(const QMimeData* Data) { return PrijmiTah(Data); }

void TForm3::Panel1DragDrop(int Barva) { PustNaProuzek(1, Barva); }
void TForm3::Panel2DragDrop(int Barva) { PustNaProuzek(2, Barva); }
void TForm3::Panel3DragDrop(int Barva) { PustNaProuzek(3, Barva); }
void TForm3::Panel4DragDrop(int Barva) { PustNaProuzek(4, Barva); }
void TForm3::Panel5DragDrop(int Barva) { PustNaProuzek(5, Barva); }

void TForm3::PustNaProuzek(int prouzek, int barva) {
    dekoder_.Pusteni(prouzek, BarvyProuzku.at(static_cast<std::size_t>(barva)));
    Zobraz();
}

// A drop, by the mouse or the keyboard: the band's drag-over handler decides
// whether it takes the data, its drop handler gets the colour.
bool TForm3::Pust(const Prouzek& prouzek, const QMimeData* obsah) {
    bool prijato = false;
    platforma::ObsluhaUdalosti(this, [&] {
        const std::optional<int> barva = BarvaTahu(obsah);
        if (!barva || !(this->*prouzek.DragOver)(obsah)) return;
        prijato = true;
        (this->*prouzek.DragDrop)(*barva);
    });
    return prijato;
}

// ----- mouse and keyboard ----------------------------------------------------

int TForm3::IndexDlazdice(const QLabel* dlazdice) const {
    return static_cast<int>(std::find(dlazdice_.begin(), dlazdice_.end(), dlazdice) - dlazdice_.begin());
}

bool TForm3::eventFilter(QObject* objekt, QEvent* udalost) {
    if (udalost->type() == QEvent::FocusIn || udalost->type() == QEvent::FocusOut)
        OznacFokus(static_cast<QWidget*>(objekt), static_cast<QFocusEvent*>(udalost));
    for (const Prouzek& prouzek : prouzky_)
        if (objekt == prouzek.panel) return UdalostProuzku(prouzek, udalost);
    for (QLabel* dlazdice : dlazdice_)
        if (objekt == dlazdice) return UdalostDlazdice(dlazdice, udalost);
    return QWidget::eventFilter(objekt, udalost);
}

// The focus frame follows the focus that the keyboard moves (or the program,
// as the keys ask), not a click nor the window's opening, and stays while
// another window has the focus.
void TForm3::OznacFokus(QWidget* prvek, const QFocusEvent* udalost) {
    const Qt::FocusReason duvod = udalost->reason();
    if (duvod == Qt::ActiveWindowFocusReason || duvod == Qt::PopupFocusReason) return;
    const bool klavesnice = duvod == Qt::TabFocusReason || duvod == Qt::BacktabFocusReason ||
                            duvod == Qt::ShortcutFocusReason || duvod == Qt::OtherFocusReason;
    ramecFokusu_->setWidget(udalost->gotFocus() && klavesnice ? prvek : nullptr);
}

// A drag starts when the mouse moves far enough with its button held on a tile;
// the tile's colour goes along in the drag's data, its picture under the pointer.
bool TForm3::UdalostDlazdice(QLabel* dlazdice, QEvent* udalost) {
    switch (udalost->type()) {
        case QEvent::KeyPress: return KlavesaNaDlazdici(dlazdice, static_cast<QKeyEvent*>(udalost));
        case QEvent::MouseButtonPress: {
            auto* mys = static_cast<QMouseEvent*>(udalost);
            if (mys->button() == Qt::LeftButton) zacatekTahu_ = mys->position().toPoint();
            return false;
        }
        case QEvent::MouseMove: break;
        default: return false;
    }
    auto* mys = static_cast<QMouseEvent*>(udalost);
    if (!(mys->buttons() & Qt::LeftButton) ||
        (mys->position().toPoint() - zacatekTahu_).manhattanLength() < QApplication::startDragDistance())
        return false;
    auto* tah = new QDrag(dlazdice);  // Qt disposes of it when the drag ends
    tah->setMimeData(ObsahTahu(IndexDlazdice(dlazdice)));
    tah->setPixmap(dlazdice->grab());
    tah->setHotSpot(zacatekTahu_);
    tah->exec(Qt::CopyAction);
    return true;
}

bool TForm3::UdalostProuzku(const Prouzek& prouzek, QEvent* udalost) {
    const int poradi = static_cast<int>(&prouzek - prouzky_.data());
    switch (udalost->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* tah = static_cast<QDragMoveEvent*>(udalost);
            bool prijmout = false;
            platforma::ObsluhaUdalosti(this, [&] { prijmout = (this->*prouzek.DragOver)(tah->mimeData()); });
            if (prijmout)
                tah->acceptProposedAction();
            else
                tah->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* pusteni = static_cast<QDropEvent*>(udalost);
            if (Pust(prouzek, pusteni->mimeData()))
                pusteni->acceptProposedAction();
            else
                pusteni->ignore();
            return true;
        }
        case QEvent::KeyPress: return KlavesaNaProuzku(poradi, static_cast<QKeyEvent*>(udalost));
        case QEvent::FocusIn: vybranyProuzek_ = poradi; return false;
        case QEvent::FocusOut:
            // Leaving the bands otherwise than by the arrows puts the taken tile back.
            if (nesenaDlazdice_ && static_cast<QFocusEvent*>(udalost)->reason() != Qt::OtherFocusReason) {
                nesenaDlazdice_ = nullptr;
                Zobraz();
            }
            return false;
        default: return false;
    }
}

// A tile with the focus: the digits 1 to 5 drop it on that band at once;
// Enter or the space bar take it to the bands, where the arrows choose one.
bool TForm3::KlavesaNaDlazdici(QLabel* dlazdice, const QKeyEvent* klavesa) {
    if ((klavesa->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    const int k = klavesa->key();
    if (k >= Qt::Key_1 && k <= Qt::Key_5) {
        const std::unique_ptr<QMimeData> obsah(ObsahTahu(IndexDlazdice(dlazdice)));
        Pust(prouzky_[static_cast<std::size_t>(k - Qt::Key_1)], obsah.get());
        return true;
    }
    if (!JeEnter(k)) return false;
    VezmiDlazdici(dlazdice);
    return true;
}

void TForm3::VezmiDlazdici(QLabel* dlazdice) {
    nesenaDlazdice_ = dlazdice;
    StatusBar1.NastavText(0, dlazdice->accessibleName() +
                                 QStringLiteral(": šipkami vyberte proužek a položte ji Enterem, Esc ji vrátí."));
    prouzky_[static_cast<std::size_t>(vybranyProuzek_)].panel->setFocus(Qt::OtherFocusReason);
}

// A band with the focus: the arrows move to the neighbouring band; with a tile
// taken, Enter or the space bar put it there and Escape puts it back.
bool TForm3::KlavesaNaProuzku(int prouzek, const QKeyEvent* klavesa) {
    if ((klavesa->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    const int k = klavesa->key();
    if (k == Qt::Key_Left || k == Qt::Key_Up || k == Qt::Key_Right || k == Qt::Key_Down) {
        const int krok = (k == Qt::Key_Left || k == Qt::Key_Up) ? -1 : 1;
        const int cil = std::clamp(prouzek + krok, 0, static_cast<int>(prouzky_.size()) - 1);
        prouzky_[static_cast<std::size_t>(cil)].panel->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (!nesenaDlazdice_ || !(JeEnter(k) || k == Qt::Key_Escape)) return false;
    QLabel* dlazdice = nesenaDlazdice_;
    nesenaDlazdice_ = nullptr;
    if (k == Qt::Key_Escape) {
        Zobraz();
    } else {
        const std::unique_ptr<QMimeData> obsah(ObsahTahu(IndexDlazdice(dlazdice)));
        Pust(prouzky_[static_cast<std::size_t>(prouzek)], obsah.get());
    }
    dlazdice->setFocus(Qt::OtherFocusReason);
    return true;
}
