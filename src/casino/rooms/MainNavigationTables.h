#pragma once
// The fixed data of the casino's main screen: where its buttons may stand,
// which picture a hovered choice shows, which title an overlay carries, and
// the identifiers it uses on the main plane.

#include <cstdint>

#include "platform/base/Geometry.h"

// A picture: view number, loop and cel.
struct ImageDescription {
    int32_t view;
    int32_t loop;
    int32_t cel;
};

// One row of a picture table; a row with item ID 0 ends the table.
struct MenuImageMapping {
    int32_t itemID;
    int32_t view;
    int32_t loop;
    int32_t cel;
};

// Title picture of an overlay, by the menu it shows.
extern const MenuImageMapping gMainMenuHeaderMapping[];
// Picture shown while a button is hovered, by the button's item.
extern const MenuImageMapping gMainMenuButtonMapping[];

// Areas down which buttons are placed; each list ends with {-1, -1, -1, -1}.
extern const sRECT gMainAvailableAreas[];   // game buttons of the main page
extern const sRECT gMainInfoAreas[];        // shell-command buttons of the main page
extern const sRECT gOverlayAvailableAreas[];  // buttons of every overlay

namespace mainnav {

constexpr int kRoomNumber = 3200000;
constexpr int kAmbiance = 3200000;

// Pictures.
constexpr int kBackgroundView = 3200500;
constexpr int kButtonView = 3200501;
constexpr int kOverlayPartsView = 3200503;  // loop 0 backdrop, loop 1 header background
constexpr int kBackdropLoop = 0;
constexpr int kHeaderLoop = 1;
constexpr int kCloseButtonView = 3200505;
constexpr int kFrameView = 3200506;  // cel 0 main page, cel 1 overlays
constexpr int kMainFrameCel = 0;
constexpr int kOverlayFrameCel = 1;
constexpr int kMainPageHoverBase = 3200600;
constexpr int kOverlayHoverBase = 3200700;
// Sounds of a button made with colour c: base + 2c.
constexpr int kClickSoundBase = 3200500;
constexpr int kRolloverSoundBase = 3200501;

// Identifiers on the main plane.
constexpr int kPaneGroup = 103;
constexpr int kMainPane = 1;
constexpr int kBackdropID = 100;
constexpr int kCloseButtonID = 101;
constexpr int kHeaderIDBase = 20;  // a level's header background: level + 20
// Features whose |ID| is at most this never count as a choice.
constexpr int kHighestPlainID = 102;
// Menu ID under which a plain button reports its choice.
constexpr int kNavButtonMenu = 99998;

// Fonts and text.
constexpr int kButtonFont = 77;
constexpr int kInfoFont = 77;
constexpr int kLabelJustification = 17;  // left, centred down
constexpr int kLabelOffsetX = 28;
constexpr int kLabelOffsetY = -1;
constexpr int kInfoJustification = 36;  // centred across, top

// Shell commands on the main page: face maker and product help.
constexpr int kFaceMakerItem = 100032;
constexpr int kProductHelpItem = 100054;

// The first row of `table` for `itemID`, or null.
const MenuImageMapping* FindMapping(const MenuImageMapping* table, int itemID);

// The picture for a hovered feature: the button table's row for |id| when
// it names a view, else the fallback by the item's hundred-thousand block
// (3200600 + k on the main page, 3200700 + k on an overlay).
ImageDescription HoverPicture(int id, bool onMainPage);

// Horizontal shift of an overlay level: 0 for levels 0 and 1, 30 per level
// beyond.
int LevelOffset(int level);
// A shifted page's title and buttons stop this far short of the screen's
// right edge.
constexpr int kPageRightMargin = 24;
// An overlay's description starts this far below its picture's top, on the
// plaque the page's art draws under the picture, whole above the screen's
// foot for two lines.
constexpr int kOverlayTextBelowPicture = 216;

}  // namespace mainnav
