// SPDX-License-Identifier: GPL-3.0-or-later
// trivalo-cli run in the tests' own process: the arguments after the
// program's name, standard input as a text, and what it printed.
#pragma once

#include "Cli.h"

#include <gmpxx.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace trivalo::cli::test {

struct Beh {
    int kod;
    std::string out, err;
};

inline Beh Spust(std::vector<std::string> argumenty, const std::string& vstup = "") {
    argumenty.insert(argumenty.begin(), "trivalo-cli");
    std::vector<const char*> argv;
    for (const auto& a : argumenty) argv.push_back(a.c_str());
    std::istringstream in(vstup);
    std::ostringstream out, err;
    const int kod = SpustCli(static_cast<int>(argv.size()), argv.data(), in, out, err);
    return {kod, out.str(), err.str()};
}

// A stock file that lives as long as the test.
class SouborZasoby {
public:
    explicit SouborZasoby(const std::string& text) {
        char sablona[] = "/tmp/trivalo-zasoba-XXXXXX";
        const int fd = mkstemp(sablona);
        EXPECT_GE(fd, 0);
        close(fd);
        cesta_ = sablona;
        std::ofstream(cesta_) << text;
    }
    ~SouborZasoby() { std::remove(cesta_.c_str()); }
    SouborZasoby(const SouborZasoby&) = delete;
    SouborZasoby& operator=(const SouborZasoby&) = delete;
    const std::string& Cesta() const { return cesta_; }

private:
    std::string cesta_;
};

// A value written with its digits far from the point: "0.000…0001" with
// `nul` zeros after the point.
inline std::string DalekoZaTeckou(std::size_t nul) { return "0." + std::string(nul, '0') + "1"; }

// An exact fraction as the JSON gives it ("p/q", a whole number, or a
// decimal such as "0.47").
inline mpq_class Zlomek(const nlohmann::ordered_json& text) {
    std::string s = text.get<std::string>();
    mpq_class q;
    if (const std::size_t tecka = s.find('.'); tecka != std::string::npos) {
        const std::string desetinna = s.substr(tecka + 1);
        q = mpq_class(mpz_class(s.substr(0, tecka) + desetinna, 10),
                      mpz_class("1" + std::string(desetinna.size(), '0'), 10));
    } else {
        q = mpq_class(s, 10);
    }
    q.canonicalize();
    return q;
}

// A decimal field of the JSON stands for `presne`: a finite number, zero
// only for zero, of the same sign and within rounding of it.
inline void OcekavejDesetinne(const nlohmann::ordered_json& cislo, const mpq_class& presne, const std::string& co) {
    ASSERT_TRUE(cislo.is_number()) << co << ": " << cislo.dump();
    const double d = cislo.get<double>();
    ASSERT_TRUE(std::isfinite(d)) << co;
    if (sgn(presne) == 0) {
        EXPECT_EQ(d, 0.0) << co;
        return;
    }
    ASSERT_NE(d, 0.0) << co << " stands for " << presne.get_d();
    const mpq_class rozdil = abs((mpq_class(d) - presne) / presne);
    EXPECT_LE(rozdil, mpq_class(1, 1'000'000'000'000'000)) << co << ": " << d << " for " << presne.get_str();
}

}  // namespace trivalo::cli::test
