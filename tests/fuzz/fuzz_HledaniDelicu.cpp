// SPDX-License-Identifier: GPL-3.0-or-later
// The divider search against the literal one that tries every pair of legs.
// Where the literal search can try every pair (the small stocks of up to 8
// values, one resistor a leg over up to 244 values, two a leg over up to 14),
// NajdiDelic and test::ReferencniDelice must give the same dividers, exact
// values and deviations in the same order. On a larger stock (up to 401 values,
// two resistors a leg) the answer must hold on its own (Vada: each leg's exact
// value from its shape, the ratio, the deviation, the bounds, the order, the
// pieces of the whole divider, the best of one a leg), and agree with the
// literal search over a part of the dividers: those of one resistor a leg over
// the whole stock (up to 244 values), and every divider over a few of its
// values (those of one divider listed, and some more, often its neighbours),
// where the best of the whole can only rank as well or better and the dividers
// of the part that the whole lists are the front of the part's list. Any
// difference is a finding, printed with both answers.
//
// Input bytes: a byte that chooses the stock's kind; for a small stock the
// values (1 to 8: the byte modulo 8; a significand of two or three digits and
// a power of ten each) and their counts; for a stock as people keep them (the
// byte from 0xC0) the runs of ZasobaZBajtu. Then the resistors a leg, how many
// dividers to list, how the ratio is made (two values' divider ratio, the
// ratio of two small whole numbers, or a decimal of up to nine digits; on a
// stock as people keep them also one of up to 18) and the bounds (anything,
// one total exactly, a window of the values' sums, or nothing; on a stock as
// people keep them also from one power of ten to another); on a larger stock
// then the part of the set.
#include "HledaniDelicu.h"
#include "Pomoc.h"
#include "ReferencniDelice.h"
#include "ReferencniSite.h"
#include "ZasobaZBajtu.h"
#include "ZlomekText.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using namespace trivalo;
using trivalo::fuzz::Nalez;

using trivalo::test::Stejne;
using trivalo::test::Text;

namespace {

// The ranking of dividers, written out: |deviation|, resistors, below before
// above, top leg (shape, members), bottom leg.
bool Drive(const NalezenyDelic& a, const NalezenyDelic& b) {
    const int c = cmp(abs(a.odchylka), abs(b.odchylka));
    if (c != 0) return c < 0;
    if (a.Pocet() != b.Pocet()) return a.Pocet() < b.Pocet();
    if (sgn(a.odchylka) != sgn(b.odchylka)) return sgn(a.odchylka) < sgn(b.odchylka);
    if (a.delic.horni.tvar != b.delic.horni.tvar) return a.delic.horni.tvar < b.delic.horni.tvar;
    if (a.delic.horni.clen != b.delic.horni.clen) return a.delic.horni.clen < b.delic.horni.clen;
    if (a.delic.dolni.tvar != b.delic.dolni.tvar) return a.delic.dolni.tvar < b.delic.dolni.tvar;
    return a.delic.dolni.clen < b.delic.dolni.clen;
}

bool StejnyDelic(const NalezenyDelic& a, const NalezenyDelic& b) {
    return a.delic == b.delic && a.horni == b.horni && a.dolni == b.dolni && a.pomer == b.pomer &&
           a.odchylka == b.odchylka;
}

// What is wrong with the answer on its own, or nothing: each leg written
// canonically from the set's values with 1 to `veVetvi` resistors, the whole
// divider within the set's pieces, each leg's exact value that of its shape,
// the ratio bottom / total, the deviation from the request, the total within
// the bounds; the list at most `nejlepsich` long, in strict order of the
// ranking; the best of one a leg the first such divider listed, and listed
// where the list is not full.
std::optional<std::string> Vada(const VysledekDelicu& v, const SadaHodnot& sada, const ZadaniDelice& z) {
    const auto vadaDelice = [&](const NalezenyDelic& n) -> std::optional<std::string> {
        std::vector<int> pouzito(sada.Pocet(), 0);
        for (const Sit* s : {&n.delic.horni, &n.delic.dolni}) {
            if (s->Pocet() > z.veVetvi) return "more resistors a leg than asked for";
            for (std::size_t k = 0; k < s->clen.size(); ++k) {
                const std::size_t i = s->clen[k];
                if (static_cast<int>(k) >= s->Pocet()) {
                    if (i != 0) return "a member past the shape's";
                } else if (i >= sada.Pocet()) {
                    return "a member outside the set";
                } else if (++pouzito[i] > sada.kusy[i]) {
                    return "more pieces of a value than the stock has";
                }
            }
            if (!(Kanonicka(*s) == *s)) return "a leg not written canonically";
        }
        if (n.horni != test::HodnotaSite(n.delic.horni, sada)) return "a top leg that is not its shape's";
        if (n.dolni != test::HodnotaSite(n.delic.dolni, sada)) return "a bottom leg that is not its shape's";
        const mpq_class celkem = n.horni + n.dolni;
        if (n.pomer != n.dolni / celkem) return "a ratio that is not the legs'";
        if (n.odchylka != n.pomer - z.pomer) return "a deviation that is not the ratio's";
        if (celkem < z.celkemOd || z.celkemDo < celkem) return "a total outside the bounds";
        return std::nullopt;
    };
    if (static_cast<int>(v.nejlepsi.size()) > z.nejlepsich)
        return "a list of " + std::to_string(v.nejlepsi.size()) + " dividers";
    for (std::size_t i = 0; i < v.nejlepsi.size(); ++i) {
        if (const auto vada = vadaDelice(v.nejlepsi[i])) return "divider " + std::to_string(i + 1) + ": " + *vada;
        if (i > 0 && !Drive(v.nejlepsi[i - 1], v.nejlepsi[i]))
            return "dividers " + std::to_string(i) + " and " + std::to_string(i + 1) + " out of order";
    }
    const auto prvni =
        std::find_if(v.nejlepsi.begin(), v.nejlepsi.end(), [](const NalezenyDelic& n) { return n.Pocet() == 2; });
    const auto& jeden = v.nejlepsiJedenVeVetvi;
    if (!jeden) {
        if (prvni != v.nejlepsi.end()) return "no best of one a leg, but one listed";
        return std::nullopt;
    }
    if (jeden->Pocet() != 2) return "a best of one a leg with more";
    if (const auto vada = vadaDelice(*jeden)) return "the best of one a leg: " + *vada;
    if (prvni != v.nejlepsi.end() && !StejnyDelic(*prvni, *jeden))
        return "the best of one a leg is not the first such listed";
    if (prvni == v.nejlepsi.end() && static_cast<int>(v.nejlepsi.size()) < z.nejlepsich)
        return "the best of one a leg is not in a list that is not full";
    return std::nullopt;
}

// The literal search's answer for a part of the set, in the whole set's indices.
VysledekDelicu DoCele(VysledekDelicu v, const fuzz::CastSady& cast) {
    const auto preved = [&](NalezenyDelic& n) {
        n.delic.horni = fuzz::DoCele(n.delic.horni, cast);
        n.delic.dolni = fuzz::DoCele(n.delic.dolni, cast);
    };
    for (NalezenyDelic& n : v.nejlepsi) preved(n);
    if (v.nejlepsiJedenVeVetvi) preved(*v.nejlepsiJedenVeVetvi);
    return v;
}

// Whether the fast answer for the whole set agrees with the literal answer for
// a part of its dividers (fuzz::SouhlasiCast), the best of one a leg as well.
template <class VCasti>
bool SouhlasiCast(const VysledekDelicu& vse, const VysledekDelicu& cast, int nejlepsich, VCasti vCasti) {
    return fuzz::SouhlasiCast(vse.nejlepsi, cast.nejlepsi, static_cast<std::size_t>(nejlepsich), vCasti, StejnyDelic,
                              Drive) &&
           fuzz::SouhlasiNejlepsi(vse.nejlepsiJedenVeVetvi, cast.nejlepsiJedenVeVetvi, vCasti, StejnyDelic, Drive);
}

// The pairs of legs the literal search tries in a fuzz input's time: 60 000
// (one resistor a leg of 244 values) take 0.06 s in the release tree but some
// 3 s under AddressSanitizer (each pair it tries allocates its count of
// pieces); 160 000 (401 values) took 10 s there.
constexpr double kDoslovneNejvic = 60'000;

// The legs of up to `veVetvi` resistors that n values make.
double PocetVetvi(double n, int veVetvi) { return veVetvi == 1 ? n : n + n * (n + 1); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Bajty b(data, size);
    std::vector<PolozkaZasoby> zasoba;
    // A first byte from 0xC0 draws a stock as people keep them
    // (ZasobaZBajtu.h), of up to 401 values; one below, up to 8 values.
    const std::uint8_t druh = b.Bajt();
    const bool velka = druh >= 0xC0;
    const int hodnot = velka ? 0 : druh % 8 + 1;
    if (velka) zasoba = fuzz::ZasobaZBajtu(b);
    for (int i = 0; i < hodnot; ++i) {
        const auto vyznam = static_cast<std::uint64_t>(b.Cislo(989)) + 10;  // 10 to 999
        const int exponent = static_cast<int>(b.Cislo(9)) - 3;              // 0.01 to 999 000 000
        const Hodnota h = Hodnota::Z(vyznam, exponent);
        const std::uint8_t kusy = b.Bajt() % 4;
        if (h < NejmensiOdpor() || NejvetsiOdpor() < h) continue;
        if (std::any_of(zasoba.begin(), zasoba.end(), [&](const PolozkaZasoby& p) { return p.hodnota == h; })) continue;
        zasoba.push_back({h, kusy == 0 ? kNeomezene : static_cast<long>(kusy)});
    }
    std::sort(zasoba.begin(), zasoba.end(),
              [](const PolozkaZasoby& x, const PolozkaZasoby& y) { return x.hodnota < y.hodnota; });
    const SadaHodnot sada = VytvorSadu(zasoba);
    if (sada.Pocet() == 0) return 0;
    const auto hodnota = [&] { return sada.hodnoty[static_cast<std::size_t>(b.Cislo(sada.Pocet() - 1))].Presne(); };

    ZadaniDelice z;
    z.veVetvi = b.Bajt() % 2 + 1;
    z.nejlepsich = static_cast<int>(b.Cislo(11)) + 1;
    switch (b.Bajt() % (velka ? 4 : 3)) {
        case 0: {  // a divider of the set's own values: exact hits, often many
            const mpq_class horni = hodnota(), dolni = hodnota();
            z.pomer = dolni / (horni + dolni);
            break;
        }
        case 1: {
            const auto a = static_cast<long>(b.Cislo(99)) + 1, c = static_cast<long>(b.Cislo(99)) + 1;
            z.pomer = mpq_class(a, a + c);
            break;
        }
        case 2: {
            const auto cislo = static_cast<long>(b.Cislo(999'999'998)) + 1;
            z.pomer = mpq_class(cislo, 1'000'000'000);
            break;
        }
        default: {  // a decimal of up to 18 digits: 0.49999999999999999
            const mpz_class cislo(std::to_string(b.Cislo(999'999'999'999'999'998) + 1));
            z.pomer = mpq_class(cislo, mpz_class("1000000000000000000"));
        }
    }
    z.pomer.canonicalize();
    switch (b.Bajt() % (velka ? 5 : 4)) {
        case 0:
            z.celkemOd = mpq_class(1, 10);
            z.celkemDo = mpq_class(2'000'000'000);
            break;
        case 1: {
            const mpq_class t = hodnota() + hodnota();
            z.celkemOd = t;
            z.celkemDo = t;
            break;
        }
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
        default: {  // from 10^a to 10^b ohms: 1 to 100
            const int od = static_cast<int>(b.Cislo(10)) - 1, po = od + static_cast<int>(b.Cislo(10));
            z.celkemOd = Hodnota::Z(1, od).Presne();
            z.celkemDo = Hodnota::Z(1, po).Presne();
        }
    }

    // TRIVALO_FUZZ_ZADANI=1 prints the task before the search: the stock and
    // request of an input that hangs or runs long.
    if (std::getenv("TRIVALO_FUZZ_ZADANI"))
        std::fprintf(stderr, "stock:%s\nk = %s, total %s to %s, %d a leg, %d best\n", fuzz::TextZasoby(zasoba).c_str(),
                     ZlomekText(z.pomer).c_str(), ZlomekText(z.celkemOd).c_str(), ZlomekText(z.celkemDo).c_str(),
                     z.veVetvi, z.nejlepsich);
    SadaSDvojicemi hodnoty{SadaHodnot(sada)};
    const VysledekDelicu rychle = NajdiDelic(hodnoty, z);
    const auto zprava = [&](const std::string& co, const std::string& druhe) {
        std::string popis = "NajdiDelic " + co + "\n  stock:" + fuzz::TextZasoby(zasoba);
        popis.append("\n  k = ").append(ZlomekText(z.pomer)).append(", total ").append(ZlomekText(z.celkemOd));
        popis.append(" to ").append(ZlomekText(z.celkemDo)).append(", ").append(std::to_string(z.veVetvi));
        popis.append(" a leg, ").append(std::to_string(z.nejlepsich)).append(" best\n fast:");
        return popis.append(Text(rychle, sada)).append(druhe);
    };
    if (const auto vada = Vada(rychle, sada, z)) Nalez(zprava("gives " + *vada, ""));

    // The literal search over every pair of legs where it is affordable
    // (always on the small stocks); otherwise over the dividers of one a leg
    // and over every divider of a few of the values.
    const auto n = static_cast<double>(sada.Pocet());
    if (!velka || PocetVetvi(n, z.veVetvi) * PocetVetvi(n, z.veVetvi) <= kDoslovneNejvic) {
        const VysledekDelicu doslovne = test::ReferencniDelice(sada, z.veVetvi).Najdi(z);
        if (!Stejne(rychle, doslovne))
            Nalez(zprava("differs from the literal search", "\n literal:" + Text(doslovne, sada)));
        return 0;
    }
    if (n * n <= kDoslovneNejvic) {
        const VysledekDelicu doslovne = test::ReferencniDelice(sada, 1).Najdi(z);
        if (!SouhlasiCast(rychle, doslovne, z.nejlepsich, [](const NalezenyDelic& d) { return d.Pocet() == 2; }))
            Nalez(zprava("differs from the literal search over one a leg",
                         "\n literal, one a leg:" + Text(doslovne, sada)));
    }
    // A part of the set: the values of one divider listed and some more.
    std::vector<std::uint16_t> clenove;
    if (!rychle.nejlepsi.empty()) {
        const Delic& d = rychle.nejlepsi[b.Bajt() % rychle.nejlepsi.size()].delic;
        for (const Sit* s : {&d.horni, &d.dolni})
            clenove.insert(clenove.end(), s->clen.begin(), s->clen.begin() + s->Pocet());
    }
    const fuzz::CastSady cast = fuzz::VyberCast(sada, b, clenove);
    const VysledekDelicu doslovne = DoCele(test::ReferencniDelice(cast.sada, z.veVetvi).Najdi(z), cast);
    const auto vCasti = [&](const NalezenyDelic& d) {
        return fuzz::JeVCasti(d.delic.horni, cast) && fuzz::JeVCasti(d.delic.dolni, cast);
    };
    if (!SouhlasiCast(rychle, doslovne, z.nejlepsich, vCasti))
        Nalez(
            zprava("differs from the literal search over a part of the set",
                   "\n the part: " + test::PopisSady(cast.sada) + "\n literal over the part:" + Text(doslovne, sada)));
    return 0;
}
