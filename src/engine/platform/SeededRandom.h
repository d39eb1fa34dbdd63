#pragma once
// Uniform random integers from a seed: the same seed draws the same grids on either backend.

#include <cstdint>
#include <random>

#include "engine/platform/Services.h"

namespace engine {

class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint32_t seed = 1) : m_Engine(seed) {}
    int Range(int minInclusive, int maxExclusive) override;
    void Seed(std::uint32_t seed) { m_Engine.seed(seed); }

private:
    std::mt19937 m_Engine;
};

}  // namespace engine
