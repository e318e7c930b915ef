#pragma once
// Blackjack's tutorial pictures: the six strategy charts and the marker
// that rings a cell of them.

#include <functional>

#include "mkresources/core/Image.h"

class FontLibrary;
class Pack;

void AddBlackjackCharts(Pack& pack, FontLibrary& fonts);

// One chart picture: its title, its rows' labels, and the letter of each
// cell ('H', 'S', 'D', 'P', 'R', or ' ' for an empty cell) by picture row
// and dealer column (2 to 10, then ace).
struct BlackjackChartSheet {
    const char* title;
    int rows;
    const char* labels[10];
    std::function<char(int row, int column)> cell;
};
Image PaintBlackjackChart(FontLibrary& fonts, const BlackjackChartSheet& sheet);
