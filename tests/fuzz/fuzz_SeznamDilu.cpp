// SPDX-License-Identifier: GPL-3.0-or-later
// The stock reader on any file, with the parts lists in mind (the seeds are
// CSV with a header): the reading to the end (CtiZasobuVcetneChyb) and the
// file reader (CtiZasobu) agree, the first stopping where the other found
// the first bad line; the values are ascending and distinct within 0R1 to
// 1G with counts a row may give, the part numbers trimmed lines of text; the
// rows left out are lines of the file after its header, in order, each with
// its reason. A parts list read is written out again as one and must read
// back the same, and the file with Windows line ends must read as it does.
//
// Input: the file.
#include "HodnotyRad.h"
#include "Mezery.h"
#include "Pomoc.h"
#include "Zasoba.h"

#include <algorithm>
#include <exception>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

using namespace trivalo;
using trivalo::fuzz::Nalez;

namespace {

constexpr std::string_view kSoubor = "parts.csv";

PrectenaZasoba Precti(std::string_view obsah) {
    std::istringstream in{std::string(obsah)};
    return CtiZasobuVcetneChyb(in);
}

bool Stejne(const PolozkaZasoby& a, const PolozkaZasoby& b) {
    return a.hodnota == b.hodnota && a.pocet == b.pocet && a.tolerance == b.tolerance &&
           a.bezTolerance == b.bezTolerance && a.cisloDilu == b.cisloDilu;
}

bool Stejne(const std::vector<PolozkaZasoby>& a, const std::vector<PolozkaZasoby>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const PolozkaZasoby& x, const PolozkaZasoby& y) { return Stejne(x, y); });
}

bool Stejne(const std::vector<PreskocenyRadek>& a, const std::vector<PreskocenyRadek>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const PreskocenyRadek& x, const PreskocenyRadek& y) {
        return x.radek == y.radek && x.text == y.text && x.duvod == y.duvod && x.popis == y.popis;
    });
}

bool Stejne(const PrectenaZasoba& a, const PrectenaZasoba& b) {
    return a.seznamDilu == b.seznamDilu && Stejne(a.polozky, b.polozky) && Stejne(a.preskocene, b.preskocene) &&
           a.vadne.size() == b.vadne.size() &&
           std::equal(a.vadne.begin(), a.vadne.end(), b.vadne.begin(),
                      [](const VadnyRadekZasoby& x, const VadnyRadekZasoby& y) {
                          return x.radek == y.radek && x.vada == y.vada && x.text == y.text;
                      });
}

std::string Text(const std::vector<PolozkaZasoby>& zasoba) {
    std::string text;
    for (const PolozkaZasoby& p : zasoba) {
        text += KodHodnoty(p.hodnota);
        if (p.pocet != kNeomezene) text.append(" ").append(std::to_string(p.pocet));
        if (p.tolerance) text.append(" ").append(TextTolerance(*p.tolerance, '.'));
        if (!p.cisloDilu.empty()) text.append(" [").append(p.cisloDilu).append("]");
        text += "\n";
    }
    return text;
}

std::string VUvozovkach(std::string_view text) {
    std::string s(1, '"');
    for (const char c : text) {
        if (c == '"') s += '"';
        s += c;
    }
    s += '"';
    return s;
}

// The stock as a parts list with a row each, tolerances in their own column.
std::string JakoSeznam(const std::vector<PolozkaZasoby>& zasoba) {
    std::string text = "Value,Quantity,Part Number,Tolerance\n";
    for (const PolozkaZasoby& p : zasoba) {
        text.append(KodHodnoty(p.hodnota)).append(",");
        if (p.pocet != kNeomezene) text.append(std::to_string(p.pocet));
        text.append(",").append(VUvozovkach(p.cisloDilu)).append(",");
        if (p.tolerance) text.append(TextTolerance(*p.tolerance, '.'));
        text.append("\n");
    }
    return text;
}

void OverCteniSouboru(const PrectenaZasoba& p, std::string_view obsah) {
    std::istringstream in{std::string(obsah)};
    std::vector<PreskocenyRadek> preskocene;
    try {
        const auto zasoba = CtiZasobu(in, kSoubor, preskocene);
        if (!p.vadne.empty())
            Nalez("CtiZasobu read a stock whose line " + std::to_string(p.vadne.front().radek) +
                  " is bad: " + p.vadne.front().duvod);
        if (!Stejne(zasoba, p.polozky))
            Nalez("CtiZasobu read\n" + Text(zasoba) + "reading to the end\n" + Text(p.polozky));
        if (!Stejne(preskocene, p.preskocene)) Nalez("CtiZasobu and reading to the end skipped different rows");
    } catch (const ChybaZasoby& e) {
        const long radek = p.vadne.empty() ? 0 : p.vadne.front().radek;
        if (e.Radek() != radek)
            Nalez("CtiZasobu stopped at line " + std::to_string(e.Radek()) + ", the first bad one is " +
                  std::to_string(radek) + ": " + e.what());
        if (radek == 0 && !p.polozky.empty()) Nalez(std::string("CtiZasobu refused a stock of values: ") + e.what());
        if (!std::string_view(e.what()).starts_with(kSoubor))
            Nalez(std::string("an error without the file: ") + e.what());
    } catch (const std::exception& e) {
        Nalez(std::string("CtiZasobu threw something else than ChybaZasoby: ") + e.what());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view obsah(reinterpret_cast<const char*>(data), size);
    const PrectenaZasoba p = Precti(obsah);
    OverCteniSouboru(p, obsah);

    const long radku = static_cast<long>(std::count(obsah.begin(), obsah.end(), '\n')) +
                       (obsah.empty() || obsah.back() == '\n' ? 0 : 1);
    if (static_cast<long>(p.polozky.size()) > kNejviceHodnotZasoby)
        Nalez("a stock of " + std::to_string(p.polozky.size()) + " values was read");
    for (std::size_t i = 0; i < p.polozky.size(); ++i) {
        const PolozkaZasoby& z = p.polozky[i];
        if (z.hodnota < NejmensiOdpor() || NejvetsiOdpor() < z.hodnota)
            Nalez("a value outside 0R1 to 1G: " + DesetinnyZapis(z.hodnota));
        if (i > 0 && !(p.polozky[i - 1].hodnota < z.hodnota))
            Nalez("values not ascending and distinct:\n" + Text(p.polozky));
        if (z.pocet != kNeomezene && (z.pocet < (p.seznamDilu ? 1 : 0) || z.pocet > kNejvetsiPocet))
            Nalez("a count of " + std::to_string(z.pocet) + " for " + KodHodnoty(z.hodnota));
        if (z.tolerance && z.tolerance->dilu >= Tolerance::kDiluCelku) Nalez("a tolerance of 100 % or more");
        if (!p.seznamDilu && !z.cisloDilu.empty()) Nalez("a part number in an ordinary stock: " + z.cisloDilu);
        if (z.cisloDilu.find('\n') != std::string::npos || Orizni(z.cisloDilu).size() != z.cisloDilu.size())
            Nalez("a part number that is not a trimmed line: [" + z.cisloDilu + "]");
    }
    if (!p.seznamDilu && !p.preskocene.empty()) Nalez("an ordinary stock skipped rows");
    for (std::size_t i = 0; i < p.preskocene.size(); ++i) {
        const PreskocenyRadek& r = p.preskocene[i];
        if (r.radek < 2 || r.radek > radku || (i > 0 && r.radek <= p.preskocene[i - 1].radek))
            Nalez("a row skipped on line " + std::to_string(r.radek) + " of " + std::to_string(radku));
        if (r.popis.empty() || r.text.find('\n') != std::string::npos)
            Nalez("row " + std::to_string(r.radek) + " skipped as \"" + r.text + "\": " + r.popis);
    }
    for (const VadnyRadekZasoby& v : p.vadne)
        if (v.radek < 1 || v.radek > radku || v.duvod.empty())
            Nalez("a bad line " + std::to_string(v.radek) + " of " + std::to_string(radku) + ": " + v.duvod);

    // Written out as a parts list, it reads back the same, but for the
    // tolerance of the pieces without one (one row a value cannot tell it).
    if (p.seznamDilu && !p.polozky.empty()) {
        const std::string zapis = JakoSeznam(p.polozky);
        PrectenaZasoba znovu = Precti(zapis);
        for (PolozkaZasoby& z : znovu.polozky) z.bezTolerance = true;
        std::vector<PolozkaZasoby> puvodni = p.polozky;
        for (PolozkaZasoby& z : puvodni) z.bezTolerance = true;
        if (!znovu.vadne.empty() || !znovu.preskocene.empty() || !Stejne(znovu.polozky, puvodni))
            Nalez("the parts list written out\n" + zapis + "reads back as\n" + Text(znovu.polozky) + "not\n" +
                  Text(puvodni));
    }

    // The same file with Windows line ends.
    if (obsah.find('\r') == std::string_view::npos && obsah.find('\n') != std::string_view::npos) {
        std::string crlf;
        for (const char c : obsah) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        if (!Stejne(Precti(crlf), p)) Nalez("the file reads otherwise with CR LF line ends");
    }
    return 0;
}
