// SPDX-License-Identifier: GPL-3.0-or-later
// The program block: prepares the application, creates the windows and runs
// the event loop until the main window is closed.
#include "Platforma.h"
#include "UBarvy.h"
#include "UBarvy2.h"
#include "UOdpory.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Without a display Qt would abort; say what to do instead.
bool MaDisplej() {
    for (const char* promenna : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* hodnota = std::getenv(promenna);
        if (hodnota && *hodnota) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (!MaDisplej()) {
        std::fputs("trivalo: no display to open the window on (DISPLAY is not set).\n"
                   "Start it on a desktop, or under a virtual X server:  xvfb-run -a trivalo\n",
                   stderr);
        return 1;
    }
    trivalo::platforma::NastavPlatformu();
    QApplication aplikace(argc, argv);
    // The task bar's name for the program; the main window keeps its own caption.
    QApplication::setApplicationName(QStringLiteral("Dodidu"));
    QApplication::setApplicationVersion(QStringLiteral(TRIVALO_VERZE));
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.trivalo.trivalo"));
    trivalo::platforma::PripravAplikaci(aplikace);

    // The three windows live to the end; closing the main window ends the
    // program, closing the other two only hides them.
    TForm1 Form1;
    TForm2 Form2;
    TForm3 Form3;
    Form2.setAttribute(Qt::WA_QuitOnClose, false);
    Form3.setAttribute(Qt::WA_QuitOnClose, false);
    Form1.Form2 = &Form2;
    Form1.Form3 = &Form3;
    Form1.show();
    return QApplication::exec();
}
