#pragma once
// Blackjack's tutorial pictures: the six strategy charts and the marker
// that rings a cell of them.

class FontLibrary;
class Pack;

void AddBlackjackCharts(Pack& pack, FontLibrary& fonts);
