#pragma once
// The small things the lobby's art is made of: lettering, glows, gilt
// frames, playing cards, chips, dice and reel symbols, all drawn with Cairo
// into any transform, plus the encoder for sprites of several loops.

#include <string>
#include <vector>

#include "mkresources/core/Canvas.h"
#include "mkresources/core/FontLibrary.h"
#include "mkresources/core/Image.h"
#include "mkresources/core/Pack.h"

namespace lobbypaint {

std::u32string Wide(const std::string& s);
// "A B C": letters spread for titles.
std::string Spaced(const std::string& s);

// A line of text centred on cx (or starting at x) with its top at y, over
// a soft shade one pixel down and right.
void TextCentred(Canvas& c, FontFace& face, const std::string& text, double cx, double y, const Colour& ink,
                 const Colour& shade);
void TextAt(Canvas& c, FontFace& face, const std::string& text, double x, double y, const Colour& ink,
            const Colour& shade);
// One character (a suit or a symbol) centred on (cx, cy).
void Glyph(Canvas& c, FontFace& face, char32_t ch, double cx, double cy, const Colour& ink);

// A soft round light over everything drawn so far.
void Glow(Canvas& c, double x, double y, double r, const Colour& colour, double alpha);
// The same light fading evenly from its centre to nothing (a flatter pool).
void EvenGlow(Canvas& c, double x, double y, double r, const Colour& colour, double alpha);
// A gilt border `width` wide round a rectangle, dark inside.
void GiltFrame(Canvas& c, double x, double y, double w, double h, double width, double radius);
// A pay table's plaque: a drop shade of `shadeAlpha`, a green fill shading
// from `top` to `bottom`, a gold edge and a faint inner gold line.
void PayPlaque(Canvas& c, double x, double y, double w, double h, const Colour& top, const Colour& bottom,
               int shadeAlpha);
// Every pixel opaque, with a faint fixed grain that hides banding.
Image Grained(Image image, int seed, int amount);

// Playing cards in a local frame: (x, y) the top-left corner, w wide; the
// height is 1.4 w. rank 1..13 ("A".."K"), suit 0 spades, 1 hearts, 2
// diamonds, 3 clubs; rank 0 draws the back; rank 14 a joker.
void Card(Canvas& c, FontLibrary& fonts, double x, double y, double w, int rank, int suit, double angle = 0);
// A casino chip seen from above, centred on (cx, cy).
void Chip(Canvas& c, double cx, double cy, double r, const Colour& colour);
// A stack of chips seen from the side, `count` high, base centred on (cx, y).
void ChipStack(Canvas& c, double cx, double y, double r, int count, const Colour& colour);
// A die showing `pips`, size s, turned by angle.
void Die(Canvas& c, double cx, double cy, double s, int pips, double angle, const Colour& body);
// A felt table: an oval of felt with a padded rail, filling (x, y, w, h).
void Felt(Canvas& c, double x, double y, double w, double h, const Colour& felt);

// Reel symbols of the slot machines, in a box of size s centred on (cx, cy).
enum class Symbol {
    Cherry, Seven, Bar, Bell, Star, Lemon, Plum, Gem, Diamond, Dollar, Ice, Palm, Pinata, Cocktail, Wave,
    Badge, Cactus, Candy, Lollipop, Wheel, Alien, Bug, Football, Plane, Bill, Monster, Shoe, Tv, Potato,
    Plate, Blossom, Ring, Shuriken, Lamp, Pizza, Crab, Surfboard, Hat, Flame, PartyHat, Moon, Heart,
};
void DrawSymbol(Canvas& c, FontLibrary& fonts, Symbol s, double cx, double cy, double size, const Colour& tint);

// More than 256 colours among the cels: each becomes the nearest entry of
// a median-cut palette, looked up once per 15-bit colour cell (the lobby's
// painted pictures have tens of thousands of colours; a search per colour
// would dominate the generator's time). Returns the colours left.
std::vector<RGB> ReduceColours(std::vector<Image>& cels);
// One picture as a one-cel sprite of the kit archive, colours reduced.
void AddPicture(Pack& pack, int number, Image image);

// Encodes loops of cels as one sprite with one palette. Trimmed cels keep
// their offsets (for panels placed by their own position). Untrimmed cels
// can be shifted by (shiftX, shiftY) from their prop's position, for a
// picture that reaches left of or above the place its owner puts it.
std::vector<uint8_t> EncodeLoops(std::vector<std::vector<Image>> loops, bool trim, int shiftX = 0, int shiftY = 0);
void AddLoopSprite(Pack& pack, int number, std::vector<std::vector<Image>> loops, bool trim, int shiftX = 0,
                   int shiftY = 0);

}  // namespace lobbypaint
