// SPDX-License-Identifier: GPL-3.0-or-later
// The fixture of the window tests. A test class derives from TestOken and the
// test program ends with TRIVALO_TEST_OKEN(the class). The program then sets
// its own environment, whoever starts it: no screen unless the run chooses a
// platform, the Czech locale for Qt and the C library alike, no desktop's
// look. It starts the application as the program does, and before each test
// creates the program's three windows as the program block does and shows the
// main window, active. The windows keep their settings in a folder of the
// run's own, which starts empty. The message boxes that a test announces are answered in
// order; any other box fails the test.
#pragma once

#include "OcekavaneZpravy.h"
#include "OknoZapojeni.h"
#include "Platforma.h"
#include "Spusteni.h"
#include "UBarvy.h"
#include "UBarvy2.h"
#include "UOdpory.h"

#include <QApplication>
#include <QObject>
#include <QtTest>

#include <memory>

class TestOken : public QObject {
    Q_OBJECT

public:
    // The environment of the tests, set before the application object exists.
    static void PripravProstredi();

protected:
    TForm1* Form1() const { return okna_->Form1(); }
    TForm2* Form2() const { return okna_->Form2(); }
    TForm3* Form3() const { return okna_->Form3(); }
    // The circuit designer, created on first use as the main window creates it.
    OknoZapojeni* Zapojeni() const { return okna_->Zapojeni(); }

    // The next box must be of this kind and text; it is answered with `odpoved`.
    void OcekavejZpravu(QMessageBox::Icon druh, const QString& text,
                        QMessageBox::StandardButton odpoved = QMessageBox::Ok);
    // Every box announced so far has come, and no other; what differs is logged.
    [[nodiscard]] bool ZpravySplneny() const;
    // The button texts of the last box answered, as the user saw them.
    QStringList TlacitkaPosledniZpravy() const { return zpravy_->TlacitkaPosledni(); }

    // The main window active again after a message box has closed (without a
    // window manager it has to be told); false, logged, when it is not.
    [[nodiscard]] bool ZpetZeZpravy();

    // The windows destroyed as the program destroys them once its event loop
    // has ended (the pointers above are then gone).
    void ZnicOkna() { okna_.reset(); }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

private:
    std::unique_ptr<OcekavaneZpravy> zpravy_;
    std::unique_ptr<trivalo::OknaProgramu> okna_;
};

// A control of a window, by its object name: a test cannot go on without it.
template <typename T = QWidget>
T* Prvek(const QObject* kde, const char* jmeno) {
    auto* prvek = kde->findChild<T*>(QLatin1String(jmeno));
    if (!prvek) qFatal("no control %s", jmeno);
    return prvek;
}

// The engine's UTF-8 texts as the windows show them.
using trivalo::platforma::ZUtf8;

#define TRIVALO_TEST_OKEN(Trida)                                   \
    int main(int argc, char** argv) {                              \
        TestOken::PripravProstredi();                              \
        const auto aplikace = trivalo::VytvorAplikaci(argc, argv); \
        Trida test;                                                \
        return QTest::qExec(&test, argc, argv);                    \
    }
