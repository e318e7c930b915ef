#pragma once
// Where each of the 161 bets lies on the layout picture: the centre of its
// chip point. Numbers run left to right by rows of three (the first column
// at the bottom); splits, streets, corners and six lines sit on the lines
// between their numbers. The table picture and its hot spots are drawn
// from the same geometry. Header-only: the art generator reads it too.

#include <array>

namespace roulette_layout {

struct Point {
    int x, y;
};

// The board of the last numbers along the top of the table: two rows of
// thirteen tiles. It starts right of the tutorial panel in the top left
// corner (which would hide the newest numbers) and ends left of where the
// tournament panel opens.
inline constexpr int kBoardLeft = 124, kBoardTop = 2, kBoardWidth = 330, kBoardHeight = 42;
inline constexpr int kBoardTileX = 127, kBoardTileStep = 25;
inline constexpr int kBoardRowY[2] = {5, 24};
inline constexpr int kBoardPerRow = 13;

constexpr Point BoardTile(int place) {
    return {kBoardTileX + kBoardTileStep * (place % kBoardPerRow), kBoardRowY[place < kBoardPerRow ? 0 : 1]};
}

// The number grid: cell (row, column) for number 3 row + column + 1.
inline constexpr double kFirstX = 91.0;
inline constexpr double kLastX = 458.0;
inline constexpr double kCellWidth = (kLastX - kFirstX) / 11.0;
inline constexpr int kColumnY[3] = {191, 143, 94};
inline constexpr int kCellHeight = 48;
// The grid's bottom edge, where streets and six lines stand.
inline constexpr int kGridBottom = 215;
inline constexpr int kGridTop = 70;
inline constexpr int kGridLeft = 73;
inline constexpr int kGridRight = 475;

constexpr Point NumberPoint(int n) {
    if (n == 0) return {54, 179};
    if (n == 37) return {54, 109};
    const int row = (n - 1) / 3, column = (n - 1) % 3;
    return {static_cast<int>(kFirstX + row * kCellWidth + (column == 1 ? 1 : column == 2 ? -1 : 0) + 0.5),
            kColumnY[column]};
}

constexpr Point Mid(Point a, Point b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

constexpr Point BetPoint(int bet) {
    if (bet >= 0 && bet <= 37) return NumberPoint(bet);
    if (bet == 38) return Mid(NumberPoint(0), NumberPoint(1));
    if (bet == 39) return Mid(NumberPoint(0), NumberPoint(2));
    if (bet >= 40 && bet <= 73) {
        int i = bet - 40;
        for (int r = 0; r < 12; ++r) {
            const int b = 3 * r;
            if (i == 0) return Mid(NumberPoint(b + 1), NumberPoint(b + 2));
            --i;
            if (r < 11) {
                if (i == 0) return Mid(NumberPoint(b + 1), NumberPoint(b + 4));
                if (i == 1) return Mid(NumberPoint(b + 2), NumberPoint(b + 5));
                i -= 2;
            }
        }
    }
    if (bet == 74) return Mid(NumberPoint(2), NumberPoint(37));
    if (bet == 75) return Mid(NumberPoint(3), NumberPoint(37));
    if (bet >= 76 && bet <= 98) {
        int i = bet - 76;
        for (int r = 0; r < 12; ++r) {
            const int b = 3 * r;
            if (i == 0) return Mid(NumberPoint(b + 2), NumberPoint(b + 3));
            --i;
            if (r < 11) {
                if (i == 0) return Mid(NumberPoint(b + 3), NumberPoint(b + 6));
                --i;
            }
        }
    }
    if (bet >= 99 && bet <= 110) return {NumberPoint(3 * (bet - 99) + 1).x, kGridBottom};
    if (bet >= 111 && bet <= 132) {
        const int r = (bet - 111) / 2;
        const int a = (bet - 111) % 2 == 0 ? 3 * r + 1 : 3 * r + 2;
        return Mid(NumberPoint(a), NumberPoint(a + 4));
    }
    if (bet == 133) return {kGridLeft, kGridBottom};
    if (bet >= 134 && bet <= 144) return Mid(Point{NumberPoint(3 * (bet - 134) + 1).x, kGridBottom},
                                             Point{NumberPoint(3 * (bet - 134) + 4).x, kGridBottom});
    constexpr Point kFixed[] = {{492, 192}, {492, 144}, {491, 97},                        // columns
                                {140, 240}, {274, 240}, {408, 240},                       // dozens
                                {108, 289}, {174, 289}, {240, 287}, {308, 287}, {376, 287}, {442, 288},
                                {55, 143},                                                // 0-00
                                {74, 168},  {74, 143},  {74, 119}};                       // trios
    if (bet >= 145 && bet <= 160) return kFixed[bet - 145];
    return {0, 0};
}

}  // namespace roulette_layout
