#pragma once
// Shadow figures stand for human players without a face: a view facing
// east, a view facing west (the same view when the figure does not turn)
// and a third value that travels with the figure.

#include <cstdint>

struct tag_ZarvoShadow {
    int32_t east;
    int32_t west;
    int32_t third;

    bool operator==(const tag_ZarvoShadow&) const = default;
};

// The regular figures take indices 0..52; the extra ones follow them.
constexpr int kNumShadowViews = 53;
constexpr int kNumEasterShadowViews = 37;

extern const tag_ZarvoShadow gShadowViews[kNumShadowViews];
extern const tag_ZarvoShadow gEasterShadowViews[kNumEasterShadowViews];

// The record of an index, counting `numRegular` regular records before the
// extra ones (a product may change either count); all zeros for an index
// outside that total or beyond the tables.
tag_ZarvoShadow GetShadowView(int index, int numRegular = kNumShadowViews, int numExtra = kNumEasterShadowViews);
// Index of the first record equal in all three values; 0 when none.
int GetShadowIndexFromShadow(const tag_ZarvoShadow& shadow, int numRegular = kNumShadowViews);
int GetShadowViewNum(int index, bool facingEast, int numRegular = kNumShadowViews,
                     int numExtra = kNumEasterShadowViews);
