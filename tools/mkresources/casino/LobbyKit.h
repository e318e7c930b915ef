#pragma once
// The casino lobby's resources: what the main navigation screen shows and
// where it puts it. The generator and the pack's tests both read this list.

#include <array>

namespace lobbykit {

// The whole screen and the menu bar along its bottom.
inline constexpr int kScreenWidth = 640, kScreenHeight = 480;
inline constexpr int kMenuBarTop = 452;

// The main page's background (the main plane's background view).
inline constexpr int kBackground = 3200500;
// Button faces: one loop per colour, four cels a loop (normal, pressed,
// disabled, highlighted). The label starts kLabelLeft pixels in.
inline constexpr int kButtonFaces = 3200501;
inline constexpr int kButtonColours = 6;
inline constexpr int kButtonWidth = 160, kButtonHeight = 31;
inline constexpr int kButtonBodyHeight = 28;  // the rest is its shadow and the gap below
inline constexpr int kLabelLeft = 28;
// Overlay parts: loop 0 the backdrop over the main page, loop 1 the header
// panel, whose cel starts kHeaderLeft pixels in (its x offset).
inline constexpr int kOverlayParts = 3200503;
inline constexpr int kHeaderLeft = 214;
inline constexpr int kCloseButton = 3200505;
// The page frame: cel 0 over the main page, cel 1 over each overlay.
inline constexpr int kPageFrame = 3200506;
// Overlay titles: poker, slot machines, video blackjack, video poker.
inline constexpr std::array<int, 4> kOverlayTitles = {3200750, 3200751, 3200752, 3200753};
inline constexpr int kTitleWidth = 380, kTitleHeight = 56;

// Areas the screen's code places its buttons in ({left, top, right, bottom}).
struct Area {
    int left, top, right, bottom;
};
inline constexpr std::array<Area, 2> kGameAreas = {Area{246, 129, 419, 409}, Area{437, 113, 611, 424}};
inline constexpr Area kCommandArea = {42, 329, 110, 480};
inline constexpr std::array<Area, 2> kOverlayAreas = {Area{240, 60, 410, 231}, Area{440, 75, 600, 242}};

// Hover pictures. Main page: 3200600 + (item - 3200000) / 1000, shown at
// kMainPictureAt; overlays: 3200700 and up, at kOverlayPictureAt (plus 30
// pixels a level past the first).
inline constexpr int kMainPictureWidth = 200, kMainPictureHeight = 150;
inline constexpr int kMainPictureX = 26, kMainPictureY = 145;
inline constexpr int kMainTextY = 298;
inline constexpr int kOverlayPictureWidth = 290, kOverlayPictureHeight = 200;
inline constexpr int kOverlayPictureX = 305, kOverlayPictureY = 232;
// The description's plaque under the overlay picture, whole on the screen;
// the code writes two lines of text from y 448 on it.
inline constexpr int kOverlayPlaqueTop = 444, kOverlayPlaqueHeight = 32;
inline constexpr int kFaceMakerPicture = 3200670;
inline constexpr int kHelpPicture = 3200671;
// The main page's games, by their hover picture.
inline constexpr std::array<int, 17> kMainPictures = {
    3200601, 3200602, 3200603, 3200604, 3200605, 3200606, 3200607, 3200608, 3200609,
    3200613, 3200614, 3200615, 3200616, 3200617, 3200631, 3200632, 3200633,
};
// Overlay pictures: 3200700 to 3200748 and 3200760 to 3200766.
inline constexpr int kFirstMachinePicture = 3200700, kLastMachinePicture = 3200748;
inline constexpr int kFirstPokerPicture = 3200760, kLastPokerPicture = 3200766;

// The splash of the intro.
inline constexpr int kSplash = 3200401;

// Sounds of a button of colour c: click kClickSound + 2c, rollover
// kRolloverSound + 2c.
inline constexpr int kClickSound = 3200500;
inline constexpr int kRolloverSound = 3200501;
// Songs (streams): the casino music, the lobby's and the rooms' ambiance,
// the casino's credits.
inline constexpr int kCasinoMusic = 2405530;
inline constexpr int kLobbyAmbiance = 3200000;
inline constexpr int kCreditsSong = 3200001;
inline constexpr int kRoomAmbiance = 3200003;

}  // namespace lobbykit
