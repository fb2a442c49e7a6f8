// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeznamDilu.h"

#include "CteniHodnot.h"
#include "Mezery.h"
#include "RozsahyCisel.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace trivalo {

namespace {

// The names of the columns, in the case that Mala gives, most wanted first.
constexpr std::string_view kSloupceHodnoty[] = {"value", "hodnota", "resistance", "comment", "description"};
// Accented and plain spellings both stand here because Mala changes only the case and leaves the
// accents, so "Počet" and "Pocet" reach Sloupec as different names.
constexpr std::string_view kSloupcePoctu[] = {
    "quantity", "qty", "stock", "count", "pieces", "po\u010Det", "pocet", "mno\u017Estv\u00ED", "mnozstvi"};
constexpr std::string_view kSloupceCisla[] = {"lcsc part #",
                                              "lcsc part",
                                              "lcsc",
                                              "part number",
                                              "part #",
                                              "mpn",
                                              "manufacturer part",
                                              "\u010D\u00EDslo d\u00EDlu",
                                              "cislo dilu"};
constexpr std::string_view kSloupceTolerance[] = {"tolerance", "tol"};

// The longest start of a word that may be a value ("10kΩ" of "10kΩ±1%"), in
// bytes: no value is written longer, and a long word is not tried a byte at
// a time.
constexpr std::size_t kNejdelsiPredpona = 40;

// The text in lower case: the ASCII letters and the Czech ones.
std::string Mala(std::string_view text) {
    // Upper case and lower case as UTF-8 pairs, two bytes on each side.
    static constexpr std::pair<std::string_view, std::string_view> kCeska[] = {
        {"\u00C1", "\u00E1"}, {"\u010C", "\u010D"}, {"\u010E", "\u010F"}, {"\u00C9", "\u00E9"}, {"\u011A", "\u011B"},
        {"\u00CD", "\u00ED"}, {"\u0147", "\u0148"}, {"\u00D3", "\u00F3"}, {"\u0158", "\u0159"}, {"\u0160", "\u0161"},
        {"\u0164", "\u0165"}, {"\u00DA", "\u00FA"}, {"\u016E", "\u016F"}, {"\u00DD", "\u00FD"}, {"\u017D", "\u017E"},
    };
    std::string mala;
    mala.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c >= 'A' && c <= 'Z') {
            mala += static_cast<char>(c - 'A' + 'a');
            ++i;
            continue;
        }
        // A pair can match only at the start of a character in valid UTF-8, as its first byte is
        // never a continuation byte.
        const auto* velke = std::find_if(std::begin(kCeska), std::end(kCeska), [&](const auto& dvojice) {
            return text.substr(i).starts_with(dvojice.first);
        });
        if (velke != std::end(kCeska)) {
            mala += velke->second;
            i += velke->first.size();
        } else {
            // Other characters pass through a byte at a time, unchanged.
            mala += c;
            ++i;
        }
    }
    return mala;
}

// The first column named by the most wanted of `jmena`.
template <std::size_t N>
std::optional<std::size_t> Sloupec(const std::vector<std::string>& nazvy, const std::string_view (&jmena)[N]) {
    // The names are the outer loop, so their order decides and not the order of the columns:
    // "Comment,Value" gives column 1. Of two columns with the same name the first is taken.
    for (const std::string_view jmeno : jmena) {
        const auto kde = std::find(nazvy.begin(), nazvy.end(), jmeno);
        if (kde != nazvy.end()) return static_cast<std::size_t>(kde - nazvy.begin());
    }
    return std::nullopt;
}

bool JeCislice(char c) { return c >= '0' && c <= '9'; }
bool JePismeno(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Digits with a decimal point or comma, and nothing else: a bare number.
bool JenCislo(std::string_view slovo) {
    // True for an empty text and for "1.2.3" as well: it tells that no letter or unit is there,
    // not that the number can be read.
    return std::all_of(slovo.begin(), slovo.end(), [](char c) { return JeCislice(c) || c == '.' || c == ','; });
}

// Whether a word begins as a value does: with a digit, a decimal point
// before one, or R before a digit ("R47").
bool ZacinaJakoHodnota(std::string_view slovo) {
    if (slovo.empty()) return false;
    if (JeCislice(slovo[0])) return true;
    return slovo.size() > 1 && (slovo[0] == '.' || slovo[0] == 'R' || slovo[0] == 'r') && JeCislice(slovo[1]);
}

// The text from the start of one word to the end of another of it.
std::string_view Useky(std::string_view od, std::string_view po) {
    // Both views must lie in the same buffer, `od` not after `po`. The result takes in what stands
    // between them, such as the space of "4,7 kΩ".
    return {od.data(), static_cast<std::size_t>(po.data() + po.size() - od.data())};
}

// The longest start of a word, followed by neither a letter nor a digit,
// that is a value with a multiplier or a unit: its value and its length.
std::optional<std::pair<Hodnota, std::size_t>> Predpona(std::string_view slovo) {
    // The word must not be empty, or size() - 1 would wrap round. The whole word is left out
    // because the caller has already tried it.
    for (std::size_t delka = std::min(slovo.size() - 1, kNejdelsiPredpona); delka > 0; --delka) {
        const auto c = static_cast<unsigned char>(slovo[delka]);
        // The byte after the cut decides: a UTF-8 continuation byte would mean a cut inside a
        // character, and a letter or a digit that the value runs on. So "100nF" is never cut to
        // "100n", while "10kΩ±1%" can be cut before the "±".
        if ((c & 0xC0U) == 0x80U || JePismeno(slovo[delka]) || JeCislice(slovo[delka])) continue;
        const std::string_view zacatek = slovo.substr(0, delka);
        // Without this "1/4W" would give 1 ohm from its "1".
        if (JenCislo(zacatek)) continue;
        const PrectenaHodnota h = CtiHodnotu(zacatek);
        if (h.hodnota) return std::pair{*h.hodnota, delka};
    }
    return std::nullopt;
}

// What follows a value in the same word, as a tolerance: "±1%", "/1%".
std::optional<Tolerance> ToleranceZaHodnotou(std::string_view zbytek) {
    if (!JeTolerance(zbytek)) return std::nullopt;
    // The first try takes the text as it stands ("±1%"), the second after one separator is dropped
    // ("/1%"); "//1%" gets no third.
    for (int pokus = 0; pokus < 2; ++pokus) {
        const PrectenaTolerance t = CtiToleranci(zbytek);
        if (t.vada == VadaTolerance::Zadna) return t.tolerance;
        if (zbytek.empty() || std::string_view("/_,;").find(zbytek.front()) == std::string_view::npos) break;
        zbytek.remove_prefix(1);
    }
    return std::nullopt;
}

// There is no default case: a new reason without a case of its own would leave the description
// empty.
PreskocenyRadek Preskoceny(std::string_view text, DuvodPreskoceni duvod) {
    std::string popis;
    switch (duvod) {
        case DuvodPreskoceni::NeniOdpor: popis = "not a resistance"; break;
        case DuvodPreskoceni::BezHodnoty: popis = "no value"; break;
        case DuvodPreskoceni::Nula: popis = "zero ohms (a jumper)"; break;
        case DuvodPreskoceni::MocCislic:
            popis = "more than " + std::to_string(kNejviceCislic) + " significant digits";
            break;
        case DuvodPreskoceni::MimoRozsah:
            popis = "outside the values a search takes, " + TextRozsahu(Rozsah::Hodnota);
            break;
        case DuvodPreskoceni::BezKusu: popis = "no pieces"; break;
    }
    return {0, std::string(text), duvod, std::move(popis)};
}

}  // namespace

std::optional<std::vector<std::string>> PoleRadku(std::string_view radek, char oddelovac) {
    // A tab is a space to JeMezera but may also be the separator. Unless it is excepted here, the
    // empty field of "a\t\tb" would be skipped as spaces and the later columns would shift.
    const auto mezera = [&](std::size_t i) { return i < radek.size() && radek[i] != oddelovac && JeMezera(radek[i]); };
    std::vector<std::string> pole;
    std::size_t i = 0;
    // Each pass adds one field before it looks for the end, so "a," gives two fields and an empty
    // line gives one empty field.
    for (;;) {
        while (mezera(i)) ++i;
        std::string jedno;
        if (i < radek.size() && radek[i] == '"') {
            for (++i;; ++i) {
                if (i >= radek.size()) return std::nullopt;
                if (radek[i] != '"') {
                    // Separators and spaces inside the quotes belong to the field and are kept,
                    // also at its ends; callers that want it trimmed do so themselves.
                    jedno += radek[i];
                } else if (i + 1 < radek.size() && radek[i + 1] == '"') {
                    jedno += '"';
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
            while (mezera(i)) ++i;
            if (i < radek.size() && radek[i] != oddelovac) return std::nullopt;
        } else {
            // With no further separator find gives npos, which min turns into the end of the line.
            const std::size_t konec = std::min(radek.find(oddelovac, i), radek.size());
            jedno = Orizni(radek.substr(i, konec - i));
            i = konec;
        }
        pole.push_back(std::move(jedno));
        if (i >= radek.size()) return pole;
        ++i;  // the separator
    }
}

std::optional<HlavickaSeznamu> HlavickaSeznamuDilu(std::string_view radek) {
    // The separators by how often the line holds them outside quotes; a tie
    // goes to the rarer in text.
    std::array<std::pair<char, std::size_t>, 3> oddelovace{{{'\t', 0}, {';', 0}, {',', 0}}};
    bool vUvozovkach = false;
    for (const char c : radek) {
        // A doubled quote switches the state twice and so leaves it as it was.
        if (c == '"') vUvozovkach = !vUvozovkach;
        if (vUvozovkach) continue;
        for (auto& [znak, pocet] : oddelovace)
            if (c == znak) ++pocet;
    }
    // The sort must be stable: it keeps the order tab, semicolon, comma among equal counts.
    std::stable_sort(oddelovace.begin(), oddelovace.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [znak, pocet] : oddelovace) {
        // The counts fall from here on, so the rest are zero too. A line with a lone "Value" is
        // therefore no header.
        if (pocet == 0) break;
        const auto pole = PoleRadku(radek, znak);
        if (!pole) continue;
        std::vector<std::string> nazvy;
        for (const std::string& p : *pole) nazvy.push_back(Mala(Orizni(p)));
        const auto hodnota = Sloupec(nazvy, kSloupceHodnoty);
        // The most frequent separator may be the wrong one. "Value;Note, a, b" is first split at
        // its two commas, which gives no value column, and then at the semicolon, which gives
        // column 0.
        if (!hodnota) continue;
        return HlavickaSeznamu{znak, *hodnota, Sloupec(nazvy, kSloupcePoctu), Sloupec(nazvy, kSloupceCisla),
                               Sloupec(nazvy, kSloupceTolerance)};
    }
    return std::nullopt;
}

// Works in passes over the words: the tolerances are marked first, so that the "1" of "1 %" is not
// taken for a value, then the value is sought among the words left, and a bare number is the last
// resort.
HodnotaDilu CtiHodnotuDilu(std::string_view text) {
    // Views into `text`, not copies: Useky joins neighbouring words by their addresses.
    std::vector<std::string_view> slova;
    for (std::size_t i = 0; i < text.size();) {
        while (i < text.size() && JeMezera(text[i])) ++i;
        std::size_t konec = i;
        while (konec < text.size() && !JeMezera(text[konec])) ++konec;
        std::string_view slovo = text.substr(i, konec - i);
        while (!slovo.empty() && (slovo.back() == ',' || slovo.back() == ';')) slovo.remove_suffix(1);
        if (!slovo.empty()) slova.push_back(slovo);
        i = konec;
    }

    HodnotaDilu d;
    // The words taken by the tolerance, and those ending in "%" that are not one.
    std::vector<bool> tolerance(slova.size(), false);
    std::vector<std::size_t> spatne;
    for (std::size_t i = 0; i < slova.size(); ++i) {
        if (!JeTolerance(slova[i])) continue;
        std::size_t od = i;
        // Steps back over the parts of a split tolerance. For "± 1 %" `od` goes from 2 to 1 here
        // and to 0 on the next step. Words already taken by an earlier tolerance are not taken
        // again.
        if (slova[i] == "%" && od > 0 && !tolerance[od - 1]) --od;
        if (od > 0 && !tolerance[od - 1] && (slova[od - 1] == "\u00B1" || slova[od - 1] == "+-")) --od;
        const PrectenaTolerance t = CtiToleranci(Useky(slova[od], slova[i]));
        if (t.vada != VadaTolerance::Zadna) {
            // Not marked as a tolerance, so the value pass still tries the word: "10kΩ±1%" comes
            // this way.
            spatne.push_back(i);
            continue;
        }
        std::fill(tolerance.begin() + static_cast<std::ptrdiff_t>(od),
                  tolerance.begin() + static_cast<std::ptrdiff_t>(i) + 1, true);
        // The first tolerance stands; later ones are still marked above, which keeps them out of
        // the search for the value.
        if (!d.tolerance) d.tolerance = t.tolerance;
    }

    std::optional<std::size_t> holeCislo;
    bool nula = false;
    bool mocCislic = false;
    for (std::size_t i = 0; i < slova.size() && !d.hodnota; ++i) {
        const std::string_view slovo = slova[i];
        if (tolerance[i] || !ZacinaJakoHodnota(slovo)) continue;
        const PrectenaHodnota h = CtiHodnotu(slovo);
        // A bare number is not accepted yet, since a later word may be a value with a unit.
        if (h.hodnota && !JenCislo(slovo)) {
            d.hodnota = h.hodnota;
            break;
        }
        // A zero goes this way too, so that "0 ohm" is read as a pair and can be told from a text
        // with no resistance.
        if (h.hodnota || h.vada == VadaHodnoty::NeniKladna) {
            // A number, with its multiplier or unit in the next word ("4,7 kΩ").
            if (i + 1 < slova.size() && !tolerance[i + 1]) {
                const PrectenaHodnota spolu = CtiHodnotu(Useky(slovo, slova[i + 1]));
                if (spolu.hodnota) {
                    d.hodnota = spolu.hodnota;
                    break;
                }
                if (spolu.vada == VadaHodnoty::NeniKladna) nula = true;
            }
            if (h.hodnota && !holeCislo) holeCislo = i;
        }
        // A bare 0 among other words says nothing of a jumper; "0R", or "0" as the only word,
        // does.
        if (h.vada == VadaHodnoty::NeniKladna && (!JenCislo(slovo) || slova.size() == 1)) nula = true;
        if (h.vada == VadaHodnoty::MocCislic) mocCislic = true;
        // What was read here is a bare number, and its starts would be bare numbers too, so
        // Predpona could find nothing.
        if (h.hodnota) continue;
        if (const auto predpona = Predpona(slovo)) {
            d.hodnota = predpona->first;
            // "10kΩ±1%": the rest of the word may be the tolerance.
            if (const auto t = ToleranceZaHodnotou(slovo.substr(predpona->second))) {
                if (!d.tolerance) d.tolerance = t;
                // The tolerance pass refused the whole word and listed it as bad; now that its end
                // reads as a tolerance, it must not make the row bad.
                spatne.erase(std::remove(spatne.begin(), spatne.end(), i), spatne.end());
            }
        }
    }
    // A bare number only when it stands alone.
    if (!d.hodnota && holeCislo && std::count(tolerance.begin(), tolerance.end(), false) == 1)
        d.hodnota = CtiHodnotu(slova[*holeCislo]).hodnota;
    // A zero goes before too many digits when the text has both.
    if (!d.hodnota)
        d.duvod = nula ? DuvodPreskoceni::Nula : mocCislic ? DuvodPreskoceni::MocCislic : DuvodPreskoceni::NeniOdpor;
    if (!spatne.empty()) d.spatnaTolerance = slova[spatne.front()];
    return d;
}

// The checks run in a fixed order: quotes, blank row, value, quantity, tolerance. The first to
// fail decides, so a capacitor with a bad quantity is left out and not reported as bad.
std::variant<std::monostate, PolozkaZasoby, PreskocenyRadek, VadnyRadekZasoby> CtiRadekSeznamu(
    std::string_view radek, const HlavickaSeznamu& hlavicka) {
    const auto pole = PoleRadku(radek, hlavicka.oddelovac);
    if (!pole)
        return VadnyRadekZasoby{0, std::string(radek), VadaRadkuZasoby::Uvozovky,
                                "a quoted field does not end on its line, or something else than a separator follows "
                                "its closing quote"};
    // Trimmed again because a quoted field may hold nothing but spaces.
    if (std::all_of(pole->begin(), pole->end(), [](const std::string& p) { return Orizni(p).empty(); }))
        return std::monostate{};
    // A row shorter than the header gives empty text for its missing columns. The views point into
    // `pole`, so what is returned must copy them.
    const auto Pole = [&](std::optional<std::size_t> i) {
        return i && *i < pole->size() ? Orizni((*pole)[*i]) : std::string_view();
    };

    const std::string_view text = Pole(hlavicka.hodnota);
    if (text.empty()) return Preskoceny(text, DuvodPreskoceni::BezHodnoty);
    const HodnotaDilu d = CtiHodnotuDilu(text);
    if (!d.hodnota) return Preskoceny(text, d.duvod);
    if (!VRozsahu(Rozsah::Hodnota, *d.hodnota)) return Preskoceny(text, DuvodPreskoceni::MimoRozsah);

    // The count stays kNeomezene unless the quantity field below gives one.
    PolozkaZasoby p{*d.hodnota, kNeomezene, d.tolerance, !d.tolerance, std::string(Pole(hlavicka.cisloDilu))};
    if (const std::string_view pocet = Pole(hlavicka.pocet); !pocet.empty()) {
        const std::string spravne = "the quantity must be a whole number from 0 to " + std::to_string(kNejvetsiPocet) +
                                    ", without spaces or separators";
        // Checked before from_chars, which would stop at the comma of "1,000" and give 1.
        if (!std::all_of(pocet.begin(), pocet.end(), JeCislice))
            return VadnyRadekZasoby{0, std::string(pocet), VadaRadkuZasoby::SpatnyPocet, spravne};
        const auto [konec, chyba] = std::from_chars(pocet.data(), pocet.data() + pocet.size(), p.pocet);
        // A number too large for the type of `pocet` comes back as an error code, one that fits
        // but exceeds the limit is caught by the comparison; both get the same message.
        if (chyba != std::errc() || konec != pocet.data() + pocet.size() || p.pocet > kNejvetsiPocet)
            return VadnyRadekZasoby{0, std::string(pocet), VadaRadkuZasoby::VelkyPocet,
                                    "the quantity is larger than " + std::to_string(kNejvetsiPocet)};
        // Left out before the tolerance column is looked at, so a bad tolerance in a row of 0
        // pieces is not reported.
        if (p.pocet == 0) return Preskoceny(text, DuvodPreskoceni::BezKusu);
    }
    const std::string_view spatnaTolerance = "the tolerance must be a per cent from 0 to below 100, such as 1% or 0,1%";
    if (const std::string_view tolerance = Pole(hlavicka.tolerance); !tolerance.empty()) {
        const PrectenaTolerance t = CtiToleranci(tolerance, true);
        if (t.vada != VadaTolerance::Zadna)
            return VadnyRadekZasoby{0, std::string(tolerance), VadaRadkuZasoby::SpatnaTolerance,
                                    std::string(spatnaTolerance)};
        // The column replaces a tolerance from the value's text, and a bad word in that text is
        // then passed over.
        p.tolerance = t.tolerance;
        p.bezTolerance = false;
    } else if (!d.spatnaTolerance.empty()) {
        // Reached only with an empty tolerance field or no such column; the row is bad even if
        // another word of the text gave a tolerance.
        return VadnyRadekZasoby{0, d.spatnaTolerance, VadaRadkuZasoby::SpatnaTolerance, std::string(spatnaTolerance)};
    }
    return p;
}

}  // namespace trivalo
