/*
 * Expands one 64-bit seed into four state words and steps them with unsigned arithmetic, whose
 * wrap-around is defined.
 */
#include "Rng.h"

namespace datatool {

namespace {

// Advances x in place, so repeated calls on one seed yield successive values.
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must be 1 to 63, since a shift by 64 is undefined.
std::uint64_t RotateLeft(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

Rng::Rng(std::uint64_t seed) {
    for (auto& word : m_State) {
        word = SplitMix(seed);
    }
}

// xoshiro256**
std::uint64_t Rng::Next() {
    const std::uint64_t result = RotateLeft(m_State[1] * 5, 7) * 9;
    const std::uint64_t t = m_State[1] << 17;
    m_State[2] ^= m_State[0];
    m_State[3] ^= m_State[1];
    m_State[1] ^= m_State[2];
    m_State[0] ^= m_State[3];
    m_State[2] ^= t;
    m_State[3] = RotateLeft(m_State[3], 45);
    return result;
}

std::uint32_t Rng::Below(std::uint32_t bound) {
    // Rejects the top sliver of the 32-bit range that would favour small values.
    const std::uint32_t limit = static_cast<std::uint32_t>(-bound) % bound;
    // For bound 10 the limit is 6: values 0 to 5 are drawn again, leaving 4294967290, a multiple
    // of ten.
    for (;;) {
        const auto value = static_cast<std::uint32_t>(Next() >> 32);
        if (value >= limit) {
            return value % bound;
        }
    }
}

std::uint64_t Rng::Mix(std::uint64_t a, std::uint64_t b) {
    std::uint64_t x = a ^ RotateLeft(b, 32) ^ 0x5DEECE66Dull;
    return SplitMix(x);
}

}  // namespace datatool
