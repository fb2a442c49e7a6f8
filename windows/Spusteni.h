// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start: the application object and the three windows, created
// and wired as the program runs them. The program block is made of these, and
// so are the window tests, the screenshots and the window benchmark, so that
// they all meet the windows as a user does.
#pragma once

#include <memory>

class QApplication;
class TForm1;
class TForm2;
class TForm3;
class OknoZapojeni;

namespace trivalo {

// Chooses the platform for the windows, creates the application object, names
// it and prepares it (Qt's Czech texts, the look, the icon). argc and argv must
// outlive the object, as for QApplication itself.
std::unique_ptr<QApplication> VytvorAplikaci(int& argc, char** argv);

// The program's three windows, created in this order: the main window, the
// colour chart and the colour decoder, the last two hidden until the main
// window's colour page opens them; and the circuit designer, created when
// that page first opens it. Closing the main window ends the program,
// closing the others only hides them.
class OknaProgramu {
public:
    OknaProgramu();
    ~OknaProgramu();
    OknaProgramu(const OknaProgramu&) = delete;
    OknaProgramu& operator=(const OknaProgramu&) = delete;

    // Shows the main window and makes it the active one.
    void Ukaz();

    TForm1* Form1() const { return form1_.get(); }
    TForm2* Form2() const { return form2_.get(); }
    TForm3* Form3() const { return form3_.get(); }
    // The circuit designer, created on first use.
    OknoZapojeni* Zapojeni();

private:
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<OknoZapojeni> zapojeni_;
};

}  // namespace trivalo
