// SPDX-License-Identifier: GPL-3.0-or-later
#include "HledaniVMezich.h"

#include "Chyby.h"
#include "ReferencniMeze.h"
#include "ReferencniSite.h"
#include "ZlomekText.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace trivalo {
namespace {

#if TRIVALO_KRATKE_TESTY
constexpr int kDil = 5;
#else
constexpr int kDil = 1;
#endif

// a / b in lowest terms (GMP's operations take fractions in lowest terms).
mpq_class Q(long a, long b) {
    mpq_class q(a, b);
    q.canonicalize();
    return q;
}

std::string Text(const Pasmo& p) { return ZlomekText(p.od) + " .. " + ZlomekText(p.po); }

template <typename Obvod>
std::string Text(const VysledekVMezich<Obvod>& v, const SadaHodnot& sada) {
    std::string s;
    for (const auto& o : v.vyhovujici) {
        if constexpr (std::is_same_v<Obvod, NalezenaSit>)
            s += Vzorec(o.obvod.sit, sada);
        else
            s += Vzorec(o.obvod.delic.horni, sada) + " / " + Vzorec(o.obvod.delic.dolni, sada);
        s += " worst " + ZlomekText(o.nejhorsi) + "; ";
    }
    return s;
}

// Whether a's list is b's (with `castecne`, the start of b's).
template <typename Obvod>
bool Stejne(const VysledekVMezich<Obvod>& a, const VysledekVMezich<Obvod>& b, bool castecne = false) {
    const auto stejne = [](const ObvodVMezich<Obvod>& x, const ObvodVMezich<Obvod>& y) {
        if constexpr (std::is_same_v<Obvod, NalezenaSit>) {
            if (!(x.obvod.sit == y.obvod.sit)) return false;
        } else {
            if (!(x.obvod.delic == y.obvod.delic)) return false;
        }
        return x.pasmo.od == y.pasmo.od && x.pasmo.po == y.pasmo.po && x.nejhorsi == y.nejhorsi &&
               x.odchylka == y.odchylka;
    };
    if (castecne ? a.vyhovujici.size() > b.vyhovujici.size() : a.vyhovujici.size() != b.vyhovujici.size()) return false;
    for (std::size_t i = 0; i < a.vyhovujici.size(); ++i)
        if (!stejne(a.vyhovujici[i], b.vyhovujici[i])) return false;
    if (a.vyhovujici.empty() && !castecne) {
        if (a.nejmensiNejhorsi.has_value() != b.nejmensiNejhorsi.has_value()) return false;
        if (a.nejmensiNejhorsi && a.nejmensiNejhorsi->nejhorsi != b.nejmensiNejhorsi->nejhorsi) return false;
    }
    return true;
}

// Random sets of values with counts and tolerances of their own.
class Nahoda {
public:
    explicit Nahoda(std::uint64_t semeno) : g_(semeno) {}
    int Cele(int od, int po) { return std::uniform_int_distribution<int>(od, po)(g_); }

    std::vector<PolozkaZasoby> Zasoba(int n) {
        std::vector<PolozkaZasoby> z;
        std::vector<Hodnota> videne;
        while (std::ssize(z) < n) {
            const Hodnota h = Hodnota::Z(static_cast<std::uint64_t>(Cele(10, 99)), Cele(0, 3));
            if (std::find(videne.begin(), videne.end(), h) != videne.end()) continue;
            videne.push_back(h);
            PolozkaZasoby p{h, Cele(0, 3) == 0 ? Cele(1, 3) : kNeomezene};
            if (Cele(0, 2) > 0) p.tolerance = Tolerance{std::int64_t{Cele(0, 50)} * 100'000};  // 0 to 5 %
            p.bezTolerance = !p.tolerance;
            z.push_back(p);
        }
        std::sort(z.begin(), z.end(),
                  [](const PolozkaZasoby& a, const PolozkaZasoby& b) { return a.hodnota < b.hodnota; });
        return z;
    }

private:
    std::mt19937_64 g_;
};

TEST(PasmoObvodu, WorkedRangesAndTheirCorners) {
    const SadaHodnot sada = SadaRady(Rada::E12, Hodnota::Z(1, 3), Hodnota::Z(1, 4), {});  // 1k to 10k
    const ToleranceSady t = ToleranceVsech(sada, ToleranceProcent(1));
    // 4k7 alone at 1 %: 4653 to 4747.
    Sit jeden;
    jeden.clen[0] = 8;  // 1k 1k2 1k5 1k8 2k2 2k7 3k3 3k9 4k7
    const Pasmo p = PasmoSite(jeden, sada, t);
    EXPECT_EQ(p.od, 4653);
    EXPECT_EQ(p.po, 4747);
    // The same parts make a network that scales alike: 1k + 2k2 = 3k2 gives 3168 to 3232.
    Sit serie;
    serie.tvar = Tvar::Serie2;
    serie.clen = {0, 4, 0, 0};
    EXPECT_EQ(PasmoSite(serie, sada, t).od, 3168);
    EXPECT_EQ(NejhorsiOdchylka(PasmoSite(serie, sada, t), 3200), mpq_class(1, 100));
    // A divider 1k over 1k at 1 %: 0,99/(1,01 + 0,99) = 0,495 to 0,505.
    Sit k1;
    const Delic d{k1, k1};
    const Pasmo k = PasmoPomeru(d, sada, t);
    EXPECT_EQ(k.od, mpq_class(99, 200));
    EXPECT_EQ(k.po, mpq_class(101, 200));
    // As a regulator's feedback at Vref 0,8 V ±1 %: Vout 1,6 V, from 0,8·0,99/0,505 to 0,8·1,01/0,495.
    const VelicinaZPomeru zv{VelicinaDelice::ZpetnaVazba, mpq_class(4, 5), ToleranceProcent(1)};
    const Pasmo v = zv.ZPasma(k);
    EXPECT_EQ(v.od, mpq_class(4, 5) * Q(99, 100) / mpq_class(101, 200));
    EXPECT_EQ(v.po, mpq_class(4, 5) * Q(101, 100) / mpq_class(99, 200));
    // Gains: non-inverting 1/k, inverting 1/k − 1.
    EXPECT_EQ(VelicinaZPomeru{VelicinaDelice::Zesileni}.ZPasma(k).po, mpq_class(200, 99));
    EXPECT_EQ(VelicinaZPomeru{VelicinaDelice::ZesileniInvertujici}.ZPasma(k).od, mpq_class(200, 101) - 1);
}

// The largest current and powers over a grid of each leg's range, against
// the closed forms.
TEST(PasmoObvodu, LargestCurrentAndPowers) {
    const auto mrizka = [](const Pasmo& p, int k) -> mpq_class { return p.od + (p.po - p.od) * Q(k, 20); };
    for (const auto& [h, d] :
         {std::pair{Pasmo{900, 1100}, Pasmo{950, 1050}}, std::pair{Pasmo{100, 110}, Pasmo{500, 600}},
          std::pair{Pasmo{5000, 5100}, Pasmo{1000, 1300}}}) {
        const mpq_class vstup(12);
        const NejvetsiZatizeni z = ZatizeniNaVstupu(h, d, vstup);
        NejvetsiZatizeni m{0, 0, 0};
        for (int i = 0; i <= 20; ++i) {
            for (int j = 0; j <= 20; ++j) {
                const mpq_class rh = mrizka(h, i), rd = mrizka(d, j), proud = vstup / (rh + rd);
                m.proud = std::max(m.proud, proud);
                m.vykonHorni = std::max(m.vykonHorni, mpq_class(proud * proud * rh));
                m.vykonDolni = std::max(m.vykonDolni, mpq_class(proud * proud * rd));
            }
        }
        EXPECT_EQ(z.proud, m.proud);
        // The grid holds the best point: each leg's end or the other leg's value.
        EXPECT_GE(z.vykonHorni, m.vykonHorni);
        EXPECT_GE(z.vykonDolni, m.vykonDolni);
        EXPECT_LE(z.vykonHorni, m.vykonHorni * Q(1001, 1000));
        EXPECT_LE(z.vykonDolni, m.vykonDolni * Q(1001, 1000));
        const NejvetsiZatizeni r = ZatizeniVeZpetneVazbe(h, d, mpq_class(4, 5), ToleranceProcent(1));
        EXPECT_EQ(r.proud, mpq_class(101, 125) / d.od);  // 0,8 V + 1 %
        EXPECT_EQ(r.vykonHorni, r.proud * r.proud * h.po);
    }
}

// Every shape, members of mixed tolerances (repeated members too): the two
// corners give what all 2^n corners give.
TEST(PasmoObvodu, TwoCornersAreTheLiteralExtremes) {
    Nahoda n(7);
    for (int pokus = 0; pokus < 40 / kDil; ++pokus) {
        const std::vector<PolozkaZasoby> z = n.Zasoba(6);
        const SadaHodnot sada = VytvorSadu(z);
        const ToleranceSady t = ToleranceZeZasoby(sada, z, ToleranceProcent(2));
        for (const Sit& sit : test::VsechnySite(sada, 4)) {
            if (n.Cele(0, 20) > 0) continue;
            const Pasmo a = PasmoSite(sit, sada, t), b = test::PasmoZRohu(sit, sada, t);
            ASSERT_TRUE(a.od == b.od && a.po == b.po) << Vzorec(sit, sada) << ": " << Text(a) << " vs " << Text(b);
        }
        const auto vetve = test::VsechnySite(sada, 2);
        for (int i = 0; i < 30; ++i) {
            const Delic d{vetve[static_cast<std::size_t>(n.Cele(0, static_cast<int>(vetve.size()) - 1))],
                          vetve[static_cast<std::size_t>(n.Cele(0, static_cast<int>(vetve.size()) - 1))]};
            const Pasmo a = PasmoPomeru(d, sada, t), b = test::PasmoPomeruZRohu(d, sada, t);
            ASSERT_TRUE(a.od == b.od && a.po == b.po) << Text(a) << " vs " << Text(b);
        }
    }
}

// The networks within a band, against every network listed, its range from
// its corners, filtered and ranked: sets small and large enough that the
// ranked search's lists fill and K must grow, tight and loose bands, bands
// nothing meets.
TEST(HledaniVMezich, NetworksAsTheLiteralSearch) {
    Nahoda n(11);
    for (int pokus = 0; pokus < 60 / kDil; ++pokus) {
        const int odporu = n.Cele(1, 3);
        const std::vector<PolozkaZasoby> z = n.Zasoba(odporu == 3 ? n.Cele(4, 16) : n.Cele(4, 40));
        const SadaHodnot sada = VytvorSadu(z);
        const ToleranceSady t = ToleranceZeZasoby(sada, z, Tolerance{std::int64_t{n.Cele(0, 20)} * 100'000});
        const Hodnota g = Hodnota::Z(static_cast<std::uint64_t>(n.Cele(100, 9999)), n.Cele(-1, 2));
        const mpq_class c = g.Presne();
        const Mez mez = n.Cele(0, 3) == 0 ? Mez{c * Q(n.Cele(80, 99), 100), c * Q(n.Cele(101, 130), 100)}
                                          : Mez::Relativni(c, Q(n.Cele(1, 200), 1000));
        const int nejlepsich = n.Cele(1, 30);
        HledaniSiti hledani{SadaHodnot(sada)};
        const SiteVMezich a = NajdiSiteVMezich(hledani, g, odporu, nejlepsich, t, mez);
        const SiteVMezich b = test::SiteVMezichDoslovne(sada, g, odporu, nejlepsich, t, mez);
        ASSERT_TRUE(a.uplny);
        ASSERT_TRUE(Stejne(a, b)) << test::PopisSady(sada) << " G " << ZlomekText(c) << " within " << ZlomekText(mez.od)
                                  << ".." << ZlomekText(mez.po) << "\n  " << Text(a, sada) << "\n  " << Text(b, sada);
    }
}

// A band beside the request: the circuits nearest it all miss, and the
// ranked search's K must grow (several times) before the list is proven;
// where it cannot grow enough, the list holds what is proven, the literal
// list's start.
TEST(HledaniVMezich, ABandBesideTheRequestAsTheLiteralSearch) {
    const SadaHodnot sada = SadaRady(Rada::E96, Hodnota::Z(1, 2), Hodnota::Z(1, 4), {});
    const ToleranceSady t = ToleranceVsech(sada, Tolerance{100'000});  // 0,1 %
    for (const auto& [g, od, po, k, uplny] :
         {std::tuple{470, 103, 106, 40, true}, std::tuple{1000, 90, 93, 100, true}, std::tuple{2222, 111, 112, 5, true},
          std::tuple{2222, 140, 141, 5, false}}) {
        const Hodnota h = Hodnota::Z(static_cast<std::uint64_t>(g), 0);
        const Mez mez{h.Presne() * Q(od, 100), h.Presne() * Q(po, 100)};
        HledaniSiti hledani{SadaHodnot(sada)};
        const SiteVMezich a = NajdiSiteVMezich(hledani, h, 2, k, t, mez);
        const SiteVMezich b = test::SiteVMezichDoslovne(sada, h, 2, k, t, mez);
        EXPECT_EQ(a.uplny, uplny) << g;
        EXPECT_TRUE(Stejne(a, b, !uplny)) << g << "\n  " << Text(a, sada) << "\n  " << Text(b, sada);
    }
}

TEST(HledaniVMezich, FourResistorsAsTheLiteralSearch) {
    Nahoda n(3);
    for (int pokus = 0; pokus < 6 / std::min(kDil, 3); ++pokus) {
        const std::vector<PolozkaZasoby> z = n.Zasoba(6);
        const SadaHodnot sada = VytvorSadu(z);
        const ToleranceSady t = ToleranceZeZasoby(sada, z, ToleranceProcent(1));
        const Hodnota g = Hodnota::Z(static_cast<std::uint64_t>(n.Cele(100, 9999)), n.Cele(0, 1));
        const Mez mez = Mez::Relativni(g.Presne(), Q(n.Cele(5, 60), 1000));
        HledaniSiti hledani{SadaHodnot(sada)};
        const SiteVMezich a = NajdiSiteVMezich(hledani, g, 4, 20, t, mez);
        const SiteVMezich b = test::SiteVMezichDoslovne(sada, g, 4, 20, t, mez);
        ASSERT_TRUE(Stejne(a, b)) << test::PopisSady(sada) << "\n  " << Text(a, sada) << "\n  " << Text(b, sada);
    }
}

// Dividers: every way of giving what they set (a ratio, Vout at Vin, a
// regulator's Vout with its reference's tolerance, the two gains), against
// every divider listed.
TEST(HledaniVMezich, DividersAsTheLiteralSearch) {
    Nahoda n(5);
    for (int pokus = 0; pokus < 60 / kDil; ++pokus) {
        const int veVetvi = n.Cele(1, 2);
        const std::vector<PolozkaZasoby> z = n.Zasoba(veVetvi == 2 ? n.Cele(3, 9) : n.Cele(3, 30));
        const SadaHodnot sada = VytvorSadu(z);
        const ToleranceSady t = ToleranceZeZasoby(sada, z, Tolerance{std::int64_t{n.Cele(0, 20)} * 100'000});
        ZadaniDelice zadani;
        zadani.veVetvi = veVetvi;
        zadani.nejlepsich = n.Cele(1, 20);
        zadani.celkemOd = 1;
        zadani.celkemDo = n.Cele(0, 2) == 0 ? 5000 : 100'000'000;
        const auto druh = static_cast<VelicinaDelice>(n.Cele(0, 4));
        VelicinaZPomeru velicina{druh, Q(n.Cele(5, 500), 100), Tolerance{std::int64_t{n.Cele(0, 2)} * 1'000'000}};
        if (druh != VelicinaDelice::ZpetnaVazba) velicina.toleranceNapeti = {};
        const mpq_class k = Q(n.Cele(1, 999), 1000);
        zadani.pomer = k;
        const mpq_class cil = velicina.Z(k);
        const Mez mez = Mez::Relativni(cil, Q(n.Cele(5, 150), 1000));
        SadaSDvojicemi hodnoty{SadaHodnot(sada)};
        const DeliceVMezich a = NajdiDeliceVMezich(hodnoty, zadani, velicina, cil, t, mez);
        const DeliceVMezich b = test::DeliceVMezichDoslovne(sada, zadani, velicina, cil, t, mez);
        ASSERT_TRUE(a.uplny);
        ASSERT_TRUE(Stejne(a, b)) << test::PopisSady(sada) << " k " << ZlomekText(k) << " kind "
                                  << static_cast<int>(druh) << "\n  " << Text(a, sada) << "\n  " << Text(b, sada);
    }
}

TEST(HledaniVMezich, StopsAndRefusals) {
    const SadaHodnot sada = SadaRady(Rada::E96, Hodnota::Z(1, 2), Hodnota::Z(1, 5), {});
    HledaniSiti hledani{SadaHodnot(sada)};
    const ToleranceSady t = ToleranceVsech(sada, ToleranceProcent(1));
    const Hodnota g = Hodnota::Z(357, 1);
    const Mez mez = Mez::Relativni(g.Presne(), mpq_class(1, 100));
    std::stop_source zastav;
    zastav.request_stop();
    EXPECT_THROW(NajdiSiteVMezich(hledani, g, 4, 5, t, mez, zastav.get_token()), HledaniZastaveno);
    EXPECT_THROW(NajdiSiteVMezich(hledani, g, 4, 0, t, mez), ChybaRozsahu);
    EXPECT_THROW(NajdiSiteVMezich(hledani, g, 4, 5, ToleranceSady(3), mez), ChybaRozsahu);
    // 3k57 is an E96 value: at 1 % it alone meets ±1 %, first.
    const SiteVMezich v = NajdiSiteVMezich(hledani, g, 4, 5, t, mez);
    ASSERT_FALSE(v.vyhovujici.empty());
    EXPECT_EQ(v.vyhovujici.front().Pocet(), 1);
    EXPECT_EQ(v.vyhovujici.front().nejhorsi, mpq_class(1, 100));
    // Nothing of 1 % parts meets ±0,5 %: none listed, the best worst case named.
    const SiteVMezich zadny = NajdiSiteVMezich(hledani, g, 4, 5, t, Mez::Relativni(g.Presne(), mpq_class(1, 200)));
    EXPECT_TRUE(zadny.vyhovujici.empty());
    ASSERT_TRUE(zadny.nejmensiNejhorsi);
    EXPECT_EQ(zadny.nejmensiNejhorsi->nejhorsi, mpq_class(1, 100));
}

}  // namespace
}  // namespace trivalo
