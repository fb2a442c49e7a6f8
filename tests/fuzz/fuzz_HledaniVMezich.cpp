// SPDX-License-Identifier: GPL-3.0-or-later
// The "good enough" searches (HledaniVMezich.h) against the literal ones that
// list every circuit and take its range from all 2^n corners of its members'
// tolerances. Each value of the stock has a tolerance of its own (0 to 20 %,
// most of them alike, some exact parts), and the request a band: relative,
// absolute around it, beside it (every circuit nearest the request misses),
// or with edges that a part's own range touches exactly.
//
// On a small stock (networks: up to 40 values of one resistor, 24 of two, 9
// of three, 5 of four; dividers: 24 values of one a leg, 6 of two) the
// engine's answer must be the literal one: the same circuits, ranges, worst
// and nominal deviations in the same order, and where none is within the
// band the same smallest worst deviation; where the engine says its list is
// not proven complete, its list must be the start of the literal one. On a
// stock as people keep them (ZasobaZBajtu, up to 401 values) the answer must
// hold on its own (Vada: each circuit from the set's pieces, its range that
// of its two corners and within the band, its deviations, the order, the
// smallest worst deviation no larger than any listed), and agree with the
// literal search over a part of the set (the values of one circuit listed and
// some more) where the part is small enough. The time and memory limits of
// the target (CMakeLists.txt) bound the search on the large stocks.
//
// Input bytes: a byte that chooses networks or dividers (even or odd) and the
// stock's kind (from 0xC0 a stock as people keep them); the resistors (or the
// resistors a leg); for a small stock how many values, each value (two or
// three digits and a power of ten, or a neighbour of 18 digits of the one
// before) with its count and tolerance (none of its own, 0, a usual grade, any
// up to 20 %, with or without lines of no tolerance); for a large one its
// runs and then the tolerances (one for all, another for every m-th value, 0
// for some); the tolerance for parts without one; then the request (a
// network's value; a divider's ratio, what it sets and from what voltage, its
// bounds), how many to list and the band; on a large stock then the part.
#include "HledaniVMezich.h"
#include "Pomoc.h"
#include "ReferencniMeze.h"
#include "ReferencniSite.h"
#include "ZasobaZBajtu.h"
#include "ZlomekText.h"

#include <gmpxx.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

using namespace trivalo;
using trivalo::fuzz::HodnotaZeZlomku;
using trivalo::fuzz::Nalez;

namespace {

// Usual grades, in units of 10^-8: 0, 0,01 %, 0,05 %, 0,1 %, 0,25 %, 0,5 %,
// 1 %, 2 %, 5 %, 10 %, 20 %.
constexpr std::array<std::int64_t, 11> kStupne{0,         10'000,    50'000,    100'000,    250'000,   500'000,
                                               1'000'000, 2'000'000, 5'000'000, 10'000'000, 20'000'000};

// A tolerance: a usual grade (most often) or any from 0 to 20 %.
Tolerance ToleranceZBajtu(fuzz::Bajty& b) {
    const std::uint8_t v = b.Bajt();
    if (v < 0xE0) return {kStupne[v % kStupne.size()]};
    return {static_cast<std::int64_t>(b.Cislo(20'000'000))};
}

// A value of 18 digits a few units of its last digit from h.
Hodnota Soused(const Hodnota& h, fuzz::Bajty& b) {
    std::uint64_t vyznam = h.vyznam;
    int exponent = h.exponent;
    while (vyznam < 100'000'000'000'000'000ULL) {
        vyznam *= 10;
        --exponent;
    }
    const auto krok = static_cast<std::uint64_t>(b.Bajt() % 8 + 1);
    vyznam = b.Bajt() % 2 == 0 ? vyznam + krok : vyznam - krok;
    return Hodnota::Z(vyznam, exponent);
}

// A small stock: `hodnot` values, each with its count and its own tolerance.
std::vector<PolozkaZasoby> MalaZasoba(fuzz::Bajty& b, int hodnot) {
    std::map<Hodnota, PolozkaZasoby> polozky;
    std::optional<Hodnota> predchozi;
    for (int i = 0; i < hodnot; ++i) {
        const std::uint8_t jak = b.Bajt();
        Hodnota h;
        if (jak % 8 == 7 && predchozi) {
            h = Soused(*predchozi, b);
        } else {
            const auto vyznam = static_cast<std::uint64_t>(b.Cislo(989)) + 10;  // 10 to 999
            h = Hodnota::Z(vyznam, static_cast<int>(b.Cislo(9)) - 3);           // 0.1 ohm to 999 megohms
        }
        if (h < NejmensiOdpor() || NejvetsiOdpor() < h) continue;
        predchozi = h;
        const std::uint8_t kusy = b.Bajt() % 6;  // 0 unlimited, 1 to 4, 5 none
        PolozkaZasoby p{h, kusy == 0 ? kNeomezene : kusy == 5 ? 0 : static_cast<long>(kusy)};
        const std::uint8_t tolerance = jak / 8 % 8;  // below 4: none of its own
        if (tolerance >= 4) {
            p.tolerance = tolerance == 4 ? Tolerance{} : ToleranceZBajtu(b);
            p.bezTolerance = tolerance == 7;  // lines without one as well
        }
        polozky[h] = p;
    }
    std::vector<PolozkaZasoby> z;
    for (const auto& [h, p] : polozky) z.push_back(p);
    return z;
}

// The tolerances of a large stock: one for all, another for every m-th value
// from the r-th, exact parts for every n-th.
void ToleranceVelke(std::vector<PolozkaZasoby>& z, fuzz::Bajty& b) {
    const Tolerance vsechny = ToleranceZBajtu(b), jina = ToleranceZBajtu(b);
    const std::size_t m = b.Bajt() % 8 + 1, r = b.Bajt() % 8, n = b.Bajt() % 32;
    for (std::size_t i = 0; i < z.size(); ++i) {
        z[i].tolerance = i % m == r % m ? jina : vsechny;
        if (n > 0 && i % (n + 7) == 0) z[i].tolerance = Tolerance{};
        z[i].bezTolerance = false;
    }
}

// The band around c: c ± s c; c − a c to c + b c; beside c (above or below,
// so that the circuits nearest c miss); or from one value's lowest to
// another's highest at their tolerances, edges a range can touch exactly
// (`kraj` gives such an edge, scaled to what is asked for).
template <class Kraj>
Mez MezZBajtu(fuzz::Bajty& b, const mpq_class& c, Kraj kraj) {
    const auto podil = [&](std::uint64_t nejvic) { return mpq_class(static_cast<long>(b.Cislo(nejvic)), 1'000'000L); };
    switch (b.Bajt() % 6) {
        case 0:
        case 1: {
            const std::uint8_t v = b.Bajt();
            const mpq_class s =
                v < 0xC0 ? mpq_class(kStupne[v % kStupne.size()], Tolerance::kDiluCelku) : podil(300'000);
            return Mez::Relativni(c, s);
        }
        case 2: {
            const mpq_class a = podil(300'000), s = podil(300'000);
            return {c * (1 - a), c * (1 + s)};
        }
        case 3: {
            const mpq_class a = podil(500'000), w = podil(100'000);
            if (b.Bajt() % 2 == 0) return {c * (1 + a), c * (1 + a + w)};
            return {c * std::max(mpq_class(0), mpq_class(1 - a - w)), c * std::max(mpq_class(0), mpq_class(1 - a))};
        }
        case 4: {  // one resistor's exact range
            const mpq_class od = kraj(true), po = kraj(false);
            return {std::min(od, po), std::max(od, po)};
        }
        default: {
            mpq_class od = kraj(true), po = kraj(false);
            if (od > po) std::swap(od, po);
            return {od, po};
        }
    }
}

const Sit& Zapojeni(const NalezenaSit& n) { return n.sit; }
const Delic& Zapojeni(const NalezenyDelic& d) { return d.delic; }

// The ranked searches' order, written out: |deviation|, resistors, below
// before above, the shapes and members (a divider: top leg, then bottom).
template <class Obvod>
bool DriveVPoradi(const Obvod& a, const Obvod& b) {
    const int c = cmp(abs(a.odchylka), abs(b.odchylka));
    if (c != 0) return c < 0;
    if (a.Pocet() != b.Pocet()) return a.Pocet() < b.Pocet();
    if (sgn(a.odchylka) != sgn(b.odchylka)) return sgn(a.odchylka) < sgn(b.odchylka);
    std::array<const Sit*, 2> sa{}, sb{};
    if constexpr (std::is_same_v<Obvod, NalezenaSit>) {
        sa = {&a.sit, &a.sit};
        sb = {&b.sit, &b.sit};
    } else {
        sa = {&a.delic.horni, &a.delic.dolni};
        sb = {&b.delic.horni, &b.delic.dolni};
    }
    for (std::size_t i = 0; i < 2; ++i) {
        if (sa[i]->tvar != sb[i]->tvar) return sa[i]->tvar < sb[i]->tvar;
        if (sa[i]->clen != sb[i]->clen) return sa[i]->clen < sb[i]->clen;
    }
    return false;
}

// The list's order: fewer resistors, the smaller worst deviation, then as the
// ranked searches order them.
template <class Obvod>
bool Drive(const ObvodVMezich<Obvod>& a, const ObvodVMezich<Obvod>& b) {
    if (a.Pocet() != b.Pocet()) return a.Pocet() < b.Pocet();
    if (a.nejhorsi != b.nejhorsi) return a.nejhorsi < b.nejhorsi;
    return DriveVPoradi(a.obvod, b.obvod);
}

// The smallest worst deviation first, then as Drive.
template <class Obvod>
bool MensiNejhorsi(const ObvodVMezich<Obvod>& a, const ObvodVMezich<Obvod>& b) {
    if (a.nejhorsi != b.nejhorsi) return a.nejhorsi < b.nejhorsi;
    return Drive(a, b);
}

template <class Obvod>
bool StejnyObvod(const ObvodVMezich<Obvod>& a, const ObvodVMezich<Obvod>& b) {
    return Zapojeni(a.obvod) == Zapojeni(b.obvod) && a.pasmo.od == b.pasmo.od && a.pasmo.po == b.pasmo.po &&
           a.nejhorsi == b.nejhorsi && a.odchylka == b.odchylka;
}

// Whether a's list is b's (with `zacatek`, the start of b's), and where nothing
// is within the band and a says its smallest worst deviation is proven, that
// is b's.
template <class Obvod>
bool Stejne(const VysledekVMezich<Obvod>& a, const VysledekVMezich<Obvod>& b, bool zacatek) {
    if (zacatek ? a.vyhovujici.size() > b.vyhovujici.size() : a.vyhovujici.size() != b.vyhovujici.size()) return false;
    for (std::size_t i = 0; i < a.vyhovujici.size(); ++i)
        if (!StejnyObvod(a.vyhovujici[i], b.vyhovujici[i])) return false;
    if (a.vyhovujici.empty() && !zacatek && a.nejmensiJisty) {
        if (a.nejmensiNejhorsi.has_value() != b.nejmensiNejhorsi.has_value()) return false;
        if (a.nejmensiNejhorsi && a.nejmensiNejhorsi->nejhorsi != b.nejmensiNejhorsi->nejhorsi) return false;
    }
    return true;
}

std::string Text(const Pasmo& p) { return ZlomekText(p.od) + " .. " + ZlomekText(p.po); }

template <class Obvod>
std::string Text(const VysledekVMezich<Obvod>& v, const SadaHodnot& sada) {
    const auto text = [&](const ObvodVMezich<Obvod>& o) {
        std::string s;
        if constexpr (std::is_same_v<Obvod, NalezenaSit>)
            s = Vzorec(o.obvod.sit, sada);
        else
            s = Vzorec(o.obvod.delic.horni, sada) + " / " + Vzorec(o.obvod.delic.dolni, sada);
        return s + " [" + Text(o.pasmo) + "] worst " + ZlomekText(o.nejhorsi) + " off " + ZlomekText(o.odchylka);
    };
    std::string s = v.uplny ? "" : " (not proven complete)";
    for (const auto& o : v.vyhovujici) s += "\n    " + text(o);
    if (v.nejmensiNejhorsi)
        s += std::string(v.nejmensiJisty ? "\n    smallest worst: " : "\n    smallest worst seen (not proven): ") +
             text(*v.nejmensiNejhorsi);
    return s;
}

// What is wrong with a network or divider on its own: its members within the
// set's pieces and the resistors asked for, written canonically.
std::optional<std::string> VadaClenu(const std::array<const Sit*, 2>& site, int nejvic, const SadaHodnot& sada) {
    std::vector<long> pouzito(sada.Pocet(), 0);
    for (const Sit* s : site) {
        if (!s) continue;
        if (s->Pocet() > nejvic) return "more resistors than asked for";
        for (std::size_t k = 0; k < s->clen.size(); ++k) {
            const std::size_t i = s->clen[k];
            if (static_cast<int>(k) >= s->Pocet()) {
                if (i != 0) return "a member past the shape's";
            } else if (i >= sada.Pocet()) {
                return "a member outside the set";
            } else if (++pouzito[i] > sada.kusy[i] && sada.kusy[i] != kNeomezene) {
                return "more pieces of a value than the stock has";
            }
        }
        if (!(Kanonicka(*s) == *s)) return "not written canonically";
    }
    return std::nullopt;
}

// What is wrong with the answer on its own, or nothing: at most `nejlepsich`
// listed, in strict order; each circuit from the set's pieces (`vadaObvodu`:
// its members, exact values and nominal deviation), its range the one of all
// its corners (`pasmo`) and within the band, its worst deviation that of its
// range; the smallest worst deviation named where anything is listed, and no
// larger than any listed one's.
template <class Obvod, class VadaObvodu, class PasmoObvodu>
std::optional<std::string> Vada(const VysledekVMezich<Obvod>& v, const mpq_class& cil, const Mez& mez, int nejlepsich,
                                VadaObvodu vadaObvodu, PasmoObvodu pasmo) {
    const auto vadaCela = [&](const ObvodVMezich<Obvod>& o) -> std::optional<std::string> {
        if (auto chyba = vadaObvodu(o)) return chyba;
        const Pasmo p = pasmo(o.obvod);
        if (p.od != o.pasmo.od || p.po != o.pasmo.po) return "a range that is not its corners' " + Text(p);
        if (o.nejhorsi != std::max(mpq_class(cil - p.od), mpq_class(p.po - cil)) / cil)
            return "a worst deviation that is not its range's";
        return std::nullopt;
    };
    if (std::ssize(v.vyhovujici) > nejlepsich) return "a list of " + std::to_string(v.vyhovujici.size());
    for (std::size_t i = 0; i < v.vyhovujici.size(); ++i) {
        const auto& o = v.vyhovujici[i];
        const std::string kde = "circuit " + std::to_string(i + 1) + ": ";
        if (auto chyba = vadaCela(o)) return kde + *chyba;
        if (!(mez.od <= o.pasmo.od && o.pasmo.po <= mez.po)) return kde + "a range outside the band";
        if (i > 0 && !Drive(v.vyhovujici[i - 1], o)) return kde + "out of order";
    }
    if (v.nejmensiNejhorsi) {
        if (auto chyba = vadaCela(*v.nejmensiNejhorsi)) return "the smallest worst deviation: " + *chyba;
        for (const auto& o : v.vyhovujici)
            if (o.nejhorsi < v.nejmensiNejhorsi->nejhorsi) return "a smallest worst deviation larger than one listed";
    } else if (!v.vyhovujici.empty()) {
        return "no smallest worst deviation, but circuits listed";
    }
    return std::nullopt;
}

// The most circuits the literal search goes through for one input: each
// takes its 2^n corners in rationals (some 10 µs for four resistors), so that
// an input stays well under a second.
constexpr double kDoslovneNejvic = 12'000;

// The legs of up to `veVetvi` resistors that n values make.
double PocetVetvi(double n, int veVetvi) { return veVetvi == 1 ? n : n + n * (n + 1); }

// The tolerances of a part of the set.
ToleranceSady ToleranceCasti(const ToleranceSady& t, const fuzz::CastSady& cast) {
    ToleranceSady c;
    for (const std::uint16_t i : cast.indexy) c.push_back(t[i]);
    return c;
}

// Whether the answer for the whole set agrees with the literal answer for a
// part of it (fuzz::SouhlasiCast; in the whole set's indices): the part's
// circuits it lists are the front of the part's list, and a part's circuit
// after them comes after the whole list's last; where nothing is within the
// band and the whole set's smallest worst deviation is proven, that is no
// larger than the part's (one not proven is the smallest of those the search
// saw).
template <class Obvod, class VCasti>
bool SouhlasiCast(const VysledekVMezich<Obvod>& vse, const VysledekVMezich<Obvod>& cast, int nejlepsich,
                  VCasti vCasti) {
    const auto jeVCasti = [&](const ObvodVMezich<Obvod>& o) { return vCasti(Zapojeni(o.obvod)); };
    if (!fuzz::SouhlasiCast(vse.vyhovujici, cast.vyhovujici, static_cast<std::size_t>(nejlepsich), jeVCasti,
                            StejnyObvod<Obvod>, Drive<Obvod>))
        return false;
    if (vse.vyhovujici.empty() && vse.nejmensiJisty && cast.nejmensiNejhorsi)
        return vse.nejmensiNejhorsi && vse.nejmensiNejhorsi->nejhorsi <= cast.nejmensiNejhorsi->nejhorsi;
    return true;
}

bool Vypsat() { return std::getenv("TRIVALO_FUZZ_ZADANI") != nullptr; }

std::string TextSady(const SadaHodnot& sada, const ToleranceSady& t) {
    std::string s;
    for (std::size_t i = 0; i < sada.Pocet(); ++i) {
        s.append(" ").append(DesetinnyZapis(sada.hodnoty[i]));
        if (sada.kusy[i] < kNejviceOdporu) s.append("x").append(std::to_string(sada.kusy[i]));
        s.append("±").append(TextTolerance(t[i], '.'));
    }
    return s;
}

// Networks of up to four resistors within the band.
void Site(fuzz::Bajty& b, const SadaHodnot& sada, const ToleranceSady& t, int odporu, bool mala, bool vsechny) {
    const auto clen = [&] { return sada.hodnoty[static_cast<std::size_t>(b.Cislo(sada.Pocet() - 1))].Presne(); };
    std::optional<Hodnota> g;
    switch (b.Bajt() % 5) {
        case 0: g = HodnotaZeZlomku(clen()); break;
        case 1: g = HodnotaZeZlomku(clen() + clen()); break;
        case 2: g = HodnotaZeZlomku((clen() + clen()) / 2); break;
        case 3: g = HodnotaZeZlomku(clen() * clen() / (clen() + clen())); break;
        default: break;
    }
    if (!g) g = fuzz::HodnotaZBajtu(b, -2, 10);
    const mpq_class c = g->Presne();
    const std::uint8_t n = b.Bajt();
    const int nejlepsich = n < 0xF0 ? n % 30 + 1 : kNejviceNejlepsich;
    const Mez mez = MezZBajtu(b, c, [&](bool dolni) {
        const auto i = static_cast<std::size_t>(b.Cislo(sada.Pocet() - 1));
        const mpq_class s = t[i].Podil();
        return mpq_class(sada.hodnoty[i].Presne() * (dolni ? mpq_class(1 - s) : mpq_class(1 + s)));
    });
    const std::string zadani = "networks, stock:" + TextSady(sada, t) + "\n  request " + DesetinnyZapis(*g) +
                               " within " + ZlomekText(mez.od) + " .. " + ZlomekText(mez.po) + ", up to " +
                               std::to_string(odporu) + " resistors, " + std::to_string(nejlepsich) + " best";
    // TRIVALO_FUZZ_ZADANI=1 prints the task before the search.
    if (Vypsat()) std::fprintf(stderr, "%s\n", zadani.c_str());

    HledaniSiti hledani{SadaHodnot(sada)};
    const SiteVMezich rychle = NajdiSiteVMezich(hledani, *g, odporu, nejlepsich, t, mez);
    const auto zprava = [&](const std::string& co, const std::string& druhe) {
        return "the network search within a band " + co + "\n  " + zadani + "\n  fast:" + Text(rychle, sada) + druhe;
    };
    const auto vadaSite = [&](const ObvodVMezich<NalezenaSit>& o) -> std::optional<std::string> {
        if (auto vada = VadaClenu({&o.obvod.sit, nullptr}, odporu, sada)) return vada;
        const mpq_class celek = test::HodnotaSite(o.obvod.sit, sada);
        if (o.obvod.celek != celek || o.obvod.odchylka != celek - c || o.odchylka != celek - c)
            return "a value or deviation that is not the shape's";
        return std::nullopt;
    };
    const auto pasmo = [&](const NalezenaSit& s) { return test::PasmoZRohu(s.sit, sada, t); };
    if (auto vada = Vada(rychle, c, mez, nejlepsich, vadaSite, pasmo)) Nalez(zprava("gives " + *vada, ""));
    // A small stock's circuits of each size are fewer than the most the
    // ranked searches are asked for: its list is always proven, and so is
    // the smallest worst deviation where nothing is listed.
    if (mala && !(rychle.uplny && (rychle.nejmensiJisty || !rychle.vyhovujici.empty())))
        Nalez(zprava("is not proven complete on a small stock", ""));
    if (vsechny) {
        const SiteVMezich doslovne = test::SiteVMezichDoslovne(sada, *g, odporu, nejlepsich, t, mez);
        if (!Stejne(rychle, doslovne, !rychle.uplny))
            Nalez(zprava("differs from the literal one", "\n  literal:" + Text(doslovne, sada)));
        return;
    }
    if (!rychle.uplny) return;
    // A part of the set: the values of one network listed (or the smallest
    // worst one) and some more.
    std::vector<std::uint16_t> clenove;
    const ObvodVMezich<NalezenaSit>* vybrany = nullptr;
    if (!rychle.vyhovujici.empty())
        vybrany = &rychle.vyhovujici[b.Bajt() % rychle.vyhovujici.size()];
    else if (rychle.nejmensiNejhorsi)
        vybrany = &*rychle.nejmensiNejhorsi;
    if (vybrany) clenove.assign(vybrany->obvod.sit.clen.begin(), vybrany->obvod.sit.clen.begin() + vybrany->Pocet());
    const fuzz::CastSady cast = fuzz::VyberCast(sada, b, clenove);
    if (static_cast<double>(test::PocetSiti(static_cast<long double>(cast.sada.Pocet()), odporu)) > kDoslovneNejvic)
        return;
    SiteVMezich doslovne = test::SiteVMezichDoslovne(cast.sada, *g, odporu, nejlepsich, ToleranceCasti(t, cast), mez);
    for (auto& o : doslovne.vyhovujici) o.obvod.sit = fuzz::DoCele(o.obvod.sit, cast);
    if (doslovne.nejmensiNejhorsi)
        doslovne.nejmensiNejhorsi->obvod.sit = fuzz::DoCele(doslovne.nejmensiNejhorsi->obvod.sit, cast);
    if (!SouhlasiCast(rychle, doslovne, nejlepsich, [&](const Sit& s) { return fuzz::JeVCasti(s, cast); }))
        Nalez(zprava(
            "differs from the literal one over a part of the set",
            "\n  the part: " + test::PopisSady(cast.sada) + "\n  literal over the part:" + Text(doslovne, sada)));
}

// Dividers of one or two resistors a leg whose quantity is within the band.
void Delice(fuzz::Bajty& b, const SadaHodnot& sada, const ToleranceSady& t, int veVetvi, bool mala, bool vsechny) {
    const auto index = [&] { return static_cast<std::size_t>(b.Cislo(sada.Pocet() - 1)); };
    const auto hodnota = [&] { return sada.hodnoty[index()].Presne(); };
    ZadaniDelice z;
    z.veVetvi = veVetvi;
    const std::uint8_t n = b.Bajt();
    z.nejlepsich = n < 0xF0 ? n % 30 + 1 : kNejviceNejlepsich;
    switch (b.Bajt() % (mala ? 3 : 4)) {
        case 0: {  // a divider of the set's own values
            const mpq_class horni = hodnota(), dolni = hodnota();
            z.pomer = dolni / (horni + dolni);
            break;
        }
        case 1: {
            const auto a = static_cast<long>(b.Cislo(99)) + 1, c = static_cast<long>(b.Cislo(99)) + 1;
            z.pomer = mpq_class(a, a + c);
            break;
        }
        case 2: z.pomer = mpq_class(static_cast<long>(b.Cislo(999'999'998)) + 1, 1'000'000'000L); break;
        default: {  // a decimal of up to 18 digits
            const mpz_class cislo(std::to_string(b.Cislo(999'999'999'999'999'998) + 1));
            z.pomer = mpq_class(cislo, mpz_class("1000000000000000000"));
        }
    }
    z.pomer.canonicalize();
    switch (b.Bajt() % (mala ? 4 : 5)) {
        case 0:
            z.celkemOd = mpq_class(1, 10);
            z.celkemDo = mpq_class(2'000'000'000);
            break;
        case 1: z.celkemOd = z.celkemDo = hodnota() + hodnota(); break;
        case 2: {
            mpq_class od = hodnota() * (b.Bajt() % 3 + 1), po = hodnota() * (b.Bajt() % 3 + 1);
            if (od > po) std::swap(od, po);
            z.celkemOd = od;
            z.celkemDo = po;
            break;
        }
        case 3:  // below every divider
            z.celkemOd = sada.hodnoty.front().Presne() / 100;
            z.celkemDo = sada.hodnoty.front().Presne() / 10;
            break;
        default: {
            const int od = static_cast<int>(b.Cislo(10)) - 1, po = od + static_cast<int>(b.Cislo(10));
            z.celkemOd = Hodnota::Z(1, od).Presne();
            z.celkemDo = Hodnota::Z(1, po).Presne();
        }
    }
    VelicinaZPomeru velicina;
    velicina.velicina = static_cast<VelicinaDelice>(b.Bajt() % 5);
    velicina.napeti = mpq_class(static_cast<long>(b.Cislo(49'999)) + 1, 1000L);  // 1 mV to 50 V
    if (velicina.velicina == VelicinaDelice::ZpetnaVazba) velicina.toleranceNapeti = ToleranceZBajtu(b);
    const mpq_class cil = velicina.Z(z.pomer);
    const Mez mez = MezZBajtu(b, cil, [&](bool dolni) {
        Delic d;
        d.horni.clen[0] = static_cast<std::uint16_t>(index());
        d.dolni.clen[0] = static_cast<std::uint16_t>(index());
        const Pasmo p = velicina.ZPasma(test::PasmoPomeruZRohu(d, sada, t));
        return dolni ? p.od : p.po;
    });
    const std::string zadani = "dividers, stock:" + TextSady(sada, t) + "\n  k = " + ZlomekText(z.pomer) + ", kind " +
                               std::to_string(static_cast<int>(velicina.velicina)) + " at " +
                               ZlomekText(velicina.napeti) + " V ±" + TextTolerance(velicina.toleranceNapeti, '.') +
                               ": " + ZlomekText(cil) + " within " + ZlomekText(mez.od) + " .. " + ZlomekText(mez.po) +
                               ", total " + ZlomekText(z.celkemOd) + " to " + ZlomekText(z.celkemDo) + ", " +
                               std::to_string(veVetvi) + " a leg, " + std::to_string(z.nejlepsich) + " best";
    if (Vypsat()) std::fprintf(stderr, "%s\n", zadani.c_str());

    SadaSDvojicemi hodnoty{SadaHodnot(sada)};
    const DeliceVMezich rychle = NajdiDeliceVMezich(hodnoty, z, velicina, cil, t, mez);
    const auto zprava = [&](const std::string& co, const std::string& druhe) {
        return "the divider search within a band " + co + "\n  " + zadani + "\n  fast:" + Text(rychle, sada) + druhe;
    };
    const auto vadaDelice = [&](const ObvodVMezich<NalezenyDelic>& o) -> std::optional<std::string> {
        const NalezenyDelic& d = o.obvod;
        if (auto vada = VadaClenu({&d.delic.horni, &d.delic.dolni}, veVetvi, sada)) return vada;
        if (d.horni != test::HodnotaSite(d.delic.horni, sada) || d.dolni != test::HodnotaSite(d.delic.dolni, sada))
            return "a leg whose value is not its shape's";
        const mpq_class celkem = d.horni + d.dolni;
        if (celkem < z.celkemOd || z.celkemDo < celkem) return "a total outside the bounds";
        if (d.pomer != d.dolni / celkem || d.odchylka != d.pomer - z.pomer) return "a ratio not the legs'";
        if (o.odchylka != velicina.Z(d.pomer) - cil) return "a deviation not the ratio's";
        return std::nullopt;
    };
    const auto pasmo = [&](const NalezenyDelic& d) {
        return velicina.ZPasma(test::PasmoPomeruZRohu(d.delic, sada, t));
    };
    if (auto vada = Vada(rychle, cil, mez, z.nejlepsich, vadaDelice, pasmo)) Nalez(zprava("gives " + *vada, ""));
    if (mala && !(rychle.uplny && (rychle.nejmensiJisty || !rychle.vyhovujici.empty())))
        Nalez(zprava("is not proven complete on a small stock", ""));
    if (vsechny) {
        const DeliceVMezich doslovne = test::DeliceVMezichDoslovne(sada, z, velicina, cil, t, mez);
        if (!Stejne(rychle, doslovne, !rychle.uplny))
            Nalez(zprava("differs from the literal one", "\n  literal:" + Text(doslovne, sada)));
        return;
    }
    if (!rychle.uplny) return;
    std::vector<std::uint16_t> clenove;
    const ObvodVMezich<NalezenyDelic>* vybrany = nullptr;
    if (!rychle.vyhovujici.empty())
        vybrany = &rychle.vyhovujici[b.Bajt() % rychle.vyhovujici.size()];
    else if (rychle.nejmensiNejhorsi)
        vybrany = &*rychle.nejmensiNejhorsi;
    if (vybrany)
        for (const Sit* s : {&vybrany->obvod.delic.horni, &vybrany->obvod.delic.dolni})
            clenove.insert(clenove.end(), s->clen.begin(), s->clen.begin() + s->Pocet());
    const fuzz::CastSady cast = fuzz::VyberCast(sada, b, clenove);
    const double vetvi = PocetVetvi(static_cast<double>(cast.sada.Pocet()), veVetvi);
    if (vetvi * vetvi > kDoslovneNejvic) return;
    DeliceVMezich doslovne = test::DeliceVMezichDoslovne(cast.sada, z, velicina, cil, ToleranceCasti(t, cast), mez);
    const auto preved = [&](ObvodVMezich<NalezenyDelic>& o) {
        o.obvod.delic.horni = fuzz::DoCele(o.obvod.delic.horni, cast);
        o.obvod.delic.dolni = fuzz::DoCele(o.obvod.delic.dolni, cast);
    };
    for (auto& o : doslovne.vyhovujici) preved(o);
    if (doslovne.nejmensiNejhorsi) preved(*doslovne.nejmensiNejhorsi);
    const auto vCasti = [&](const Delic& d) { return fuzz::JeVCasti(d.horni, cast) && fuzz::JeVCasti(d.dolni, cast); };
    if (!SouhlasiCast(rychle, doslovne, z.nejlepsich, vCasti))
        Nalez(zprava(
            "differs from the literal one over a part of the set",
            "\n  the part: " + test::PopisSady(cast.sada) + "\n  literal over the part:" + Text(doslovne, sada)));
}

// The most values of a small stock that the literal searches go through in
// time: networks by their resistors (1 to 4), dividers by theirs a leg.
constexpr std::array<int, 4> kHodnotSiti{40, 24, 9, 5};
constexpr std::array<int, 2> kHodnotDelicu{24, 6};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Bajty b(data, size);
    const std::uint8_t druh = b.Bajt();
    const bool delice = druh % 2 == 1, velka = druh >= 0xC0;
    const int odporu = delice ? b.Bajt() % 2 + 1 : b.Bajt() % 4 + 1;
    std::vector<PolozkaZasoby> zasoba;
    if (velka) {
        zasoba = fuzz::ZasobaZBajtu(b);
        ToleranceVelke(zasoba, b);
    } else {
        const int nejvic = delice ? kHodnotDelicu[static_cast<std::size_t>(odporu - 1)]
                                  : kHodnotSiti[static_cast<std::size_t>(odporu - 1)];
        zasoba = MalaZasoba(b, static_cast<int>(b.Cislo(static_cast<std::uint64_t>(nejvic - 1))) + 1);
    }
    const SadaHodnot sada = VytvorSadu(zasoba);
    if (sada.Pocet() == 0) return 0;
    const ToleranceSady t = ToleranceZeZasoby(sada, zasoba, ToleranceZBajtu(b));
    // The literal searches over everything where that is affordable (always
    // on the small stocks).
    const auto n = static_cast<double>(sada.Pocet());
    if (delice) {
        const double vetvi = PocetVetvi(n, odporu);
        Delice(b, sada, t, odporu, !velka, !velka || vetvi * vetvi <= kDoslovneNejvic);
    } else {
        Site(b, sada, t, odporu, !velka,
             !velka || static_cast<double>(test::PocetSiti(static_cast<long double>(n), odporu)) <= kDoslovneNejvic);
    }
    return 0;
}
