#pragma once
// The video blackjack machine's views (3217000-3217143): the dark glass
// cabinet with its green play field, the Classic and Super panels and rules
// screens, cards, totals, tags, meters, touch and machine buttons, the bill
// slot and coin tray; its strategy charts; and its sounds.

#include <vector>

#include "mkresources/core/FontLibrary.h"
#include "mkresources/core/Image.h"
#include "mkresources/core/Pack.h"

void AddVideoBlackjackViews(Pack& pack, FontLibrary& fonts);
void AddVideoBlackjackPieces(Pack& pack, FontLibrary& fonts);
void AddVideoBlackjackCharts(Pack& pack, FontLibrary& fonts);
void AddVideoBlackjackSounds(Pack& pack);

namespace vbart {
// A full-screen cel placed by its own offset.
void AddPlaced(Pack& pack, int number, std::vector<Image> cels);
}  // namespace vbart
