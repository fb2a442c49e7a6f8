// SPDX-License-Identifier: GPL-3.0-or-later
// The program block: prepares the application, creates the windows and runs
// the event loop until the main window is closed.
#include "Spusteni.h"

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
        std::fputs(
            "trivalo: no display to open the window on (DISPLAY is not set).\n"
            "Start it on a desktop, or under a virtual X server:  xvfb-run -a trivalo\n",
            stderr);
        return 1;
    }
    const auto aplikace = trivalo::VytvorAplikaci(argc, argv);
    // The three windows live to the end.
    trivalo::OknaProgramu okna;
    okna.Ukaz();
    return QApplication::exec();
}
