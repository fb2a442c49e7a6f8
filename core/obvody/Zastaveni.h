// SPDX-License-Identifier: GPL-3.0-or-later
// Stopping a search from another thread. A search takes a std::stop_token
// (an empty one never asks it to stop) and polls it through a Zastaveni
// often enough to end within a few milliseconds of the request; it then
// throws HledaniZastaveno, leaving no result and nothing half-made behind.
#pragma once

#include <exception>
#include <stop_token>
#include <utility>

namespace trivalo {

// A search ended early because it was asked to stop.
class HledaniZastaveno : public std::exception {
public:
    const char* what() const noexcept override { return "the search was stopped"; }
};

// Polls a stop token: Krok() is a step of a loop and costs a counter; the
// token itself is asked every kKroku steps, and at each Ted().
class Zastaveni {
public:
    Zastaveni() = default;
    explicit Zastaveni(std::stop_token token) : token_(std::move(token)) {}

    void Krok() {
        if (--zbyva_ == 0) {
            zbyva_ = kKroku;
            Ted();
        }
    }
    void Ted() const {
        if (token_.stop_requested()) throw HledaniZastaveno();
    }

private:
    // A step of the searches takes well under a microsecond.
    static constexpr unsigned kKroku = 4096;
    std::stop_token token_;
    unsigned zbyva_ = kKroku;
};

}  // namespace trivalo
