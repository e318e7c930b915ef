#pragma once
// One page of a game's tutorial table: the tips of one phase of the game
// (betting, insurance, play ...). Games keep constant arrays of these and
// hand a page to the tutorial panel when the phase begins.
//
// Conventions of the tables: item 0 is the phase's main tip, item 1 the
// strategy tip whose texts the game replaces with live advice, the other
// tips follow without a gap; then items with empty titles, the practice
// item ("SID_TUTORIAL_PRACTICEMODE") second to last and the Hint item
// ("SID_TUTORIAL_HINTBUTTON") last of the items the game passes.

#include <cstdint>

struct CasinoTutorialItem {
    char title[256];       // string key of the tip's line; empty: no line
    char info[256];        // string key of the info box's text
    int32_t width;         // info box width in pixels
    int32_t height;        // info box height; -1: as tall as the text needs
    int32_t pictureView;   // picture under the text; 0: none
    int32_t overlayView;   // drawn over the picture; 0: none
    int32_t overlayX;      // overlay offset from the picture's top left
    int32_t overlayY;
};

struct CasinoTutorialInfo {
    static constexpr int kMaxItems = 11;

    int32_t state;          // the page's phase number; the panel keeps it only
    int32_t hintAvailable;  // 1: the Hint button and menu item apply
    char title[256];        // string key of the page's title
    CasinoTutorialItem items[kMaxItems];
};

static_assert(sizeof(CasinoTutorialItem) == 536, "tutorial item layout");
static_assert(sizeof(CasinoTutorialInfo) == 6160, "tutorial page layout");
