// SPDX-License-Identifier: GPL-3.0-or-later
// The bounded lists of the circuit searches. The circuits that pass a
// search's filter wait, at most kKandidatu of them, until an exact ranking
// cuts them to the best K; meanwhile the K smallest double deviations met
// (NejmensichK) tighten the filter: once K are kept, the largest of them, with
// the filter's margin, bounds the exact deviation of the K-th best.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace trivalo {

// Most circuits a search keeps waiting for the exact ranking besides its
// best K (the tests make it small, to make the cutting happen often).
inline constexpr std::size_t kKandidatu = 4096;

// The K smallest of the values kept (by operator<), in a heap, the largest
// on top.
template <typename T>
class NejmensichK {
public:
    NejmensichK() = default;
    explicit NejmensichK(std::size_t k) : k_(k) {}

    bool Plny() const { return h_.size() == k_; }
    const T& Nejvetsi() const { return h_.front(); }
    const std::vector<T>& Hodnoty() const { return h_; }

    // Keeps x while fewer than K are kept, and else in place of the largest
    // (the caller has made sure that x is below it).
    void Vloz(T x) {
        if (!Plny()) {
            h_.push_back(std::move(x));
        } else {
            std::pop_heap(h_.begin(), h_.end());
            h_.back() = std::move(x);
        }
        std::push_heap(h_.begin(), h_.end());
    }

private:
    std::size_t k_ = 0;
    std::vector<T> h_;
};

}  // namespace trivalo
