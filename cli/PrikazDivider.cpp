// SPDX-License-Identifier: GPL-3.0-or-later
// trivalo-cli divider: the voltage dividers of one or two resistors a leg,
// from a series or a stock, whose exact ratio comes closest to a requested
// one (a ratio, two voltages, or a regulator's feedback), ranked exactly.
#include "CilDelice.h"
#include "Cli.h"
#include "HledaniDelicu.h"
#include "PrikazCli.h"
#include "TextVeliciny.h"
#include "VolbyHodnot.h"
#include "VystupSite.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace trivalo::cli {

namespace {

struct VolbyDelice {
    std::string pomer, vstup, vystup, reference, proud;
    std::string celkemOd, celkemDo;  // as typed; empty for the default
    VolbyHodnot hodnoty;
    int veVetvi = 2;
    int nejlepsich = 5;
    bool prouzky = false;
    bool ascii = false;
    bool json = false;
};

// The options that give the target; a batch line that gives one of them
// replaces the batch's target.
constexpr std::array<const char*, 4> kVolbyCile{"--ratio", "--vin", "--vout", "--vref"};

void PridejVolbyDelice(CLI::App& app, VolbyDelice& volby) {
    app.add_option("--ratio", volby.pomer,
                   "the ratio k = Vout / Vin = Rbottom / (Rtop + Rbottom), above 0 and below 1");
    app.add_option("--vin", volby.vstup, "the input voltage (with --vout)");
    app.add_option("--vout", volby.vystup, "the output voltage (with --vin, or with --vref for a regulator)");
    app.add_option("--vref", volby.reference,
                   "a regulator's reference voltage, Vout = Vref (1 + Rtop / Rbottom): k = Vref / Vout");
    app.add_option("--leg-resistors", volby.veVetvi,
                   "resistors in each leg: 1, or 2 (one resistor, or two in series or in parallel)")
        ->check(CLI::Range(1, kNejviceVeVetvi))
        ->capture_default_str();
    PridejVolbyHodnot(app, volby.hodnoty);
    app.add_option("--total-min", volby.celkemOd, "the smallest Rtop + Rbottom (default 1k; not below 0R1)");
    app.add_option("--total-max", volby.celkemDo, "the largest Rtop + Rbottom (default 1M; not above 1G)");
    app.add_option("--current-max", volby.proud,
                   "with --vin: the largest current through the divider in amperes (0.002 or 2e-3), that is a "
                   "total of at least Vin / I");
    app.add_option("--top", volby.nejlepsich, "list the K best distinct dividers (1 to 100)")
        ->check(CLI::Range(1, kNejviceNejlepsich))
        ->capture_default_str();
    PridejVolbyVypisu(app, volby.prouzky, volby.ascii, volby.json,
                      "write \"||\" for parallel, \"ohm\" for the ohm sign and \"u\" for micro");
}

constexpr std::string_view kKlice =
    "JSON keys: mode (\"ratio\", \"divider\" with --vin, \"feedback\" with --vref), ratio_target (k, an exact "
    "fraction as a string) and ratio_target_decimal, vin, vout, vref (exact fractions as strings, or null), series "
    "(or stock, the file), min, max, excluded (the values combined, as in network), value_count, leg_resistors, "
    "total_min, total_max (the bounds of Rtop + Rbottom in ohms, exact fractions), current_max (or null), top (K), "
    "warnings, error (the text of an error that stopped the command, or null), best (the K best dividers, in "
    "order), best_one_per_leg (the best divider of one resistor a leg, or null). Each divider: top and bottom (the "
    "legs as network objects: formula, resistors, shape, values, total, total_decimal, and with --bands bands), "
    "resistors (both legs), total (Rtop + Rbottom), ratio and deviation (exact fractions; the deviation is ratio - "
    "ratio_target), ratio_decimal, deviation_ppm (the deviation over ratio_target, in ppm) and total_decimal "
    "(numbers, rounded to 17 digits), and with voltages vout, current, power_top, power_bottom (exact fractions in "
    "volts, amperes and watts: with --vin at Vin, with --vref in the regulator, where the output is Vref / ratio and "
    "the current Vref / Rbottom) and the same as numbers with _decimal. With --batch each object also has line. "
    "Dividers of equal deviation: fewer resistors first, then the one below the target, then by the top leg and "
    "then the bottom leg, each in the order of network (shape: a, a+b, a||b; then the values, smaller first).";

enum class Rezim { Pomer, Delic, ZpetnaVazba };

// A request run: its JSON object and what the text needs.
struct ProvedenyDelic {
    int kod = kDelicNalezen;
    std::string chyba;
    std::vector<std::string> varovani;
    Rezim rezim = Rezim::Pomer;
    mpq_class vstup, vystup, reference;
    ZadaniDelice zadani;
    std::optional<mpq_class> proud;
    VybraneHodnoty hodnoty;
    VysledekDelicu v;
    Json json;
};

mpq_class CtiCislo(const std::string& text, std::string_view volba, std::string_view jednotka) {
    const PrecteneCislo c = CtiKladneCislo(text, jednotka);
    const std::string uvod = std::string(volba) + " \"" + text + "\": ";
    switch (c.vada) {
        case VadaCisla::Zadna: return c.cislo;
        case VadaCisla::Prazdne: throw ChybaHodnot(std::string(volba) + " is empty");
        case VadaCisla::NeniCislo:
            throw ChybaHodnot(
                uvod + "not a number (digits with \".\" or \",\", an exponent such as 1e-3" +
                (jednotka.empty() ? std::string() : ", " + std::string(jednotka) + " after it if wanted") + ")");
        case VadaCisla::MocCislic:
            throw ChybaHodnot(uvod + "more than " + std::to_string(kNejviceCislic) +
                              " significant digits, or an exponent beyond 30");
        case VadaCisla::NeniKladne: throw ChybaHodnot(uvod + "must be above zero");
    }
    return c.cislo;
}

// The target from the options, or ChybaHodnot saying what is missing or wrong.
void CtiCil(const VolbyDelice& volby, ProvedenyDelic& p) {
    const bool pomer = !volby.pomer.empty(), vstup = !volby.vstup.empty(), vystup = !volby.vystup.empty(),
               reference = !volby.reference.empty();
    if (pomer && (vstup || vystup || reference))
        throw ChybaHodnot("--ratio gives the target alone: not with --vin, --vout or --vref");
    if (vstup && reference) throw ChybaHodnot("--vin and --vref cannot both be given: a divider or a regulator");
    if (!pomer && !vstup && !vystup && !reference)
        throw ChybaHodnot("no target: give --ratio K, or --vin V --vout V, or --vref V --vout V");
    if ((vstup || reference) && !vystup) throw ChybaHodnot(std::string(vstup ? "--vin" : "--vref") + " needs --vout");
    if (vystup && !vstup && !reference)
        throw ChybaHodnot("--vout needs --vin (a divider) or --vref (a regulator's feedback)");
    if (!volby.proud.empty() && !vstup) throw ChybaHodnot("--current-max needs --vin");

    CilDelice cil;
    if (pomer) {
        p.rezim = Rezim::Pomer;
        cil = CilZPomeru(CtiCislo(volby.pomer, "--ratio", {}));
    } else if (vstup) {
        p.rezim = Rezim::Delic;
        p.vstup = CtiCislo(volby.vstup, "--vin", "V");
        p.vystup = CtiCislo(volby.vystup, "--vout", "V");
        cil = CilZNapeti(p.vstup, p.vystup);
    } else {
        p.rezim = Rezim::ZpetnaVazba;
        p.reference = CtiCislo(volby.reference, "--vref", "V");
        p.vystup = CtiCislo(volby.vystup, "--vout", "V");
        cil = CilZeZpetneVazby(p.reference, p.vystup);
    }
    switch (cil.vada) {
        case VadaPomeru::Zadna: break;
        case VadaPomeru::NeniVRozsahu: throw ChybaHodnot("--ratio " + volby.pomer + " is not above 0 and below 1");
        case VadaPomeru::VystupNadVstupem:
            throw ChybaHodnot("--vout " + volby.vystup + " is not below --vin " + volby.vstup +
                              ": a divider only lowers a voltage");
        case VadaPomeru::ReferenceNadVystupem:
            throw ChybaHodnot("--vref " + volby.reference + " is not below --vout " + volby.vystup +
                              ": the regulator's output is above its reference");
    }
    p.zadani.pomer = cil.pomer;
    if (!volby.proud.empty()) p.proud = CtiCislo(volby.proud, "--current-max", "A");
}

// The bounds of the total; --current-max raises the lower one.
void CtiMeze(const VolbyDelice& volby, ProvedenyDelic& p) {
    const Hodnota od = volby.celkemOd.empty() ? Hodnota::Z(1, 3) : CtiHodnotuVolby(volby.celkemOd, "--total-min");
    const Hodnota po = volby.celkemDo.empty() ? Hodnota::Z(1, 6) : CtiHodnotuVolby(volby.celkemDo, "--total-max");
    for (const auto& [h, co] : {std::pair{od, "--total-min"}, std::pair{po, "--total-max"}}) {
        if (h < NejmensiOdpor() || NejvetsiOdpor() < h)
            throw ChybaHodnot(std::string(co) + " " + KodHodnoty(h) +
                              " is outside the values a search takes, 0R1 to 1G");
    }
    if (po < od) throw ChybaHodnot("--total-min " + KodHodnoty(od) + " is above --total-max " + KodHodnoty(po));
    p.zadani.celkemOd = od.Presne();
    p.zadani.celkemDo = po.Presne();
    if (p.proud) {
        const mpq_class nejmene = p.vstup / *p.proud;
        p.zadani.celkemOd = volby.celkemOd.empty() ? nejmene : std::max(p.zadani.celkemOd, nejmene);
    }
}

std::string_view NazevRezimu(Rezim r) {
    switch (r) {
        case Rezim::Pomer: return "ratio";
        case Rezim::Delic: return "divider";
        case Rezim::ZpetnaVazba: return "feedback";
    }
    return "ratio";
}

bool SNapetim(const ProvedenyDelic& p) { return p.rezim != Rezim::Pomer; }

ElektrickeHodnoty Elektricke(const ProvedenyDelic& p, const NalezenyDelic& d) {
    return p.rezim == Rezim::Delic ? NaVstupu(d, p.vstup) : VeZpetneVazbe(d, p.reference);
}

Json DelicJson(const ProvedenyDelic& p, const NalezenyDelic& d, bool prouzky) {
    const SadaHodnot& sada = p.hodnoty.hledani->Sada();
    Json json = {
        {"top", VetevJson(d.delic.horni, sada, d.horni, p.hodnoty.rada, prouzky)},
        {"bottom", VetevJson(d.delic.dolni, sada, d.dolni, p.hodnoty.rada, prouzky)},
        {"resistors", d.Pocet()},
        {"total", ZlomekText(d.Celkem())},
        {"ratio", ZlomekText(d.pomer)},
        {"deviation", ZlomekText(d.odchylka)},
        {"total_decimal", PriblizneCislo(d.Celkem())},
        {"ratio_decimal", PriblizneCislo(d.pomer)},
        {"deviation_ppm", PriblizneCislo(RelativniOdchylka(d.odchylka, p.zadani.pomer) * 1'000'000)},
    };
    if (SNapetim(p)) {
        const ElektrickeHodnoty e = Elektricke(p, d);
        for (const auto& [klic, x] : {std::pair{"vout", &e.vystup}, std::pair{"current", &e.proud},
                                      std::pair{"power_top", &e.vykonHorni}, std::pair{"power_bottom", &e.vykonDolni}})
            json[klic] = ZlomekText(*x);
        for (const auto& [klic, x] :
             {std::pair{"vout_decimal", &e.vystup}, std::pair{"current_decimal", &e.proud},
              std::pair{"power_top_decimal", &e.vykonHorni}, std::pair{"power_bottom_decimal", &e.vykonDolni}})
            json[klic] = PriblizneCislo(*x);
    }
    return json;
}

Json NeboNull(bool je, const mpq_class& x) { return je ? Json(ZlomekText(x)) : Json(); }

ProvedenyDelic Proved(const VolbyDelice& volby, ZdrojeHodnot& zdroje) {
    ProvedenyDelic p;
    Json& json = p.json;
    try {
        CtiCil(volby, p);
        CtiMeze(volby, p);
        p.zadani.veVetvi = volby.veVetvi;
        p.zadani.nejlepsich = volby.nejlepsich;
        p.hodnoty = zdroje.Vyber(volby.hodnoty);
        p.varovani = p.hodnoty.varovani;
        const SadaHodnot& sada = p.hodnoty.hledani->Sada();
        if (sada.Pocet() == 0) {
            p.kod = kSitBezHodnot;
            p.chyba = "no value to combine: " + PopisHodnot(volby.hodnoty, p.hodnoty) + " leaves none";
        } else if (volby.veVetvi >= 2 && sada.Pocet() > TabulkaDvojic::kNejviceHodnot) {
            p.kod = kChybaVolani;
            p.chyba = "two resistors a leg take at most " + std::to_string(TabulkaDvojic::kNejviceHodnot) +
                      " values, and " + PopisHodnot(volby.hodnoty, p.hodnoty) + " has " + std::to_string(sada.Pocet()) +
                      " (narrow them with --min and --max, or use --leg-resistors 1)";
        } else if (cmp(p.zadani.celkemOd, p.zadani.celkemDo) > 0) {
            p.kod = kDelicMimoMezi;
            p.chyba = "no divider within the bounds: --current-max asks for a total of at least " +
                      TextCelku(p.zadani.celkemOd, "ohm") + ", above --total-max";
        } else {
            p.v = NajdiDelic(*p.hodnoty.hledani, p.zadani);
            if (p.v.nejlepsi.empty()) {
                p.kod = kDelicMimoMezi;
                p.chyba = "no divider of " + PopisHodnot(volby.hodnoty, p.hodnoty) + " has a total from " +
                          TextCelku(p.zadani.celkemOd, "ohm") + " to " + TextCelku(p.zadani.celkemDo, "ohm") +
                          " (widen --total-min and --total-max)";
            }
        }
    } catch (const ChybaHodnot& e) {
        p.kod = kChybaVolani;
        p.chyba = e.what();
    } catch (const ChybaZasoby& e) {
        p.kod = kChybaVolani;
        p.chyba = e.what();
    }
    if (p.kod == kChybaVolani && !p.hodnoty.hledani) {
        json["error"] = p.chyba;
        return p;
    }
    json["mode"] = NazevRezimu(p.rezim);
    json["ratio_target"] = ZlomekText(p.zadani.pomer);
    json["ratio_target_decimal"] = PriblizneCislo(p.zadani.pomer);
    json["vin"] = NeboNull(p.rezim == Rezim::Delic, p.vstup);
    json["vout"] = NeboNull(p.rezim != Rezim::Pomer, p.vystup);
    json["vref"] = NeboNull(p.rezim == Rezim::ZpetnaVazba, p.reference);
    HodnotyJson(json, volby.hodnoty, p.hodnoty);
    json["leg_resistors"] = volby.veVetvi;
    json["total_min"] = ZlomekText(p.zadani.celkemOd);
    json["total_max"] = ZlomekText(p.zadani.celkemDo);
    json["current_max"] = p.proud ? Json(ZlomekText(*p.proud)) : Json();
    json["top"] = volby.nejlepsich;
    json["warnings"] = p.varovani;
    json["error"] = p.chyba.empty() ? Json() : Json(p.chyba);
    if (p.kod == kDelicNalezen) {
        json["best"] = Json::array();
        for (const NalezenyDelic& d : p.v.nejlepsi) json["best"].push_back(DelicJson(p, d, volby.prouzky));
        json["best_one_per_leg"] =
            p.v.nejlepsiJedenVeVetvi ? DelicJson(p, *p.v.nejlepsiJedenVeVetvi, volby.prouzky) : Json();
    }
    return p;
}

void VypisText(const ProvedenyDelic& p, const VolbyDelice& volby, std::ostream& out) {
    const SadaHodnot& sada = p.hodnoty.hledani->Sada();
    const auto ascii = [&](std::string text) {
        if (!volby.ascii) return text;
        for (std::size_t i; (i = text.find("\u00B5")) != std::string::npos;) text.replace(i, 2, "u");
        return text;
    };
    const std::string ohm = volby.ascii ? "ohm" : "\u03A9";
    switch (p.rezim) {
        case Rezim::Pomer: out << "ratio " << volby.pomer; break;
        case Rezim::Delic: out << volby.vstup << " V to " << volby.vystup << " V"; break;
        case Rezim::ZpetnaVazba:
            out << "feedback: " << volby.vystup << " V from a " << volby.reference << " V reference";
            break;
    }
    out << ": k = " << TextCisla(p.zadani.pomer, 7, '.') << "; " << PopisHodnot(volby.hodnoty, p.hodnoty) << " ("
        << sada.Pocet() << (sada.Pocet() == 1 ? " value" : " values") << "), "
        << (volby.veVetvi == 1 ? "one resistor a leg" : "1 or 2 resistors a leg") << ", total "
        << TextCelku(p.zadani.celkemOd, ohm) << " to " << TextCelku(p.zadani.celkemDo, ohm) << '\n';

    // The rows' texts, then the columns' widths.
    std::vector<std::string> hlavicka{"", "top", "bottom", "total", "ratio", "deviation"};
    if (SNapetim(p)) hlavicka.insert(hlavicka.end(), {"Vout", "current", "P top", "P bottom"});
    struct Radek {
        std::vector<std::string> sloupce;
        const NalezenyDelic* delic;
    };
    const auto radek = [&](std::string stitek, const NalezenyDelic* d) {
        Radek r{{std::move(stitek)}, d};
        if (!d) return r;
        const mpq_class rel = RelativniOdchylka(d->odchylka, p.zadani.pomer);
        r.sloupce.insert(r.sloupce.end(),
                         {Vzorec(d->delic.horni, sada, volby.ascii), Vzorec(d->delic.dolni, sada, volby.ascii),
                          TextCelku(d->Celkem(), ohm), TextCisla(d->pomer, 7, '.'), TextPpm(rel, '.')});
        if (SNapetim(p)) {
            const ElektrickeHodnoty e = Elektricke(p, *d);
            r.sloupce.insert(r.sloupce.end(), {TextNapeti(e.vystup), ascii(TextVeliciny(e.proud, "A", 4, '.')),
                                               ascii(TextVeliciny(e.vykonHorni, "W", 4, '.')),
                                               ascii(TextVeliciny(e.vykonDolni, "W", 4, '.'))});
        }
        return r;
    };
    std::vector<Radek> radky;
    radky.push_back(radek("", p.v.nejlepsiJedenVeVetvi ? &*p.v.nejlepsiJedenVeVetvi : nullptr));
    int poradi = 0;
    for (const NalezenyDelic& d : p.v.nejlepsi) radky.push_back(radek("#" + std::to_string(++poradi), &d));
    std::vector<std::size_t> sirky;
    for (const std::string& h : hlavicka) sirky.push_back(Sirka(h));
    sirky[0] = 4;  // "#100"
    for (const Radek& r : radky)
        for (std::size_t i = 0; i < r.sloupce.size(); ++i) sirky[i] = std::max(sirky[i], Sirka(r.sloupce[i]));
    const auto vypis = [&](const std::vector<std::string>& sloupce, std::string_view konec) {
        std::string text;
        for (std::size_t i = 0; i < sloupce.size(); ++i) {
            if (i > 0) text += "  ";
            // Formulas to the left, numbers to the right.
            text += (i == 1 || i == 2) ? Doleva(sloupce[i], sirky[i]) : Zarovnej(sloupce[i], sirky[i]);
        }
        text += konec;
        while (!text.empty() && text.back() == ' ') text.pop_back();
        out << text << '\n';
    };
    const auto vypisDelic = [&](const Radek& r, bool sPoctem) {
        if (!r.delic) {
            out << Zarovnej(r.sloupce[0], sirky[0]) << "  none\n";
            return;
        }
        vypis(r.sloupce, sPoctem ? "  " + Odporu(r.delic->Pocet()) : "");
        if (volby.prouzky) {
            for (const Sit* s : {&r.delic->delic.horni, &r.delic->delic.dolni})
                for (const std::string& text : ProuzkyText(*s, sada, p.hodnoty.rada))
                    out << std::string(sirky[0] + 2, ' ') << text << '\n';
        }
    };
    vypis(hlavicka, "");
    out << "best of one resistor a leg:\n";
    vypisDelic(radky[0], false);
    out << "best " << p.v.nejlepsi.size() << ":\n";
    for (std::size_t i = 1; i < radky.size(); ++i) vypisDelic(radky[i], true);
}

class Divider final : public PrikazCli {
public:
    std::string_view Nazev() const override { return "divider"; }

    CLI::App* Pridej(CLI::App& app) override {
        prikaz_ = app.add_subcommand(
            "divider",
            "Find the voltage dividers, each leg one resistor or two in series or in parallel, from a series E3 to "
            "E192 or from a stock file, whose exact ratio Rbottom / (Rtop + Rbottom) comes closest to the target: "
            "--ratio K, or --vin and --vout, or a regulator's feedback --vref and --vout (Vout = Vref (1 + Rtop / "
            "Rbottom)). Lists the best divider of one resistor a leg and the K best overall: each leg as in "
            "network, the total, the ratio (7 significant digits) and its deviation in ppm, and with voltages the "
            "output voltage, the current and the power in each leg. Ratios are compared exactly. Exit status: 0 "
            "the dividers are listed, 1 no value is left to combine, 2 usage error (also a number, a value or a "
            "stock line that cannot be read), 3 no divider has a total within the bounds; with --batch the "
            "highest of the requests' statuses.");
        PridejVolbyDelice(*prikaz_, volby_);
        prikaz_->add_flag(
            "--batch", davka_,
            "read one request per line from standard input (options; those given here apply to every line unless "
            "the line gives them, and a line's target replaces the batch's) and print one JSON object per line, in "
            "order; series tables and stock files are made once for the whole batch");
        prikaz_->footer(std::string(kKlice));
        return prikaz_;
    }

    int Spust(std::istream& in, std::ostream& out, std::ostream& err) override;

private:
    CLI::App* prikaz_ = nullptr;
    VolbyDelice volby_;
    bool davka_ = false;
    ZdrojeHodnot zdroje_;
};

int Divider::Spust(std::istream& in, std::ostream& out, std::ostream& err) {
    if (davka_) {
        CLI::App radek{"one request of a batch", "divider"};
        VolbyDelice volbyRadku;
        PridejVolbyDelice(radek, volbyRadku);
        return DavkaObvodu(
            in, out, radek, volbyRadku.hodnoty, [&] { volbyRadku = volby_; },
            [&] {
                // A line that gives a target replaces the batch's whole target.
                if (std::none_of(kVolbyCile.begin(), kVolbyCile.end(),
                                 [&](const char* v) { return radek.count(v) > 0; }))
                    return;
                if (radek.count("--ratio") == 0) volbyRadku.pomer.clear();
                if (radek.count("--vin") == 0) volbyRadku.vstup.clear();
                if (radek.count("--vout") == 0) volbyRadku.vystup.clear();
                if (radek.count("--vref") == 0) volbyRadku.reference.clear();
            },
            [&](Json& json) {
                ProvedenyDelic p = Proved(volbyRadku, zdroje_);
                json = std::move(p.json);
                return p.kod;
            });
    }
    const ProvedenyDelic p = Proved(volby_, zdroje_);
    return DokonciObvod("divider", volby_.json, p.json, p.varovani, p.chyba, p.kod, out, err,
                        [&] { VypisText(p, volby_, out); });
}

}  // namespace

std::unique_ptr<PrikazCli> PrikazDivider() { return std::make_unique<Divider>(); }

}  // namespace trivalo::cli
