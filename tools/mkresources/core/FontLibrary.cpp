/*
 * Builds each face on first request and caches it by file name.
 */
#include "mkresources/core/FontLibrary.h"

FontFace& FontLibrary::Face(const std::string& file) {
    auto& slot = faces_[file];
    if (!slot) slot = std::make_unique<FontFace>(folder_ + "/" + file);
    return *slot;
}
