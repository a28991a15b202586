#include "assets/atlas.h"

const TAtlasPicture* FindAtlasPicture(std::string_view name) {
    for (const TAtlasPicture& picture : kAtlas) {
        if (picture.name == name) {
            return &picture;
        }
    }
    return nullptr;
}
