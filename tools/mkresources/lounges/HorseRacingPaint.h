#pragma once
// What the race meeting's pictures share: the five runners' coats and
// silks, and a galloping horse with its jockey drawn at any size, facing
// either way, at any moment of its stride.

#include <string>

#include "mkresources/core/Canvas.h"
#include "mkresources/core/FontLibrary.h"

namespace horsepaint {

struct Runner {
    Colour coat, mane, silk, trim;
    bool blaze;
    int number;  // the saddle cloth's and the card's number
    const char* name;
};
// Horse 0 to 4 (the card's lower row first).
const Runner& RunnerOf(int horse);

// The stride: 8 frames a gallop; a negative frame stands still.
inline constexpr int kStrideFrames = 8;

// A horse whose muzzle is at (noseX, groundY - ...) with hooves on groundY,
// `scale` 1 for about 80 pixels nose to tail, running toward dir (+1
// right, -1 left). numberFace, when given, prints the saddle number.
void DrawHorse(Canvas& c, const Runner& runner, int frame, double noseX, double groundY, double scale, int dir,
               FontFace* numberFace);

// The horse's length and height at scale 1, for sizing the canvases.
inline constexpr double kHorseLength = 92;
inline constexpr double kHorseHeight = 66;

// A runner's silks as a small badge: a rounded tile with the number.
void SilkBadge(Canvas& c, FontFace& bold, const Runner& runner, double x, double y, double w, double h);

}  // namespace horsepaint
