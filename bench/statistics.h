#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// Figures over the samples of repeated runs; -1 when there are none.

// The value below which the given share of samples lie (nearest rank).
inline double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) {
        return -1;
    }
    std::sort(samples.begin(), samples.end());
    const auto rank = static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1));
    return samples[rank];
}

inline double Median(std::vector<double> samples) {
    if (samples.empty()) {
        return -1;
    }
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    return n % 2 == 1 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}
