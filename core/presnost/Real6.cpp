// SPDX-License-Identifier: GPL-3.0-or-later
#include "Real6.h"

#include "Chyby.h"

#include <bit>
#include <charconv>

namespace trivalo {

namespace {

constexpr int kBiasExtended = 16383;
constexpr int kBiasReal6 = 129;
constexpr int kBitySignifikandu = 40;                     // with the leading 1
constexpr int kZahozeneBity = 64 - kBitySignifikandu;     // 24
constexpr std::uint64_t kMaskaZlomku = (1ULL << 39) - 1;  // 39 stored fraction bits
constexpr int kNejmensiExponent = 1 - kBiasReal6;         // 2^-128
constexpr int kPrvniPrilisVelky = 255 - kBiasReal6 + 1;   // 2^127

// A Real6 significand (40 bits, leading 1 included) and its power of two, as a double.
double SlozDouble(bool zaporne, int exponent, std::uint64_t signifikand40) {
    const std::uint64_t bity = (static_cast<std::uint64_t>(zaporne) << 63) |
                               (static_cast<std::uint64_t>(exponent + 1023) << 52) |
                               ((signifikand40 & kMaskaZlomku) << (52 - 39));
    return std::bit_cast<double>(bity);
}

}  // namespace

Real6 Real6::Uloz(Pracovni x) {
    // The x87 extended format: the 64-bit significand with its explicit
    // leading bit, 15 exponent bits and the sign.
    const std::uint64_t signifikand = Signifikand(x);
    const std::uint16_t znamenkoAExponent = ZnamenkoAExponent(x);

    const bool zaporne = (znamenkoAExponent & 0x8000U) != 0;
    const int exponentPole = znamenkoAExponent & 0x7FFF;
    if (exponentPole == 0x7FFF) throw ChybaPreteceni();                 // infinity or NaN
    if (exponentPole == 0 || (signifikand >> 63) == 0) return Real6{};  // zero or far below 2^-128

    std::uint64_t zachovane = signifikand >> kZahozeneBity;
    int exponent = exponentPole - kBiasExtended;
    if ((signifikand >> (kZahozeneBity - 1)) & 1U) {  // first dropped bit: round the magnitude up
        ++zachovane;
        if (zachovane == (1ULL << kBitySignifikandu)) {
            zachovane >>= 1;
            ++exponent;
        }
    }
    if (exponent >= kPrvniPrilisVelky) throw ChybaPreteceni();
    if (exponent < kNejmensiExponent) return Real6{};
    return Real6(SlozDouble(zaporne, exponent, zachovane));
}

Real6::Bajty6 Real6::Bajty() const {
    Bajty6 b{};
    if (hodnota_ == 0.0) return b;
    const auto bity = std::bit_cast<std::uint64_t>(hodnota_);
    const int exponent = static_cast<int>((bity >> 52) & 0x7FF) - 1023;
    const std::uint64_t zlomek = (bity >> (52 - 39)) & kMaskaZlomku;
    b[0] = static_cast<std::uint8_t>(exponent + kBiasReal6);
    for (int i = 0; i < 5; ++i) b[1 + i] = static_cast<std::uint8_t>(zlomek >> (8 * i));
    if (bity >> 63) b[5] |= 0x80;
    return b;
}

Real6 Real6::ZBajtu(const Bajty6& b) {
    if (b[0] == 0) return Real6{};
    std::uint64_t zlomek = 0;
    for (int i = 0; i < 5; ++i) zlomek |= static_cast<std::uint64_t>(b[1 + i]) << (8 * i);
    zlomek &= kMaskaZlomku;
    const bool zaporne = (b[5] & 0x80) != 0;
    return Real6(SlozDouble(zaporne, b[0] - kBiasReal6, zlomek | (1ULL << 39)));
}

Pracovni ZaokrouhliNaCele(Pracovni x) {
    StrazPresnosti straz;
    const Pracovni dolni = Dolni(x);
    const Pracovni zbytek = x - dolni;  // exact for every value with a fraction
    const Pracovni pul = 0.5;
    if (zbytek > pul) return dolni + 1;
    if (zbytek < pul) return dolni;
    return JeSude(dolni) ? dolni : dolni + 1;
}

std::string PresnyRozvoj(Real6 x) {
    // Every Real6 value is a multiple of 2^-167, so 167 fraction digits are
    // exact; to_chars is independent of the locale and rounds nothing here.
    char buf[400];
    const auto [konec, chyba] = std::to_chars(buf, buf + sizeof buf, x.JakoDouble(), std::chars_format::fixed, 167);
    if (chyba != std::errc{}) throw ChybaRozsahu();
    std::string text(buf, konec);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    if (text == "-0") text = "0";
    return text;
}

}  // namespace trivalo
