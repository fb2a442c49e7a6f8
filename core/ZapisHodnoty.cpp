// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZapisHodnoty.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <system_error>

namespace trivalo {

namespace {

mpz_class Mocnina10(unsigned long n) {
    mpz_class m;
    mpz_ui_pow_ui(m.get_mpz_t(), 10, n);
    return m;
}

mpz_class ZUint64(std::uint64_t n) {
    // The GMP classes are built from unsigned long. Where that has 32 bits, the cast below would
    // cut off the upper half of the number, so such a platform is refused at compile time.
    static_assert(sizeof(unsigned long) == 8, "the exact arithmetic takes 64-bit unsigned long");
    return mpz_class(static_cast<unsigned long>(n));
}

// x × 10^n, exactly.
mpq_class KratMocnina10(const mpq_class& x, int n) {
    // Mocnina10 takes only exponents from 0 up, so a negative n divides by the opposite power.
    // Nothing is rounded in either case.
    mpq_class y(x);
    if (n >= 0)
        y *= mpq_class(Mocnina10(static_cast<unsigned long>(n)));
    else
        y /= mpq_class(Mocnina10(static_cast<unsigned long>(-n)));
    return y;
}

// floor(x + 1/2) for x >= 0: to the nearest whole number, halves up.
mpz_class ZaokrouhliPulNahoru(const mpq_class& x) {
    // For x = p/q this is floor((2p + q) / 2q), in whole numbers only: 5/2 gives 12/4 = 3, and 7/3
    // gives 17/6, so 2.
    mpz_class citatel = 2 * x.get_num() + x.get_den();
    mpz_class jmenovatel = 2 * x.get_den();
    mpz_class n;
    mpz_fdiv_q(n.get_mpz_t(), citatel.get_mpz_t(), jmenovatel.get_mpz_t());
    return n;
}

bool JeCislice(char c) { return c >= '0' && c <= '9'; }

// The exponent that a multiplier letter stands for.
std::optional<int> Nasobitel(char c) {
    // Case matters for M and G: "2M2" is read, while "2m2" and "1g" are refused.
    switch (c) {
        case 'R':
        case 'r': return 0;
        case 'k':
        case 'K': return 3;
        case 'M': return 6;
        case 'G': return 9;
        default: return std::nullopt;
    }
}

bool JeMezera(char c) { return c == ' ' || c == '\t'; }

std::string_view Orizni(std::string_view text) {
    while (!text.empty() && JeMezera(text.front())) text.remove_prefix(1);
    while (!text.empty() && JeMezera(text.back())) text.remove_suffix(1);
    return text;
}

// `konec` must be in lower case, since only the text is folded. Folding touches ASCII letters
// alone, so the UTF-8 bytes of the unit sign are compared as they are. The length test keeps the
// subtraction below from wrapping round.
bool KonciBezOhleduNaVelikost(std::string_view text, std::string_view konec) {
    if (text.size() < konec.size()) return false;
    const std::string_view cast = text.substr(text.size() - konec.size());
    for (std::size_t i = 0; i < konec.size(); ++i) {
        char c = cast[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != konec[i]) return false;
    }
    return true;
}

// The text without a trailing unit: "Ω" (U+03A9 or U+2126), "ohm" or "ohms".
std::string_view BezJednotky(std::string_view text) {
    for (const std::string_view jednotka : {"\u03A9", "\u2126", "ohms", "ohm"}) {
        if (KonciBezOhleduNaVelikost(text, jednotka)) {
            // Spaces before the unit go with it, because Rozeber refuses trailing spaces. A single
            // unit is taken off, so "4k7 ohm ohm" is left with one and fails there.
            text.remove_suffix(jednotka.size());
            while (!text.empty() && JeMezera(text.back())) text.remove_suffix(1);
            return text;
        }
    }
    return text;
}

// The digits before and after the decimal place and the multiplier's
// exponent, if the text has one of the accepted forms.
struct Rozbor {
    // Both are views into the text given to Rozeber and are valid only as long as it is. Either
    // may be empty, as `cela` is for "R47".
    std::string_view cela, desetinna;
    int exponent = 0;
};

// Walks the text once from left to right: digits, an optional decimal place, spaces, a multiplier
// letter, then the digits of the letter code. "4k7" gives cela "4", desetinna "7" and exponent 3.
// Whatever does not fit this order yields no result.
std::optional<Rozbor> Rozeber(std::string_view s) {
    Rozbor r;
    std::size_t i = 0;
    while (i < s.size() && JeCislice(s[i])) ++i;
    r.cela = s.substr(0, i);
    bool oddelovac = false;
    // Point and comma both mark the decimal place and never group thousands, so "4,700" is 4.7. A
    // second one is taken for a multiplier letter below and refused.
    if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
        oddelovac = true;
        const std::size_t zacatek = ++i;
        while (i < s.size() && JeCislice(s[i])) ++i;
        r.desetinna = s.substr(zacatek, i - zacatek);
    }
    // Remembers where the digits ended, so that the letter code can tell "4k7" from "4 k7", which
    // is refused.
    const std::size_t predMezerou = i;
    while (i < s.size() && JeMezera(s[i])) ++i;
    if (i < s.size()) {
        const auto exponent = Nasobitel(s[i]);
        if (!exponent) return std::nullopt;
        r.exponent = *exponent;
        ++i;
        if (i < s.size()) {
            // The letter code: digits after the letter, only straight after
            // digits without a decimal place or a space.
            if (oddelovac || predMezerou != i - 1) return std::nullopt;
            const std::size_t zacatek = i;
            while (i < s.size() && JeCislice(s[i])) ++i;
            if (i != s.size()) return std::nullopt;
            r.desetinna = s.substr(zacatek);
        }
    } else if (predMezerou != s.size()) {
        return std::nullopt;  // spaces, then nothing
    }
    // At least one digit is needed on either side: a lone "R" or "." ends here, while "4." and
    // ".5" pass.
    if (r.cela.empty() && r.desetinna.empty()) return std::nullopt;
    return r;
}

std::string VUvozovkach(std::string_view text) {
    std::string s(1, '"');
    s.append(text);
    s += '"';
    return s;
}

}  // namespace

Hodnota Hodnota::Z(std::uint64_t vyznam, int exponent) {
    // Zero has to leave before the loop, which would never end for it because 0 % 10 is always 0.
    // Its exponent is dropped, so there is one form of zero.
    if (vyznam == 0) return {};
    // Trailing zeros move into the exponent: 4700 × 10^0 becomes 47 × 10^2. Comparison by members
    // depends on this form.
    while (vyznam % 10 == 0) {
        vyznam /= 10;
        ++exponent;
    }
    return {vyznam, exponent};
}

int Hodnota::PocetCislic() const {
    // The count starts at 1, so zero has one digit as well.
    int n = 1;
    for (std::uint64_t v = vyznam; v >= 10; v /= 10) ++n;
    return n;
}

int Hodnota::Rad() const { return exponent + PocetCislic() - 1; }

double Hodnota::Priblizne() const {
    // The decimal text is converted in one correctly rounded step. Multiplying by a power of ten
    // in double could round more than once. std::from_chars also ignores the locale.
    const std::string text = std::to_string(vyznam) + "e" + std::to_string(exponent);
    double x = 0;
    std::from_chars(text.data(), text.data() + text.size(), x);
    return x;
}

mpq_class Hodnota::Presne() const { return KratMocnina10(mpq_class(ZUint64(vyznam)), exponent); }

std::strong_ordering operator<=>(const Hodnota& a, const Hodnota& b) {
    // Zero is settled first, since its Rad is 0 and would place it above 0.47, whose Rad is -1.
    if (a.vyznam == 0 || b.vyznam == 0) return (a.vyznam != 0) <=> (b.vyznam != 0);
    if (a.Rad() != b.Rad()) return a.Rad() <=> b.Rad();
    // The same leading power: the digits, padded to the same count.
    std::string da = std::to_string(a.vyznam), db = std::to_string(b.vyznam);
    // Padding on the right lines the digits up without computing any power that could overflow.
    // For 4700 and 4750 (47 × 10^2 and 475 × 10^1) it compares "470" with "475".
    const std::size_t delka = std::max(da.size(), db.size());
    da.resize(delka, '0');
    db.resize(delka, '0');
    return da.compare(db) <=> 0;
}

std::string_view PrijimaneZapisy() {
    return "4k7, 4K7, 4,7k, 4.7 k, 4700, 4700R, 470R, 0R47, 2M2 or 1G, optionally followed by \u03A9 or ohm";
}

// The text is trimmed, loses its unit and is split by Rozeber; the digits then become one whole
// number with an exponent. Messages quote the text as given, not the trimmed one.
PrectenaHodnota CtiHodnotu(std::string_view text) {
    const std::string_view s = BezJednotky(Orizni(text));
    const auto rozbor = Rozeber(s);
    if (!rozbor)
        return {std::nullopt, VUvozovkach(text) + " is not a resistance: write it as " + std::string(PrijimaneZapisy()),
                VadaHodnoty::NeniOdpor};
    // The digits without leading zeros; trailing zeros go into the exponent.
    std::string cislice = std::string(rozbor->cela) + std::string(rozbor->desetinna);
    // Joining the two parts moves the decimal place right by the number of decimals. "4.70k" gives
    // "470" with exponent 3 - 2 = 1, and dropping the last zero then makes it 47 × 10^2.
    int exponent = rozbor->exponent - static_cast<int>(rozbor->desetinna.size());
    const std::size_t prvni = cislice.find_first_not_of('0');
    if (prvni == std::string::npos)
        return {std::nullopt, VUvozovkach(text) + " is not a resistance: a resistance must be above zero",
                VadaHodnoty::NeniKladna};
    // Leading zeros carry no value, so the exponent stays. The first digit is now not zero, which
    // guarantees that the loop below stops before the text is empty.
    cislice.erase(0, prvni);
    while (cislice.back() == '0') {
        cislice.pop_back();
        ++exponent;
    }
    // Counted only after the zeros at both ends are gone: a 1 followed by 21 zeros has one
    // significant digit and is read.
    if (cislice.size() > static_cast<std::size_t>(kNejviceCislic))
        return {std::nullopt,
                VUvozovkach(text) + " has more than " + std::to_string(kNejviceCislic) + " significant digits",
                VadaHodnoty::MocCislic};
    std::uint64_t vyznam = 0;
    for (const char c : cislice) vyznam = vyznam * 10 + static_cast<std::uint64_t>(c - '0');
    static_assert(kNejviceCislic <= 19, "the digits fit in 64 bits");
    // The value is already normalised by the steps above, so it can be built directly without
    // Hodnota::Z.
    return {Hodnota{vyznam, exponent}, {}};
}

namespace {

// The digits of v × 10^posun as an integer part and a fraction without
// trailing zeros.
std::pair<std::string, std::string> Rozdel(std::uint64_t v, int posun) {
    std::string cislice = std::to_string(v);
    if (posun >= 0) return {cislice + std::string(static_cast<std::size_t>(posun), '0'), ""};
    // The number of digits left of the decimal place. For 47 a posun of -1 gives 1 and so "4" and
    // "7"; -3 gives -1 and so "0" and "047".
    const int mist = static_cast<int>(cislice.size()) + posun;
    std::string cela, desetinna;
    if (mist > 0) {
        cela = cislice.substr(0, static_cast<std::size_t>(mist));
        desetinna = cislice.substr(static_cast<std::size_t>(mist));
    } else {
        cela = "0";
        desetinna = std::string(static_cast<std::size_t>(-mist), '0') + cislice;
    }
    while (!desetinna.empty() && desetinna.back() == '0') desetinna.pop_back();
    return {cela, desetinna};
}

}  // namespace

std::string KodHodnoty(const Hodnota& h) {
    // The letter follows the leading digit's power, not the stored exponent: 4700 is 47 × 10^2
    // with Rad 3, so it takes k and Rozdel(47, -1) gives "4k7". Below 1 ohm R remains ("0R47"),
    // and from 10^12 up G remains.
    const int rad = h.Rad();
    const auto [exponent, pismeno] = rad >= 9   ? std::pair{9, 'G'}
                                     : rad >= 6 ? std::pair{6, 'M'}
                                     : rad >= 3 ? std::pair{3, 'k'}
                                                : std::pair{0, 'R'};
    const auto [cela, desetinna] = Rozdel(h.vyznam, h.exponent - exponent);
    return cela + pismeno + desetinna;
}

std::string DesetinnyZapis(const Hodnota& h) {
    const auto [cela, desetinna] = Rozdel(h.vyznam, h.exponent);
    return desetinna.empty() ? cela : cela + "." + desetinna;
}

std::string ZlomekText(const mpq_class& q) {
    // Works on a copy because canonicalize changes the fraction in place and the argument is
    // const.
    mpq_class kanonicky(q);
    kanonicky.canonicalize();
    return kanonicky.get_str();
}

PlatneCislice ZaokrouhliPlatne(const mpq_class& x, int platnych) {
    PlatneCislice v;
    if (sgn(x) == 0) {
        // Without this branch the search for the leading digit would not end, since zero stays
        // below every power of ten.
        v.cislice.assign(static_cast<std::size_t>(platnych), '0');
        return v;
    }
    v.zaporne = sgn(x) < 0;
    // Only the magnitude is rounded, with the sign kept apart, so halves move away from zero for
    // negative values too.
    const mpq_class a = abs(x);
    // The power of the leading digit: from the digit counts of numerator and
    // denominator (each exact or one too many), then settled exactly.
    int rad = static_cast<int>(mpz_sizeinbase(a.get_num_mpz_t(), 10)) -
              static_cast<int>(mpz_sizeinbase(a.get_den_mpz_t(), 10));
    while (a >= KratMocnina10(mpq_class(1), rad + 1)) ++rad;
    while (a < KratMocnina10(mpq_class(1), rad)) --rad;
    // The smallest number with one digit too many; reaching it means that rounding carried into a
    // new leading digit.
    const mpz_class strop = Mocnina10(static_cast<unsigned long>(platnych));
    // The scaling puts exactly `platnych` digits before the decimal place: 3570 with rad 3 and six
    // digits is multiplied by 10^2, giving 357000.
    mpz_class n = ZaokrouhliPulNahoru(KratMocnina10(a, platnych - 1 - rad));
    if (n >= strop) {  // 9.999995 became 10.0000
        // Rounding again from the exact value with the raised power brings the count back to
        // `platnych` digits: 9.999995 × 10^4 rounds to 100000.
        ++rad;
        n = ZaokrouhliPulNahoru(KratMocnina10(a, platnych - 1 - rad));
    }
    v.cislice = n.get_str();
    v.rad = rad;
    return v;
}

mpq_class RelativniOdchylka(const mpq_class& odchylka, const mpq_class& cil) {
    // The target must not be zero, because GMP treats that division as an error.
    mpq_class r = odchylka / cil;
    r.canonicalize();
    return r;
}

std::string ZaokrouhliSeZnamenkem(const mpq_class& x, int desetinnych) {
    // Only an exact zero gives "0". A tiny value that rounds to nothing keeps its sign and
    // decimals, so 0.00001 to four decimals is "+0.0000" and can be told from an exact hit.
    if (sgn(x) == 0) return "0";
    std::string cislice = ZaokrouhliPulNahoru(KratMocnina10(abs(x), desetinnych)).get_str();
    const auto desetin = static_cast<std::size_t>(desetinnych);
    // Zeros in front ensure at least one digit before the point: 0.0012 to four decimals is 12,
    // padded to "00012" and split into "+0.0012".
    if (cislice.size() < desetin + 1) cislice = std::string(desetin + 1 - cislice.size(), '0') + cislice;
    std::string text(1, sgn(x) < 0 ? '-' : '+');
    text.append(cislice, 0, cislice.size() - desetin);
    if (desetin > 0) text.append(".").append(cislice, cislice.size() - desetin, desetin);
    return text;
}

namespace {

// The rounded digits with the decimal point placed for x / 10^exponent.
std::string SDesetinnouTeckou(const PlatneCislice& c, int exponent) {
    // The number of digits before the point: 3570 in k has rad 3 and exponent 3, so one digit,
    // giving "3.57000".
    const int celych = c.rad - exponent + 1;
    std::string text;
    if (celych <= 0)
        text = "0." + std::string(static_cast<std::size_t>(-celych), '0') + c.cislice;
    else if (celych >= static_cast<int>(c.cislice.size()))
        text = c.cislice + std::string(static_cast<std::size_t>(celych) - c.cislice.size(), '0');
    else
        text = c.cislice.substr(0, static_cast<std::size_t>(celych)) + "." +
               c.cislice.substr(static_cast<std::size_t>(celych));
    return (c.zaporne ? "-" : "") + text;
}

}  // namespace

std::string TextCelku(const mpq_class& ohmu, std::string_view jednotka) {
    // Rounding comes before the choice of prefix, so 999999.6 carries over and is shown as
    // "1.00000 M" with the unit, not as "1000.00 k".
    const PlatneCislice c = ZaokrouhliPlatne(ohmu, 6);
    const auto [exponent, predpona] = c.rad >= 9   ? std::pair{9, "G"}
                                      : c.rad >= 6 ? std::pair{6, "M"}
                                      : c.rad >= 3 ? std::pair{3, "k"}
                                                   : std::pair{0, ""};
    return SDesetinnouTeckou(c, exponent) + " " + predpona + std::string(jednotka);
}

double PriblizneCislo(const mpq_class& x) {
    if (sgn(x) == 0) return 0;
    // The rounding is done exactly and the decimal text then read to the nearest double; GMP's own
    // get_d would truncate.
    const PlatneCislice c = ZaokrouhliPlatne(x, 17);
    // With 17 digits the last one stands 16 places below the first, hence rad - 16: 0.5 is written
    // as 5 and sixteen zeros, then "e-17".
    const std::string text = (c.zaporne ? "-" : "") + c.cislice + "e" + std::to_string(c.rad - 16);
    double d = 0;
    std::from_chars(text.data(), text.data() + text.size(), d);
    return d;
}

}  // namespace trivalo
