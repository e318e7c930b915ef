#pragma once
// Pictures made in memory for the blackjack tests: one plain cel of each
// colour, added to the default resource manager under `number` (ahead of
// the pack's).

#include <vector>

#include "support/memory_picture.h"

inline void AddBlackjackPlainPicture(int number, const std::vector<RGBA>& colours, int width, int height) {
    std::vector<std::vector<RGBA>> cels;
    for (const RGBA& colour : colours) cels.emplace_back(static_cast<size_t>(width) * height, colour);
    AddMemoryPicture(number, std::move(cels), width, height);
}
