// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrikazHledani.h"

#include "Chyby.h"
#include "Formatovani.h"
#include "Tabulky.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace trivalo {

namespace {

// The steps of the command share one flag of this type. They only ever turn it to kZastav, so a
// later step cannot revive a search that an earlier one refused.
constexpr Odpoved kPokracuj = Odpoved::Ano;
constexpr Odpoved kZastav = Odpoved::Ne;
constexpr int kPrvniPozice = 12;  // the progress bar's range, 12 to 156
constexpr int kPosledniPozice = 156;

bool JeCislice(char c) { return c >= '0' && c <= '9'; }

// A cursor over the text: each method moves past what it accepts and leaves the rest, so a failed
// Vezmi costs nothing and Cislice may return an empty view. The views point into `text`, which
// must outlive them.
struct Cteni {
    std::string_view text;
    std::size_t poloha = 0;

    bool Konec() const { return poloha == text.size(); }
    bool Vezmi(char c) {
        if (Konec() || text[poloha] != c) return false;
        ++poloha;
        return true;
    }
    std::string_view Cislice() {
        const std::size_t zacatek = poloha;
        while (!Konec() && JeCislice(text[poloha])) ++poloha;
        return text.substr(zacatek, poloha - zacatek);
    }
    void Mezery() {
        while (Vezmi(' ')) {
        }
    }
};

// The power of ten of the leading digit, for telling an overflow from an
// underflow when the value is beyond the working precision either way.
long long RadVelikosti(std::string_view cele, std::string_view zlomek, bool zapornyExponent,
                       std::string_view exponent) {
    long long e = 0;
    // The cap keeps an exponent of any length from overflowing long long; only the sign of the
    // final sum matters to the caller, PrevedNaCislo.
    for (char c : exponent) e = std::min<long long>(e * 10 + (c - '0'), 1'000'000'000'000LL);
    if (zapornyExponent) e = -e;
    const auto prvni = cele.find_first_not_of('0');
    // Leading zeros do not count: "0012" with exponent 3 gives 2 + 3 = 5.
    if (prvni != std::string_view::npos) return static_cast<long long>(cele.size() - prvni) + e;
    // A nonzero digit is certain to be found here, because PrevedNaCislo returns zero for all-zero
    // digits before it parses.
    const auto prvniZlomku = zlomek.find_first_not_of('0');
    return -static_cast<long long>(prvniZlomku) + e;
}

// The scale at which a series' values are whole numbers once rounded: ten
// for the values with two digits, a hundred for the three-digit E48 and E96
// (ten would round 1.05 to 10 and take a typed 1 or 1,5 for two values).
Pracovni MeritkoRady(Rada rada) { return rada == Rada::E48 || rada == Rada::E96 ? 100 : 10; }

// Step 4: the series value (i, d) whose scaled product, rounded, equals G
// scaled alike. The question is the caller's code and runs under the
// caller's own precision setting.
void NabidniVylouceni(Rada rada, Real6 G, Odpoved& pokracovat, VysledekHledani& vysledek, OkoliHledani& okoli) {
    StrazPresnosti straz;
    const std::string zprava = ZpravaHodnotaVRade(rada);
    const Pracovni meritko = MeritkoRady(rada);
    // G is scaled but not rounded, so only a request that lands on a series value matches: at
    // scale ten 47 becomes 470, while 47,03 becomes about 470.3 and equals no whole number.
    const Pracovni a = G.Hodnota() * meritko;
    for (int i = 1; i <= Popis(rada).pocet; ++i) {
        for (int d = 1; d <= Tabulka<7>::Pocet; ++d) {
            const Pracovni b = ZakladRady(rada, i).Hodnota() * (Dekady[d].Hodnota() * meritko);
            if (a != ZaokrouhliNaCele(b)) continue;
            Odpoved odpoved = Odpoved::Ne;
            straz.Venku([&] { odpoved = okoli.Zprava(DruhZpravy::Informace, Tlacitka::AnoNe, zprava); });
            // Yes leaves this pair out of the search through ZadaniHledani; no calls the whole
            // search off. The loops go on either way, so a further match would ask again, and a
            // later yes would replace the stored pair.
            if (odpoved == Odpoved::Ano) {
                vysledek.VyloucenyIndex = i;
                vysledek.VyloucenaDekada = d;
            } else {
                pokracovat = kZastav;
            }
        }
    }
}

// Steps 5 and 6: at least one resistor; with exactly one, single-decade mode.
void ZkontrolujOdpory(PouziteOdpory odpory, Odpoved& pokracovat, OkoliHledani& okoli) {
    const int pocet = int{odpory.R1} + int{odpory.R2} + int{odpory.R3};
    if (pocet == 0) {
        okoli.Zprava(DruhZpravy::Varovani, Tlacitka::OK, kZpravaZadnyOdpor);
        pokracovat = kZastav;
    }
    // One resistor is allowed, so the flag stays as it is. The box ticked here is read back
    // through StavJedneDekady when PrikazHledani builds the request, which is why this check has
    // to come first.
    if (pocet == 1) {
        okoli.Zprava(DruhZpravy::Informace, Tlacitka::OK, kZpravaJedenOdpor);
        okoli.ZaskrtniJednuDekadu();
    }
}

// The UTF-8 sequences by their first byte: the length, and the range its
// second byte must lie in (which rules out overlong forms, surrogates and code
// points beyond U+10FFFF); other bytes open none.
struct ZacatekUtf8 {
    unsigned char prvniOd, prvniDo;
    std::size_t delka;
    unsigned char od, po;
};
// The first-byte ranges do not overlap, so at most one row matches. Bytes 80 to C1 and F5 to FF
// have no row and count as broken on their own.
constexpr ZacatekUtf8 kZacatkyUtf8[] = {
    {0x00, 0x7F, 1, 0x80, 0xBF}, {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF},
    {0xE1, 0xEC, 3, 0x80, 0xBF}, {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x90, 0xBF}, {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};

// A resistor that takes no part shows "∞" in the parallel pair, "0" in series.
PopisekOdporu Popisek(Rada rada, bool pouzit, std::string_view bezOdporu, int index, int dekada) {
    // The index and decade of an unused resistor are not read, so they need not be valid.
    if (!pouzit) return {std::string(bezOdporu), false};
    return {TextOdporu(rada, Real6::Uloz(OdporRady(rada, index, dekada))), true};
}

}  // namespace

std::string ZpravaHodnotaVRade(Rada rada) {
    std::string zprava(kZpravaHodnotaVRade);
    // The search resumes one character further on because for E12 itself the replacement is the
    // same text; starting again at `misto` would find it forever.
    for (auto misto = zprava.find("E12"); misto != std::string::npos; misto = zprava.find("E12", misto + 1))
        zprava.replace(misto, 3, Popis(rada).nazev);
    return zprava;
}

std::string TextOdporu(Rada rada, Real6 hodnota) {
    return rada == Rada::E48 || rada == Rada::E96 ? FormatOdporTriCislice(hodnota) : FormatOdpor(hodnota);
}

// R1 and R2 are the parallel pair and R3 is in series, hence the different marks for an unused
// one. T is computed anew from the indices, while the deviation is taken from the search's result.
TextyKombinace PopisKombinaci(Rada rada, PouziteOdpory odpory, const Kombinace& k, Real6 G) {
    StrazPresnosti straz;
    TextyKombinace t;
    t.R1 = Popisek(rada, odpory.R1, kNekonecno, k.IndexR1, k.DekadaR1);
    t.R2 = Popisek(rada, odpory.R2, kNekonecno, k.IndexR2, k.DekadaR2);
    t.R3 = Popisek(rada, odpory.R3, "0", k.IndexR3, k.DekadaR3);
    t.T = VyslednyOdporVRade(rada, odpory.R1, odpory.R2, odpory.R3, k.IndexR1, k.DekadaR1, k.IndexR2, k.DekadaR2,
                             k.IndexR3, k.DekadaR3);
    t.Celkem = FormatVysledek(t.T);
    // The fraction becomes a percentage here, 0.0123 giving 1.23. Its sign is put in front
    // afterwards by comparing T with G, and an exact hit gets none.
    const std::string procenta = FormatReal(Real6::Uloz(k.Odchylka.Hodnota() * 100), 7, 2) + "%";
    if (t.T > G)
        t.Odchylka = "+" + procenta;
    else if (t.T < G)
        t.Odchylka = "-" + procenta;
    else
        t.Odchylka = procenta;
    return t;
}

// Counts as a decoder that puts one replacement for each broken sequence: the bytes CE A9 are one
// character, E2 82 followed by "x" are two, and E0 80 are two, since 80 may not follow E0 and
// cannot open a sequence.
std::size_t PocetZnaku(std::string_view text) {
    std::size_t pocet = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t delka = 0;
        unsigned char od = 0x80, po = 0xBF;
        for (const ZacatekUtf8& z : kZacatkyUtf8)
            if (b >= z.prvniOd && b <= z.prvniDo) {
                delka = z.delka;
                od = z.od;
                po = z.po;
            }
        ++pocet;  // a character, or one replacement for what is not
        ++i;
        // Length 1 is a plain ASCII byte and length 0 a byte that opens nothing; both are already
        // counted and have no continuation to skip.
        if (delka <= 1) continue;
        // Continuation bytes as far as they fit; a byte that does not fit
        // ends the broken sequence and starts the next one.
        for (std::size_t k = 1; k < delka && i < text.size(); ++k, ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            // `i` is left on the misfit, so the outer loop examines it as a first byte.
            if (c < od || c > po) break;
            // Only the second byte has a narrowed range; the third and fourth take the full 80 to
            // BF.
            od = 0x80;
            po = 0xBF;
        }
    }
    return pocet;
}

// Accepts spaces, a sign, digits with a decimal comma, an exponent and spaces, and nothing else:
// "-1,5e3" is −1500. A point is refused, so PrikazHledani turns points into commas beforehand.
// Malformed text and overflow both give nullopt.
std::optional<Pracovni> PrevedNaCislo(std::string_view text) {
    StrazPresnosti straz;
    Cteni cteni{text};
    cteni.Mezery();
    const bool zaporne = cteni.Vezmi('-');
    if (!zaporne) cteni.Vezmi('+');
    const std::string_view cele = cteni.Cislice();
    const bool carka = cteni.Vezmi(',');
    const std::string_view zlomek = carka ? cteni.Cislice() : std::string_view();
    // A lone comma passes and ends up as zero, whereas a lone sign or empty text does not.
    if (cele.empty() && zlomek.empty() && !carka) return std::nullopt;
    bool zapornyExponent = false;
    std::string_view exponent;
    if (cteni.Vezmi('e') || cteni.Vezmi('E')) {
        zapornyExponent = cteni.Vezmi('-');
        if (!zapornyExponent) cteni.Vezmi('+');
        exponent = cteni.Cislice();
        if (exponent.empty()) return std::nullopt;
    }
    cteni.Mezery();
    if (!cteni.Konec()) return std::nullopt;

    // Zero is settled before parsing, whatever the exponent says, so "0e99999" is 0 and
    // RadVelikosti can rely on a nonzero digit. An empty part counts as zeros, since the search
    // finds nothing in it either.
    if (cele.find_first_not_of('0') == std::string_view::npos &&
        zlomek.find_first_not_of('0') == std::string_view::npos)
        return zaporne ? -Pracovni(0) : Pracovni(0);

    std::string zapis = zaporne ? "-" : "";
    // Empty parts are filled in and the comma becomes a point: ",5" is written as "0.5" and "5,"
    // as "5.0".
    zapis.append(cele.empty() ? "0" : cele).append(".").append(zlomek.empty() ? "0" : zlomek);
    if (!exponent.empty()) zapis.append(zapornyExponent ? "e-" : "e").append(exponent);
    Pracovni hodnota = 0;
    const auto [konec, chyba] = PrectiPracovni(zapis.data(), zapis.data() + zapis.size(), hodnota);
    if (chyba == std::errc::result_out_of_range) {
        // The error code is the same for too large and too small. "1e99999" gives 1 + 99999, above
        // zero, and is refused; "1e-99999" gives a negative sum and becomes zero.
        if (RadVelikosti(cele, zlomek, zapornyExponent, exponent) > 0) return std::nullopt;
        return zaporne ? -Pracovni(0) : Pracovni(0);
    }
    if (chyba != std::errc{} || konec != zapis.data() + zapis.size()) return std::nullopt;
    return hodnota;
}

const std::string& TextProcent(int pozice) {
    static const auto texty = [] {
        constexpr Pracovni kKrok = Pracovni(6410256) / 10000000;  // the working value nearest to 0.6410256
        // The table is made once, on the first call, under the guard, so the texts do not depend
        // on the precision the caller happened to have set.
        StrazPresnosti straz;
        std::array<std::string, kPosledniPozice - kPrvniPozice + 1> t;
        for (int p = kPrvniPozice; p <= kPosledniPozice; ++p) {
            // Position 12 gives 7.69 and so "8 %"; position 156 gives 99.99999 and so "100 %".
            const auto cele = static_cast<long long>(ZaokrouhliNaCele(p * kKrok));
            t[static_cast<std::size_t>(p - kPrvniPozice)] = std::to_string(cele) + " %";
        }
        return t;
    }();
    if (pozice < kPrvniPozice || pozice > kPosledniPozice) throw ChybaRozsahu();
    return texty[static_cast<std::size_t>(pozice - kPrvniPozice)];
}

std::string TextPodilu(int promile) {
    if (promile < 0 || promile > kCelyPrubeh) throw ChybaRozsahu();
    // Integer division cuts off rather than rounds: 259 gives "25 %", so the text does not run
    // ahead of the search.
    return std::to_string(promile / 10) + " %";
}

// Reads the request, offers the exclusion, checks the resistors, and only then searches and fills
// in the texts. OdporText is changed in place, so the caller sees its points turned into commas.
// Bad input is reported through `okoli`; only text that is too long, counted in characters and not
// bytes, raises ChybaRozsahu.
VysledekHledani PrikazHledani(std::string& OdporText, PouziteOdpory odpory, OkoliHledani& okoli, ZpusobHledani zpusob) {
    if (PocetZnaku(OdporText) > kNejdelsiText) throw ChybaRozsahu();
    std::replace(OdporText.begin(), OdporText.end(), '.', ',');

    VysledekHledani vysledek;
    vysledek.RadaHledani = zpusob.rada;
    Odpoved pokracovat = kPokracuj;
    if (const auto cislo = PrevedNaCislo(OdporText)) {
        vysledek.G = Real6::Uloz(*cislo);
        // The limits apply to G as stored in the 6-byte real, not to the typed number; 1 and
        // 5000000 themselves are accepted.
        if (vysledek.G.Hodnota() > 5000000 || vysledek.G.Hodnota() < 1) {
            okoli.Zprava(DruhZpravy::Varovani, Tlacitka::OK, kZpravaMimoMez);
            pokracovat = kZastav;
        }
    } else {
        okoli.Zprava(DruhZpravy::Chyba, Tlacitka::OK, kZpravaNeniCislo);
        vysledek.G = Real6{};
        pokracovat = kZastav;
    }
    // This step and the next run even after a refusal, so one call can show several messages; the
    // flag is not acted on until both are done.
    NabidniVylouceni(zpusob.rada, vysledek.G, pokracovat, vysledek, okoli);
    ZkontrolujOdpory(odpory, pokracovat, okoli);
    if (pokracovat != kPokracuj) return vysledek;

    okoli.HledaniZacina(kStavPocitam, "0 %");
    // StavJedneDekady is asked only now, after ZkontrolujOdpory may have ticked the box.
    const ZadaniHledani zadani{vysledek.G,
                               odpory.R1,
                               odpory.R2,
                               odpory.R3,
                               okoli.StavJedneDekady(),
                               vysledek.VyloucenyIndex,
                               vysledek.VyloucenaDekada};
    // The two searches report progress on different scales: this one in bar positions, which
    // TextProcent takes only from 12 to 156, the other in thousandths for TextPodilu.
    if (zpusob.rada == Rada::E12 && zpusob.kazdaKombinace) {
        vysledek.Nalezena =
            NajdiKombinaci(zadani, [&okoli](int pozice) { okoli.PrubehHledani(pozice, TextProcent(pozice)); });
    } else {
        vysledek.Nalezena = NajdiKombinaciVRade(
            zpusob.rada, zadani, [&okoli](int promile) { okoli.PrubehPodilu(promile, TextPodilu(promile)); });
    }
    okoli.HledaniSkoncilo(kStavHotovo, "100 %");
    vysledek.Hledano = true;
    vysledek.Zadani = zadani;
    // The cast assigns only the base part with the texts, leaving G, the found combination and the
    // other fields set above untouched.
    static_cast<TextyKombinace&>(vysledek) = PopisKombinaci(zpusob.rada, odpory, vysledek.Nalezena, vysledek.G);
    return vysledek;
}

}  // namespace trivalo
