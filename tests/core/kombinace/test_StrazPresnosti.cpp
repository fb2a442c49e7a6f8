// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's results do not depend on the x87 control word its caller has
// set: precision control and rounding control are the engine's own for the
// length of a call, and the caller's again afterwards and inside its
// callbacks.
#include "Dekodovani.h"
#include "Formatovani.h"
#include "NajdiKombinaci.h"
#include "NajdiKombinaciVRade.h"
#include "PrevedNaCislo.h"
#include "PrikazHledani.h"
#include "Tabulky.h"
#include "ZaznamOkoli.h"

#include <gtest/gtest.h>

#include <fpu_control.h>

#include <string>
#include <vector>

namespace trivalo {
namespace {

fpu_control_t CtiSlovo() {
    fpu_control_t slovo;
    _FPU_GETCW(slovo);
    return slovo;
}

void NastavSlovo(fpu_control_t slovo) { _FPU_SETCW(slovo); }

constexpr fpu_control_t Slovo(unsigned presnost, unsigned zaokrouhleni) {
    return static_cast<fpu_control_t>((_FPU_DEFAULT & ~(_FPU_EXTENDED | _FPU_RC_ZERO)) | presnost | zaokrouhleni);
}

// Puts the control word of the test process back whatever a case did.
class StrazPresnostiTest : public ::testing::Test {
protected:
    void SetUp() override { puvodni_ = CtiSlovo(); }
    void TearDown() override { NastavSlovo(puvodni_); }

private:
    fpu_control_t puvodni_ = _FPU_DEFAULT;
};

// Everything a search command shows, as one text.
std::string Vysledek(const std::string& text, Rada rada) {
    std::string zapis = text;
    test::ZaznamOkoli okoli;
    const VysledekHledani v = PrikazHledani(zapis, {}, okoli, {rada, true});
    return v.R1.Text + "|" + v.R2.Text + "|" + v.R3.Text + "|" + v.Celkem + "|" + v.Odchylka + "|" + PresnyRozvoj(v.G) +
           "|" + PresnyRozvoj(v.Nalezena.Odchylka);
}

// Everything the decoder and the series pages compute with 0.1 and 0.01.
std::string TextyBezHledani() {
    std::string texty;
    for (const Barva nasobek :
         {BarvyProuzku[barvy::Zlata], BarvyProuzku[barvy::Stribrna], BarvyProuzku[barvy::Oranzova]}) {
        DekoderBarev dekoder;
        for (int prouzek = 1; prouzek <= 3; ++prouzek)
            dekoder.Pusteni(prouzek, BarvyProuzku[prouzek == 1 ? barvy::Bila : barvy::Fialova]);
        dekoder.Pusteni(4, nasobek);
        texty += dekoder.TextHodnoty() + "|" + PresnyRozvoj(dekoder.HodnotaOdporu()) + "|";
    }
    for (const std::string& t : TextyRady(Rada::E96)) texty += t + " ";
    return texty + FormatOdpor(Real6::Uloz(PrevedNaCislo("999949,99999").value()));
}

// With the precision control at 53 bits (as -mpc64 or a library in the
// process leaves it), both requests once came out with the deviation
// "+   0.00%" and the last bits of other values moved.
TEST_F(StrazPresnostiTest, ResultsDoNotDependOnTheCallersControlWord) {
    const std::vector<std::pair<std::string, Rada>> zadani = {
        {"47000,988235235214", Rada::E12},
        {"65542,625267624855", Rada::E12},
        {"47000,988235235214", Rada::E96},
        {"65542,625267624855", Rada::E48},
    };
    std::vector<std::string> spravne;
    for (const auto& [text, rada] : zadani) spravne.push_back(Vysledek(text, rada));
    const std::string spravneTexty = TextyBezHledani();
    EXPECT_EQ(spravne[0], "    1.2|    5.6|     47 k|   47.00 k|   0.00%|47000.9882352352142333984375|0");
    EXPECT_EQ(spravne[1].substr(spravne[1].find("   65.54 k")), "   65.54 k|   0.00%|65542.62526762485504150390625|0");

    const fpu_control_t slova[] = {
        Slovo(_FPU_DOUBLE, _FPU_RC_NEAREST), Slovo(_FPU_SINGLE, _FPU_RC_NEAREST), Slovo(_FPU_EXTENDED, _FPU_RC_UP),
        Slovo(_FPU_DOUBLE, _FPU_RC_DOWN),    Slovo(_FPU_EXTENDED, _FPU_RC_ZERO),
    };
    for (const fpu_control_t slovo : slova) {
        SCOPED_TRACE(testing::Message() << "control word 0x" << std::hex << slovo);
        NastavSlovo(slovo);
        for (std::size_t i = 0; i < zadani.size(); ++i) {
            EXPECT_EQ(Vysledek(zadani[i].first, zadani[i].second), spravne[i]) << zadani[i].first;
            EXPECT_EQ(CtiSlovo(), slovo) << "the caller's control word is given back";
        }
        EXPECT_EQ(TextyBezHledani(), spravneTexty);
        EXPECT_EQ(CtiSlovo(), slovo);
        NastavSlovo(_FPU_DEFAULT);
    }
}

// A progress report is the caller's code: it runs under the caller's control
// word, and whatever it sets there (a driver called from a repaint) stays out
// of the search and is the caller's afterwards.
TEST_F(StrazPresnostiTest, ProgressReportsRunUnderTheCallersControlWord) {
    ZadaniHledani z;
    z.PozadovanyOdpor = Real6::Uloz(PrevedNaCislo("47000,988235235214").value());
    const Kombinace spravne = NajdiKombinaci(z, {});
    const Kombinace spravneE96 = NajdiKombinaciVRade(Rada::E96, z);

    const fpu_control_t volajici = Slovo(_FPU_DOUBLE, _FPU_RC_NEAREST);
    const fpu_control_t ovladac = Slovo(_FPU_SINGLE, _FPU_RC_UP);
    for (int rychle = 0; rychle < 2; ++rychle) {
        NastavSlovo(volajici);
        int hlaseni = 0, podVolajicim = 0, podOvladacem = 0;
        const auto hlaseniZ = [&] {
            const fpu_control_t ted = CtiSlovo();
            podVolajicim += ted == volajici;
            podOvladacem += ted == ovladac;
            if (++hlaseni == 10) NastavSlovo(ovladac);
        };
        if (rychle) {
            EXPECT_EQ(NajdiKombinaciVRade(Rada::E96, z, [&](int) { hlaseniZ(); }), spravneE96);
        } else {
            EXPECT_EQ(NajdiKombinaci(z, [&](int) { hlaseniZ(); }), spravne);
        }
        EXPECT_EQ(podVolajicim, 10);
        EXPECT_EQ(podOvladacem, hlaseni - 10);
        EXPECT_EQ(CtiSlovo(), ovladac);
    }
}

}  // namespace
}  // namespace trivalo
