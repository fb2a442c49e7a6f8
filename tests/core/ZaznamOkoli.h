// SPDX-License-Identifier: GPL-3.0-or-later
// The search command's surroundings in the tests: records what the command
// shows, in order, and gives the answer set for the series question.
#pragma once

#include "OkoliHledani.h"

#include <string>
#include <string_view>
#include <vector>

namespace trivalo::test {

class ZaznamOkoli : public OkoliHledani {
public:
    Odpoved odpoved = Odpoved::Ano;
    bool jednaDekada = false;
    std::vector<std::string> udalosti;
    int hlaseni = 0;
    std::string prvniProcenta, posledniProcenta;

    // An event reads like "varovani?:text", where the question mark stands for a yes/no choice.
    // The preset answer goes back for those alone; other messages get OK.
    Odpoved Zprava(DruhZpravy druh, Tlacitka tlacitka, std::string_view text) override {
        const char* nazev = druh == DruhZpravy::Chyba ? "chyba" : druh == DruhZpravy::Varovani ? "varovani" : "info";
        udalosti.push_back(std::string(nazev) + (tlacitka == Tlacitka::AnoNe ? "?" : "") + ":" + std::string(text));
        return tlacitka == Tlacitka::AnoNe ? odpoved : Odpoved::OK;
    }
    // The flag set here is what StavJedneDekady reports afterwards, so the command sees its own
    // tick.
    void ZaskrtniJednuDekadu() override {
        udalosti.push_back("dekada");
        jednaDekada = true;
    }
    bool StavJedneDekady() const override { return jednaDekada; }
    void HledaniZacina(std::string_view stav, std::string_view procenta) override {
        udalosti.push_back("zacatek:" + std::string(stav) + "|" + std::string(procenta));
    }
    // Progress stays out of udalosti, so the event list does not depend on how often it is
    // reported. The count and the first and last percentages are kept instead.
    void PrubehHledani(int, std::string_view procenta) override {
        if (hlaseni++ == 0) prvniProcenta = procenta;
        posledniProcenta = procenta;
    }
    void PrubehPodilu(int promile, std::string_view procenta) override {
        // This count is separate from hlaseni, but the percentage texts are shared with
        // PrubehHledani. A test that reads them needs to know which kind of progress ran.
        if (hlaseniPodilu++ == 0) prvniProcenta = procenta;
        posledniProcenta = procenta;
        posledniPromile = promile;
    }
    void HledaniSkoncilo(std::string_view stav, std::string_view procenta) override {
        udalosti.push_back("konec:" + std::string(stav) + "|" + std::string(procenta));
    }
    int hlaseniPodilu = 0;
    int posledniPromile = 0;
};

}  // namespace trivalo::test
