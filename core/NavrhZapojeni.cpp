// SPDX-License-Identifier: GPL-3.0-or-later
#include "NavrhZapojeni.h"

#include "CilDelice.h"
#include "HledaniDelicu.h"
#include "TextVeliciny.h"

namespace trivalo {

namespace {

// Significant digits of the totals and of what a divider gives.
constexpr int kPlatnych = 6;

// The search gives the deviation in ohms, and it becomes relative to the request here: 3570 found
// for 3500 is +70 ohms, or 0.02. Both deviation texts are made from that one fraction, so they
// cannot disagree.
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
    return v;
}

// The top leg goes into `site` before the bottom one, and readers tell them apart by that order
// alone. The deviation is relative to the requested ratio, not to a resistance.
VysledekZapojeni ZDelice(const NalezenyDelic& d, const ZadaniZapojeni& z, DruhVysledku druh, int cislo) {
    VysledekZapojeni v;
    v.druh = druh;
    v.cislo = cislo;
    v.site.push_back(ZapojeniSite(d.delic.horni, z.sada, z.rada));
    v.site.push_back(ZapojeniSite(d.delic.dolni, z.sada, z.rada));
    v.celek = d.Celkem();
    v.odchylka = RelativniOdchylka(d.odchylka, z.delic.pomer);
    v.celekText = SCarkou(TextCelku(v.celek));
    v.procenta = TextProcent(v.odchylka);
    v.ppm = TextPpm(v.odchylka);
    v.pomer = TextCisla(d.pomer, kPlatnych);
    // A request by ratio alone has no voltage to work from, so these texts stay empty. Each mode
    // other than Pomer and Napeti takes the VeZpetneVazbe branch, so a new mode needs its own case
    // here.
    if (z.zpusob != ZpusobDelice::Pomer) {
        const ElektrickeHodnoty e =
            z.zpusob == ZpusobDelice::Napeti ? NaVstupu(d, z.napeti) : VeZpetneVazbe(d, z.napeti);
        v.vystup = TextVeliciny(e.vystup, "V", kPlatnych);
        v.proud = TextVeliciny(e.proud, "A", kPlatnych);
        v.vykonHorni = TextVeliciny(e.vykonHorni, "W", kPlatnych);
        v.vykonDolni = TextVeliciny(e.vykonDolni, "W", kPlatnych);
    }
    return v;
}

}  // namespace

// The network holds indices into `sada`, not values, so it must be given the set it was found
// over; at() throws for an index beyond the set, but a wrong set of sufficient size would go
// unnoticed.
SitZapojeni ZapojeniSite(const Sit& sit, const SadaHodnot& sada, std::optional<RadaE> rada) {
    SitZapojeni s;
    s.tvar = sit.tvar;
    for (int k = 0; k < sit.Pocet(); ++k) {
        const Hodnota& h = sada.hodnoty.at(sit.clen[static_cast<std::size_t>(k)]);
        s.cleny.push_back({h, KodHodnoty(h), ProuzkyOdporu(h, rada)});
    }
    s.vzorec = Vzorec(sit, sada);
    return s;
}

// Searches are matched by klicSady alone. On a hit z.sada is not looked at, so two different sets
// must never share a key.
HledaniSiti& NavrhZapojeni::Hledani(const ZadaniZapojeni& z) {
    for (auto i = hledani_.begin(); i != hledani_.end(); ++i) {
        if (i->first == z.klicSady) {
            // Splicing relinks the node without copying or moving the search, so its table of
            // groups survives and references to it stay valid.
            hledani_.splice(hledani_.begin(), hledani_, i);
            return hledani_.front().second;
        }
    }
    // The last entry is the one unused for longest. It goes before the new one is added, so a
    // fourth key replaces the oldest of three, and references to the dropped search end here.
    if (hledani_.size() >= kNejviceHledani) hledani_.pop_back();
    hledani_.emplace_front(z.klicSady, HledaniSiti(z.sada));
    return hledani_.front().second;
}

VysledkyZapojeni NavrhZapojeni::Najdi(const ZadaniZapojeni& z) {
    VysledkyZapojeni vysledky;
    // The reference holds only until a later Hledani call drops this entry, so it is not kept
    // beyond this request.
    HledaniSiti& hledani = Hledani(z);
    vysledky.pocetHodnot = hledani.Sada().Pocet();
    if (z.rezim == RezimZapojeni::Odpor) {
        const VysledekSiti v = hledani.Najdi(z.pozadovany, z.odporu, kNejlepsichNavrhu);
        int poradi = 0;
        for (const NalezenaSit& n : v.nejlepsi)
            vysledky.vysledky.push_back(ZeSite(n, z, DruhVysledku::Nejlepsi, ++poradi));
        // Slot 0 holds the best single resistor. Empty slots are skipped, and a network already
        // listed among the best may appear again here as the best of its size.
        for (int pocet = 1; pocet <= z.odporu; ++pocet)
            if (const auto& n = v.podlePoctu[static_cast<std::size_t>(pocet - 1)])
                vysledky.vysledky.push_back(ZeSite(*n, z, DruhVysledku::NejlepsiZPoctu, pocet));
    } else {
        const VysledekDelicu v = NajdiDelic(hledani, z.delic);
        int poradi = 0;
        for (const NalezenyDelic& d : v.nejlepsi)
            vysledky.vysledky.push_back(ZDelice(d, z, DruhVysledku::Nejlepsi, ++poradi));
        // With one resistor a leg as the limit, the main list already consists of such dividers,
        // and this entry would only repeat one. The 2 is the number of resistors, one in each leg.
        if (z.delic.veVetvi > 1 && v.nejlepsiJedenVeVetvi)
            vysledky.vysledky.push_back(ZDelice(*v.nejlepsiJedenVeVetvi, z, DruhVysledku::JedenVeVetvi, 2));
    }
    return vysledky;
}

}  // namespace trivalo
