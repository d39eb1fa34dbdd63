#pragma once
// The spread of a set of whole numbers, for the report: extremes, quartiles, tenth percentiles and mean.

#include <string>
#include <vector>

namespace datatool {

struct Distribution {
    int min = 0, p10 = 0, p25 = 0, median = 0, p75 = 0, p90 = 0, max = 0;
    double mean = 0;
};

// Percentiles by the nearest-rank rule, so every figure is one of the values.
Distribution Summarise(std::vector<int> values);

}  // namespace datatool
