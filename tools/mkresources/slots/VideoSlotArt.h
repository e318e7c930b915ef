#pragma once
// The multi-line video slots' pictures and sounds: five cabinets (three
// with scrolling reels, Jewelry's falling grid, Blossom's fading grid),
// their symbols with win cels, the shared buttons, LED digits and payline
// loops, the pick-one-of-nine boards and the info pages, which are drawn
// from the machines' own strips, pay tables, paylines and prizes.

#include <vector>

#include "mkresources/core/Canvas.h"
#include "mkresources/core/FontLibrary.h"
#include "mkresources/core/Image.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/core/Pack.h"

namespace vslotart {

struct Box {
    double x, y, w, h;
};

// A machine's look: colours, title and the picture of each symbol number.
struct MachineLook {
    int id;
    const char* title;
    const char* tagline;
    Colour main, dark, accent, glass;
    lobbypaint::Symbol symbols[11];  // by symbol number
    Colour tints[11];
    int wild, bonus;
    int iconBase;        // the icon of symbol s is iconBase + s
    Box window;          // the reel window, in screen pixels
    Box cell;            // one icon: width and height (x, y unused)
};

const MachineLook& LookFor(int machineId);
const MachineLook* Looks(int& count);

// A symbol tile: glow 0 at rest, 1 to 3 the win cels' rising light.
void DrawIcon(Canvas& c, FontLibrary& fonts, const MachineLook& look, int symbol, double x, double y, double w,
              double h, int glow);
std::vector<Image> IconCels(FontLibrary& fonts, const MachineLook& look, int symbol);
// The cabinet around the reel window (which stays clear): marquee, chrome,
// the meter panel with its labels and the button deck.
Image Cabinet(FontLibrary& fonts, const MachineLook& look);
// What stands behind the icons: the reels' backing.
Image ReelBacking(const MachineLook& look, int reels, double spacing);
// Large glowing lettering centred on cx with its top at y.
void Title(Canvas& c, FontLibrary& fonts, const char* text, double cx, double y, int size, const Colour& ink,
           const Colour& glow);
// A text line in a DejaVu face.
void Text(Canvas& c, FontLibrary& fonts, const char* face, int size, const std::string& text, double cx, double y,
          const Colour& ink);
void TextLeft(Canvas& c, FontLibrary& fonts, const char* face, int size, const std::string& text, double x, double y,
              const Colour& ink);
// Ending at `right`.
void TextRight(Canvas& c, FontLibrary& fonts, const char* face, int size, const std::string& text, double right,
               double y, const Colour& ink);
// A glassy rounded button face in a state (0 normal, 1 pressed, 2 disabled, 3 lit).
void ButtonFace(Canvas& c, FontLibrary& fonts, const Box& b, const char* label, const Colour& colour, int state);

}  // namespace vslotart

void AddVideoSlotCabinetViews(Pack& pack, FontLibrary& fonts);
void AddVideoSlotPanelViews(Pack& pack, FontLibrary& fonts);
void AddVideoSlotBoardViews(Pack& pack, FontLibrary& fonts);
void AddVideoSlotSounds(Pack& pack);
