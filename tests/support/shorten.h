#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

// The shortest list of steps found that still fails: delta debugging, within a budget of
// replays. stillFails replays a candidate list and says whether it fails the same way.
template <class TStep>
std::vector<TStep> Shorten(std::vector<TStep> steps, int budget,
                           const std::function<bool(const std::vector<TStep>&)>& stillFails) {
    std::size_t parts = 2;
    while (steps.size() >= 2 && budget > 0) {
        const std::size_t chunk = (steps.size() + parts - 1) / parts;
        bool shortened = false;
        for (std::size_t start = 0; start < steps.size() && budget > 0; start += chunk) {
            std::vector<TStep> candidate(steps.begin(), steps.begin() + long(start));
            candidate.insert(candidate.end(),
                             steps.begin() + long(std::min(start + chunk, steps.size())),
                             steps.end());
            --budget;
            if (stillFails(candidate)) {
                steps = std::move(candidate);
                parts = std::max<std::size_t>(parts - 1, 2);
                shortened = true;
                break;
            }
        }
        if (!shortened) {
            if (parts >= steps.size()) {
                break;
            }
            parts = std::min(parts * 2, steps.size());
        }
    }
    return steps;
}
