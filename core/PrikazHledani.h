// The search command behind the button "Vyhledat odpory": it reads the typed
// resistance, checks it, offers to leave out an E12 value that was asked for
// exactly, checks the chosen resistors, runs the search with progress reports
// and makes the result texts. Everything it shows goes through OkoliHledani,
// so the main window and the command line run the very same steps.
#pragma once

#include "Hledani.h"
#include "Real6.h"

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
inline constexpr std::string_view kZpravaZadnyOdpor =
    " Musí být vybrán alespoň jeden odpor, aby mělo smysl něco hledat! ";
inline constexpr std::string_view kZpravaJedenOdpor =
    " Pokud je vybrán jen jeden odpor, program najde nejbližší hodnotu z řady. ";

inline constexpr std::string_view kStavPocitam = "Počítám...";
inline constexpr std::string_view kStavHotovo = "Mám to!";
inline constexpr std::string_view kNekonecno = "∞";

// The longest text the command takes; a longer one raises ChybaRozsahu.
inline constexpr std::size_t kNejdelsiText = 255;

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
    // After every combination: the progress bar's position and the per-cent text.
    virtual void PrubehHledani(int pozice, std::string_view procenta) = 0;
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

struct VysledekHledani {
    bool Hledano = false;           // the search ran
    int VyloucenyIndex = 0;         // the E12 value left out, 0 and 0 for none
    int VyloucenaDekada = 0;
    Real6 G;                        // the requested resistance as stored
    Kombinace Nalezena;             // when searched
    Real6 T;                        // the total of the combination found
    PopisekOdporu R1, R2, R3;
    std::string Celkem;             // the total, FormatVysledek
    std::string Odchylka;           // the signed deviation in per cent, "-   1.00%"
};

// The typed text as a number: optional spaces, an optional sign, digits with
// an optional "," and more digits (at least a digit or the comma), an
// optional exponent ("e" or "E", an optional sign, digits), optional spaces.
// The value is the working value nearest to the text; nullopt for any other
// form or a value beyond the working precision. A value too small for it is 0.
std::optional<long double> PrevedNaCislo(std::string_view text);

// The per-cent text for a progress position: 12 * i1 + i2 times 0.6410256,
// rounded halves to even, then " %".
const std::string& TextProcent(int pozice);

// Runs the command on OdporText, which it rewrites in place ("." becomes ",").
// Raises ChybaRozsahu for a text of more than 255 characters and
// ChybaPreteceni for a number too large to store; both end the command.
VysledekHledani PrikazHledani(std::string& OdporText, PouziteOdpory odpory, OkoliHledani& okoli);

}  // namespace trivalo
