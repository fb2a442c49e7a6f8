// SPDX-License-Identifier: GPL-3.0-or-later
#include "Formatovani.h"

#include "Chyby.h"

namespace trivalo {

namespace {

// Adds one unit in the last place to a string of decimal digits.
void PrictiJednicku(std::string& cislice) {
    for (auto it = cislice.rbegin(); it != cislice.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    cislice.insert(cislice.begin(), '1');
}

// The working values nearest to 0.001 and 0.000001.
constexpr Pracovni kTisicina = Pracovni(1) / 1000;
constexpr Pracovni kMiliontina = Pracovni(1) / 1000000;

// The value scaled by 0.001 or 0.000001 in working precision, stored.
Real6 VJednotkach(Real6 hodnota, Pracovni meritko) {
    StrazPresnosti straz;
    return Real6::Uloz(hodnota.Hodnota() * meritko);
}

}  // namespace

std::string FormatReal(Real6 hodnota, int sirka, int desetinna) {
    if (sirka < 0 || desetinna < 0) throw ChybaRozsahu();
    std::string rozvoj = PresnyRozvoj(hodnota);  // exact, so a half is seen as a half
    const bool zaporne = rozvoj.front() == '-';
    if (zaporne) rozvoj.erase(0, 1);

    const auto tecka = rozvoj.find('.');
    std::string cele = rozvoj.substr(0, tecka);
    std::string zlomek = tecka == std::string::npos ? std::string() : rozvoj.substr(tecka + 1);
    const auto pocet = static_cast<std::size_t>(desetinna);
    const bool nahoru = zlomek.size() > pocet && zlomek[pocet] >= '5';
    zlomek.resize(pocet, '0');

    std::string cislice = cele + zlomek;  // rounded as one run of digits
    if (nahoru) PrictiJednicku(cislice);
    std::string text = zaporne ? "-" : "";
    text += cislice.substr(0, cislice.size() - pocet);
    // GCC 12 reports a false overlap in the inlined string copy here (GCC bug 105329).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
    if (desetinna > 0) text += "." + cislice.substr(cislice.size() - pocet);
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    if (text.size() < static_cast<std::size_t>(sirka)) text.insert(0, sirka - text.size(), ' ');
    return text;
}

std::string FormatOdpor(Real6 v) {
    if (v.Hodnota() >= 1000000) return FormatReal(VJednotkach(v, kMiliontina), 7, 1) + " M";
    if (v.Hodnota() >= 10000) return FormatReal(VJednotkach(v, kTisicina), 7, 0) + " k";
    if (v.Hodnota() >= 1000) return FormatReal(VJednotkach(v, kTisicina), 7, 1) + " k";
    if (v.Hodnota() >= 10) return FormatReal(v, 7, 0);
    return FormatReal(v, 7, 1);
}

std::string FormatOdporTriCislice(Real6 v) {
    if (v.Hodnota() >= 1000000) return FormatReal(VJednotkach(v, kMiliontina), 7, 2) + " M";
    if (v.Hodnota() >= 100000) return FormatReal(VJednotkach(v, kTisicina), 7, 0) + " k";
    if (v.Hodnota() >= 10000) return FormatReal(VJednotkach(v, kTisicina), 7, 1) + " k";
    if (v.Hodnota() >= 1000) return FormatReal(VJednotkach(v, kTisicina), 7, 2) + " k";
    if (v.Hodnota() >= 100) return FormatReal(v, 7, 0);
    if (v.Hodnota() >= 10) return FormatReal(v, 7, 1);
    return FormatReal(v, 7, 2);
}

std::string FormatVysledek(Real6 v) {
    if (v.Hodnota() >= 1000000) return FormatReal(VJednotkach(v, kMiliontina), 8, 2) + " M";
    if (v.Hodnota() >= 1000) return FormatReal(VJednotkach(v, kTisicina), 8, 2) + " k";
    return FormatReal(v, 8, 2);
}

}  // namespace trivalo
