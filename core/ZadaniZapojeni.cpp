// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZadaniZapojeni.h"

#include "TabulkaDvojic.h"

#include <algorithm>
#include <sstream>

namespace trivalo {

namespace {

// Line ends count as space too, so a list split at "\n" loses the "\r" left by Windows line
// breaks.
bool JeMezera(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The result is a view into the caller's characters, so it must not outlive them.
std::string_view Orizni(std::string_view text) {
    while (!text.empty() && JeMezera(text.front())) text.remove_prefix(1);
    while (!text.empty() && JeMezera(text.back())) text.remove_suffix(1);
    return text;
}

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

    // The text is copied into the problem, which therefore stays valid after the list item or view
    // it came from is gone.
    void Problem(PoleZadani pole, VadaZadani vada, std::string_view text) {
        p_.problemy.push_back({pole, vada, std::string(text)});
    }

    // A resistance; `vRozsahu` also asks for 0R1 to 1G.
    std::optional<Hodnota> Odpor(PoleZadani pole, std::string_view text, bool vRozsahu) {
        // Emptiness is tested first because CtiHodnotu would report an empty text as NeniOdpor,
        // not as Prazdne. The value is read from the trimmed text, while a problem keeps the text
        // as typed.
        if (Orizni(text).empty()) {
            Problem(pole, VadaZadani::Prazdne, text);
            return std::nullopt;
        }
        const PrectenaHodnota h = CtiHodnotu(Orizni(text));
        if (!h.hodnota) {
            Problem(pole, ZVadyHodnoty(h.vada), text);
            return std::nullopt;
        }
        // Both ends of the range are allowed values; only what lies strictly outside is a problem.
        if (vRozsahu && (*h.hodnota < NejmensiOdpor() || NejvetsiOdpor() < *h.hodnota)) {
            Problem(pole, VadaZadani::MimoRozsah, text);
            return std::nullopt;
        }
        return h.hodnota;
    }

    // A resistance, or `vychozi` when nothing is typed.
    std::optional<Hodnota> OdporNeboVychozi(PoleZadani pole, std::string_view text, const Hodnota& vychozi) {
        // An empty input is no problem here, unlike in Odpor, and spaces alone count as empty.
        if (Orizni(text).empty()) return vychozi;
        return Odpor(pole, text, true);
    }

    std::optional<mpq_class> Cislo(PoleZadani pole, std::string_view text, std::string_view jednotka) {
        const PrecteneCislo c = CtiKladneCislo(text, jednotka);
        // The fault code decides whether there is a number; c.cislo is used only when it says
        // Zadna.
        if (c.vada != VadaCisla::Zadna) {
            Problem(pole, ZVadyCisla(c.vada), text);
            return std::nullopt;
        }
        return c.cislo;
    }

private:
    PrecteneZadani& p_;
};

// Totals without a bound: below any divider of the smallest values and above
// any of the largest.
const mpq_class& BezDolniMeze() {
    static const mpq_class mez(1, 1'000'000);
    return mez;
}
const mpq_class& BezHorniMeze() {
    // The bound is built from decimal text, so it does not depend on the width of the platform's
    // integer types.
    static const mpq_class mez(mpz_class("10000000000"));
    return mez;
}

}  // namespace

Hodnota VychoziOd(bool zeZasoby) { return zeZasoby ? NejmensiOdpor() : Hodnota::Z(1, 0); }
Hodnota VychoziPo(bool zeZasoby) { return zeZasoby ? NejvetsiOdpor() : Hodnota::Z(1, 7); }

std::vector<std::string> PolozkySeznamu(std::string_view seznam) {
    std::vector<std::string> polozky;
    std::size_t zacatek = 0;
    // The start may equal the size, where substr gives an empty piece that is dropped. The last
    // round sets it to size + 1, which ends the loop. Empty items vanish: "4k7;; 10 k" gives "4k7"
    // and "10 k".
    while (zacatek <= seznam.size()) {
        std::size_t konec = seznam.find_first_of(";\n", zacatek);
        if (konec == std::string_view::npos) konec = seznam.size();
        const std::string_view polozka = Orizni(seznam.substr(zacatek, konec - zacatek));
        if (!polozka.empty()) polozky.emplace_back(polozka);
        zacatek = konec + 1;
    }
    return polozky;
}

// The inputs are all read before anything is decided, so that one call lists their problems
// together. The set of values is built only when there are none, and `zadani` is filled only at
// the very end. The reader writes straight into p.problemy through its reference.
PrecteneZadani PrectiZadani(const TextyZadani& t) {
    PrecteneZadani p;
    Ctenar ctenar(p);
    ZadaniZapojeni z;
    z.rezim = t.rezim;
    z.rada = t.rada;

    if (t.rezim == RezimZapojeni::Odpor) {
        // A count out of range is moved to the nearest limit without a problem being noted: 0
        // becomes 1.
        z.odporu = std::clamp(t.odporu, 1, kNejviceOdporu);
        // The wanted resistance is not held to the range for single resistors, since a combination
        // can reach values beyond it.
        if (const auto h = ctenar.Odpor(PoleZadani::Hodnota, t.hodnota, false)) z.pozadovany = *h;
    } else {
        z.zpusob = t.zpusob;
        z.delic.veVetvi = std::clamp(t.veVetvi, 1, kNejviceVeVetvi);
        z.delic.nejlepsich = kNejlepsichNavrhu;
        CilDelice cil;
        // Stays false when a number could not be read. The switch below is then skipped, so an
        // unset `cil` adds no second problem on top of the one already noted.
        bool precteno = false;
        if (t.zpusob == ZpusobDelice::Pomer) {
            if (const auto k = ctenar.Cislo(PoleZadani::Pomer, t.pomer, {})) {
                cil = CilZPomeru(*k);
                precteno = true;
            }
        } else {
            // Both voltages are read before either result is tested, so two bad inputs give two
            // problems.
            const auto vstup = ctenar.Cislo(PoleZadani::Vstup, t.vstup, "V");
            const auto vystup = ctenar.Cislo(PoleZadani::Vystup, t.vystup, "V");
            if (vstup && vystup) {
                z.napeti = *vstup;
                // The first argument is Vin in one mode and Vref in the other; `vstup` holds
                // whichever was asked for.
                cil =
                    t.zpusob == ZpusobDelice::Napeti ? CilZNapeti(*vstup, *vystup) : CilZeZpetneVazby(*vstup, *vystup);
                precteno = true;
            }
        }
        if (precteno) {
            switch (cil.vada) {
                case VadaPomeru::Zadna: z.delic.pomer = cil.pomer; break;
                case VadaPomeru::NeniVRozsahu: ctenar.Problem(PoleZadani::Pomer, VadaZadani::PomerMimo, t.pomer); break;
                case VadaPomeru::VystupNadVstupem:
                    ctenar.Problem(PoleZadani::Vystup, VadaZadani::VystupNadVstupem, t.vystup);
                    break;
                case VadaPomeru::ReferenceNadVystupem:
                    ctenar.Problem(PoleZadani::Vystup, VadaZadani::ReferenceNadVystupem, t.vystup);
                    break;
            }
        }
        // The open bounds are set first, and a typed bound then replaces its own side only.
        z.delic.celkemOd = BezDolniMeze();
        z.delic.celkemDo = BezHorniMeze();
        // Odpor would note an empty text as a problem, so an empty bound must be caught before the
        // call. Totals are read without the range check because several resistors in series can
        // exceed the largest single one.
        const bool sOd = !Orizni(t.celkemOd).empty(), sDo = !Orizni(t.celkemDo).empty();
        const auto od = sOd ? ctenar.Odpor(PoleZadani::CelkemOd, t.celkemOd, false) : std::nullopt;
        const auto po = sDo ? ctenar.Odpor(PoleZadani::CelkemDo, t.celkemDo, false) : std::nullopt;
        if (od) z.delic.celkemOd = od->Presne();
        if (po) z.delic.celkemDo = po->Presne();
        // Compared only when both ends were typed and read. Equal ends are allowed and ask for
        // exactly one total.
        if (od && po && *po < *od) ctenar.Problem(PoleZadani::CelkemOd, VadaZadani::OdNadPo, t.celkemOd);
    }

    // The values to combine.
    const bool zeZasoby = !t.rada.has_value();
    const auto od = ctenar.OdporNeboVychozi(PoleZadani::Od, t.od, VychoziOd(zeZasoby));
    const auto po = ctenar.OdporNeboVychozi(PoleZadani::Po, t.po, VychoziPo(zeZasoby));
    // When an end could not be read, z.od or z.po keeps its default, but the noted problem makes
    // the function return before the range is used.
    if (od) z.od = *od;
    if (po) z.po = *po;
    if (od && po && *po < *od) ctenar.Problem(PoleZadani::Od, VadaZadani::OdNadPo, t.od);
    // Items are read separately, so a bad one is reported with its own text and the others are
    // still read.
    for (const std::string& polozka : PolozkySeznamu(t.vyjmout))
        if (const auto h = ctenar.Odpor(PoleZadani::Vyjmout, polozka, false)) z.vyjmute.push_back(*h);
    // std::unique removes only neighbours that are equal, hence the sort before it. Values are
    // normalised, so "4k7" and "4700" are both 47 × 10^2 and leave one entry.
    std::sort(z.vyjmute.begin(), z.vyjmute.end());
    z.vyjmute.erase(std::unique(z.vyjmute.begin(), z.vyjmute.end()), z.vyjmute.end());

    std::vector<PolozkaZasoby> zasoba;
    if (zeZasoby) {
        std::istringstream in(t.zasoba);
        PrectenaZasoba precteno = CtiZasobuVcetneChyb(in);
        // Bad lines get a single problem for the whole input, with the details kept in vadneRadky.
        // A stock with nothing but bad lines is therefore reported as VadneRadky, not as
        // PrazdnaZasoba.
        p.vadneRadky = std::move(precteno.vadne);
        zasoba = std::move(precteno.polozky);
        if (!p.vadneRadky.empty())
            ctenar.Problem(PoleZadani::Zasoba, VadaZadani::VadneRadky, {});
        else if (zasoba.empty())
            ctenar.Problem(PoleZadani::Zasoba, VadaZadani::PrazdnaZasoba, {});
    }
    // Past this point the range ends are valid and in order, and z.rada holds a value whenever the
    // stock is not used, which the dereference below relies on.
    if (!p.problemy.empty()) return p;

    z.sada = zeZasoby ? SadaZasoby(zasoba, z.od, z.po, z.vyjmute) : SadaRady(*z.rada, z.od, z.po, z.vyjmute);
    // The limit on the number of values applies only from three resistors, or from two a leg.
    // Smaller circuits may use a larger set.
    const bool sTabulkou = z.rezim == RezimZapojeni::Odpor ? z.odporu >= 3 : z.delic.veVetvi >= 2;
    // Everything was readable, yet the range and the exclusions can still leave nothing. The
    // problem goes to the stock, or for a series to the lower end of the range.
    if (z.sada.Pocet() == 0) {
        ctenar.Problem(zeZasoby ? PoleZadani::Zasoba : PoleZadani::Od, VadaZadani::ZadnaHodnota, {});
        return p;
    }
    if (sTabulkou && z.sada.Pocet() > TabulkaDvojic::kNejviceHodnot) {
        ctenar.Problem(zeZasoby ? PoleZadani::Zasoba : PoleZadani::Od, VadaZadani::MocHodnot, {});
        return p;
    }
    // The set's key: its values and pieces.
    std::string klic;
    // The "x" and the space keep neighbouring numbers apart: 4700 with kusy 2 adds "4700x2 ".
    // Values are written in full, so the key does not depend on how they were typed.
    for (std::size_t i = 0; i < z.sada.Pocet(); ++i)
        klic.append(DesetinnyZapis(z.sada.hodnoty[i])).append("x").append(std::to_string(z.sada.kusy[i])).append(" ");
    // The key has to be stored before z is moved into the result, after which z must not be read.
    z.klicSady = std::move(klic);
    p.zadani = std::move(z);
    return p;
}

}  // namespace trivalo
