/*
 * Reduces true-colour pictures to palettes of up to 256 entries and maps pixels onto them.
 * select_colors_rgb starts with one box around the whole colour histogram and keeps splitting,
 * with update_box_rgb tightening and measuring each half, then averages each box into an entry.
 * ConvertToExactPalette looks for identical colours, while ConvertToPaletteWithDither takes the
 * nearest entry and passes the error on to neighbouring pixels. Nearest entries are kept in the
 * caller's cache, which FillCacheBlock fills on demand; its contents hold for one palette only, so
 * another palette needs a zeroed cache.
 */
#include "platform/pixels/Palette.h"

#include <algorithm>
#include <vector>

#include "platform/base/DebugLog.h"

namespace {

// Axis weights of the box measure, and of the colour distance.
constexpr int kBoxWeight[3] = {120, 236, 88};
constexpr int kDistanceWeight[3] = {30, 59, 11};

// The histogram has 64 x 64 x 32 cells, so red and green cells are 4 levels wide and blue ones 8.
// Colour (200, 100, 50) falls in cell (50, 25, 6), at index 50 * 2048 + 25 * 32 + 6 = 103206.
inline uint32_t Count(const uint32_t* h, int c0, int c1, int c2) { return h[c0 * 2048 + c1 * 32 + c2]; }

bool AnyInRed(const uint32_t* h, const box& b, int c0) {
    for (int c1 = b.c1min; c1 <= b.c1max; ++c1)
        for (int c2 = b.c2min; c2 <= b.c2max; ++c2)
            if (Count(h, c0, c1, c2)) return true;
    return false;
}
bool AnyInGreen(const uint32_t* h, const box& b, int c1) {
    for (int c0 = b.c0min; c0 <= b.c0max; ++c0)
        for (int c2 = b.c2min; c2 <= b.c2max; ++c2)
            if (Count(h, c0, c1, c2)) return true;
    return false;
}
bool AnyInBlue(const uint32_t* h, const box& b, int c2) {
    for (int c0 = b.c0min; c0 <= b.c0max; ++c0)
        for (int c1 = b.c1min; c1 <= b.c1max; ++c1)
            if (Count(h, c0, c1, c2)) return true;
    return false;
}

// A volume of 0 means a single cell, which cannot be split. Null tells the caller that no box
// qualifies.
box* BiggestColourCount(box* boxes, int n) {
    box* best = nullptr;
    int32_t most = 0;
    for (int i = 0; i < n; ++i)
        if (boxes[i].colorcount > most && boxes[i].volume > 0) {
            best = &boxes[i];
            most = boxes[i].colorcount;
        }
    return best;
}

box* BiggestVolume(box* boxes, int n) {
    box* best = nullptr;
    int32_t most = 0;
    for (int i = 0; i < n; ++i)
        if (boxes[i].volume > most) {
            best = &boxes[i];
            most = boxes[i].volume;
        }
    return best;
}

// Small errors pass unchanged, middling ones grow at half the rate and large ones stop at 32: 10
// gives 10, 40 gives 16 + 24 / 2 = 28, 100 gives 32. Negative errors mirror this.
int ErrorLimitOf(int e) {
    int m = e < 0 ? -e : e;
    int v = m < 16 ? m : m < 48 ? 16 + (m - 16) / 2 : 32;
    return e < 0 ? -v : v;
}

struct ErrorLimitTable {
    int values[511];
    ErrorLimitTable() {
        for (int e = -255; e <= 255; ++e) values[e + 255] = ErrorLimitOf(e);
    }
    int operator()(int e) const { return values[std::clamp(e, -255, 255) + 255]; }
};
const ErrorLimitTable errorLimit;

int Channel(const RGB& c, int axis) { return axis == 0 ? c.red : axis == 1 ? c.green : c.blue; }

// Fills the 8 x 8 x 4 cache block holding cell (c0, c1, c2) with 1 + the
// nearest palette index of each cell's centre.
void FillCacheBlock(const RGB* palette, int count, uint32_t* cache, int c0, int c1, int c2) {
    const int origin[3] = {(c0 & ~7), (c1 & ~7), (c2 & ~3)};
    const int cellSize[3] = {4, 4, 8};
    const int cells[3] = {8, 8, 4};
    int lo[3], hi[3];
    for (int a = 0; a < 3; ++a) {
        // First and last cell centres of the block on this axis: a red origin of 8 gives 34 and
        // 62.
        lo[a] = origin[a] * cellSize[a] + cellSize[a] / 2;
        hi[a] = lo[a] + (cells[a] - 1) * cellSize[a];
    }

    std::vector<int64_t> minDist(count), maxDist(count);
    int64_t smallestMax = INT64_MAX;
    for (int i = 0; i < count; ++i) {
        int64_t mn = 0, mx = 0;
        for (int a = 0; a < 3; ++a) {
            const int x = Channel(palette[i], a);
            const int64_t w = kDistanceWeight[a];
            int64_t near = 0, far;
            if (x < lo[a]) {
                near = (x - lo[a]) * w;
                far = (x - hi[a]) * w;
            } else if (x > hi[a]) {
                near = (x - hi[a]) * w;
                far = (x - lo[a]) * w;
            } else {
                // Inside the block's range the nearest distance stays 0 and the farthest is to the
                // more distant end: with 34..62, x = 40 is measured to 62. The sign does not
                // matter, as the values are squared.
                far = (x <= (lo[a] + hi[a]) / 2 ? x - hi[a] : x - lo[a]) * w;
            }
            mn += near * near;
            mx += far * far;
        }
        minDist[i] = mn;
        maxDist[i] = mx;
        smallestMax = std::min(smallestMax, mx);
    }
    // An entry whose nearest distance exceeds another's farthest one cannot win any cell here, so
    // it is left out. The entry that set smallestMax passes its own test, so the list is empty
    // only for an empty palette.
    std::vector<int> candidates;
    for (int i = 0; i < count; ++i)
        if (minDist[i] <= smallestMax) candidates.push_back(i);

    for (int i0 = 0; i0 < cells[0]; ++i0)
        for (int i1 = 0; i1 < cells[1]; ++i1)
            for (int i2 = 0; i2 < cells[2]; ++i2) {
                const int centre[3] = {lo[0] + i0 * 4, lo[1] + i1 * 4, lo[2] + i2 * 8};
                int best = candidates.empty() ? 0 : candidates[0];
                int64_t bestDist = INT64_MAX;
                for (int i : candidates) {
                    int64_t d = 0;
                    for (int a = 0; a < 3; ++a) {
                        int64_t t = int64_t(Channel(palette[i], a) - centre[a]) * kDistanceWeight[a];
                        d += t * t;
                    }
                    if (d < bestDist) {
                        bestDist = d;
                        best = i;
                    }
                }
                // The added 1 keeps 0 free as the mark of a cell not yet filled.
                cache[(origin[0] + i0) * 2048 + (origin[1] + i1) * 32 + origin[2] + i2] = 1u + best;
            }
}

}  // namespace

// Moves each side of the box inward to the nearest plane holding a counted colour; later axes scan
// planes already narrowed by the earlier ones. A box without colours keeps its bounds.
void update_box_rgb(const uint32_t* h, box* b) {
    if (b->c0max > b->c0min) {
        for (int c0 = b->c0min; c0 <= b->c0max; ++c0)
            if (AnyInRed(h, *b, c0)) {
                b->c0min = c0;
                break;
            }
        for (int c0 = b->c0max; c0 >= b->c0min; --c0)
            if (AnyInRed(h, *b, c0)) {
                b->c0max = c0;
                break;
            }
    }
    if (b->c1max > b->c1min) {
        for (int c1 = b->c1min; c1 <= b->c1max; ++c1)
            if (AnyInGreen(h, *b, c1)) {
                b->c1min = c1;
                break;
            }
        for (int c1 = b->c1max; c1 >= b->c1min; --c1)
            if (AnyInGreen(h, *b, c1)) {
                b->c1max = c1;
                break;
            }
    }
    if (b->c2max > b->c2min) {
        for (int c2 = b->c2min; c2 <= b->c2max; ++c2)
            if (AnyInBlue(h, *b, c2)) {
                b->c2min = c2;
                break;
            }
        for (int c2 = b->c2max; c2 >= b->c2min; --c2)
            if (AnyInBlue(h, *b, c2)) {
                b->c2max = c2;
                break;
            }
    }
    const int32_t d0 = (b->c0max - b->c0min) * kBoxWeight[0];
    const int32_t d1 = (b->c1max - b->c1min) * kBoxWeight[1];
    const int32_t d2 = (b->c2max - b->c2min) * kBoxWeight[2];
    // The full box gives sides of 7560, 14868 and 2728, whose squares sum to 285653008, within
    // int32_t. The result is 0 only for a box of one cell.
    b->volume = d0 * d0 + d1 * d1 + d2 * d2;
    int32_t cells = 0;
    for (int c0 = b->c0min; c0 <= b->c0max; ++c0)
        for (int c1 = b->c1min; c1 <= b->c1max; ++c1)
            for (int c2 = b->c2min; c2 <= b->c2max; ++c2)
                if (Count(h, c0, c1, c2)) ++cells;
    b->colorcount = cells;
}

// Picks the longest side after weighting, with ties going to green, then red. Spans of 20, 10 and
// 30 cells weigh 2400, 2360 and 2640, so blue is cut.
int MedianCutAxis(const box& b) {
    const int red = (b.c0max - b.c0min) * kBoxWeight[0];
    const int green = (b.c1max - b.c1min) * kBoxWeight[1];
    const int blue = (b.c2max - b.c2min) * kBoxWeight[2];
    int axis = 1, most = green;
    if (red > most) {
        axis = 0;
        most = red;
    }
    if (blue > most) axis = 2;
    return axis;
}

int select_colors_rgb(RGB* palette, const uint32_t* histogram) {
    constexpr int kWanted = 256;
    box boxes[kWanted];
    boxes[0] = box{0, 63, 0, 63, 0, 31, 0, 0};
    update_box_rgb(histogram, &boxes[0]);
    int n = 1;
    while (n < kWanted) {
        // Up to 128 boxes, the one with the most occupied cells is split; after that, the largest
        // by volume. An empty histogram offers no box to split, so the loop stops at n = 1 and the
        // palette gets a single default entry.
        box* b = n * 2 <= kWanted ? BiggestColourCount(boxes, n) : BiggestVolume(boxes, n);
        if (!b) break;
        box* b2 = &boxes[n];
        *b2 = *b;
        switch (MedianCutAxis(*b)) {
            case 0: {
                // Both halves keep some colours, because the box was tightened and its end planes
                // are occupied: 10..13 becomes 10..11 and 12..13.
                int cut = (b->c0max + b->c0min) / 2;
                b->c0max = cut;
                b2->c0min = cut + 1;
                break;
            }
            case 1: {
                int cut = (b->c1max + b->c1min) / 2;
                b->c1max = cut;
                b2->c1min = cut + 1;
                break;
            }
            default: {
                int cut = (b->c2max + b->c2min) / 2;
                b->c2max = cut;
                b2->c2min = cut + 1;
                break;
            }
        }
        update_box_rgb(histogram, b);
        update_box_rgb(histogram, b2);
        ++n;
    }
    for (int i = 0; i < n; ++i) {
        const box& b = boxes[i];
        uint64_t total = 0, sr = 0, sg = 0, sb = 0;
        for (int c0 = b.c0min; c0 <= b.c0max; ++c0)
            for (int c1 = b.c1min; c1 <= b.c1max; ++c1)
                for (int c2 = b.c2min; c2 <= b.c2max; ++c2) {
                    uint64_t k = Count(histogram, c0, c1, c2);
                    if (!k) continue;
                    total += k;
                    // Cell centres stand for the pixels, weighted by count. One pixel in red cell
                    // 10 and two in cell 11 sum to 42 + 92 = 134, and (134 + 1) / 3 rounds to 45.
                    sr += k * uint64_t(c0 * 4 + 2);
                    sg += k * uint64_t(c1 * 4 + 2);
                    sb += k * uint64_t(c2 * 8 + 4);
                }
        if (total == 0) {
            palette[i] = RGB{};
        } else {
            palette[i] = RGB{uint8_t((sr + total / 2) / total), uint8_t((sg + total / 2) / total),
                             uint8_t((sb + total / 2) / total)};
        }
    }
    return n;
}

void ConvertToExactPalette(const RGB* palette, int count, const RGBA* pixels, uint8_t* indices, uint8_t* alphas,
                           int width, int height) {
    if (width <= 0 || height <= 0) return;
    count = std::clamp(count, 0, 256);
    int last = -1;  // last matched entry
    bool missed = false;
    const size_t n = size_t(width) * height;
    for (size_t i = 0; i < n; ++i) {
        const RGBA& p = pixels[i];
        alphas[i] = p.alpha;
        if (p.alpha == 0) {
            indices[i] = 0;
            continue;
        }
        auto same = [&](int k) {
            return palette[k].red == p.red && palette[k].green == p.green && palette[k].blue == p.blue;
        };
        // The last match is tried before the search, which saves time on runs of one colour. A
        // colour not in the palette leaves last as it was and takes that index, or 0 before the
        // first match.
        if (last < 0 || !same(last)) {
            int found = -1;
            for (int k = 0; k < count && found < 0; ++k)
                if (same(k)) found = k;
            if (found >= 0)
                last = found;
            else
                missed = true;
        }
        indices[i] = static_cast<uint8_t>(last < 0 ? 0 : last);
    }
    if (missed) OSAssertNamed("false");
}

int DitherErrorLimit(int error) { return errorLimit(error); }

// Floyd-Steinberg shares; the fourth takes what integer division leaves over, so the four add up
// to e exactly: 20 splits into 8, 3, 6 and 3.
DitherSpread SpreadDitherError(int e) {
    DitherSpread s{(7 * e) / 16, (3 * e) / 16, (5 * e) / 16, 0};
    s.aheadBelow = e - s.ahead - s.behindBelow - s.below;
    return s;
}

void ConvertToPaletteWithDither(const RGB* palette, int count, uint32_t* cache, const RGBA* pixels,
                                uint8_t* indices, uint8_t* alphas, int width, int height) {
    if (width <= 0 || height <= 0) return;
    count = std::clamp(count, 0, 256);
    if (count == 0) {
        for (size_t i = 0; i < size_t(width) * height; ++i) {
            indices[i] = 0;
            alphas[i] = pixels[i].alpha;
        }
        return;
    }
    // One spare cell at each end keeps c - 1 and c + 1 inside the row's errors, so the picture's
    // edges need no tests.
    const size_t cells = size_t(width) + 2;
    // Errors of the current and next rows, channel after channel.
    std::vector<int> current(3 * cells, 0), next(3 * cells, 0);
    for (int y = 0; y < height; ++y) {
        // After the swap this buffer holds errors already used, and the first cells of a row are
        // added to before anything assigns them.
        std::fill(next.begin(), next.end(), 0);
        const bool leftToRight = (y % 2) == 0;
        const int dir = leftToRight ? 1 : -1;
        for (int step = 0; step < width; ++step) {
            const int x = leftToRight ? step : width - 1 - step;
            const int c = x + 1;
            const size_t at = size_t(y) * width + x;
            const RGBA& p = pixels[at];
            const int source[3] = {p.red, p.green, p.blue};
            int v[3];
            for (int a = 0; a < 3; ++a) v[a] = std::clamp(source[a] + errorLimit(current[a * cells + c]), 0, 255);
            const int cell = HistogramCell(v[0], v[1], v[2]);
            if (cache[cell] == 0) FillCacheBlock(palette, count, cache, v[0] >> 2, v[1] >> 2, v[2] >> 3);
            const int index = static_cast<int>(cache[cell]) - 1;
            // A transparent pixel stores index 0 but still takes up and passes on error through
            // the entry its colour matched.
            indices[at] = p.alpha == 0 ? 0 : static_cast<uint8_t>(index);
            alphas[at] = p.alpha;
            for (int a = 0; a < 3; ++a) {
                const DitherSpread s = SpreadDitherError(v[a] - Channel(palette[index], a));
                int* cur = &current[a * cells];
                int* nxt = &next[a * cells];
                cur[c + dir] += s.ahead;
                nxt[c - dir] += s.behindBelow;
                nxt[c] += s.below;
                // Plain assignment is enough: no earlier pixel of this row has reached this cell,
                // while the other two cells below may already hold shares.
                nxt[c + dir] = s.aheadBelow;
            }
        }
        std::swap(current, next);
    }
}
