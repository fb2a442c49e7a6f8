// SPDX-License-Identifier: GPL-3.0-or-later
// The stock file reader (CtiZasobu) on any file: either the whole stock,
// its values ascending and distinct within 0R1 to 1G, each with a count of
// 0 to kNejvetsiPocet pieces or unlimited, at most kNejviceHodnotZasoby of
// them; or ChybaZasoby naming the whole file (line 0) or a line the file
// has. Nothing else may come out of it. A stock read is written out again
// and must read back the same, and the file with Windows line ends must read
// as it does.
//
// Input: the file.
#include "HodnotyRad.h"
#include "Pomoc.h"
#include "Zasoba.h"

#include <algorithm>
#include <exception>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using namespace trivalo;
using trivalo::fuzz::Nalez;

namespace {

constexpr std::string_view kSoubor = "drawer.txt";

// The stock, or the line of the error (0 for the whole file) and its text.
struct Precteno {
    std::vector<PolozkaZasoby> zasoba;
    long radek = -1;  // -1 when read
    std::string chyba;
};

Precteno Precti(std::string_view obsah) {
    std::istringstream in{std::string(obsah)};
    Precteno p;
    try {
        p.zasoba = CtiZasobu(in, kSoubor);
    } catch (const ChybaZasoby& e) {
        p.radek = e.Radek();
        p.chyba = e.what();
    } catch (const std::exception& e) {
        Nalez(std::string("CtiZasobu threw something else than ChybaZasoby: ") + e.what());
    }
    return p;
}

std::string Text(const std::vector<PolozkaZasoby>& zasoba) {
    std::string text;
    for (const PolozkaZasoby& p : zasoba) {
        text += KodHodnoty(p.hodnota);
        if (p.pocet != kNeomezene) text.append(" ").append(std::to_string(p.pocet));
        text += "\n";
    }
    return text;
}

bool Stejne(const Precteno& a, const Precteno& b) {
    if (a.radek != b.radek) return false;
    if (a.zasoba.size() != b.zasoba.size()) return false;
    for (std::size_t i = 0; i < a.zasoba.size(); ++i)
        if (a.zasoba[i].hodnota != b.zasoba[i].hodnota || a.zasoba[i].pocet != b.zasoba[i].pocet) return false;
    return true;
}

std::string Vysledek(const Precteno& p) { return p.radek < 0 ? "the stock\n" + Text(p.zasoba) : p.chyba; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view obsah(reinterpret_cast<const char*>(data), size);
    const Precteno p = Precti(obsah);

    // The lines as std::getline sees them: the last needs no line end.
    const long radku = static_cast<long>(std::count(obsah.begin(), obsah.end(), '\n')) +
                       (obsah.empty() || obsah.back() == '\n' ? 0 : 1);
    if (p.radek >= 0) {
        if (p.radek > radku)
            Nalez("an error on line " + std::to_string(p.radek) + " of a file of " + std::to_string(radku) +
                  " lines: " + p.chyba);
        std::string zacatek(kSoubor);
        if (p.radek > 0) zacatek.append(":").append(std::to_string(p.radek));
        zacatek.append(": ");
        if (!p.chyba.starts_with(zacatek) || p.chyba.size() == zacatek.size())
            Nalez("an error that does not begin \"" + zacatek + "\" and say why: " + p.chyba);
    } else {
        if (p.zasoba.empty()) Nalez("an empty stock was read");
        if (static_cast<long>(p.zasoba.size()) > kNejviceHodnotZasoby)
            Nalez("a stock of " + std::to_string(p.zasoba.size()) + " values was read");
        for (std::size_t i = 0; i < p.zasoba.size(); ++i) {
            const PolozkaZasoby& z = p.zasoba[i];
            if (z.hodnota < NejmensiOdpor() || NejvetsiOdpor() < z.hodnota)
                Nalez("a value outside 0R1 to 1G: " + DesetinnyZapis(z.hodnota));
            if (i > 0 && !(p.zasoba[i - 1].hodnota < z.hodnota))
                Nalez("values not ascending and distinct:\n" + Text(p.zasoba));
            if (z.pocet != kNeomezene && (z.pocet < 0 || z.pocet > kNejvetsiPocet))
                Nalez("a count of " + std::to_string(z.pocet) + " for " + KodHodnoty(z.hodnota));
        }
        const std::string zapis = Text(p.zasoba);
        const Precteno znovu = Precti(zapis);
        if (!Stejne(p, znovu)) Nalez("the stock written out reads back as " + Vysledek(znovu) + "\nnot\n" + zapis);
    }

    // The same file with Windows line ends.
    if (obsah.find('\r') == std::string_view::npos && obsah.find('\n') != std::string_view::npos) {
        std::string crlf;
        for (char c : obsah) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        const Precteno windows = Precti(crlf);
        if (!Stejne(p, windows)) Nalez("with CR LF line ends: " + Vysledek(windows) + "\nwith LF: " + Vysledek(p));
    }
    return 0;
}
