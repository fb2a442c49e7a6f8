// SPDX-License-Identifier: GPL-3.0-or-later
#include "Spusteni.h"

#include "OknoZapojeni.h"
#include "Platforma.h"
#include "UBarvy.h"
#include "UBarvy2.h"
#include "UOdpory.h"

#include <QApplication>

namespace trivalo {

// Creates the QApplication and then the windows, since no QWidget may be constructed before the
// application object exists. The platform is set ahead of the constructor because Qt picks its
// platform plugin there. The main window gets plain pointers to two windows and a callback for the
// designer, which is built on the first call and stays owned here.
std::unique_ptr<QApplication> VytvorAplikaci(int& argc, char** argv) {
    platforma::NastavPlatformu();
    auto aplikace = std::make_unique<QApplication>(argc, argv);
    // The task bar's name for the program; the main window keeps its own caption.
    QApplication::setApplicationName(QStringLiteral("Dodidu"));
    QApplication::setApplicationVersion(QStringLiteral(TRIVALO_VERZE));
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.trivalo.trivalo"));
    platforma::PripravAplikaci(*aplikace);
    return aplikace;
}

OknaProgramu::OknaProgramu()
    : form1_(std::make_unique<TForm1>()), form2_(std::make_unique<TForm2>()), form3_(std::make_unique<TForm3>()) {
    // Qt quits when the last visible window with this attribute closes, so a secondary window left
    // open does not keep the program running.
    form2_->setAttribute(Qt::WA_QuitOnClose, false);
    form3_->setAttribute(Qt::WA_QuitOnClose, false);
    form1_->PripojOkna(form2_.get(), form3_.get());
    form1_->PripojZapojeni([this] { return Zapojeni(); });
}

OknoZapojeni* OknaProgramu::Zapojeni() {
    if (!zapojeni_) {
        zapojeni_ = std::make_unique<OknoZapojeni>();
        zapojeni_->setAttribute(Qt::WA_QuitOnClose, false);
    }
    return zapojeni_.get();
}

// The main window goes first: it holds the other two.
OknaProgramu::~OknaProgramu() {
    form1_.reset();
    zapojeni_.reset();
    form2_.reset();
    form3_.reset();
}

void OknaProgramu::Ukaz() {
    form1_->show();
    form1_->activateWindow();
}

}  // namespace trivalo
