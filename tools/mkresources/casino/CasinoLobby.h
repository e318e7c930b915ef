#pragma once
// The casino lobby's art and sounds: what the main navigation screen, its
// overlays and the intro show and play.

#include <vector>

#include "mkresources/core/Canvas.h"
#include "mkresources/core/FontLibrary.h"
#include "mkresources/core/Image.h"
#include "mkresources/core/Pack.h"

// Background, button faces, overlay parts, frames, titles, the splash and
// every hover picture.
void AddCasinoLobbyViews(Pack& pack, FontLibrary& fonts);
// The hover pictures of the main page and of the overlays.
void AddCasinoLobbyPictures(Pack& pack, FontLibrary& fonts);
// The buttons' clicks and rollovers, the casino music and the ambiances.
void AddCasinoLobbySounds(Pack& pack);

// Hover pictures are painted in one design space of 290 x 200 (the
// overlay's size); the main page's 200 x 150 shows its middle at 0.75.
inline constexpr double kPictureDesignWidth = 290, kPictureDesignHeight = 200;
using PicturePainter = void (*)(Canvas& c, FontLibrary& fonts);
// The overlay pictures by number (machines, video poker and blackjack,
// poker variants), painted in the design space.
struct NumberedPainter {
    int number;
    PicturePainter paint;
};
std::vector<NumberedPainter> MachinePicturePainters();
// The main page's own games' pictures.
std::vector<NumberedPainter> TablePicturePainters();
