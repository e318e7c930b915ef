#pragma once
// The stand-alone video slots' cabinets (the neon diner of the pizza
// machine and the palace of the multiplier machine), their shared Cash Out
// button and money slot, their LED digits and denomination plates, and
// their sounds and songs. Places come from the machines' own layout
// headers; pay tables from their own rules.

#include <array>
#include <string>
#include <vector>

#include "mkresources/core/Canvas.h"
#include "mkresources/core/FontLibrary.h"
#include "mkresources/core/Image.h"
#include "mkresources/core/Pack.h"

namespace vslotart {

// Digits for an odometer: 21 cels, 2d digit d, odd cels half-way, 20 blank.
std::vector<Image> DrawLedDigits(FontLibrary& fonts, int w, int h, const Colour& lit);
// Twelve plates: 5c to $1000.
std::vector<Image> DrawPlates(FontLibrary& fonts, int w, int h, const Colour& rim, const Colour& face);
// A machine button's four cels (normal, pressed, disabled, lit), drawn at its screen place.
std::vector<Image> DrawButton(FontLibrary& fonts, const std::string& label, const std::array<int, 4>& place,
                              const Colour& colour);
// A meter's dark glass with its label above.
void MeterGlass(Canvas& c, FontLibrary& fonts, const std::string& label, double x, double y, double w, double h,
                const Colour& labelColour);
// A neon tube along a rounded rectangle.
void NeonRect(Canvas& c, double x, double y, double w, double h, double radius, const Colour& colour, double width);
// A text with a neon glow.
void NeonText(Canvas& c, FontFace& face, int pixels, const std::string& text, double cx, double centreY,
              const Colour& colour);
std::string Amount(int credits);
// One small, dim lamp of an attract chase (the highlights' loop 1): it
// stands beside a pay table's row, never on it, so it cannot pass for a win.
void ChaseLamp(Canvas& c, double x, double y, const Colour& colour);

}  // namespace vslotart

void AddVideoSlotStandaloneSharedViews(Pack& pack, FontLibrary& fonts);
void AddVideoSlotStandaloneRoadPizzaViews(Pack& pack, FontLibrary& fonts);
void AddVideoSlotStandaloneThreeWishesViews(Pack& pack, FontLibrary& fonts);
void AddVideoSlotStandaloneSounds(Pack& pack);
