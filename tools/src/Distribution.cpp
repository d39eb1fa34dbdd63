/*
 * Sorts the values and reads each percentile from its place in the sorted row; an empty set gives
 * all zeros.
 */
#include "Distribution.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace datatool {

Distribution Summarise(std::vector<int> values) {
    Distribution d;
    if (values.empty()) {
        return d;
    }
    std::sort(values.begin(), values.end());
    // Rounds percent * n / 100 up to a rank counted from 1: for 10 values, 25 percent gives 349 /
    // 100 = 3, the third smallest.
    const auto rank = [&](int percent) {
        const auto n = values.size();
        const auto index =
            static_cast<std::size_t>((static_cast<unsigned long long>(percent) * n + 99) / 100);
        return values[std::clamp<std::size_t>(index, 1, n) - 1];
    };
    d.min = values.front();
    d.max = values.back();
    d.p10 = rank(10);
    d.p25 = rank(25);
    d.median = rank(50);
    d.p75 = rank(75);
    d.p90 = rank(90);
    // The 0LL start keeps the sum in long long, so many large values do not overflow an int.
    d.mean = static_cast<double>(std::accumulate(values.begin(), values.end(), 0LL)) /
             static_cast<double>(values.size());
    return d;
}

}  // namespace datatool
