/*
 * Draws bounded integers from one seeded generator's sequence.
 */
#include "engine/platform/SeededRandom.h"

namespace engine {

int SeededRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // The distribution includes both ends: Range(0, 6) gives 0 to 5.
    std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
    return distribution(m_Engine);
}

}  // namespace engine
