// SPDX-License-Identifier: GPL-3.0-or-later
#include "NavrhZapojeni.h"

#include "CilDelice.h"
#include "DosahObvodu.h"
#include "HledaniDelicu.h"
#include "MocninyDeseti.h"
#include "RelativniOdchylka.h"
#include "TextVeliciny.h"
#include "Zaokrouhleni.h"

#include <algorithm>

namespace trivalo {

namespace {

// Significant digits of the totals and of what a divider gives.
constexpr int kPlatnych = 6;

// The power of ten of x's first digit, x > 0.
int Rad(const mpq_class& x) {
    int r = 0;
    while (x >= KratMocnina10(mpq_class(1), r + 1)) ++r;
    while (x < KratMocnina10(mpq_class(1), r)) --r;
    return r;
}

// n / 10^desetinnych with a decimal comma and all its decimals: "353" and 2
// give "3,53".
std::string SDesetinnymi(const mpz_class& n, int desetinnych) {
    const std::string cislice = n.get_str();
    return TextPlatnych({false, cislice, static_cast<int>(cislice.size()) - 1 - desetinnych}, 0, ',');
}

// The members' common tolerance, "±1 %", or empty where they differ.
std::string TextToleranceClenu(const std::vector<const Sit*>& site, const ZadaniZapojeni& z) {
    std::optional<Tolerance> spolecna;
    for (const Sit* sit : site)
        for (int k = 0; k < sit->Pocet(); ++k) {
            const Tolerance t = z.tolerance.at(sit->clen[static_cast<std::size_t>(k)]);
            if (spolecna && *spolecna != t) return {};
            spolecna = t;
        }
    return spolecna ? TextTolerance(*spolecna, ',', true) : std::string();
}

void NastavPasmo(VysledekZapojeni& v, const Pasmo& pasmo, const mpq_class& cil, const ZadaniZapojeni& z) {
    v.pasmo = pasmo;
    v.nejhorsi = NejhorsiOdchylka(pasmo, cil);
    v.nejhorsiText = TextVelikostiProcent(v.nejhorsi);
    if (z.rezim == RezimZapojeni::Odpor)
        v.pasmoText = TextRozsahu(pasmo, "Ω", 0, 9);
    else if (z.rezim == RezimZapojeni::Zesileni)
        v.pasmoText = TextRozsahu(pasmo, {}, 0, 0, z.zapojeniZesileni == ZpusobZesileni::Invertujici);
    else if (z.zpusob == ZpusobDelice::Pomer)
        v.pasmoText = TextRozsahu(pasmo, {}, 0, 0);
    else
        v.pasmoText = TextRozsahu(pasmo, "V", -12, 9);
}

VysledekZapojeni ZeSite(const NalezenaSit& n, const ZadaniZapojeni& z, DruhVysledku druh, int cislo) {
    VysledekZapojeni v;
    v.druh = druh;
    v.cislo = cislo;
    v.site.push_back(ZapojeniSite(n.sit, z.sada, z.rada));
    v.celek = n.celek;
    v.odchylka = RelativniOdchylka(n.odchylka, z.pozadovany.Presne());
    v.celekText = SCarkou(TextCelku(n.celek));
    v.procenta = TextProcent(v.odchylka);
    v.ppm = TextPpm(v.odchylka);
    v.toleranceText = TextToleranceClenu({&n.sit}, z);
    NastavPasmo(v, PasmoSite(n.sit, z.sada, z.tolerance), z.pozadovany.Presne(), z);
    return v;
}

VysledekZapojeni ZDelice(const NalezenyDelic& d, const ZadaniZapojeni& z, DruhVysledku druh, int cislo) {
    VysledekZapojeni v;
    v.druh = druh;
    v.cislo = cislo;
    v.site.push_back(ZapojeniSite(d.delic.horni, z.sada, z.rada));
    v.site.push_back(ZapojeniSite(d.delic.dolni, z.sada, z.rada));
    v.celek = d.Celkem();
    v.odchylka = RelativniOdchylka(d.odchylka, z.delic.pomer);
    v.celekText = SCarkou(TextCelku(v.celek));
    v.pomer = TextCisla(d.pomer, kPlatnych);
    const VelicinaZPomeru velicina = VelicinaZadani(z);
    const mpq_class cil = CilVeliciny(z);
    if (z.rezim == RezimZapojeni::Zesileni) {
        // The gain's deviation, not the ratio's.
        const mpq_class g = velicina.Z(d.pomer);
        v.odchylka = RelativniOdchylka(g - cil, cil);
        v.zesileni = TextCisla(g, kPlatnych);
        v.invertujici = z.zapojeniZesileni == ZpusobZesileni::Invertujici;
        if (v.invertujici) v.zesileni.insert(0, "\u2212");
        v.nazevHorni = "Rf";
        v.nazevDolni = v.invertujici ? "Rin" : "Rg";
    }
    v.procenta = TextProcent(v.odchylka);
    v.ppm = TextPpm(v.odchylka);
    v.toleranceText = TextToleranceClenu({&d.delic.horni, &d.delic.dolni}, z);
    NastavPasmo(v, velicina.ZPasma(PasmoPomeru(d.delic, z.sada, z.tolerance)), cil, z);
    if (z.rezim == RezimZapojeni::Delic && z.zpusob != ZpusobDelice::Pomer) {
        const ElektrickeHodnoty e =
            z.zpusob == ZpusobDelice::Napeti ? NaVstupu(d, z.napeti) : VeZpetneVazbe(d, z.napeti);
        v.vystup = TextVeliciny(e.vystup, "V", kPlatnych);
        v.proud = TextVeliciny(e.proud, "A", kPlatnych);
        v.vykonHorni = TextVeliciny(e.vykonHorni, "W", kPlatnych);
        v.vykonDolni = TextVeliciny(e.vykonDolni, "W", kPlatnych);
    }
    return v;
}

// The dividers the search lists for each card shown: the decades of a
// divider crowd out other ratios, and are left out of the list.
constexpr int kDelicuNaKartu = 8;
// Two values of a set lie at most 10^10 apart (0R1 to 1G).
constexpr int kNejviceDekad = 10;

// The factor by which every member of `b` is that of `a`, where there is one.
std::optional<mpq_class> Nasobek(const Sit& a, const Sit& b, const SadaHodnot& sada) {
    if (a.tvar != b.tvar) return std::nullopt;
    const auto hodnota = [&](const Sit& s, int k) {
        return sada.hodnoty[s.clen[static_cast<std::size_t>(k)]].Presne();
    };
    mpq_class q = hodnota(b, 0) / hodnota(a, 0);
    for (int k = 1; k < a.Pocet(); ++k)
        if (hodnota(b, k) != hodnota(a, k) * q) return std::nullopt;
    return q;
}

// The network with every member times 10^n, if the set has each value.
std::optional<Sit> Posunuta(const Sit& sit, const SadaHodnot& sada, int n) {
    Sit posunuta = sit;
    for (int k = 0; k < sit.Pocet(); ++k) {
        const auto i = static_cast<std::size_t>(k);
        const mpq_class hledana = KratMocnina10(sada.hodnoty[sit.clen[i]].Presne(), n);
        const auto kde = std::lower_bound(sada.hodnoty.begin(), sada.hodnoty.end(), hledana,
                                          [](const Hodnota& h, const mpq_class& x) { return h.Presne() < x; });
        if (kde == sada.hodnoty.end() || kde->Presne() != hledana) return std::nullopt;
        posunuta.clen[i] = static_cast<std::uint16_t>(kde - sada.hodnoty.begin());
    }
    return posunuta;
}

// "4k7", or "(4k7 + 10k)" for a leg of two.
std::string Vetev(const Sit& sit, const SadaHodnot& sada) {
    if (sit.Pocet() == 1) return Vzorec(sit, sada);
    std::string vetev(1, '(');
    vetev.append(Vzorec(sit, sada)).push_back(')');
    return vetev;
}

// The divider's other decades that the values, their pieces and the bounds
// allow, smallest first.
std::vector<std::string> DalsiDekady(const NalezenyDelic& d, const SadaHodnot& sada, const ZadaniDelice& zadani) {
    std::vector<std::string> dekady;
    for (int n = -kNejviceDekad; n <= kNejviceDekad; ++n) {
        if (n == 0) continue;
        const auto horni = Posunuta(d.delic.horni, sada, n);
        const auto dolni = horni ? Posunuta(d.delic.dolni, sada, n) : std::nullopt;
        if (!dolni) continue;
        const mpq_class celkem = KratMocnina10(d.Celkem(), n);
        if (celkem < zadani.celkemOd || celkem > zadani.celkemDo) continue;
        // The pieces count for the whole divider.
        std::vector<std::uint16_t> cleny;
        for (const Sit* s : {&*horni, &*dolni})
            for (int k = 0; k < s->Pocet(); ++k) cleny.push_back(s->clen[static_cast<std::size_t>(k)]);
        if (std::any_of(cleny.begin(), cleny.end(),
                        [&](std::uint16_t c) { return std::count(cleny.begin(), cleny.end(), c) > sada.kusy[c]; }))
            continue;
        dekady.push_back(Vetev(*horni, sada) + " / " + Vetev(*dolni, sada));
    }
    return dekady;
}

// Marks the results among the best that are exactly as close as others.
// The ranking puts them next to each other.
void OznacShody(VysledkyZapojeni& vysledky) {
    std::vector<VysledekZapojeni>& v = vysledky.vysledky;
    const auto pocet = static_cast<std::size_t>(vysledky.nejlepsich);
    for (std::size_t i = 0; i < pocet;) {
        std::size_t j = i + 1;
        while (j < pocet && abs(v[j].odchylka) == abs(v[i].odchylka)) ++j;
        if (j - i > 1)
            for (std::size_t k = i; k < j; ++k) {
                v[k].stejneOd = v[i].cislo;
                v[k].stejneDo = v[j - 1].cislo;
            }
        i = j;
    }
}

// The place in `nejlepsi` of the circuit that `stejny` tells equal, if any.
template <typename Nalezeny, typename Stejny>
std::optional<std::size_t> Mezi(const std::vector<Nalezeny>& nejlepsi, Stejny&& stejny) {
    for (std::size_t i = 0; i < nejlepsi.size(); ++i)
        if (stejny(nejlepsi[i])) return i;
    return std::nullopt;
}

// Whether the request lies beyond the networks the values make.
void DosahSite(const SadaHodnot& sada, const ZadaniZapojeni& z, VysledkyZapojeni& vysledky) {
    const auto dosah = DosahSiti(sada, z.odporu);
    if (!dosah) return;
    const mpq_class& g = z.pozadovany.Presne();
    vysledky.odporu = z.odporu;
    if (g > dosah->po) {
        vysledky.dosah = Dosah::NadDosahem;
        vysledky.dosahPo = SCarkou(TextCelku(dosah->po));
    } else if (g < dosah->od) {
        vysledky.dosah = Dosah::PodDosahem;
        vysledky.dosahOd = SCarkou(TextCelku(dosah->od));
    }
}

// Why no divider was found.
void DosahDelice(const SadaHodnot& sada, const ZadaniZapojeni& z, VysledkyZapojeni& vysledky) {
    const auto dosah = DosahDelicu(sada, z.delic.veVetvi);
    vysledky.dosah = dosah ? Dosah::CelekMimo : Dosah::MaloNaDelic;
    if (dosah) {
        vysledky.dosahOd = SCarkou(TextCelku(dosah->od));
        vysledky.dosahPo = SCarkou(TextCelku(dosah->po));
    }
    if (z.sCelkemOd) vysledky.celkemOd = SCarkou(TextCelku(z.delic.celkemOd));
    if (z.sCelkemDo) vysledky.celkemDo = SCarkou(TextCelku(z.delic.celkemDo));
}

// The circuits whose whole range lies within the band, fewest resistors
// first; where none does, the one that comes closest.
void NajdiVMezich(HledaniSiti& hledani, const ZadaniZapojeni& z, VysledkyZapojeni& vysledky, std::stop_token stop) {
    const mpq_class s = z.vMezich->Podil();
    vysledky.vMezich = true;
    vysledky.mez = TextTolerance(*z.vMezich, ',', true);
    const auto pridej = [&](const auto& obvody, const auto& nejmensi, bool uplny, auto&& karta) {
        int poradi = 0;
        for (const auto& o : obvody) vysledky.vysledky.push_back(karta(o.obvod, DruhVysledku::VMezich, ++poradi));
        vysledky.nejlepsich = poradi;
        vysledky.uplny = uplny;
        if (obvody.empty() && nejmensi) {
            vysledky.nicVMezich = true;
            vysledky.vysledky.push_back(karta(nejmensi->obvod, DruhVysledku::NejmensiNejhorsi, 1));
        }
    };
    if (z.rezim == RezimZapojeni::Odpor) {
        const SiteVMezich v = NajdiSiteVMezich(hledani, z.pozadovany, z.odporu, z.nejlepsich, z.tolerance,
                                               Mez::Relativni(z.pozadovany.Presne(), s), stop);
        pridej(v.vyhovujici, v.nejmensiNejhorsi, v.uplny,
               [&](const NalezenaSit& n, DruhVysledku druh, int cislo) { return ZeSite(n, z, druh, cislo); });
        DosahSite(hledani.Sada(), z, vysledky);
        return;
    }
    const mpq_class cil = CilVeliciny(z);
    const DeliceVMezich v = NajdiDeliceVMezich(hledani.Hodnoty(), z.delic, VelicinaZadani(z), cil, z.tolerance,
                                               Mez::Relativni(cil, s), stop);
    pridej(v.vyhovujici, v.nejmensiNejhorsi, v.uplny,
           [&](const NalezenyDelic& d, DruhVysledku druh, int cislo) { return ZDelice(d, z, druh, cislo); });
    if (!v.nejmensiNejhorsi) DosahDelice(hledani.Sada(), z, vysledky);
}

}  // namespace

std::string TextRozsahu(const Pasmo& p, std::string_view jednotka, int odPredpony, int poPredpony, bool zaporne) {
    static constexpr std::string_view kPredpony[] = {"p", "n", "µ", "m", "", "k", "M", "G"};
    // The prefix of the middle, as the circuit's own value has it ("0,990–1,010 kΩ").
    const int rad = Rad((p.od + p.po) / 2);
    const int predpona = std::clamp(rad >= 0 ? rad / 3 * 3 : -((2 - rad) / 3 * 3), odPredpony, poPredpony);
    const mpq_class od = KratMocnina10(p.od, -predpona), po = KratMocnina10(p.po, -predpona);
    // The step: a power of ten at most a fifth of the width, with three to
    // nine significant digits of the upper end; six of a range of no width.
    const int radPo = Rad(po);
    int krok = radPo - 5;
    if (po > od) krok = std::clamp(Rad((po - od) / 5), radPo - 8, radPo - 2);
    const mpq_class dolni = KratMocnina10(od, -krok), horni = KratMocnina10(po, -krok);
    mpz_class n = dolni.get_num() / dolni.get_den();  // floor: both are positive
    mpz_class m = horni.get_num() / horni.get_den();
    if (m * horni.get_den() != horni.get_num()) ++m;  // ceil
    const int desetinnych = std::max(0, -krok);
    if (krok > 0) {
        n *= Mocnina10(static_cast<unsigned long>(krok));
        m *= Mocnina10(static_cast<unsigned long>(krok));
    }
    std::string a = SDesetinnymi(n, desetinnych), b = SDesetinnymi(m, desetinnych);
    std::string text;
    if (zaporne) {
        const std::string minus = "\u2212";
        text = a == b ? minus + a : minus + b + " až " + minus + a;
    } else {
        text = a == b ? a : a + "\u2013" + b;
    }
    if (!jednotka.empty()) {
        text += ' ';
        text += kPredpony[static_cast<std::size_t>(predpona / 3 + 4)];
        text += jednotka;
    }
    return text;
}

bool JeDekadou(const NalezenyDelic& a, const NalezenyDelic& b, const SadaHodnot& sada) {
    const auto horni = Nasobek(a.delic.horni, b.delic.horni, sada);
    if (!horni || *horni == 1 || Nasobek(a.delic.dolni, b.delic.dolni, sada) != horni) return false;
    for (int n = -kNejviceDekad; n <= kNejviceDekad; ++n)
        if (*horni == KratMocnina10(mpq_class(1), n)) return true;
    return false;
}

SitZapojeni ZapojeniSite(const Sit& sit, const SadaHodnot& sada, std::optional<Rada> rada) {
    SitZapojeni s;
    s.tvar = sit.tvar;
    for (int k = 0; k < sit.Pocet(); ++k) {
        const Hodnota& h = sada.hodnoty.at(sit.clen[static_cast<std::size_t>(k)]);
        s.cleny.push_back({h, KodHodnoty(h), ProuzkyOdporu(h, rada)});
    }
    s.vzorec = Vzorec(sit, sada);
    return s;
}

VysledkyZapojeni NavrhZapojeni::Najdi(const ZadaniZapojeni& z, std::stop_token stop) {
    // Circuits of three or more resistors, and dividers of two a leg, look
    // their partners up in the table of groups. It is made first: a search
    // of a new set stopped while making it leaves the kept sets as they
    // were, and one stopped later keeps the table made.
    const bool sTabulkou = z.rezim == RezimZapojeni::Odpor ? z.odporu >= 3 : z.delic.veVetvi >= 2;
    HledaniSiti hledani(sady_.Vezmi(z.sada, sTabulkou, stop));
    VysledkyZapojeni vysledky;
    vysledky.pocetHodnot = hledani.Sada().Pocet();
    for (const Hodnota& h : z.vyjmuteMimo) vysledky.vyjmuteMimo.push_back(KodHodnoty(h));
    vysledky.preskocene = z.preskocene;
    if (z.vMezich) {
        NajdiVMezich(hledani, z, vysledky, stop);
        return vysledky;
    }
    if (z.rezim == RezimZapojeni::Odpor) {
        const VysledekSiti v = hledani.Najdi(z.pozadovany, z.odporu, z.nejlepsich, stop);
        int poradi = 0;
        for (const NalezenaSit& n : v.nejlepsi)
            vysledky.vysledky.push_back(ZeSite(n, z, DruhVysledku::Nejlepsi, ++poradi));
        vysledky.nejlepsich = poradi;
        // The best of a size that is among the best is marked there.
        for (int pocet = 1; pocet <= z.odporu; ++pocet) {
            const auto& n = v.podlePoctu[static_cast<std::size_t>(pocet - 1)];
            if (!n) continue;
            if (const auto i = Mezi(v.nejlepsi, [&](const NalezenaSit& m) { return m.sit == n->sit; }))
                vysledky.vysledky[*i].takeZPoctu.push_back(pocet);
            else
                vysledky.vysledky.push_back(ZeSite(*n, z, DruhVysledku::NejlepsiZPoctu, pocet));
        }
        DosahSite(hledani.Sada(), z, vysledky);
    } else {
        // More dividers than cards: a divider in another decade of one shown
        // is listed on its card.
        ZadaniDelice delic = z.delic;
        delic.nejlepsich = std::min(kNejviceNejlepsich, z.nejlepsich * kDelicuNaKartu);
        const VysledekDelicu v = NajdiDelic(hledani.Hodnoty(), delic, stop);
        const SadaHodnot& sada = hledani.Sada();
        std::vector<NalezenyDelic> nejlepsi;
        for (const NalezenyDelic& d : v.nejlepsi) {
            if (static_cast<int>(nejlepsi.size()) == z.nejlepsich) break;
            if (std::none_of(nejlepsi.begin(), nejlepsi.end(),
                             [&](const NalezenyDelic& n) { return JeDekadou(n, d, sada); }))
                nejlepsi.push_back(d);
        }
        int poradi = 0;
        for (const NalezenyDelic& d : nejlepsi) {
            vysledky.vysledky.push_back(ZDelice(d, z, DruhVysledku::Nejlepsi, ++poradi));
            vysledky.vysledky.back().dekady = DalsiDekady(d, sada, z.delic);
        }
        vysledky.nejlepsich = poradi;
        if (z.delic.veVetvi > 1 && v.nejlepsiJedenVeVetvi) {
            const NalezenyDelic& jeden = *v.nejlepsiJedenVeVetvi;
            if (const auto i = Mezi(nejlepsi, [&](const NalezenyDelic& d) {
                    return d.delic == jeden.delic || JeDekadou(d, jeden, sada);
                }))
                vysledky.vysledky[*i].takeJedenVeVetvi = true;
            else
                vysledky.vysledky.push_back(ZDelice(*v.nejlepsiJedenVeVetvi, z, DruhVysledku::JedenVeVetvi, 2));
        }
        if (v.nejlepsi.empty()) DosahDelice(hledani.Sada(), z, vysledky);
    }
    OznacShody(vysledky);
    return vysledky;
}

}  // namespace trivalo
