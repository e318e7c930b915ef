#pragma once
// The casino's own screens and small pictures beyond the lobby: the credits
// (background, scrolling names, the cover with its window), the closing
// picture, the about box's emblem, the comment buttons on a computer
// player's plate and the setup wizard's four page pictures. The generator
// and the pack's tests both read these numbers.

#include <array>

#include "mkresources/core/FontLibrary.h"
#include "mkresources/core/Pack.h"

namespace casinoscreens {

inline constexpr int kScreenWidth = 640, kScreenHeight = 480;

// The credits: the view starts at (0, 480) and climbs 1 pixel every 5
// ticks; the cover lies over it with a window the names show through.
inline constexpr int kCreditsBackground = 1260;
inline constexpr int kCreditsCover = 1261;
inline constexpr int kCreditsView = 1327;
// The window of the cover ({left, top, width, height}).
inline constexpr int kCreditsWindowX = 150, kCreditsWindowY = 112, kCreditsWindowWidth = 340,
                     kCreditsWindowHeight = 318;

// The closing picture, full screen.
inline constexpr int kExitScreen = 2500001;

// The about box's emblem, placed at the dialog's top left; the box's lines
// of text start 92 pixels in, below its 30-pixel title band.
inline constexpr int kAboutIcon = 8170;
inline constexpr int kAboutTextLeft = 92;
inline constexpr int kAboutDialogWidth = 256, kAboutDialogHeight = 165;

// A good and a bad word about a computer player: four cels (normal,
// pressed, disabled, highlighted), the size of the tests' product's pair.
inline constexpr std::array<int, 2> kCommentButtons = {3207460, 3207461};
inline constexpr int kCommentButtonSize = 15;

// The setup wizard's pages 1 to 4: each a picture on the wizard's own
// canvas (placed at its top left), a tile down the left that stops short
// of the page's texts at kWizardTextLeft and of the buttons' row.
inline constexpr std::array<int, 4> kWizardPages = {3200250, 3200251, 3200252, 3200271};
inline constexpr int kWizardWidth = 484, kWizardHeight = 420;
inline constexpr int kWizardTextLeft = 138;
inline constexpr int kWizardTitleBand = 30;
inline constexpr int kWizardButtonsTop = 383;

}  // namespace casinoscreens

// Credits, closing picture, about emblem and comment buttons.
void AddCasinoShellScreens(Pack& pack, FontLibrary& fonts);
// The setup wizard's page pictures.
void AddCasinoWizardPages(Pack& pack, FontLibrary& fonts);
