// SPDX-License-Identifier: GPL-3.0-or-later
// A main for the fuzz targets where there is no libFuzzer (the GCC builds):
// it runs the target once on each file named, or on each file of a folder
// named, in name order. A finding aborts the program, as under the fuzzer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

int Prehraj(const std::filesystem::path& soubor) {
    std::ifstream vstup(soubor, std::ios::binary);
    if (!vstup) {
        std::cerr << "cannot read " << soubor << '\n';
        return 1;
    }
    const std::vector<char> obsah{std::istreambuf_iterator<char>(vstup), std::istreambuf_iterator<char>()};
    std::cerr << "replaying " << soubor.string() << " (" << obsah.size() << " bytes)\n";
    // A copy of exactly the file's size, so that AddressSanitizer sees any
    // read past its end.
    const std::vector<std::uint8_t> data(obsah.begin(), obsah.end());
    LLVMFuzzerTestOneInput(data.empty() ? nullptr : data.data(), data.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " FILE|FOLDER...\n";
        return 2;
    }
    int chyby = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path cesta = argv[i];
        if (std::filesystem::is_directory(cesta)) {
            std::vector<std::filesystem::path> soubory;
            for (const auto& polozka : std::filesystem::directory_iterator(cesta))
                if (polozka.is_regular_file()) soubory.push_back(polozka.path());
            std::sort(soubory.begin(), soubory.end());
            for (const auto& soubor : soubory) chyby += Prehraj(soubor);
        } else {
            chyby += Prehraj(cesta);
        }
    }
    return chyby == 0 ? 0 : 1;
}
