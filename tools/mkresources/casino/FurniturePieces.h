#pragma once
// The finish of the table's furniture: navy lacquer in a gold bezel, ivory
// cards for dark print, champagne caption strips and a soft drop shadow.

#include "mkresources/core/Canvas.h"
#include "mkresources/core/Image.h"

namespace furniture {

// Deep navy lacquer: the fill of plates, bars and title bands.
inline constexpr Colour kLacquerLight{52, 70, 132};
inline constexpr Colour kLacquer{22, 32, 74};
inline constexpr Colour kLacquerDeep{8, 12, 32};

// A lacquered rounded rectangle with a gold bezel and a sheen along its top.
void LacquerPlate(Canvas& c, double x, double y, double w, double h, double radius);
// An ivory card in a lacquer rim with a gold line inside it: the card starts
// four pixels in.
void IvoryCard(Canvas& c, double x, double y, double w, double h, double radius);
// A pale gold strip for a caption in dark print, with a deeper rule under it;
// rounded only at the top when `topOnly`.
void ChampagneStrip(Canvas& c, double x, double y, double w, double h, double radius, bool topOnly);
// A recessed cream well for dark print, shaded along its top and left.
void CreamWell(Canvas& c, double x, double y, double w, double h, double radius);
// A recessed well of near-black lacquer for light print, shaded along its
// top, with a gold edge and a faint light along its lower lip.
void DarkWell(Canvas& c, double x, double y, double w, double h, double radius);
// A small gold lozenge, centred on (cx, cy).
void GoldDiamond(Canvas& c, double cx, double cy, double rx, double ry);

// `body` on a canvas `shadow` pixels wider and taller, over its soft shadow
// (as dark as `strength`) down and to the right; the body's own pixels stay
// as they were.
Image WithDropShadow(const Image& body, int shadow, int strength = 120);

}  // namespace furniture
