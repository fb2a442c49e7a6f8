// SPDX-License-Identifier: GPL-3.0-or-later
// The typed resistance: PrevedNaCislo on any text, checked against a reading
// of the number form written here on its own and an exact rational value,
// and then the whole search command on the same text with the resistors,
// the answer and the series taken from the first byte.
//
// Input: one byte of choices (bits 0-2 R1, R2, R3 take part; bit 3 the answer
// to the question is Yes; bit 4 the single-decade box ticked; bits 5-7 the
// series, E6 ... E96, then E12 visiting every combination), then the text.
#include "Chyby.h"
#include "NajdiKombinaci.h"
#include "NajdiKombinaciVRade.h"
#include "Pomoc.h"
#include "PrevedNaCislo.h"
#include "PrikazHledani.h"
#include "TextyHledani.h"
#include "TextyPrubehu.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

using namespace trivalo;
using trivalo::fuzz::Nalez;

namespace {

// The number form as its description reads: spaces, a sign, digits with a
// decimal comma (at least a digit or the comma), an exponent, spaces.
struct Tvar {
    bool zaporne = false;
    std::string cislice;     // the mantissa's digits, the comma left out
    long long exponent = 0;  // of the last digit, saturated far beyond any value
};

std::optional<Tvar> PrectiTvar(std::string_view text) {
    const auto prvni = text.find_first_not_of(' ');
    if (prvni == std::string_view::npos) return std::nullopt;
    text = text.substr(prvni, text.find_last_not_of(' ') - prvni + 1);
    Tvar t;
    if (text.front() == '+' || text.front() == '-') {
        t.zaporne = text.front() == '-';
        text.remove_prefix(1);
    }
    const auto e = text.find_first_of("eE");
    const std::string_view mantisa = text.substr(0, e);
    if (mantisa.empty() || std::count(mantisa.begin(), mantisa.end(), ',') > 1) return std::nullopt;
    const auto carka = mantisa.find(',');
    for (char c : mantisa)
        if (c != ',' && (c < '0' || c > '9')) return std::nullopt;
    t.cislice = std::string(mantisa.substr(0, carka));
    if (carka != std::string_view::npos) t.cislice += mantisa.substr(carka + 1);
    const long long desetinnych =
        carka == std::string_view::npos ? 0 : static_cast<long long>(mantisa.size() - carka - 1);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view zapis = text.substr(e + 1);
        bool zapornyExponent = false;
        if (!zapis.empty() && (zapis.front() == '+' || zapis.front() == '-')) {
            zapornyExponent = zapis.front() == '-';
            zapis.remove_prefix(1);
        }
        if (zapis.empty()) return std::nullopt;
        for (char c : zapis) {
            if (c < '0' || c > '9') return std::nullopt;
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000'000LL);
        }
        if (zapornyExponent) exponent = -exponent;
    }
    t.exponent = exponent - desetinnych;
    return t;
}

std::string Popis(std::string_view text) {
    std::ostringstream o;
    o << "text (" << text.size() << " bytes): \"";
    for (char c : text.substr(0, 300)) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F && c != '"' && c != '\\')
            o << c;
        else
            o << "\\x"
              << "0123456789abcdef"[b >> 4] << "0123456789abcdef"[b & 15];
    }
    o << (text.size() > 300 ? "\"..." : "\"");
    return o.str();
}

void ZkontrolujPrevod(std::string_view text) {
    const std::optional<Pracovni> hodnota = PrevedNaCislo(text);
    const std::optional<Tvar> tvar = PrectiTvar(text);
    if (!tvar) {
        if (hodnota) Nalez("PrevedNaCislo took a text that is not a number: " + Popis(text));
        return;
    }
    const auto prvniCislice = tvar->cislice.find_first_not_of('0');
    if (prvniCislice == std::string::npos) {
        if (!hodnota || *hodnota != 0 || ((ZnamenkoAExponent(*hodnota) & 0x8000) != 0) != tvar->zaporne)
            Nalez("PrevedNaCislo did not give a signed zero for " + Popis(text));
        return;
    }
    // The value lies in [10^(rad - 1), 10^rad).
    const std::string_view platne = std::string_view(tvar->cislice).substr(prvniCislice);
    const long long rad = static_cast<long long>(platne.size()) + tvar->exponent;
    // The working precision holds about 3.36e-4932 to 1.19e4932 in full.
    if (rad >= 4934) {
        if (hodnota) Nalez("PrevedNaCislo took a value beyond the working precision: " + Popis(text));
        return;
    }
    if (rad < 4933 && !hodnota) Nalez("PrevedNaCislo refused a number: " + Popis(text));
    if (rad < -4955) {
        if (*hodnota != 0)
            Nalez("PrevedNaCislo did not give zero for a value below the working precision: " + Popis(text));
        return;
    }
    if (rad < -4930 || rad > 4932) return;  // subnormal or at the edge: either way is right
    const fuzz::Zlomek presne = fuzz::DesetinneCislo(tvar->zaporne, platne, tvar->exponent);
    if (!fuzz::JeNejblizsiPracovni(*hodnota, presne))
        Nalez("PrevedNaCislo did not give the nearest working value: " + Popis(text) + ", got " +
              fuzz::Presne(*hodnota));
}

// The command's surroundings, recording what it shows and checking the
// progress reports as they come.
class Okoli final : public OkoliHledani {
public:
    Okoli(bool ano, bool jednaDekada) : ano_(ano), jednaDekada_(jednaDekada) {}

    struct Zaznam {
        DruhZpravy druh;
        Tlacitka tlacitka;
        std::string text;
    };
    std::vector<Zaznam> zpravy;
    int hlaseni = 0;
    int posledni = 0;
    bool zacalo = false, skoncilo = false;

    Odpoved Zprava(DruhZpravy druh, Tlacitka tlacitka, std::string_view text) override {
        zpravy.push_back({druh, tlacitka, std::string(text)});
        if (tlacitka == Tlacitka::OK) return Odpoved::OK;
        return ano_ ? Odpoved::Ano : Odpoved::Ne;
    }
    void ZaskrtniJednuDekadu() override { jednaDekada_ = true; }
    bool StavJedneDekady() const override { return jednaDekada_; }
    void HledaniZacina(std::string_view, std::string_view) override { zacalo = true; }
    void PrubehHledani(int pozice, std::string_view) override {
        if (pozice < 13 || pozice > 156 || pozice < posledni)
            Nalez("progress position out of order: " + std::to_string(pozice));
        posledni = pozice;
        ++hlaseni;
    }
    void PrubehPodilu(int promile, std::string_view procenta) override {
        if (promile <= posledni || promile > kCelyPrubeh)
            Nalez("progress share out of order: " + std::to_string(promile));
        if (procenta != std::to_string(promile / 10) + " %") Nalez("progress text " + std::string(procenta));
        posledni = promile;
        ++hlaseni;
    }
    void HledaniSkoncilo(std::string_view, std::string_view) override { skoncilo = true; }

private:
    bool ano_;
    bool jednaDekada_;
};

void ZkontrolujPrikaz(const std::string& text, std::uint8_t volby) {
    const PouziteOdpory odpory{(volby & 1) != 0, (volby & 2) != 0, (volby & 4) != 0};
    const bool ano = (volby & 8) != 0;
    const int druh = volby >> 5;
    const ZpusobHledani zpusob{druh < 5 ? RadyHledani()[static_cast<std::size_t>(druh)].rada : Rada::E12, druh == 5};
    Okoli okoli(ano, (volby & 16) != 0);
    std::string OdporText = text;
    std::string carky = text;
    std::replace(carky.begin(), carky.end(), '.', ',');
    const std::optional<Pracovni> hodnota = PrevedNaCislo(carky);

    VysledekHledani v;
    try {
        v = PrikazHledani(OdporText, odpory, okoli, zpusob);
    } catch (const ChybaRozsahu&) {
        if (text.size() <= kNejdelsiText) Nalez("ChybaRozsahu for a short text: " + Popis(text));
        return;
    } catch (const ChybaPreteceni&) {
        if (!hodnota || std::fabs(static_cast<double>(*hodnota)) < 0x1p126)
            Nalez("ChybaPreteceni for a value that a Real6 holds: " + Popis(text));
        return;
    }
    if (OdporText != carky) Nalez("OdporText is not the text with its dots turned into commas: " + Popis(text));

    // The checks in order: the number, its range, the series value, the resistors.
    std::size_t z = 0;
    const auto dalsi = [&](DruhZpravy d, std::string_view zprava) {
        if (z >= okoli.zpravy.size() || okoli.zpravy[z].druh != d || okoli.zpravy[z].text != zprava)
            Nalez("message " + std::to_string(z) + " is not \"" + std::string(zprava) + "\" for " + Popis(text));
        ++z;
    };
    bool jde = true;
    if (!hodnota) {
        dalsi(DruhZpravy::Chyba, kZpravaNeniCislo);
        jde = false;
    } else if (const Real6 G = Real6::Uloz(*hodnota); !(G.Hodnota() >= 1 && G.Hodnota() <= 5000000)) {
        dalsi(DruhZpravy::Varovani, kZpravaMimoMez);
        jde = false;
    }
    const std::string otazka = ZpravaHodnotaVRade(zpusob.rada);
    while (z < okoli.zpravy.size() && okoli.zpravy[z].text == otazka) {
        if (okoli.zpravy[z].tlacitka != Tlacitka::AnoNe) Nalez("the series question without Yes and No");
        if (!ano) jde = false;
        ++z;
    }
    const int pocet = int{odpory.R1} + int{odpory.R2} + int{odpory.R3};
    if (pocet == 0) {
        dalsi(DruhZpravy::Varovani, kZpravaZadnyOdpor);
        jde = false;
    }
    if (pocet == 1) {
        dalsi(DruhZpravy::Informace, kZpravaJedenOdpor);
        if (!okoli.StavJedneDekady()) Nalez("one resistor and the single-decade box not ticked");
    }
    if (z != okoli.zpravy.size()) Nalez("more messages than the checks give for " + Popis(text));
    if (v.Hledano != jde || okoli.zacalo != jde || okoli.skoncilo != jde)
        Nalez(std::string("the search ") + (v.Hledano ? "ran" : "did not run") + " for " + Popis(text));
    if (!v.Hledano) return;

    // The value left out is the one asked for, to within the rounding of the question.
    if (v.VyloucenyIndex != 0) {
        const Pracovni vylouceny = OdporRady(zpusob.rada, v.VyloucenyIndex, v.VyloucenaDekada);
        if (std::fabs(static_cast<double>(vylouceny / v.G.Hodnota()) - 1) > 0.06)
            Nalez("the value left out is not the one asked for: " + Popis(text));
    }
    const Kombinace& k = v.Nalezena;
    if (!(k.Odchylka.Hodnota() >= 0 && k.Odchylka.Hodnota() < 1)) Nalez("a deviation outside [0, 1)");
    const auto pouzit = [&](bool ucast, int i, int d) {
        if (ucast && i == v.VyloucenyIndex && d == v.VyloucenaDekada) Nalez("the result uses the value left out");
    };
    pouzit(odpory.R1, k.IndexR1, k.DekadaR1);
    pouzit(odpory.R2, k.IndexR2, k.DekadaR2);
    pouzit(odpory.R3, k.IndexR3, k.DekadaR3);
    if (v.Odchylka.front() != (v.T > v.G ? '+' : v.T < v.G ? '-' : ' '))
        Nalez("the deviation's sign \"" + v.Odchylka + "\" for " + Popis(text));
    if (zpusob.kazdaKombinace) {
        // The search that reports every combination and the fast one agree.
        if (okoli.posledni != 156) Nalez("the progress did not reach its end");
        if (!(NajdiKombinaciVRade(Rada::E12, v.Zadani) == k))
            Nalez("NajdiKombinaci and NajdiKombinaciVRade differ for " + Popis(text));
    } else if (okoli.posledni != kCelyPrubeh || okoli.hlaseni < 100) {
        Nalez("the progress ended at " + std::to_string(okoli.posledni) + " after " + std::to_string(okoli.hlaseni) +
              " reports");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Bajty bajty(data, size);
    const std::uint8_t volby = bajty.Bajt();
    const std::string text(bajty.Zbytek());
    ZkontrolujPrevod(text);
    std::string carky = text;
    std::replace(carky.begin(), carky.end(), '.', ',');
    if (carky != text) ZkontrolujPrevod(carky);
    ZkontrolujPrikaz(text, volby);
    return 0;
}
