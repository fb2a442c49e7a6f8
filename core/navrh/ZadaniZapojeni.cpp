// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZadaniZapojeni.h"

#include "CteniCisel.h"
#include "CteniHodnot.h"
#include "Mezery.h"
#include "TabulkaDvojic.h"
#include "UlozeneSady.h"

#include <algorithm>
#include <sstream>

namespace trivalo {

namespace {

// The inputs come from fields that may hold several lines (the list of
// values left out, a pasted text), so line ends count as spaces around them.
std::string_view OrizniPole(std::string_view text) { return Orizni(text, Mezery::SKonciRadku); }

// Any reading fault that is not one of the two named becomes NeniOdpor, so a new VadaHodnoty value
// shows up as "not a resistance" until it gets a case of its own.
VadaZadani ZVadyHodnoty(VadaHodnoty vada) {
    switch (vada) {
        case VadaHodnoty::NeniKladna: return VadaZadani::NeniKladne;
        case VadaHodnoty::MocCislic: return VadaZadani::MocCislic;
        default: return VadaZadani::NeniOdpor;
    }
}

VadaZadani ZVadyCisla(VadaCisla vada) {
    switch (vada) {
        case VadaCisla::Prazdne: return VadaZadani::Prazdne;
        case VadaCisla::NeniKladne: return VadaZadani::NeniKladne;
        case VadaCisla::MocCislic: return VadaZadani::MocCislic;
        default: return VadaZadani::NeniCislo;
    }
}

// Reads the inputs one by one, noting each problem.
class Ctenar {
public:
    explicit Ctenar(PrecteneZadani& p) : p_(p) {}

    // Copies the text, since the problem outlives the view it came from. `mez` stays empty here;
    // ProblemRozsahu fills it for MimoRozsah.
    void Problem(PoleZadani pole, VadaZadani vada, std::string_view text) {
        p_.problemy.push_back({pole, vada, std::string(text), {}});
    }

    void ProblemRozsahu(PoleZadani pole, std::string_view text, Rozsah rozsah) {
        p_.problemy.push_back({pole, VadaZadani::MimoRozsah, std::string(text), CeskyTextRozsahu(rozsah)});
    }

    // A resistance within `rozsah`.
    std::optional<Hodnota> Odpor(PoleZadani pole, std::string_view text, Rozsah rozsah) {
        // A field of nothing but spaces or line ends counts as empty. The checks run from empty to
        // unreadable to out of range and stop at the first that fails, so one input gives at most
        // one problem, always with the text as passed in, untrimmed.
        if (OrizniPole(text).empty()) {
            Problem(pole, VadaZadani::Prazdne, text);
            return std::nullopt;
        }
        const PrectenaHodnota h = CtiHodnotu(OrizniPole(text));
        if (!h.hodnota) {
            Problem(pole, ZVadyHodnoty(h.vada), text);
            return std::nullopt;
        }
        if (!VRozsahu(rozsah, *h.hodnota)) {
            ProblemRozsahu(pole, text, rozsah);
            return std::nullopt;
        }
        return h.hodnota;
    }

    // One of the values a search takes, or `vychozi` when nothing is typed.
    std::optional<Hodnota> OdporNeboVychozi(PoleZadani pole, std::string_view text, const Hodnota& vychozi) {
        // The default is returned without a range check; only a typed value goes through Odpor.
        if (OrizniPole(text).empty()) return vychozi;
        return Odpor(pole, text, Rozsah::Hodnota);
    }

    // A per cent: a tolerance, or a band (the "%" may be left out); empty
    // gives none.
    std::optional<Tolerance> Procenta(PoleZadani pole, std::string_view text) {
        // None comes back both for an empty field and for one that cannot be read. Only the noted
        // problem tells them apart, so a caller must look at `problemy` before taking none as "not
        // given".
        if (OrizniPole(text).empty()) return std::nullopt;
        const PrectenaTolerance t = CtiToleranci(OrizniPole(text), true);
        switch (t.vada) {
            case VadaTolerance::Zadna: return t.tolerance;
            case VadaTolerance::MocDesetin: Problem(pole, VadaZadani::MocDesetinProcenta, text); break;
            case VadaTolerance::PrilisVelka: Problem(pole, VadaZadani::ProcentoPrilisVelke, text); break;
            default: Problem(pole, VadaZadani::NeniProcento, text); break;
        }
        return std::nullopt;
    }

    // A positive number, within `rozsah` if one is given.
    std::optional<mpq_class> Cislo(PoleZadani pole, std::string_view text, std::string_view jednotka,
                                   std::optional<Rozsah> rozsah) {
        // There is no test for an empty text here, unlike in Odpor: CtiKladneCislo reports that
        // itself, and ZVadyCisla turns it into VadaZadani::Prazdne.
        const PrecteneCislo c = CtiKladneCislo(text, jednotka);
        if (c.vada != VadaCisla::Zadna) {
            Problem(pole, ZVadyCisla(c.vada), text);
            return std::nullopt;
        }
        if (rozsah && !VRozsahu(*rozsah, c.cislo)) {
            ProblemRozsahu(pole, text, *rozsah);
            return std::nullopt;
        }
        return c.cislo;
    }

private:
    // Held by reference, so the PrecteneZadani must outlive the reader; each problem lands
    // straight in the result that PrectiZadani returns.
    PrecteneZadani& p_;
};

// Totals without a bound: below any divider of the smallest values and above
// any of the largest.
const mpq_class& BezDolniMeze() {
    static const mpq_class mez(1, 1'000'000);
    return mez;
}
const mpq_class& BezHorniMeze() {
    // Built from a string because 10^10 does not fit a 32-bit long, which is what long is on some
    // platforms.
    static const mpq_class mez(mpz_class("10000000000"));
    return mez;
}

}  // namespace

// An inverting stage's gain may be typed with its minus ("-10", "−10").
std::string_view BezMinusu(std::string_view text) {
    // Takes off one minus at most, so "--10" still reaches the number reader as "-10". The sign
    // U+2212 is three bytes in UTF-8, hence the longer cut. The result is a view into the caller's
    // text and must not outlive it.
    text = OrizniPole(text);
    if (text.substr(0, 1) == "-") return text.substr(1);
    if (text.substr(0, 3) == "\u2212") return text.substr(3);
    return text;
}

Hodnota VychoziOd(bool zeZasoby) { return zeZasoby ? NejmensiOdpor() : Hodnota::Z(1, 0); }
Hodnota VychoziPo(bool zeZasoby) { return zeZasoby ? NejvetsiOdpor() : Hodnota::Z(1, 7); }

std::vector<std::string> PolozkySeznamu(std::string_view seznam) {
    std::vector<std::string> polozky;
    std::size_t zacatek = 0;
    // The test is <= so that a start just at the end is still a legal substr, giving an empty
    // item. For "4k7; 10 k" (9 characters) the first item ends at 3, the second starts at 4 and
    // ends at 9, and the start of 10 ends the loop.
    while (zacatek <= seznam.size()) {
        std::size_t konec = seznam.find_first_of(";\n", zacatek);
        if (konec == std::string_view::npos) konec = seznam.size();
        const std::string_view polozka = OrizniPole(seznam.substr(zacatek, konec - zacatek));
        // Empty items are dropped, so doubled separators, blank lines and a trailing ";" do no
        // harm.
        if (!polozka.empty()) polozky.emplace_back(polozka);
        zacatek = konec + 1;
    }
    return polozky;
}

std::optional<std::vector<std::string>> CastiPolozky(std::string_view polozka) {
    polozka = OrizniPole(polozka);
    // The whole item is tried first, or a value with a space inside it, such as "4,7 k", would be
    // cut at that space.
    if (CtiHodnotu(polozka).hodnota) return std::vector<std::string>{std::string(polozka)};
    // `carkou`: the parts between a comma and a space; else between spaces,
    // a comma before a space going with them.
    const auto rozdel = [&](bool carkou) {
        std::vector<std::string> casti;
        std::size_t zacatek = 0;
        // Runs one step past the last character: at i == size nothing is tested and the last part
        // is closed.
        for (std::size_t i = 0; i <= polozka.size(); ++i) {
            std::size_t konec = i;
            if (i < polozka.size()) {
                const bool mezera = JeMezera(polozka[i], Mezery::SKonciRadku);
                // A comma separates only before a space or at the very end; before a digit it is a
                // decimal one, as in "4,7".
                const bool carka =
                    polozka[i] == ',' && (i + 1 == polozka.size() || JeMezera(polozka[i + 1], Mezery::SKonciRadku));
                if (carkou ? !carka : !(mezera || carka)) continue;
            }
            const std::string_view cast = OrizniPole(polozka.substr(zacatek, konec - zacatek));
            // Between spaces, a comma and the space after it are two separators in a row; the
            // empty part between them is dropped here.
            if (!cast.empty()) casti.emplace_back(cast);
            zacatek = i + 1;
        }
        return casti;
    };
    // Commas go first because they keep spaces inside values: "4,7 k, 10 k" gives "4,7 k" and "10
    // k", where splitting at spaces would leave "k" on its own.
    for (const bool carkou : {true, false}) {
        std::vector<std::string> casti = rozdel(carkou);
        // A split counts only if it gives two parts or more and each reads as a value; one bad
        // part rejects it whole, and the next way is tried.
        if (casti.size() > 1 &&
            std::all_of(casti.begin(), casti.end(), [](const std::string& c) { return CtiHodnotu(c).hodnota; }))
            return casti;
    }
    return std::nullopt;
}

PrecteneZadani PrectiZadani(const TextyZadani& t) {
    PrecteneZadani p;
    Ctenar ctenar(p);
    ZadaniZapojeni z;
    z.rezim = t.rezim;
    z.rada = t.rada;
    // Counts outside their limits are brought to the nearest one without a problem being noted, so
    // 0 becomes 1.
    z.nejlepsich = std::clamp(t.nejlepsich, 1, kNejviceNejlepsich);

    if (t.rezim == RezimZapojeni::Odpor) {
        z.odporu = std::clamp(t.odporu, 1, kNejviceOdporu);
        // A failed input does not stop the reading: the problem is noted and the rest is still
        // read, so that one pass names them all.
        if (const auto h = ctenar.Odpor(PoleZadani::Hodnota, t.hodnota, Rozsah::Odpor)) z.pozadovany = *h;
    } else {
        z.zpusob = t.zpusob;
        z.delic.veVetvi = std::clamp(t.veVetvi, 1, kNejviceVeVetvi);
        z.delic.nejlepsich = z.nejlepsich;
        CilDelice cil;
        // A fresh CilDelice has no vada and a ratio of 0, so this flag keeps an unread ratio from
        // passing as a good one. The gain branch never sets it, as it writes its ratio and notes
        // its problems itself.
        bool precteno = false;
        if (t.rezim == RezimZapojeni::Zesileni) {
            // The gain's divider: k = 1 / G, or 1 / (1 + |G|).
            z.zapojeniZesileni = t.zapojeniZesileni;
            const bool invertujici = t.zapojeniZesileni == ZpusobZesileni::Invertujici;
            const std::string_view text = invertujici ? BezMinusu(t.zesileni) : std::string_view(t.zesileni);
            // The gain has no range of its own; its ratio is checked instead. A gain of 10 gives k
            // = 1/10 non-inverting and 1/11 inverting.
            if (const auto g = ctenar.Cislo(PoleZadani::Zesileni, text, {}, std::nullopt)) {
                z.zesileni = *g;
                const CilDelice k = CilZeZesileni(*g, invertujici);
                // For a positive gain the ratio always lies between 0 and 1, so apart from
                // ZesileniDoJedne the only fault left is a ratio below Rozsah::Pomer, which means
                // too large a gain. The problem quotes the input with its minus.
                if (k.vada == VadaPomeru::Zadna)
                    z.delic.pomer = k.pomer;
                else
                    ctenar.Problem(PoleZadani::Zesileni,
                                   k.vada == VadaPomeru::ZesileniDoJedne ? VadaZadani::ZesileniDoJedne
                                                                         : VadaZadani::ZesileniPrilisVelke,
                                   t.zesileni);
            }
        } else if (t.zpusob == ZpusobDelice::Pomer) {
            // Read without a range, because CilZPomeru tells a ratio outside 0 to 1 from one
            // merely too small, and the two are reported differently.
            if (const auto k = ctenar.Cislo(PoleZadani::Pomer, t.pomer, {}, std::nullopt)) {
                cil = CilZPomeru(*k);
                precteno = true;
            }
        } else {
            const auto vstup = ctenar.Cislo(PoleZadani::Vstup, t.vstup, "V", Rozsah::Napeti);
            // Read even when the first voltage failed, so that faults in both are reported
            // together.
            const auto vystup = ctenar.Cislo(PoleZadani::Vystup, t.vystup, "V", Rozsah::Napeti);
            if (vstup && vystup) {
                z.napeti = *vstup;
                cil =
                    t.zpusob == ZpusobDelice::Napeti ? CilZNapeti(*vstup, *vystup) : CilZeZpetneVazby(*vstup, *vystup);
                precteno = true;
            }
        }
        if (precteno) {
            switch (cil.vada) {
                case VadaPomeru::Zadna: z.delic.pomer = cil.pomer; break;
                case VadaPomeru::NeniVRozsahu: ctenar.Problem(PoleZadani::Pomer, VadaZadani::PomerMimo, t.pomer); break;
                case VadaPomeru::MimoRozsah:
                    // A ratio of voltages within their range cannot fall below it.
                    if (t.zpusob == ZpusobDelice::Pomer)
                        ctenar.ProblemRozsahu(PoleZadani::Pomer, t.pomer, Rozsah::Pomer);
                    else
                        ctenar.ProblemRozsahu(PoleZadani::Vystup, t.vystup, Rozsah::Pomer);
                    break;
                case VadaPomeru::VystupNadVstupem:
                    ctenar.Problem(PoleZadani::Vystup, VadaZadani::VystupNadVstupem, t.vystup);
                    break;
                case VadaPomeru::ReferenceNadVystupem:
                    ctenar.Problem(PoleZadani::Vystup, VadaZadani::ReferenceNadVystupem, t.vystup);
                    break;
                case VadaPomeru::ZesileniDoJedne: break;  // a gain's alone
            }
        }
        z.delic.celkemOd = BezDolniMeze();
        z.delic.celkemDo = BezHorniMeze();
        // Emptiness is tested before Odpor is called, since Odpor would report an empty field as a
        // problem, while here it means no bound.
        const bool sOd = !OrizniPole(t.celkemOd).empty(), sDo = !OrizniPole(t.celkemDo).empty();
        const auto od = sOd ? ctenar.Odpor(PoleZadani::CelkemOd, t.celkemOd, Rozsah::Hodnota) : std::nullopt;
        const auto po = sDo ? ctenar.Odpor(PoleZadani::CelkemDo, t.celkemDo, Rozsah::Hodnota) : std::nullopt;
        z.sCelkemOd = sOd;
        z.sCelkemDo = sDo;
        if (od) z.delic.celkemOd = od->Presne();
        if (po) z.delic.celkemDo = po->Presne();
        // Equal ends are allowed. Only two typed ends are compared, never one with the wide
        // default of the other.
        if (od && po && *po < *od) ctenar.Problem(PoleZadani::CelkemOd, VadaZadani::OdNadPo, t.celkemOd);
    }

    // The parts' tolerance, and the band.
    z.vlastniTolerance = ctenar.Procenta(PoleZadani::Tolerance, t.tolerance);
    z.vMezich = ctenar.Procenta(PoleZadani::VMezich, t.vMezich);

    // The values to combine.
    const bool zeZasoby = !t.rada.has_value();
    const auto od = ctenar.OdporNeboVychozi(PoleZadani::Od, t.od, VychoziOd(zeZasoby));
    const auto po = ctenar.OdporNeboVychozi(PoleZadani::Po, t.po, VychoziPo(zeZasoby));
    if (od) z.od = *od;
    if (po) z.po = *po;
    // Defaults take part in this comparison: for a series, a lower end of 20 MΩ with the upper one
    // left empty is above the default 10 MΩ and is refused.
    if (od && po && *po < *od) ctenar.Problem(PoleZadani::Od, VadaZadani::OdNadPo, t.od);
    for (const std::string& polozka : PolozkySeznamu(t.vyjmout)) {
        // An item that cannot be split is named whole.
        const std::vector<std::string> casti = CastiPolozky(polozka).value_or(std::vector<std::string>{polozka});
        // Each part is read on its own, so a part out of range is named alone and the others are
        // still taken.
        for (const std::string& cast : casti)
            if (const auto h = ctenar.Odpor(PoleZadani::Vyjmout, cast, Rozsah::Odpor)) z.vyjmute.push_back(*h);
    }
    // Sorting has to come first, because std::unique drops only neighbouring equals.
    std::sort(z.vyjmute.begin(), z.vyjmute.end());
    z.vyjmute.erase(std::unique(z.vyjmute.begin(), z.vyjmute.end()), z.vyjmute.end());

    std::vector<PolozkaZasoby> zasoba;
    std::vector<PreskocenyRadek> preskocene;
    if (zeZasoby) {
        std::istringstream in(t.zasoba);
        PrectenaZasoba precteno = CtiZasobuVcetneChyb(in);
        // Goes into the result itself, not the request, so the caller can list the bad lines
        // although `zadani` stays empty.
        p.vadneRadky = std::move(precteno.vadne);
        zasoba = std::move(precteno.polozky);
        preskocene = std::move(precteno.preskocene);
        if (!p.vadneRadky.empty())
            ctenar.Problem(PoleZadani::Zasoba, VadaZadani::VadneRadky, {});
        else if (zasoba.empty())
            ctenar.Problem(PoleZadani::Zasoba, VadaZadani::PrazdnaZasoba, {});
    }
    // Nothing below may run after a problem: `od`, `po` and the rest were stored only where their
    // reading succeeded.
    if (!p.problemy.empty()) return p;

    // The values left out that are not there anyway are worth a word.
    std::vector<Hodnota> vsechny;
    if (zeZasoby) {
        // Keeps the stock's order, and the binary search below needs `vsechny` ascending, so the
        // items must come from CtiZasobuVcetneChyb in ascending order.
        for (const PolozkaZasoby& polozka : zasoba)
            if (z.od <= polozka.hodnota && polozka.hodnota <= z.po) vsechny.push_back(polozka.hodnota);
    } else {
        vsechny = HodnotyRady(*z.rada, z.od, z.po);
    }
    // These are passed on for information and do not make the request fail.
    for (const Hodnota& h : z.vyjmute)
        if (!std::binary_search(vsechny.begin(), vsechny.end(), h)) z.vyjmuteMimo.push_back(h);
    z.preskocene = std::move(preskocene);

    z.sada = zeZasoby ? SadaZasoby(zasoba, z.od, z.po, z.vyjmute) : SadaRady(*z.rada, z.od, z.po, z.vyjmute);
    // Circuits of three resistors or more, and dividers with two in a leg, are held to the limit
    // of TabulkaDvojic; smaller ones take a set of any size.
    const bool sTabulkou = z.rezim == RezimZapojeni::Odpor ? z.odporu >= 3 : z.delic.veVetvi >= 2;
    if (z.sada.Pocet() == 0) {
        ctenar.Problem(zeZasoby ? PoleZadani::Zasoba : PoleZadani::Od, VadaZadani::ZadnaHodnota, {});
        return p;
    }
    if (sTabulkou && z.sada.Pocet() > TabulkaDvojic::kNejviceHodnot) {
        ctenar.Problem(zeZasoby ? PoleZadani::Zasoba : PoleZadani::Od, VadaZadani::MocHodnot, {});
        return p;
    }
    z.klicSady = KlicSady(z.sada);
    // A typed tolerance overrides everything, even a stock line's own. VychoziTolerance describes
    // the two other branches in words, so change them together.
    if (z.vlastniTolerance)
        z.tolerance = ToleranceVsech(z.sada, *z.vlastniTolerance);
    else if (zeZasoby)
        z.tolerance = ToleranceZeZasoby(z.sada, zasoba, kToleranceZasoby);
    else
        z.tolerance = ToleranceVsech(z.sada, ToleranceRady(*z.rada));
    // The only place where `zadani` is set, reached only with no problem noted; `z` must not be
    // used after the move.
    p.zadani = std::move(z);
    return p;
}

VelicinaZPomeru VelicinaZadani(const ZadaniZapojeni& z) {
    VelicinaZPomeru v;
    // Must come before the switch: PrectiZadani copies `zpusob` for a gain too, where it has no
    // meaning.
    if (z.rezim == RezimZapojeni::Zesileni) {
        v.velicina = z.zapojeniZesileni == ZpusobZesileni::Invertujici ? VelicinaDelice::ZesileniInvertujici
                                                                       : VelicinaDelice::Zesileni;
        return v;
    }
    switch (z.zpusob) {
        case ZpusobDelice::Napeti: v.velicina = VelicinaDelice::Vystup; break;
        // The reference's own tolerance is not asked for: it counts as exact.
        case ZpusobDelice::ZpetnaVazba: v.velicina = VelicinaDelice::ZpetnaVazba; break;
        case ZpusobDelice::Pomer: v.velicina = VelicinaDelice::Pomer; break;
    }
    if (z.zpusob != ZpusobDelice::Pomer) v.napeti = z.napeti;
    return v;
}

mpq_class CilVeliciny(const ZadaniZapojeni& z) {
    // The gain is returned as it was read, not worked back from its ratio.
    if (z.rezim == RezimZapojeni::Zesileni) return z.zesileni;
    return VelicinaZadani(z).Z(z.delic.pomer);
}

std::string VychoziTolerance(std::optional<Rada> rada) {
    if (!rada) return "z řádků zásoby, jinak " + TextTolerance(kToleranceZasoby);
    return TextTolerance(ToleranceRady(*rada)) + " (řada)";
}

}  // namespace trivalo
