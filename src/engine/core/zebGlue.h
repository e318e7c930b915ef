#pragma once
// Free helpers every layer above the platform calls: the random helpers
// (the games' only source of chance), whole-dollar money text and a few
// geometric queries.

#include <cstdint>

#include "platform/base/Geometry.h"

class OSRandom;

// The generator the helpers draw from: the one a `RandomGeneratorScope` on
// this thread installed, else the application's; with no application
// object, one kept for tools and tests (seed it before use).
OSRandom& TheRandomGenerator();

// While it lives, the helpers on this thread draw from `generator` instead:
// a simulation runs the games' own code on a stream of its own and leaves
// the game's where it was. Scopes nest; each puts back the one before.
class RandomGeneratorScope {
public:
    explicit RandomGeneratorScope(OSRandom& generator);
    ~RandomGeneratorScope();
    RandomGeneratorScope(const RandomGeneratorScope&) = delete;
    RandomGeneratorScope& operator=(const RandomGeneratorScope&) = delete;

private:
    OSRandom* previous_;
};

// Uniform in 0 .. limit - 1; 0 for a limit of 0 (and, after an assertion,
// for a negative one).
int random(int limit);
unsigned int random(unsigned int limit);
unsigned long random(unsigned long limit);
// Uniform over the closed range between a and b, in either order.
int random(int a, int b);
// random(low, high) drawn again until it differs from `except`.
int xRandom(int low, int high, int except);
// Fisher-Yates shuffle of `count` items of `size` bytes, in place.
bool Shuffle(void* items, int count, int size);
// One of up to ten speech situation numbers, the list ended by -1, chosen
// uniformly; -1 for none. Plain integers here: the situation type itself
// belongs to the characters' layer above.
int32_t PickAnySituation(int32_t first, ...);

// Whole dollars with a dollar sign and comma-grouped thousands ("$1,000").
char* MoneyToString(int dollars, char* out);

// Area of the intersection of two rectangles, 0 when they do not meet.
int IntersectArea(const sRECT* a, const sRECT* b);
bool RectInRect(const sRECT* a, const sRECT* b);
// Even-odd test of a point against a closed polygon.
bool IsPointInPolygon(sPOINT point, const sPOINT* vertices, int count);
const char* StringEnd(const char* text);
char* StringEnd(char* text);
// True when the shell has a modal plane up.
bool IsModalPlaneUp();
// Reads "dialogs.txt" whole, terminated, and keeps it until
// ClearDialogResource; when it is missing, says so in a message box.
// Returns the text or null.
const char* LoadDialogResource();
void ClearDialogResource();

// Compass name of a seat: "SOUTH", "WEST", "NORTH", "EAST", else "Error".
char* WriteSeat(char* out, int seat);
