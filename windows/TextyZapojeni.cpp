// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextyZapojeni.h"

#include "Platforma.h"
#include "RozsahyCisel.h"

#include <algorithm>

namespace trivalo::texty {

namespace {

// Turns input errors, skipped rows and search results into the Czech sentences that the window
// shows, copies or has read aloud. The functions keep no state: they switch on an enum or test
// whether a field is empty, and values that arrive as formatted UTF-8 strings go through ZUtf8
// into the phrase. RadkyHodnot supplies the figures to Radky, and PristupnyNazev joins Radky with
// Vzorec and Nadpis into one sentence. Upozorneni and Nalezeno read the whole set of results
// instead, for the warnings and the status line.
QString Nazev(PoleZadani pole) {
    switch (pole) {
        case PoleZadani::Hodnota: return QStringLiteral("Hodnota");
        case PoleZadani::Vstup: return QStringLiteral("Vstup");
        case PoleZadani::Vystup: return QStringLiteral("Výstup");
        case PoleZadani::Pomer: return QStringLiteral("Poměr");
        case PoleZadani::CelkemOd: return QStringLiteral("Celkem od");
        case PoleZadani::CelkemDo: return QStringLiteral("Celkem do");
        case PoleZadani::Zasoba: return QStringLiteral("Zásoba");
        case PoleZadani::Od: return QStringLiteral("Rozsah od");
        case PoleZadani::Po: return QStringLiteral("Rozsah do");
        case PoleZadani::Vyjmout: return QStringLiteral("Bez hodnot");
        case PoleZadani::Zesileni: return QStringLiteral("Zesílení");
        case PoleZadani::Tolerance: return QStringLiteral("Tolerance dílů");
        case PoleZadani::VMezich: return QStringLiteral("Splnit v mezích");
    }
    // The enum switches have no default case, so a compiler that warns about unhandled enumerators
    // can point at a newly added one. This return serves a value outside the enum.
    return {};
}

// Trims only the ends, so spaces inside the typed text stay visible. The callers append the result
// with + and never use it as a pattern for arg(), so a typed "%1" stays literal.
QString Uvozovky(const std::string& text) { return QStringLiteral("„%1“").arg(platforma::ZUtf8(text).trimmed()); }

// Shared by Problem and VadnyRadek, so that a wrong value gets the same examples in an input field
// and in a stock line.
const QString kZapisy = QStringLiteral("Pište jej např. 4k7, 4,7 k, 470R, 0R47 nebo 2M2.");

// "z 1 odporu", "ze 2 odporů", ...
QString ZOdporu(int n) { return n == 1 ? QStringLiteral("z 1 odporu") : QStringLiteral("ze %1 odporů").arg(n); }

// What a result among the best shares with others: "stejně blízko jako
// 1.–5.; zároveň nejlepší z 1 odporu".
QString Poznamka(const VysledekZapojeni& v) {
    QStringList casti;
    // A stejneOd of zero means no tie. A tie of exactly two names just the other result: for ranks
    // 2 to 3, result 2 says "3." and result 3 says "2.". A longer tie gives the whole range, the
    // same text for its members.
    if (v.stejneOd > 0) {
        if (v.stejneDo == v.stejneOd + 1)
            casti << QStringLiteral("stejně blízko jako %1.").arg(v.cislo == v.stejneOd ? v.stejneDo : v.stejneOd);
        else
            casti << QStringLiteral("stejně blízko jako %1.–%2.").arg(v.stejneOd).arg(v.stejneDo);
    }
    // Collected apart from casti so that the counts share one "zároveň nejlepší": counts 1 and 2
    // give "zároveň nejlepší z 1 odporu a ze 2 odporů".
    QStringList velikosti;
    for (const int n : v.takeZPoctu) velikosti << ZOdporu(n);
    if (v.takeJedenVeVetvi) velikosti << QStringLiteral("s jedním odporem ve větvi");
    if (!velikosti.isEmpty()) casti << QStringLiteral("zároveň nejlepší ") + velikosti.join(QStringLiteral(" a "));
    return casti.join(QStringLiteral("; "));
}

// "5 nejlepších zapojení", "2 nejlepší děliče", "nejlepší dělič" (a gain's
// dividers are its circuits).
QString Nejlepsich(int n, RezimZapojeni rezim) {
    const bool odpor = rezim != RezimZapojeni::Delic;
    if (n == 1) return odpor ? QStringLiteral("nejlepší zapojení") : QStringLiteral("nejlepší dělič");
    // Czech takes the nominative plural after 2 to 4 and the genitive plural from 5, so both
    // adjective and noun change: "4 nejlepší děliče", but "5 nejlepších děličů". With "zapojení"
    // only the adjective changes.
    if (n <= 4) return (odpor ? QStringLiteral("%1 nejlepší zapojení") : QStringLiteral("%1 nejlepší děliče")).arg(n);
    return (odpor ? QStringLiteral("%1 nejlepších zapojení") : QStringLiteral("%1 nejlepších děličů")).arg(n);
}

// "1 zapojení", "3 děliče", "5 děličů".
QString Obvodu(int n, RezimZapojeni rezim) {
    // "Zapojení" has the same form after any number, so only the divider needs the cases below.
    if (rezim != RezimZapojeni::Delic) return QStringLiteral("%1 zapojení").arg(n);
    if (n == 1) return QStringLiteral("1 dělič");
    return (n <= 4 ? QStringLiteral("%1 děliče") : QStringLiteral("%1 děličů")).arg(n);
}

// What the band line calls the range: nothing for a network's value.
QString CoPasmo(const VysledekZapojeni& v, RezimZapojeni rezim) {
    // The labels end in a space of their own because Pasmo puts the range right behind them; the
    // empty one then leaves no double space. A divider's range is one of output voltage when the
    // result has an output, otherwise one of the ratio.
    switch (rezim) {
        case RezimZapojeni::Odpor: return {};
        case RezimZapojeni::Zesileni: return QStringLiteral("zesílení ");
        case RezimZapojeni::Delic: return v.vystup.empty() ? QStringLiteral("poměr ") : QStringLiteral("výstup ");
    }
    return {};
}

}  // namespace

QString Problem(const ProblemZadani& p) {
    const QString co = Nazev(p.pole) + QStringLiteral(": ");
    // Prepared for all the cases, but left out by those where a quotation would tell nothing, such
    // as an empty field or a fault that concerns two fields together.
    const QString text = Uvozovky(p.text);
    switch (p.vada) {
        case VadaZadani::Prazdne: return co + QStringLiteral("zadejte hodnotu.");
        case VadaZadani::NeniOdpor:
            // This field holds a list, so a wrong separator can be the cause as well as a wrong
            // value. The longer text explains when a comma separates and when it is a decimal one.
            if (p.pole == PoleZadani::Vyjmout)
                return co + text +
                       QStringLiteral(
                           " není odpor. Hodnoty oddělujte středníkem (4k7; 10k), nebo čárkou a mezerou; "
                           "čárka bez mezery je desetinná (4,7k).");
            return co + text + QStringLiteral(" není odpor. ") + kZapisy;
        case VadaZadani::NeniCislo: return co + text + QStringLiteral(" není číslo. Pište jej např. 3,3 nebo 12 V.");
        case VadaZadani::NeniKladne: return co + text + QStringLiteral(" musí být větší než nula.");
        case VadaZadani::MocCislic: return co + text + QStringLiteral(" má příliš mnoho číslic.");
        case VadaZadani::MimoRozsah:
            // The permitted range comes ready as text in p.mez, so this message fits whichever
            // field was out of range.
            return co + text + QStringLiteral(" leží mimo rozsah ") + platforma::ZUtf8(p.mez) + QLatin1Char('.');
        case VadaZadani::OdNadPo: return co + text + QStringLiteral(" je větší než horní mez.");
        case VadaZadani::PomerMimo: return co + text + QStringLiteral(" musí být větší než 0 a menší než 1.");
        case VadaZadani::VystupNadVstupem: return co + QStringLiteral("výstupní napětí musí být menší než vstupní.");
        case VadaZadani::ReferenceNadVystupem:
            return co + QStringLiteral("výstupní napětí musí být větší než reference.");
        case VadaZadani::VadneRadky: return co + QStringLiteral("opravte označené řádky.");
        case VadaZadani::PrazdnaZasoba: return co + QStringLiteral("zapište alespoň jednu hodnotu.");
        case VadaZadani::ZadnaHodnota: return co + QStringLiteral("v rozsahu nezbyla žádná hodnota.");
        // With both resistances positive, 1 + Rf / Rg stays above 1; equal legs, for example, give
        // 2.
        case VadaZadani::ZesileniDoJedne:
            return co + text + QStringLiteral(" musí být větší než 1: neinvertující zesílení je 1 + Rf / Rg.");
        case VadaZadani::ZesileniPrilisVelke:
            return co + text + QStringLiteral(" je příliš velké, dělič s takovým poměrem nelze sestavit.");
        case VadaZadani::NeniProcento:
            return co + text + QStringLiteral(" není procento. Pište je např. 1 %, 0,1 % nebo 5.");
        case VadaZadani::MocDesetinProcenta:
            return co + text + QStringLiteral(" má příliš mnoho desetinných míst, nejjemněji 0,000001 %.");
        case VadaZadani::ProcentoPrilisVelke: return co + text + QStringLiteral(" musí být menší než 100 %.");
        // The limit is written into the sentence, so a change of the limit has to be repeated here
        // by hand.
        case VadaZadani::MocHodnot:
            return co + QStringLiteral(
                            "na zapojení tří a čtyř odporů (a dvou ve větvi) je hodnot příliš mnoho, "
                            "nejvýše 2500. Zužte rozsah.");
    }
    return co + text;
}

namespace {

// " leží mimo rozsah 0R1 až 1G." of a value a search does not take.
QString MimoRozsahHodnot() {
    // Starts with a space because it follows the closing quotation mark. The limits are taken from
    // CeskyTextRozsahu, so stock lines and parts list rows name the same range and follow a change
    // of it.
    return QStringLiteral(" leží mimo rozsah ") + platforma::ZUtf8(CeskyTextRozsahu(Rozsah::Hodnota)) +
           QLatin1Char('.');
}

}  // namespace

QString VadnyRadek(const VadnyRadekZasoby& r) {
    const QString co = QStringLiteral("Řádek %1: ").arg(r.radek);
    const QString text = Uvozovky(r.text);
    switch (r.vada) {
        // The line is not quoted, since bytes that are not UTF-8 have no dependable text to show.
        case VadaRadkuZasoby::NeniUtf8: return co + QStringLiteral("není text v UTF-8.");
        case VadaRadkuZasoby::NeniOdpor: return co + text + QStringLiteral(" není odpor. ") + kZapisy;
        case VadaRadkuZasoby::NeniKladna: return co + text + QStringLiteral(" – odpor musí být větší než nula.");
        case VadaRadkuZasoby::MocCislic: return co + text + QStringLiteral(" má příliš mnoho číslic.");
        case VadaRadkuZasoby::MimoRozsah: return co + text + MimoRozsahHodnot();
        case VadaRadkuZasoby::VelkyPocet: return co + text + QStringLiteral(" – počet kusů je příliš velký.");
        case VadaRadkuZasoby::SpatnyPocet:
            return co + text + QStringLiteral(" – počet kusů musí být celé číslo od 0 výše, např. 4k7 3.");
        case VadaRadkuZasoby::PocetBezHodnoty: return co + text + QStringLiteral(" – počet kusů bez hodnoty.");
        // The count is fixed text here, unlike the line length below, which comes from
        // kNejdelsiRadekZasoby.
        case VadaRadkuZasoby::MocHodnot: return co + text + QStringLiteral(" – zásoba má víc než 10 000 hodnot.");
        case VadaRadkuZasoby::SpatnaTolerance:
            return co + text + QStringLiteral(" – tolerance musí být procento menší než 100, např. 4k7 10 1%.");
        case VadaRadkuZasoby::Uvozovky:
            return co + text +
                   QStringLiteral(
                       " – pole v uvozovkách nekončí na svém řádku, nebo za uvozovkami "
                       "nenásleduje oddělovač.");
        case VadaRadkuZasoby::DlouhyRadek:
            // The overlong line is identified by its number alone, as quoting it would flood the
            // message. Here arg() applies to the literal only, not to the prefix in co.
            return co + QStringLiteral("je delší než %1 bajtů, další řádky se nečtou.").arg(kNejdelsiRadekZasoby);
    }
    return co + text;
}

QString VynechanyRadek(const PreskocenyRadek& r) {
    // The prefix says that the row was left out, where VadnyRadek reports a fault in the stock.
    // Upozorneni shows these texts beside the results, so they give a reason without asking for a
    // correction.
    const QString co = QStringLiteral("Řádek %1 vynechán: ").arg(r.radek);
    const QString text = Uvozovky(r.text);
    switch (r.duvod) {
        case DuvodPreskoceni::NeniOdpor: return co + text + QStringLiteral(" není odpor.");
        case DuvodPreskoceni::BezHodnoty: return co + QStringLiteral("nemá hodnotu.");
        case DuvodPreskoceni::Nula: return co + text + QStringLiteral(" je nulový odpor (propojka).");
        case DuvodPreskoceni::MocCislic: return co + text + QStringLiteral(" má příliš mnoho číslic.");
        case DuvodPreskoceni::MimoRozsah: return co + text + MimoRozsahHodnot();
        case DuvodPreskoceni::BezKusu: return co + text + QStringLiteral(" má 0 kusů.");
    }
    return co + text;
}

QString Nadpis(const VysledekZapojeni& v, RezimZapojeni rezim) {
    // The meaning of v.cislo depends on the kind: a rank for Nejlepsi and VMezich, a number of
    // resistors for NejlepsiZPoctu. A 2 thus gives "2. nejlepší", "2. v mezích" or "Nejlepší ze 2
    // odporů".
    switch (v.druh) {
        case DruhVysledku::Nejlepsi:
            return v.cislo == 1 ? QStringLiteral("Nejlepší") : QStringLiteral("%1. nejlepší").arg(v.cislo);
        case DruhVysledku::NejlepsiZPoctu: return QStringLiteral("Nejlepší ") + ZOdporu(v.cislo);
        case DruhVysledku::JedenVeVetvi: return QStringLiteral("Nejlepší s jedním odporem ve větvi");
        case DruhVysledku::VMezich:
            return v.cislo == 1 ? QStringLiteral("Nejlepší v mezích") : QStringLiteral("%1. v mezích").arg(v.cislo);
        case DruhVysledku::NejmensiNejhorsi: return QStringLiteral("Nejblíže mezím, ale nesplňuje je");
    }
    return rezim == RezimZapojeni::Delic ? QStringLiteral("Dělič") : QStringLiteral("Zapojení");
}

QString Vzorec(const VysledekZapojeni& v, RezimZapojeni rezim) {
    // The size test protects the access to site[1] below, but front() still needs at least one
    // network, so v.site must not be empty. In a divider, site[0] is the upper leg and site[1] the
    // lower.
    if (rezim == RezimZapojeni::Odpor || v.site.size() < 2) return platforma::ZUtf8(v.site.front().vzorec);
    // Legs with names of their own are shown by them, the others as upper and lower. The arg()
    // with several strings replaces all the places in one pass, so a percent sign in an inserted
    // text is not taken for a placeholder.
    if (!v.nazevHorni.empty())
        return QStringLiteral("%1 %2, %3 %4")
            .arg(platforma::ZUtf8(v.nazevHorni), platforma::ZUtf8(v.site[0].vzorec), platforma::ZUtf8(v.nazevDolni),
                 platforma::ZUtf8(v.site[1].vzorec));
    return QStringLiteral("horní %1, dolní %2")
        .arg(platforma::ZUtf8(v.site[0].vzorec), platforma::ZUtf8(v.site[1].vzorec));
}

QStringList RadkyHodnot(const VysledekZapojeni& v, RezimZapojeni rezim) {
    // The deviation goes on the first line in every mode, next to the figure it belongs to: the
    // total of a network, the gain, or the ratio of a divider.
    const QString odchylka =
        QStringLiteral("odchylka %1 (%2)").arg(platforma::ZUtf8(v.procenta), platforma::ZUtf8(v.ppm));
    if (rezim == RezimZapojeni::Odpor)
        return {QStringLiteral("celkem %1, %2").arg(platforma::ZUtf8(v.celekText), odchylka)};
    if (rezim == RezimZapojeni::Zesileni)
        return {QStringLiteral("zesílení %1, %2").arg(platforma::ZUtf8(v.zesileni), odchylka),
                QStringLiteral("poměr %1, celkem %2").arg(platforma::ZUtf8(v.pomer), platforma::ZUtf8(v.celekText))};
    QStringList radky{QStringLiteral("poměr %1, %2").arg(platforma::ZUtf8(v.pomer), odchylka)};
    // Output and current hang on one test, and so do the two powers below. Whoever fills v.vystup
    // must fill v.proud too, and v.vykonHorni needs v.vykonDolni, or the line shows a gap.
    if (!v.vystup.empty())
        radky << QStringLiteral("výstup %1, proud %2").arg(platforma::ZUtf8(v.vystup), platforma::ZUtf8(v.proud));
    QString celkem = QStringLiteral("celkem %1").arg(platforma::ZUtf8(v.celekText));
    if (!v.vykonHorni.empty())
        celkem += QStringLiteral(", výkon horní %1, dolní %2")
                      .arg(platforma::ZUtf8(v.vykonHorni), platforma::ZUtf8(v.vykonDolni));
    radky << celkem;
    return radky;
}

QString Pasmo(const VysledekZapojeni& v, RezimZapojeni rezim) {
    // Without a single tolerance to quote, the text speaks of the parts' tolerances in general. In
    // the pattern below, %2 and %3 touch because the label from CoPasmo brings its own space.
    const QString pri = v.toleranceText.empty() ? QStringLiteral("při tolerancích dílů")
                                                : QStringLiteral("při ") + platforma::ZUtf8(v.toleranceText);
    return QStringLiteral("%1: %2%3 (nejhůře o %4)")
        .arg(pri, CoPasmo(v, rezim), platforma::ZUtf8(v.pasmoText), platforma::ZUtf8(v.nejhorsiText));
}

QStringList Radky(const VysledekZapojeni& v, RezimZapojeni rezim) {
    QStringList radky = RadkyHodnot(v, rezim);
    // An empty pasmoText means that there is no range to show. The note and the decades are
    // likewise added only when present, so the number of lines differs between results.
    if (!v.pasmoText.empty()) radky << Pasmo(v, rezim);
    if (const QString poznamka = Poznamka(v); !poznamka.isEmpty()) radky << poznamka;
    // The other decades, a few to a line.
    constexpr int kDekadNaRadek = 3;
    // Seven decades make lines of 3, 3 and 1: std::min ends the last one early. Only the first
    // line carries the introduction, the following ones are indented by four spaces instead.
    for (std::size_t i = 0; i < v.dekady.size(); i += kDekadNaRadek) {
        QStringList dekady;
        for (std::size_t j = i; j < std::min(v.dekady.size(), i + kDekadNaRadek); ++j)
            dekady << platforma::ZUtf8(v.dekady[j]);
        radky << (i == 0 ? QStringLiteral("totéž v dalších dekádách: ") : QStringLiteral("    ")) +
                     dekady.join(QStringLiteral(", "));
    }
    return radky;
}

QString PristupnyNazev(const VysledekZapojeni& v, RezimZapojeni rezim) {
    // The heading comes last and in lower case because it stands in brackets inside a sentence.
    // Radky is used whole, so the range, the note and the other decades are announced as well.
    return Vzorec(v, rezim) + QStringLiteral(", ") + Radky(v, rezim).join(QStringLiteral(", ")) + QStringLiteral(" (") +
           Nadpis(v, rezim).toLower() + QStringLiteral(")");
}

UzlyDelice Uzly(ZpusobDelice zpusob) {
    // "Vout" is the tap when voltages are given, but the top node with feedback, where the divider
    // hangs on the output and its tap leads to FB.
    switch (zpusob) {
        case ZpusobDelice::Napeti: return {QStringLiteral("Vin"), QStringLiteral("Vout"), QStringLiteral("0 V")};
        case ZpusobDelice::ZpetnaVazba: return {QStringLiteral("Vout"), QStringLiteral("FB"), QStringLiteral("0 V")};
        case ZpusobDelice::Pomer: return {QStringLiteral("vstup"), QStringLiteral("výstup"), QStringLiteral("0 V")};
    }
    return {};
}

UzlyDelice UzlyZesileni(bool invertujici) {
    // An inverting stage feeds its input through the lower leg, so that end is Vin instead of
    // ground. The label IN− uses the real minus sign, not a hyphen, which matters when comparing
    // or searching for it.
    return {QStringLiteral("Vout"), QStringLiteral("IN−"), invertujici ? QStringLiteral("Vin") : QStringLiteral("0 V")};
}

QString PopisVstupu(ZpusobDelice zpusob) {
    // The ampersand marks the letter for the Alt shortcut, f or V. NazevVstupu names the same
    // input in words without one, for places where an ampersand would be shown as it is.
    return zpusob == ZpusobDelice::ZpetnaVazba ? QStringLiteral("Re&ference (Vref):") : QStringLiteral("&Vstup (Vin):");
}

QString NazevVstupu(ZpusobDelice zpusob) {
    return zpusob == ZpusobDelice::ZpetnaVazba ? QStringLiteral("Referenční napětí") : QStringLiteral("Vstupní napětí");
}

QStringList Upozorneni(const VysledkyZapojeni& v) {
    // Stays empty when there is nothing to warn about. The checks below are independent, so one
    // search can bring several messages, in this order.
    QStringList zpravy;
    for (const std::string& kod : v.vyjmuteMimo)
        zpravy << QStringLiteral("Bez hodnot: %1 mezi použitými hodnotami není.").arg(platforma::ZUtf8(kod));
    // A parts list's rows left out: the first few, then how many more.
    constexpr std::size_t kNejviceVynechanych = 6;
    // Eight skipped rows give six messages and then "… a dalších 2 vynechaných řádků.", which
    // keeps a long parts list from burying the other warnings.
    for (std::size_t i = 0; i < v.preskocene.size() && i < kNejviceVynechanych; ++i)
        zpravy << VynechanyRadek(v.preskocene[i]);
    if (v.preskocene.size() > kNejviceVynechanych)
        zpravy << QStringLiteral("… a dalších %1 vynechaných řádků.").arg(v.preskocene.size() - kNejviceVynechanych);
    if (v.nicVMezich) {
        // The message quotes how far the nearest circuit can deviate, and that figure is held by
        // the result of this kind. If the list has none, the message is left out.
        const auto nejblizsi = std::find_if(v.vysledky.begin(), v.vysledky.end(), [](const VysledekZapojeni& r) {
            return r.druh == DruhVysledku::NejmensiNejhorsi;
        });
        if (nejblizsi != v.vysledky.end())
            zpravy << QStringLiteral(
                          "Mez %1 nesplní žádné zapojení z těchto hodnot: i to nejbližší (níže) se může odchýlit "
                          "až o %2. Povolte širší mez, přesnější díly nebo více odporů.")
                          .arg(platforma::ZUtf8(v.mez), platforma::ZUtf8(nejblizsi->nejhorsiText));
    }
    // Only a list of circuits within a limit gets this note; a ranked list stays without it even
    // when v.uplny is false.
    if (v.vMezich && !v.uplny)
        zpravy << QStringLiteral(
            "Seznam nemusí být úplný: hledání došlo na svou hranici dřív, než vyloučilo všechna další zapojení.");
    // Begins in lower case because both sentences that use it place it after a colon. A v.odporu
    // of 2 gives "zapojení nejvýše ze 2 odporů".
    const QString odporu = QStringLiteral("zapojení nejvýše ") + ZOdporu(v.odporu);
    switch (v.dosah) {
        case Dosah::VDosahu: break;
        case Dosah::NadDosahem:
            zpravy << QStringLiteral("Hodnota je mimo dosah: %1 z těchto hodnot dá nejvýše %2.")
                          .arg(odporu, platforma::ZUtf8(v.dosahPo));
            break;
        case Dosah::PodDosahem:
            zpravy << QStringLiteral("Hodnota je mimo dosah: %1 z těchto hodnot dá nejméně %2.")
                          .arg(odporu, platforma::ZUtf8(v.dosahOd));
            break;
        // Either limit may be missing, and each part brings its leading space: with a lower limit
        // alone, meze is " od " and that value. Here dosahOd and dosahPo are the smallest and
        // largest totals of a divider, while above they bound what a network can reach.
        case Dosah::CelekMimo: {
            QString meze;
            if (!v.celkemOd.empty()) meze += QStringLiteral(" od ") + platforma::ZUtf8(v.celkemOd);
            if (!v.celkemDo.empty()) meze += QStringLiteral(" do ") + platforma::ZUtf8(v.celkemDo);
            zpravy << QStringLiteral(
                          "Žádný dělič nemá celkový odpor%1: děliče z těchto hodnot mají celkem od %2 do %3.")
                          .arg(meze, platforma::ZUtf8(v.dosahOd), platforma::ZUtf8(v.dosahPo));
            break;
        }
        case Dosah::MaloNaDelic:
            zpravy << QStringLiteral("Na dělič jsou potřeba alespoň dva odpory, z těchto hodnot zbyl jen jeden.");
            break;
    }
    return zpravy;
}

QString Hledam() { return QStringLiteral("Hledám…"); }

QString Nalezeno(const VysledkyZapojeni& v, RezimZapojeni rezim, qint64 ms) {
    const QString hodnot = QStringLiteral(" (hodnot: %1, %2 ms)").arg(v.pocetHodnot).arg(ms);
    if (v.vMezich) {
        // Tested before the count is used, since the list may still hold the nearest circuit,
        // which does not meet the limit.
        if (v.nicVMezich)
            return QStringLiteral("Do mezí %1 se nevejde žádné zapojení").arg(platforma::ZUtf8(v.mez)) + hodnot;
        return Obvodu(v.nejlepsich, rezim) + QStringLiteral(" v mezích %1").arg(platforma::ZUtf8(v.mez)) + hodnot;
    }
    QString co = Nejlepsich(v.nejlepsich, rezim);
    // Nejlepsich starts with a small letter for a single result, so "nejlepší dělič" becomes
    // "Nejlepší dělič"; a leading digit is left unchanged. It returns no empty text, so co[0]
    // exists.
    co[0] = co[0].toUpper();
    // v.nejlepsich counts the ranked results, and anything beyond them was added for another
    // reason. With 5 ranked among 7 results the text goes on with "a nejlepší …", with 5 among 5
    // it ends.
    const bool dalsi = static_cast<std::size_t>(v.nejlepsich) < v.vysledky.size();
    if (dalsi)
        co += rezim == RezimZapojeni::Odpor ? QStringLiteral(" a nejlepší podle počtu odporů")
                                            : QStringLiteral(" a nejlepší s jedním odporem ve větvi");
    return co + hodnot;
}

QString NicNenalezeno() { return QStringLiteral("Žádné zapojení nevyhovuje."); }
QString OpravteZadani() { return QStringLiteral("Opravte zadání."); }
// The two menu entries use different shortcut letters, K here and V below, so that each can be
// chosen with one key.
QString KopirovatVysledek() { return QStringLiteral("&Kopírovat výsledek"); }
QString KopirovatVse() { return QStringLiteral("Kopírovat &všechny výsledky"); }
QString NacteniZasoby() { return QStringLiteral("Načíst zásobu"); }
// Qt's file dialog separates filters by two semicolons and reads the patterns from the brackets,
// so a translation must keep both.
QString FiltrZasoby() { return QStringLiteral("Zásoby a seznamy dílů (*.txt *.csv);;Všechny soubory (*)"); }

QString NelzeNacist(const QString& soubor, const QString& duvod) {
    // Both texts go in with one arg() call: in a chain, a file name containing "%2" would receive
    // the reason in its place.
    return QStringLiteral("Soubor „%1“ nelze načíst: %2").arg(soubor, duvod);
}

QString NeniUtf8(const QString& soubor) { return QStringLiteral("Soubor „%1“ není text v UTF-8.").arg(soubor); }

}  // namespace trivalo::texty
