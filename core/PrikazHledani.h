// SPDX-License-Identifier: GPL-3.0-or-later
// The search command behind the button "Vyhledat odpory": it reads the typed
// resistance, checks it, offers to leave out an E12 value that was asked for
// exactly, checks the chosen resistors, runs the search with progress reports
// and makes the result texts. Everything it shows goes through OkoliHledani,
// so the main window and the command line run the very same steps.
#pragma once

#include "Hledani.h"
#include "Real6.h"
#include "RychleHledani.h"
#include "Tabulky.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trivalo {

enum class DruhZpravy { Chyba, Varovani, Informace };
enum class Tlacitka { OK, AnoNe };

// A message box's answer; the command goes on only while its decision is Ano.
enum class Odpoved : std::uint16_t { OK = 1, Ano = 6, Ne = 7 };

inline constexpr std::string_view kZpravaNeniCislo =
    " Hodnota není platné reálné číslo. \r\r Správně např: 123,45 nebo 1,23e6 ";
inline constexpr std::string_view kZpravaMimoMez = " Hodnota je mimo povolenou mez!!! ";
inline constexpr std::string_view kZpravaHodnotaVRade =
    " Hodnota odporu je v řadě E12, mám přesto počítat s vyloučením této hodnot z řady E12? ";
// The same question for any series: its name in place of "E12", both times.
std::string ZpravaHodnotaVRade(Rada rada);
inline constexpr std::string_view kZpravaZadnyOdpor =
    " Musí být vybrán alespoň jeden odpor, aby mělo smysl něco hledat! ";
inline constexpr std::string_view kZpravaJedenOdpor =
    " Pokud je vybrán jen jeden odpor, program najde nejbližší hodnotu z řady. ";

inline constexpr std::string_view kStavPocitam = "Počítám...";
inline constexpr std::string_view kStavHotovo = "Mám to!";
inline constexpr std::string_view kNekonecno = "∞";

// The longest text the command takes, in characters; a longer one raises
// ChybaRozsahu.
inline constexpr std::size_t kNejdelsiText = 255;

// The characters of a UTF-8 text as a reader sees them: each well-formed
// sequence is one, and so is each broken piece that a reader shows as one
// replacement character (U+FFFD): a stray byte, or the longest start of a
// sequence that a byte cuts short.
std::size_t PocetZnaku(std::string_view text);

// What the command needs of the window around it.
class OkoliHledani {
public:
    virtual ~OkoliHledani() = default;

    // A modal message box; returns the button chosen.
    virtual Odpoved Zprava(DruhZpravy druh, Tlacitka tlacitka, std::string_view text) = 0;

    // Ticks the single-decade box; the single-decade flag follows it.
    virtual void ZaskrtniJednuDekadu() = 0;
    virtual bool StavJedneDekady() const = 0;

    // The search starts: status texts, the third status panel emptied, the
    // progress bar shown.
    virtual void HledaniZacina(std::string_view stav, std::string_view procenta) = 0;
    // After every combination of the E12 search that reports them all: the
    // progress bar's position and the per-cent text.
    virtual void PrubehHledani(int pozice, std::string_view procenta) = 0;
    // Progress of a search over a series that does not report every
    // combination: thousandths done (rising to 1000) and the per-cent text.
    // Surroundings that show no progress need not follow it.
    virtual void PrubehPodilu(int promile, std::string_view procenta) {
        static_cast<void>(promile);
        static_cast<void>(procenta);
    }
    // The search has ended: the sound starts, the progress bar empties.
    virtual void HledaniSkoncilo(std::string_view stav, std::string_view procenta) = 0;
};

// Which resistors take part (the three check boxes).
struct PouziteOdpory {
    bool R1 = true;
    bool R2 = true;
    bool R3 = true;
};

// One resistor's value as the result shows it: its text, or for a resistor
// that takes no part "∞" (R1, R2) or "0" (R3).
struct PopisekOdporu {
    std::string Text;
    bool Pouzit = false;
};

// A combination as the result shows it.
struct TextyKombinace {
    PopisekOdporu R1, R2, R3;
    Real6 T;               // the total of the combination
    std::string Celkem;    // the total, FormatVysledek
    std::string Odchylka;  // the signed deviation in per cent, "-   1.00%"
};

// The texts of a combination of the series: each resistor that takes part
// by TextOdporu, the total, and the deviation signed by comparing T with G.
TextyKombinace PopisKombinaci(Rada rada, PouziteOdpory odpory, const Kombinace& kombinace, Real6 G);

// A candidate value of the series as the result shows it: FormatOdpor for E6
// to E24, FormatOdporTriCislice for the three-digit E48 and E96.
std::string TextOdporu(Rada rada, Real6 hodnota);

// The command's outcome; the texts of the combination found when searched.
struct VysledekHledani : TextyKombinace {
    bool Hledano = false;          // the search ran
    Rada RadaHledani = Rada::E12;  // the series searched
    int VyloucenyIndex = 0;        // the series value left out, 0 and 0 for none
    int VyloucenaDekada = 0;
    Real6 G;               // the requested resistance as stored
    ZadaniHledani Zadani;  // what was searched, when searched
    Kombinace Nalezena;    // when searched
};

// The typed text as a number: optional spaces, an optional sign, digits with
// an optional "," and more digits (at least a digit or the comma), an
// optional exponent ("e" or "E", an optional sign, digits), optional spaces.
// The value is the working value nearest to the text; nullopt for any other
// form or a value beyond the working precision. A value too small for it is 0.
std::optional<Pracovni> PrevedNaCislo(std::string_view text);

// The per-cent text for a progress position: 12 * i1 + i2 times 0.6410256,
// rounded halves to even, then " %".
const std::string& TextProcent(int pozice);

// The per-cent text for thousandths done: whole per cents, rounded down, then
// " %"; "100 %" only at the end.
std::string TextPodilu(int promile);

// How the command searches: in which series, and whether an E12 search
// reports every combination (the window's progress bar) or takes the fast
// search, which gives the same result.
struct ZpusobHledani {
    Rada rada = Rada::E12;
    bool kazdaKombinace = true;
};

// Runs the command on OdporText, which it rewrites in place ("." becomes ",").
// Raises ChybaRozsahu for a text of more than 255 characters and
// ChybaPreteceni for a number too large to store; both end the command.
VysledekHledani PrikazHledani(std::string& OdporText, PouziteOdpory odpory, OkoliHledani& okoli,
                              ZpusobHledani zpusob = {});

}  // namespace trivalo
