#pragma once
// A small seeded generator whose stream is fixed by the seed alone, on every platform and standard
// library: the data build must give the same bytes from the same seed, which std's distributions do not
// promise.

#include <cstdint>

namespace datatool {

class Rng {
public:
    explicit Rng(std::uint64_t seed);

    std::uint64_t Next();
    // Uniform in [0, bound), bound > 0, without modulo bias.
    std::uint32_t Below(std::uint32_t bound);

    // Mixes two values into one seed, so that each data set gets its own stream from one user seed.
    static std::uint64_t Mix(std::uint64_t a, std::uint64_t b);

private:
    std::uint64_t m_State[4];
};

}  // namespace datatool
