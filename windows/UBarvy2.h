// SPDX-License-Identifier: GPL-3.0-or-later
// The colour decoder window: colour tiles dragged onto the five bands of a
// resistor show the resistance and the tolerance that the bands encode. The
// keyboard does the same: a tile with the focus goes onto band 1 to 5 with
// the digit keys, or is taken with Enter and put on the band chosen with the
// arrows.
#pragma once

#include "Dekodovani.h"
#include "Platforma.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

namespace Ui {
class TForm3;
}
class QFocusEvent;
class QFocusFrame;
class QFrame;
class QKeyEvent;
class QLabel;
class QMimeData;

class TForm3 : public QWidget {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    void FormCreate();

    // A band accepts every tile passing over it, that is a drag whose data
    // carries a tile's colour; its own rules come at the drop.
    bool Panel1DragOver(const QMimeData* Data);
    bool Panel2DragOver(const QMimeData* Data);
    bool Panel3DragOver(const QMimeData* Data);
    bool Panel4DragOver(const QMimeData* Data);
    bool Panel5DragOver(const QMimeData* Data);

    // A tile's colour (its index in the colour table) dropped on a band: the
    // band's rules decide.
    void Panel1DragDrop(int Barva);
    void Panel2DragDrop(int Barva);
    void Panel3DragDrop(int Barva);
    void Panel4DragDrop(int Barva);
    void Panel5DragDrop(int Barva);

    // What a drag of a tile carries: the index of its colour.
    static QMimeData* ObsahTahu(int barva);
    static std::optional<int> BarvaTahu(const QMimeData* obsah);

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    struct Prouzek {
        QFrame* panel;
        bool (TForm3::*DragOver)(const QMimeData*);
        void (TForm3::*DragDrop)(int);
    };

    bool PrijmiTah(const QMimeData* Data) const;
    void PustNaProuzek(int prouzek, int barva);
    bool Pust(const Prouzek& prouzek, const QMimeData* obsah);
    void Zobraz();
    int IndexDlazdice(const QLabel* dlazdice) const;
    bool UdalostDlazdice(QLabel* dlazdice, QEvent* udalost);
    bool UdalostProuzku(const Prouzek& prouzek, QEvent* udalost);
    bool KlavesaNaDlazdici(QLabel* dlazdice, const QKeyEvent* klavesa);
    bool KlavesaNaProuzku(int prouzek, const QKeyEvent* klavesa);
    void VezmiDlazdici(QLabel* dlazdice);
    void OznacFokus(QWidget* prvek, const QFocusEvent* udalost);

    std::unique_ptr<Ui::TForm3> ui;
    trivalo::platforma::StavovyRadek StatusBar1;
    // The decoder's state lives beside the window, from its creation to the end.
    trivalo::DekoderBarev dekoder_;
    std::array<Prouzek, 5> prouzky_;
    std::array<QLabel*, trivalo::kPocetBarev> dlazdice_;
    QPoint zacatekTahu_;
    // The tile taken with the keyboard while the user chooses its band.
    QPointer<QLabel> nesenaDlazdice_;
    int vybranyProuzek_ = 0;
    QFocusFrame* ramecFokusu_;
};
