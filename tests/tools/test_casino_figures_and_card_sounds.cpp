// The casino's seated characters and the card table's sounds in the default
// pack: every character 19 to 28 has its facing and mirrored figure with
// the same cel layout, its blink lists, its first idle habit and its six
// blackjack gestures, and no two look alike; the dealt-card takes end in a snap as the card lands, and the
// shuffle's riffle is a run of many small clicks followed by a squaring tap.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "mkresources/kit/Kit.h"
#include "tools/pack_support.h"

namespace {

constexpr ResourceType kCasinoFigureBlinkType = MakeResourceType('C', 'D', 'S', ' ');
constexpr int kFirstCasinoFigureView = 2205000;
constexpr int kCasinoFigureCount = 10;  // characters 19 to 28

TEST(CasinoFigures, EveryCharacterHasTheFirstOnesLayoutAndALookOfItsOwn) {
    pack::PackResources resources;
    auto cels = [&](int view) { return pack::DecodeSprite(resources.Load(kResTEX, view)); };
    const std::vector<pack::Cel> first = cels(kFirstCasinoFigureView);
    ASSERT_FALSE(first.empty());
    const size_t habitCels = cels(kFirstCasinoFigureView + 10).size();
    ASSERT_GT(habitCels, 0u);
    std::vector<std::vector<pack::Cel>> faces;
    for (int k = 0; k < kCasinoFigureCount; ++k) {
        const int view = kFirstCasinoFigureView + 100 * k;
        SCOPED_TRACE(view);
        const std::vector<pack::Cel> east = cels(view), west = cels(view + 1);
        ASSERT_EQ(east.size(), first.size());
        ASSERT_EQ(west.size(), first.size());
        for (size_t c = 0; c < east.size(); ++c) {
            EXPECT_EQ(east[c].width, first[c].width);
            EXPECT_EQ(east[c].height, first[c].height);
            // The west figure is the east one mirrored.
            bool mirrored = true;
            for (int y = 0; y < east[c].height && mirrored; ++y)
                for (int x = 0; x < east[c].width && mirrored; ++x)
                    mirrored = east[c].At(x, y) == west[c].At(east[c].width - 1 - x, y);
            EXPECT_TRUE(mirrored) << "cel " << c;
        }
        EXPECT_EQ(cels(view + 10).size(), habitCels);
        EXPECT_EQ(cels(view + 11).size(), habitCels);
        // Blink lists name only cels the figure has.
        for (int list : {0, 1, 2, 3, 10, 11}) {
            const std::vector<unsigned char> bytes = resources.Load(kCasinoFigureBlinkType, view + list);
            ASSERT_FALSE(bytes.empty()) << list;
            ASSERT_EQ(bytes.size() % 2, 0u) << list;
            const size_t limit = list < 10 ? east.size() : habitCels;
            for (size_t i = 0; i < bytes.size(); i += 2) EXPECT_LT(bytes[i], limit) << list;
        }
        // The six table gestures (hit, stand, double, split, surrender,
        // pass): facing and mirrored figures of the figure's size, each with
        // the list that plays it.
        for (int i = 0; i < 6; ++i) {
            const int gesture = view + 80 + 2 * i;
            const std::vector<pack::Cel> gestureEast = cels(gesture), gestureWest = cels(gesture + 1);
            ASSERT_GE(gestureEast.size(), 2u) << gesture;
            EXPECT_EQ(gestureWest.size(), gestureEast.size()) << gesture;
            for (const pack::Cel& cel : gestureEast) {
                EXPECT_EQ(cel.width, first.back().width) << gesture;
                EXPECT_EQ(cel.height, first.back().height) << gesture;
            }
            const std::vector<unsigned char> list = resources.Load(kCasinoFigureBlinkType, gesture);
            ASSERT_GE(list.size(), 4u) << gesture;
            for (size_t e = 0; e < list.size(); e += 2) EXPECT_LT(list[e], gestureEast.size()) << gesture;
        }
        faces.push_back(east);
    }
    // Head at rest and body differ from every other character's.
    for (size_t a = 0; a < faces.size(); ++a)
        for (size_t b = a + 1; b < faces.size(); ++b) {
            EXPECT_FALSE(faces[a].front() == faces[b].front()) << a << " and " << b;
            EXPECT_FALSE(faces[a].back() == faces[b].back()) << a << " and " << b;
        }
}

// The loudest 5 ms window of a mono sound and where it starts, in seconds.
struct CardSoundPeak {
    double at = 0;
    double level = 0;
};
CardSoundPeak LoudestWindow(const pack::DecodedOgg& sound) {
    const size_t window = static_cast<size_t>(sound.rate / 200);
    CardSoundPeak best;
    for (size_t start = 0; start + window <= sound.samples.size(); start += window / 2) {
        double sum = 0;
        for (size_t i = start; i < start + window; ++i) sum += std::abs(static_cast<double>(sound.samples[i]));
        if (sum / window > best.level) best = {static_cast<double>(start) / sound.rate, sum / window};
    }
    return best;
}

TEST(CardSounds, ADealtCardSwishesAndLandsWithASnap) {
    pack::PackResources resources;
    for (int number : kit::kCardSounds) {
        SCOPED_TRACE(number);
        const pack::DecodedOgg sound = pack::DecodeOgg(resources.Load(kResOGG, number));
        ASSERT_TRUE(sound.ok);
        ASSERT_EQ(sound.channels, 1);
        const double seconds = static_cast<double>(sound.samples.size()) / sound.rate;
        EXPECT_GT(seconds, 0.15);
        EXPECT_LT(seconds, 0.5);
        const CardSoundPeak peak = LoudestWindow(sound);
        EXPECT_GT(peak.level, 1500);
        // The snap of the landing, after the swish.
        EXPECT_GT(peak.at, seconds * 0.4);
        // The swish is heard before it.
        double swish = 0;
        const size_t swishEnd = static_cast<size_t>(peak.at * sound.rate * 0.8);
        for (size_t i = swishEnd / 4; i < swishEnd; ++i) swish += std::abs(static_cast<double>(sound.samples[i]));
        swish /= static_cast<double>(swishEnd - swishEnd / 4);
        EXPECT_GT(swish, peak.level * 0.08);
        EXPECT_LT(swish, peak.level * 0.8);
        int top = 0;
        for (int16_t v : sound.samples) top = std::max(top, std::abs(static_cast<int>(v)));
        EXPECT_LT(top, 32700);
    }
}

TEST(CardSounds, TheShuffleRifflesManyCardsThenSquaresTheDeck) {
    pack::PackResources resources;
    const pack::DecodedOgg sound = pack::DecodeOgg(resources.Load(kResOGG, kit::kShuffleSound));
    ASSERT_TRUE(sound.ok);
    const double seconds = static_cast<double>(sound.samples.size()) / sound.rate;
    EXPECT_NEAR(seconds, 1.5, 0.2);
    // Count clicks in the first 0.9 s: 5 ms windows louder than both neighbours
    // by half again.
    const size_t window = static_cast<size_t>(sound.rate / 200);
    std::vector<double> levels;
    for (size_t start = 0; start + window <= sound.samples.size(); start += window) {
        double sum = 0;
        for (size_t i = start; i < start + window; ++i) sum += std::abs(static_cast<double>(sound.samples[i]));
        levels.push_back(sum / window);
    }
    int clicks = 0;
    const size_t riffleEnd = std::min(levels.size() - 1, static_cast<size_t>(0.9 * 200));
    for (size_t i = 1; i < riffleEnd; ++i)
        clicks += levels[i] > 1.5 * levels[i - 1] && levels[i] > levels[i + 1] && levels[i] > 300;
    EXPECT_GE(clicks, 20);
    // Something is still heard after the riffle: the bridge and the tap.
    double late = 0;
    for (size_t i = static_cast<size_t>(1.05 * 200); i < levels.size(); ++i) late = std::max(late, levels[i]);
    EXPECT_GT(late, 500);
}

}  // namespace
