// SPDX-License-Identifier: GPL-3.0-or-later
// The little the windows need of the desktop beyond Qt's widgets, by
// concern: the platform and the look (PlatformaVzhled.cpp: the platform
// chosen, the style, Qt's Czech texts, status-bar panels, labels that keep
// their right edge, colours, the progress bar's empty position), message
// boxes and the general error handler (PlatformaZpravy.cpp), where windows
// stand (PlatformaUmisteni.cpp) and the finishing sound (PlatformaZvuk.cpp).
#pragma once

#include "Barvy.h"
#include "Zpravy.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <exception>
#include <memory>
#include <string_view>

class QApplication;
class QColor;
class QLabel;
class QProgressBar;
class QSoundEffect;
class QWidget;
class QWindow;

namespace trivalo::platforma {

// Creates a window's Designer form and lays it into the window; the window
// keeps the form (the pointers to its controls) for its whole life.
template <typename Formular, typename Okno>
std::unique_ptr<Formular> SestavFormular(Okno* okno) {
    auto formular = std::make_unique<Formular>();
    formular->setupUi(okno);
    return formular;
}

// The platform that the windows should run on, given the values of DISPLAY
// and QT_QPA_PLATFORM: "xcb" where an X display is at hand (on a Wayland
// desktop, XWayland's) and the user has chosen no platform, or nothing to
// leave Qt's choice (Wayland where there is no X display). The program places
// its own windows (the main window at 10, 10, the other two centred), which
// Wayland compositors do not allow a program to do; on X it can.
QByteArray PlatformaOken(const QByteArray& display, const QByteArray& zvolena);

// Sets QT_QPA_PLATFORM by PlatformaOken from the environment; called before
// the application object is created.
void NastavPlatformu();

// The engine's UTF-8 texts as Qt's.
QString ZUtf8(std::string_view text);

// Loads Qt's own Czech texts ("Ano", "Ne", ...) and sets the program's look
// and its icon for every window; a screen reader finds a drop-down list by its
// accessible name, its chosen item as its value.
void PripravAplikaci(QApplication& aplikace);

// A modal message box of the given kind; "\r" in the text breaks the line.
Odpoved Zprava(QWidget* rodic, DruhZpravy druh, Tlacitka tlacitka, std::string_view text);

// The general error handler: shows the error that ended a handler in an error box.
void ZobrazChybu(QWidget* rodic, const std::exception& chyba);

// Runs an event handler; an error that escapes it is shown and the program goes on.
template <typename Obsluha>
void ObsluhaUdalosti(QWidget* okno, Obsluha&& obsluha) {
    try {
        obsluha();
    } catch (const std::exception& chyba) {
        ZobrazChybu(okno, chyba);
    }
}

// A status bar made of panels: the labels named <name>Panel0, <name>Panel1, ...
// inside the status bar's frame.
class StavovyRadek {
public:
    explicit StavovyRadek(QWidget* radek);
    QString Text(int panel) const;
    void NastavText(int panel, const QString& text);
    // Paints the pending changes at once, without going back to the event loop.
    void Aktualizuj();

private:
    QWidget* radek_;
    QVector<QLabel*> panely_;
};

// A right-aligned label that sizes itself to its text: its right edge stays
// where the form puts it and it grows or shrinks on its left.
void NastavTextVpravo(QLabel* popisek, const QString& text);

// A colour of the platform's format (low byte red, then green, blue; the
// palette-relative ones drawn as their RGB) as the widget's background.
QColor BarvaNaObrazovce(Barva barva);
void NastavBarvu(QWidget* prvek, Barva barva);

// Centres a window on the primary screen by its outer size (where there is no
// screen, it stays where it is) and shows it, or
// brings it to the front if it is shown already. Before its first showing the
// frame of `vzor`, a window that has been on the screen, stands in for its
// own; each time it comes out of hiding it is centred again by its own frame
// as soon as the window manager has framed it.
void VystredAUkaz(QWidget* okno, const QWidget* vzor);

// A window of its own (a main window, a dialog, a message box), as against the
// pop-ups that a control opens (a drop-down list, a menu, a tooltip).
bool JeSamostatneOkno(const QWindow* okno);

// A position below the bar's range shows it empty.
void NastavPozici(QProgressBar* pruh, int pozice);

// Starts playing a WAV file and returns at once. The file is looked up in the
// current directory, then in the program's data folder (where the build
// installs it, relative to the executable's folder); the system's bell
// sounds when it is missing or there is no sound device.
class Zvuk {
public:
    explicit Zvuk(QString soubor);
    ~Zvuk();
    void Prehraj();

private:
    QString soubor_;
    std::unique_ptr<QSoundEffect> efekt_;  // made at the first playing
};

}  // namespace trivalo::platforma
