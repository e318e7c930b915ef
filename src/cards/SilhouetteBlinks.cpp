#include "cards/SilhouetteBlinks.h"

#include <iterator>

#include "engine/core/zebGlue.h"

namespace silhouette {
namespace {

constexpr CelEntry kStandardBlink[] = {{1, 5}, {2, 5}, {1, 5}};
constexpr CelEntry kWomanLook[] = {{3, 60}};
constexpr CelEntry kVegies0Blink[] = {{1, 5}, {2, 5}, {3, 5}, {2, 5}, {1, 5}, {7, 5}, {8, 5}, {7, 5}};
constexpr CelEntry kVegies1Blink[] = {{4, 5}, {5, 5}, {6, 5}, {5, 5}, {4, 5}, {7, 5}, {8, 5}, {7, 5}};
constexpr CelEntry kOctopus1Blink[] = {{3, 5}, {4, 5}, {3, 5}};
constexpr CelEntry kOctopus2Blink[] = {{5, 15}, {6, 15}, {7, 15}, {8, 15}};
constexpr CelEntry kChili1Blink[] = {{3, 15}, {4, 15}, {3, 15}, {4, 15}, {3, 15}, {4, 15}};
constexpr CelEntry kCorn1Blink[] = {{4, 5}, {5, 5}, {4, 5}};
constexpr CelEntry kCat1Blink[] = {{5, 5}, {6, 5}, {5, 5}};

template <size_t N>
BlinkList SilhouetteList(const CelEntry (&entries)[N]) {
    return BlinkList{entries, N};
}

}  // namespace

BlinkList StandardBlink() { return SilhouetteList(kStandardBlink); }
BlinkList WomanLook() { return SilhouetteList(kWomanLook); }
BlinkList Vegies0Blink() { return SilhouetteList(kVegies0Blink); }
BlinkList Vegies1Blink() { return SilhouetteList(kVegies1Blink); }
BlinkList Octopus1Blink() { return SilhouetteList(kOctopus1Blink); }
BlinkList Octopus2Blink() { return SilhouetteList(kOctopus2Blink); }
BlinkList Chili1Blink() { return SilhouetteList(kChili1Blink); }
BlinkList Corn1Blink() { return SilhouetteList(kCorn1Blink); }
BlinkList Cat1Blink() { return SilhouetteList(kCat1Blink); }

BlinkList ChooseBlink(int headView) {
    switch (headView - kFirstIndexedView) {
        case 0:
        case 4:
        case 13:
        case 15: return BlinkList{nullptr, 0};
        case 26: return random(2) == 0 ? Vegies0Blink() : Vegies1Blink();
        case 29:
        case 30: return random(3) == 0 ? WomanLook() : StandardBlink();
        case 37:
            switch (random(3)) {
                case 1: return Octopus1Blink();
                case 2: return Octopus2Blink();
                default: return StandardBlink();
            }
        case 38: return random(2) == 0 ? Chili1Blink() : StandardBlink();
        case 41: return random(2) == 0 ? Cat1Blink() : StandardBlink();
        case 53: return random(2) == 0 ? Corn1Blink() : StandardBlink();
        default: return StandardBlink();
    }
}

}  // namespace silhouette
