// The colour decoder window: colour tiles dragged onto the five bands of a
// resistor show the resistance and the tolerance that the bands encode.
#pragma once

#include "Dekodovani.h"
#include "Platforma.h"

#include <QPoint>
#include <QWidget>

#include <array>

namespace Ui {
class TForm3;
}
class QFrame;
class QLabel;

class TForm3 : public QWidget {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    void FormCreate();

    // A band accepts every tile passing over it; its own rules come at the drop.
    bool Panel1DragOver(QObject* Source);
    bool Panel2DragOver(QObject* Source);
    bool Panel3DragOver(QObject* Source);
    bool Panel4DragOver(QObject* Source);
    bool Panel5DragOver(QObject* Source);

    // A tile dropped on a band: the band's rules decide.
    void Panel1DragDrop(QObject* Source);
    void Panel2DragDrop(QObject* Source);
    void Panel3DragDrop(QObject* Source);
    void Panel4DragDrop(QObject* Source);
    void Panel5DragDrop(QObject* Source);

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    struct Prouzek {
        QFrame* panel;
        bool (TForm3::*DragOver)(QObject*);
        void (TForm3::*DragDrop)(QObject*);
    };

    bool PrijmiDlazdici(QObject* Source) const;
    void PustNaProuzek(int prouzek, QObject* Source);
    void Zobraz();
    bool UdalostDlazdice(QLabel* dlazdice, QEvent* udalost);
    bool UdalostProuzku(const Prouzek& prouzek, QEvent* udalost);

    Ui::TForm3* ui;
    trivalo::platforma::StavovyRadek StatusBar1;
    // The decoder's state lives beside the window, from its creation to the end.
    trivalo::DekoderBarev dekoder_;
    std::array<Prouzek, 5> prouzky_;
    std::array<QLabel*, trivalo::kPocetBarev> dlazdice_;
    QPoint zacatekTahu_;
};
