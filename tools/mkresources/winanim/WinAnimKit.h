#pragma once
// Drawing pieces the win celebrations share: big glowing lettering, stars,
// sparkles, confetti and the way their cels go into the pack.

#include <cairo.h>

#include <string>
#include <vector>

#include "mkresources/core/Canvas.h"
#include "mkresources/core/FontLibrary.h"
#include "mkresources/core/Image.h"
#include "mkresources/core/Pack.h"

namespace winart {

inline constexpr int kSceneW = 640;
inline constexpr int kSceneH = 480;

inline constexpr Colour kGold{255, 206, 64};
inline constexpr Colour kGoldDeep{176, 112, 16};
inline constexpr Colour kCream{255, 246, 214};
inline constexpr Colour kInk{34, 18, 40};
inline constexpr Colour kRuby{214, 28, 62};
inline constexpr Colour kMagenta{255, 60, 170};
inline constexpr Colour kCyan{60, 230, 255};
inline constexpr Colour kLime{120, 240, 90};
inline constexpr Colour kViolet{150, 80, 255};
inline constexpr Colour kWhiteLight{255, 255, 255};

// A bright party colour, by index (wraps).
Colour PartyColour(int i);

// Cels drawn on canvases of their own size: kept whole.
void AddWholeSprite(Pack& pack, int number, std::vector<Image> cels);
// Cels drawn where they stand on a shared canvas: trimmed, offsets kept.
void AddPlacedSprite(Pack& pack, int number, std::vector<Image> cels);

// Lettering centred on (cx, cy): a dark outline `outline` px thick, a glow
// of `glow` px in `glowColour` (none when 0) and a fill from `top` to
// `bottom` down the letters. `scale` stretches it about its centre.
struct Lettering {
    std::string text;
    std::string face;
    int pixels = 40;
    Colour top = kCream, bottom = kGold;
    Colour outline = kInk;
    int outlineWidth = 2;
    Colour glowColour = kGold;
    int glow = 0;
    double glowAlpha = 0.5;
};
void DrawLettering(Canvas& c, FontLibrary& fonts, const Lettering& l, double cx, double cy, double scale = 1.0,
                   double alpha = 1.0);

// A five-pointed star (or `points`) centred on (cx, cy).
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5, double turn = 0);
// A four-rayed twinkle with a soft halo.
void Sparkle(Canvas& c, double cx, double cy, double size, const Colour& colour, double alpha = 1.0);
// A soft round light.
void SoftGlow(Canvas& c, double cx, double cy, double r, const Colour& colour, double alpha);
// Rays from (cx, cy), `count` of them, turned by `turn` radians.
void Rays(Canvas& c, double cx, double cy, double length, int count, double turn, const Colour& colour,
          double alpha);
// A glossy coin seen at `tilt` (1 face on, 0 edge on).
void Coin(Canvas& c, double cx, double cy, double r, double tilt);
// Confetti: `count` flakes scattered by `seed` over the box, each turned by
// its own spin times `phase`.
void Confetti(Canvas& c, double x, double y, double w, double h, int count, unsigned seed, double phase,
              double alpha = 1.0);

// Cheap seeded numbers for scattering (the same on every build).
class Scatter {
public:
    explicit Scatter(unsigned seed) : state_(seed * 2654435761u + 12345u) {}
    double Next();  // 0..1
    double Range(double a, double b) { return a + (b - a) * Next(); }

private:
    unsigned state_;
};

inline double Ease(double t) { return t <= 0 ? 0 : t >= 1 ? 1 : t * t * (3 - 2 * t); }
inline double Clamp01(double t) { return t < 0 ? 0 : t > 1 ? 1 : t; }

}  // namespace winart
