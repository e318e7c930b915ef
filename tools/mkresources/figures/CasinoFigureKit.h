#pragma once
// The casino's seated characters: one parametrised figure (shoulders and
// jacket, a head with hair, eyes that blink and a mouth for speech) and the
// looks that make each character a person of their own. Figures.cpp draws
// the figures, blink lists and idle habits, CasinoFigureGestures.cpp the
// table gestures.

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "mkresources/core/Canvas.h"
#include "mkresources/core/Pack.h"
#include "platform/resources/ResourceType.h"

namespace casinofigure {

inline constexpr int kFigureWidth = 100;
inline constexpr int kFigureHeight = 84;
inline constexpr ResourceType kFigureCelListType = MakeResourceType('C', 'D', 'S', ' ');
inline constexpr double kFigureHeadX = kFigureWidth / 2.0;
inline constexpr double kFigureHeadY = 26;

enum FigureHairStyle { kHairShort, kHairSwept, kHairLong, kHairBalding, kHairBun, kHairCurls };
enum FigureBeard { kBeardNone, kBeardMoustache, kBeardFull };
enum FigureEyes { kEyesOpen, kEyesHalf, kEyesClosed };

struct FigureLook {
    int view;  // the character table's view
    Colour skin, hair, jacket, shirt, accent;
    int hairStyle;
    bool glasses = false;
    int beard = kBeardNone;  // drawn in the hair's colour
    bool earrings = false;   // in the accent's colour
};

// Characters 19 to 28 in order.
const std::vector<FigureLook>& FigureLooks();

// The head centred on (cx, cy), turned by `tilt` radians; mouth 0 closed,
// 1 small, 2 wide, 3 round, 4 smile open, 5 teeth.
void FigureHead(Canvas& c, const FigureLook& look, double cx, double cy, double tilt, int eyes, int mouth);
// Shoulders, jacket, shirt and tie (or pendant) at the bottom of the cel.
void FigureBody(Canvas& c, const FigureLook& look);
// A cel list: (cel, ticks) pairs.
std::vector<uint8_t> FigureList(std::initializer_list<std::pair<int, int>> entries);

// The six blackjack gestures of a character, east and west, with their lists.
void AddFigureGestureViews(Pack& pack, const FigureLook& look);

}  // namespace casinofigure
