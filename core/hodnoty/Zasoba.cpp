// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zasoba.h"

#include "CteniHodnot.h"
#include "Mezery.h"
#include "RozsahyCisel.h"
#include "SeznamDilu.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <utility>
#include <variant>

namespace trivalo {

namespace {

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool JeUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        int delka = 0;
        unsigned kod = 0;
        if (b < 0x80) {
            ++i;
            continue;
        }
        if (b >= 0xC2 && b <= 0xDF) {
            delka = 2;
            kod = b & 0x1FU;
        } else if (b >= 0xE0 && b <= 0xEF) {
            delka = 3;
            kod = b & 0x0FU;
        } else if (b >= 0xF0 && b <= 0xF4) {
            delka = 4;
            kod = b & 0x07U;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(delka) > text.size()) return false;
        for (int k = 1; k < delka; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0U) != 0x80U) return false;
            kod = (kod << 6) | (c & 0x3FU);
        }
        if ((delka == 3 && (kod < 0x800 || (kod >= 0xD800 && kod <= 0xDFFF))) || (delka == 4 && kod < 0x10000) ||
            kod > 0x10FFFF)
            return false;
        i += static_cast<std::size_t>(delka);
    }
    return true;
}

// A count as written after a value and a space: "3", "×3", "x3", "X3", "× 3".
std::optional<long> Pocet(std::string_view text) {
    for (const std::string_view znak : {"\u00D7", "x", "X"}) {
        if (text.starts_with(znak)) {
            text = Orizni(text.substr(znak.size()));
            break;
        }
    }
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    long n = 0;
    const auto [konec, chyba] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (chyba != std::errc() || konec != text.data() + text.size() || n > kNejvetsiPocet) return -2;  // too large
    return n;
}

// Whether a word is a number written where a count stands, though not a
// count: signed or with decimals ("-1", "+3", "2,5", "×-1").
bool VypadaJakoPocet(std::string_view slovo) {
    for (const std::string_view znak : {"\u00D7", "x", "X"}) {
        if (slovo.starts_with(znak)) {
            slovo = Orizni(slovo.substr(znak.size()));
            break;
        }
    }
    if (!slovo.empty() && (slovo.front() == '-' || slovo.front() == '+')) slovo.remove_prefix(1);
    const auto cislice = [](char c) { return c >= '0' && c <= '9'; };
    return !slovo.empty() && cislice(slovo.front()) && cislice(slovo.back()) &&
           std::all_of(slovo.begin(), slovo.end(), [&](char c) { return cislice(c) || c == '.' || c == ','; });
}

struct RadekZasoby {
    Hodnota hodnota;
    long pocet;
    std::optional<Tolerance> tolerance;
};

struct VadaRadku {
    VadaRadkuZasoby vada;
    std::string duvod;
};

VadaRadkuZasoby ZVadyHodnoty(VadaHodnoty vada) {
    switch (vada) {
        case VadaHodnoty::NeniKladna: return VadaRadkuZasoby::NeniKladna;
        case VadaHodnoty::MocCislic: return VadaRadkuZasoby::MocCislic;
        default: return VadaRadkuZasoby::NeniOdpor;
    }
}

// The value and count of a line (comments gone, not blank), or the reason
// it cannot be read.
std::variant<RadekZasoby, VadaRadku> CtiRadekBezTolerance(std::string_view radek) {
    // The count is the last word, or the last two ("× 3"), when what stands
    // before them is a value.
    std::optional<long> pocet;
    std::string_view hodnota = radek;
    const std::size_t mezera = PosledniMezera(radek);
    if (mezera != std::string_view::npos) {
        std::size_t konecHodnoty = mezera;
        std::string_view slovo = radek.substr(mezera + 1);
        pocet = Pocet(slovo);
        if (pocet) {
            // "× 3": the sign stands alone before the number.
            const std::string_view pred = Orizni(radek.substr(0, mezera));
            for (const std::string_view znak : {"\u00D7", "x", "X"}) {
                if (pred.ends_with(znak) &&
                    (pred.size() == znak.size() || JeMezera(pred[pred.size() - znak.size() - 1]))) {
                    konecHodnoty = pred.size() - znak.size();
                    break;
                }
            }
            hodnota = Orizni(radek.substr(0, konecHodnoty));
        }
    }
    if (pocet && *pocet == -2)
        return VadaRadku{VadaRadkuZasoby::VelkyPocet, "the count is larger than " + std::to_string(kNejvetsiPocet)};
    if (pocet && hodnota.empty()) return VadaRadku{VadaRadkuZasoby::PocetBezHodnoty, "a count without a value"};
    const PrectenaHodnota h = CtiHodnotu(hodnota);
    // "1k5 -1": a value whose count is wrong, not a value that is.
    if (!h.hodnota && !pocet && mezera != std::string_view::npos && VypadaJakoPocet(radek.substr(mezera + 1)) &&
        CtiHodnotu(Orizni(radek.substr(0, mezera))).hodnota)
        return VadaRadku{VadaRadkuZasoby::SpatnyPocet,
                         "the count must be a whole number from 0 to " + std::to_string(kNejvetsiPocet)};
    if (!h.hodnota) return VadaRadku{ZVadyHodnoty(h.vada), h.chyba};
    if (!VRozsahu(Rozsah::Hodnota, *h.hodnota))
        return VadaRadku{VadaRadkuZasoby::MimoRozsah,
                         MimoRozsah(Rozsah::Hodnota, std::string(1, '"').append(hodnota).append("\""))};
    return RadekZasoby{*h.hodnota, pocet.value_or(kNeomezene), std::nullopt};
}

// The same with the tolerance, the last word when it ends in "%" ("1%",
// "±1%", or "1 %" as two words).
std::variant<RadekZasoby, VadaRadku> CtiRadek(std::string_view radek) {
    if (!JeTolerance(radek)) return CtiRadekBezTolerance(radek);
    std::size_t mezera = PosledniMezera(radek);
    if (mezera != std::string_view::npos && radek.substr(mezera + 1) == "%")
        mezera = PosledniMezera(Orizni(radek.substr(0, mezera)));
    if (mezera == std::string_view::npos) return VadaRadku{VadaRadkuZasoby::NeniOdpor, "a tolerance without a value"};
    const PrectenaTolerance t = CtiToleranci(radek.substr(mezera + 1));
    if (t.vada != VadaTolerance::Zadna)
        return VadaRadku{VadaRadkuZasoby::SpatnaTolerance,
                         "the tolerance must be a per cent from 0 to below 100, such as 1% or 0,1%"};
    auto zbytek = CtiRadekBezTolerance(Orizni(radek.substr(0, mezera)));
    if (auto* r = std::get_if<RadekZasoby>(&zbytek)) r->tolerance = t.tolerance;
    return zbytek;
}

// The next line, as std::getline reads it, but no more than
// kNejdelsiRadekZasoby bytes of it: `dlouhy` tells that it goes on (the rest
// is left unread). False at the end of the input.
bool CtiRadekZasoby(std::istream& in, std::string& radek, bool& dlouhy) {
    radek.clear();
    dlouhy = false;
    bool precteno = false;
    for (char znak; in.get(znak);) {
        precteno = true;
        if (znak == '\n') return true;
        if (radek.size() == kNejdelsiRadekZasoby) {
            dlouhy = true;
            return true;
        }
        radek.push_back(znak);
    }
    return precteno;
}

// Adds a line's or a row's entry to the stock: a value met again adds its
// pieces, widens its tolerance and keeps its first part number. False if
// the value is new and the stock holds kNejviceHodnotZasoby already.
bool Pridej(std::map<Hodnota, PolozkaZasoby>& pocty, PolozkaZasoby&& polozka) {
    const auto kde = pocty.find(polozka.hodnota);
    if (kde == pocty.end()) {
        if (static_cast<long>(pocty.size()) >= kNejviceHodnotZasoby) return false;
        pocty.emplace(polozka.hodnota, std::move(polozka));
        return true;
    }
    PolozkaZasoby& p = kde->second;
    if (p.pocet == kNeomezene || polozka.pocet == kNeomezene) {
        p.pocet = kNeomezene;
    } else {
        p.pocet = std::min(p.pocet + polozka.pocet, kNejvetsiPocet);
    }
    if (polozka.tolerance) {
        p.tolerance = p.tolerance ? std::max(*p.tolerance, *polozka.tolerance) : *polozka.tolerance;
    } else {
        p.bezTolerance = true;
    }
    if (p.cisloDilu.empty()) p.cisloDilu = std::move(polozka.cisloDilu);
    return true;
}

struct PrecteneRadky {
    std::vector<PolozkaZasoby> zasoba;
    bool seznamDilu = false;
};

// Reads every line; a line that cannot be read goes to `vadny` (which may
// throw to stop) and is left out, a parts list's row left out goes to
// `preskoceny`; a line too long ends the reading. The values ascending, with
// their counts.
template <typename Vadny, typename Preskoceny>
PrecteneRadky CtiRadky(std::istream& in, Vadny&& vadny, Preskoceny&& preskoceny) {
    std::map<Hodnota, PolozkaZasoby> pocty;
    PrecteneRadky precteno;
    std::optional<HlavickaSeznamu> seznam;  // once the first line that is not blank is a header
    bool prvni = true;                      // no line that is not blank yet
    std::string radek;
    long cislo = 0;
    for (bool dlouhy = false; CtiRadekZasoby(in, radek, dlouhy);) {
        ++cislo;
        if (dlouhy) {
            vadny(cislo, std::string_view(),
                  VadaRadku{VadaRadkuZasoby::DlouhyRadek, "the line is longer than " +
                                                              std::to_string(kNejdelsiRadekZasoby) +
                                                              " bytes; nothing after it is read"});
            break;
        }
        std::string_view text = radek;
        if (cislo == 1 && text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark
        if (text.ends_with('\r')) text.remove_suffix(1);
        const std::string_view puvodni = text;
        if (prvni && !Orizni(text).empty()) {
            prvni = false;
            if (JeUtf8(text)) {
                seznam = HlavickaSeznamuDilu(text);
                precteno.seznamDilu = seznam.has_value();
                if (seznam) continue;
            }
        }
        if (!JeUtf8(text)) {
            vadny(cislo, std::string_view(), VadaRadku{VadaRadkuZasoby::NeniUtf8, "the line is not UTF-8 text"});
            continue;
        }
        PolozkaZasoby polozka;
        if (seznam) {
            auto r = CtiRadekSeznamu(text, *seznam);
            if (auto* p = std::get_if<PreskocenyRadek>(&r)) {
                p->radek = cislo;
                preskoceny(std::move(*p));
                continue;
            }
            if (const auto* v = std::get_if<VadnyRadekZasoby>(&r)) {
                vadny(cislo, v->text, VadaRadku{v->vada, v->duvod});
                continue;
            }
            if (std::holds_alternative<std::monostate>(r)) continue;
            polozka = std::move(std::get<PolozkaZasoby>(r));
        } else {
            text = Orizni(text.substr(0, text.find('#')));
            if (text.empty()) continue;
            const auto precteny = CtiRadek(text);
            if (const auto* vada = std::get_if<VadaRadku>(&precteny)) {
                vadny(cislo, puvodni, *vada);
                continue;
            }
            const auto& [hodnota, pocet, tolerance] = std::get<RadekZasoby>(precteny);
            polozka = PolozkaZasoby{hodnota, pocet, tolerance, !tolerance, {}};
        }
        if (!Pridej(pocty, std::move(polozka)))
            vadny(cislo, puvodni,
                  VadaRadku{VadaRadkuZasoby::MocHodnot,
                            "more than " + std::to_string(kNejviceHodnotZasoby) + " different values"});
    }
    precteno.zasoba.reserve(pocty.size());
    for (auto& [hodnota, p] : pocty) precteno.zasoba.push_back(std::move(p));
    return precteno;
}

std::string Zprava(std::string_view soubor, long radek, std::string_view text, std::string_view duvod) {
    std::string zprava(soubor);
    if (radek > 0) zprava.append(":").append(std::to_string(radek));
    zprava.append(": ");
    if (!text.empty()) zprava.append("\"").append(text).append("\": ");
    return zprava.append(duvod);
}

}  // namespace

ChybaZasoby::ChybaZasoby(std::string_view soubor, long radek, std::string_view text, std::string_view duvod)
    : std::runtime_error(Zprava(soubor, radek, text, duvod)), radek_(radek) {}

std::vector<PolozkaZasoby> CtiZasobu(std::istream& in, std::string_view soubor,
                                     std::vector<PreskocenyRadek>& preskocene) {
    preskocene.clear();
    PrecteneRadky precteno = CtiRadky(
        in,
        [soubor](long cislo, std::string_view text, const VadaRadku& vada) {
            throw ChybaZasoby(soubor, cislo, text, vada.duvod);
        },
        [&preskocene](PreskocenyRadek&& r) { preskocene.push_back(std::move(r)); });
    if (in.bad()) throw ChybaZasoby(soubor, 0, "", "the file cannot be read");
    if (precteno.zasoba.empty() && !preskocene.empty()) {
        const PreskocenyRadek& r = preskocene.front();
        std::string duvod = "the parts list holds no resistor: " + std::to_string(preskocene.size()) +
                            (preskocene.size() == 1 ? " row" : " rows") + " skipped, the first, row " +
                            std::to_string(r.radek) + ", ";
        if (!r.text.empty()) duvod.append("\"").append(r.text).append("\": ");
        throw ChybaZasoby(soubor, 0, "", duvod + r.popis);
    }
    if (precteno.zasoba.empty()) throw ChybaZasoby(soubor, 0, "", "the stock holds no value");
    return std::move(precteno.zasoba);
}

std::vector<PolozkaZasoby> CtiZasobu(std::istream& in, std::string_view soubor) {
    std::vector<PreskocenyRadek> preskocene;
    return CtiZasobu(in, soubor, preskocene);
}

PrectenaZasoba CtiZasobuVcetneChyb(std::istream& in) {
    PrectenaZasoba p;
    PrecteneRadky precteno = CtiRadky(
        in,
        [&p](long cislo, std::string_view text, const VadaRadku& vada) {
            p.vadne.push_back({cislo, std::string(text), vada.vada, vada.duvod});
        },
        [&p](PreskocenyRadek&& r) { p.preskocene.push_back(std::move(r)); });
    p.polozky = std::move(precteno.zasoba);
    p.seznamDilu = precteno.seznamDilu;
    return p;
}

}  // namespace trivalo
