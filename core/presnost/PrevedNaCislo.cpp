// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrevedNaCislo.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace trivalo {

namespace {

// Turns typed text into a working-precision number in two passes. A cursor first splits the text
// into sign, whole digits, fraction digits and exponent, refusing whatever does not fit. The
// pieces are then rebuilt in the notation PrectiPracovni reads, and that call does the rounding.
// When it reports a value out of range, the digit pieces are used again to tell too large from too
// small.
bool JeCislice(char c) { return c >= '0' && c <= '9'; }

// A failed Vezmi leaves poloha where it was, so optional parts can be tried one after another.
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
    // The cap keeps a long run of exponent digits from overflowing e.
    for (char c : exponent) e = std::min<long long>(e * 10 + (c - '0'), 1'000'000'000'000LL);
    if (zapornyExponent) e = -e;
    const auto prvni = cele.find_first_not_of('0');
    // Counts from the first non-zero digit: "00123" gives 5 - 2 = 3, and a fraction "001" gives
    // -2, before e is added.
    if (prvni != std::string_view::npos) return static_cast<long long>(cele.size() - prvni) + e;
    const auto prvniZlomku = zlomek.find_first_not_of('0');
    return -static_cast<long long>(prvniZlomku) + e;
}

}  // namespace

std::optional<Pracovni> PrevedNaCislo(std::string_view text) {
    StrazPresnosti straz;
    Cteni cteni{text};
    cteni.Mezery();
    const bool zaporne = cteni.Vezmi('-');
    if (!zaporne) cteni.Vezmi('+');
    const std::string_view cele = cteni.Cislice();
    const bool carka = cteni.Vezmi(',');
    const std::string_view zlomek = carka ? cteni.Cislice() : std::string_view();
    // A lone "," passes and is read as zero below.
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

    // Zero leaves here whatever its exponent, so RadVelikosti can rely on finding a non-zero
    // digit.
    if (cele.find_first_not_of('0') == std::string_view::npos &&
        zlomek.find_first_not_of('0') == std::string_view::npos)
        return zaporne ? -Pracovni(0) : Pracovni(0);

    // The "+" is dropped because from_chars accepts none; ",5" becomes "0.5".
    std::string zapis = zaporne ? "-" : "";
    zapis.append(cele.empty() ? "0" : cele).append(".").append(zlomek.empty() ? "0" : zlomek);
    if (!exponent.empty()) zapis.append(zapornyExponent ? "e-" : "e").append(exponent);
    Pracovni hodnota = 0;
    const auto [konec, chyba] = PrectiPracovni(zapis.data(), zapis.data() + zapis.size(), hodnota);
    if (chyba == std::errc::result_out_of_range) {
        if (RadVelikosti(cele, zlomek, zapornyExponent, exponent) > 0) return std::nullopt;
        return zaporne ? -Pracovni(0) : Pracovni(0);
    }
    if (chyba != std::errc{} || konec != zapis.data() + zapis.size()) return std::nullopt;
    return hodnota;
}

}  // namespace trivalo
