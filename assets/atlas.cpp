/*
 * Finds a stored picture by a linear scan of one table; any scale other than 2 searches the
 * single-density table, and misses give nullptr.
 */
#include "assets/atlas.h"

namespace {

template <std::size_t N>
const TAtlasPicture* FindIn(const std::array<TAtlasPicture, N>& atlas, std::string_view name) {
    for (const TAtlasPicture& picture : atlas) {
        if (picture.name == name) {
            return &picture;
        }
    }
    return nullptr;
}

}  // namespace

const TAtlasPicture* FindAtlasPicture(std::string_view name, int scale) {
    return scale == 2 ? FindIn(kAtlas2x, name) : FindIn(kAtlas, name);
}
