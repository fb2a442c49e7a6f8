// SPDX-License-Identifier: GPL-3.0-or-later
// trivalo-cli run in the tests' own process: the arguments after the
// program's name, standard input as a text, and what it printed.
#pragma once

#include "Cli.h"

#include <gtest/gtest.h>
#include <unistd.h>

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

}  // namespace trivalo::cli::test
