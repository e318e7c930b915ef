/*
 * Checks the small helpers that game code shares: random draws, shuffling, money text, rectangle
 * and polygon tests, seat names and the dialog text file. The random tests seed the generator and
 * then compare with a twin generator or a repeated seed, so they prove which generator is used and
 * in what order it is drawn from. Several tests also route debug output into a local string to see
 * that an assert was raised, and take the sink away again before that string is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <thread>

#include "engine/core/zebGlue.h"
#include "platform/base/DebugLog.h"
#include "platform/base/OSRandom.h"
#include "support/temp_dir.h"

TEST(RandomHelpersTest, LimitsAndRanges) {
    TheRandomGenerator().Seed(3);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        // The limit itself is never drawn, so a limit of 1 leaves only 0; a limit of 0 gives 0 as
        // well.
        EXPECT_EQ(random(1), 0);
        EXPECT_EQ(random(0), 0);
        // The bounds are given the wrong way round on purpose. They are put in order, and both
        // ends can come up.
        seen.insert(random(5, 2));
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5}));
    EXPECT_EQ(random(0ul), 0ul);
    EXPECT_EQ(random(0u), 0u);

    std::string log;
    SetDebugStringSink([&](const char* t) { log += t; });
    EXPECT_EQ(random(-4), 0);
    EXPECT_NE(log.find("Assert: limit >= 0"), std::string::npos);
    log.clear();
    // The full int range cannot be drawn uniformly: clamped, not wrapped.
    int v = random(INT32_MIN, INT32_MAX);
    EXPECT_GE(v, INT32_MIN);
    EXPECT_NE(log.find("Assert:"), std::string::npos);
    SetDebugStringSink(nullptr);
}

TEST(RandomHelpersTest, DrawsFromTheSharedGenerator) {
    TheRandomGenerator().Seed(77);
    int a[10];
    for (int& x : a) x = random(1000);
    // Reset goes back to the start of the seeded sequence, so the same ten numbers have to come
    // again.
    TheRandomGenerator().Reset();
    for (int x : a) EXPECT_EQ(x, static_cast<int>(TheRandomGenerator().GetRandom(1000u)));
}

TEST(RandomHelpersTest, AScopeLendsItsGeneratorToItsThreadUntilItEnds) {
    TheRandomGenerator().Seed(21);
    // Each twin has the same seed as the generator it stands beside and predicts its next draw. A
    // draw from the wrong generator, or one too many, puts the pair out of step.
    OSRandom game(21);
    OSRandom own(4), ownTwin(4), inner(9), innerTwin(9);
    {
        RandomGeneratorScope outer(own);
        EXPECT_EQ(random(1000), static_cast<int>(ownTwin.GetRandom(1000u)));
        {
            RandomGeneratorScope nested(inner);
            EXPECT_EQ(&TheRandomGenerator(), &inner);
            EXPECT_EQ(random(1000), static_cast<int>(innerTwin.GetRandom(1000u)));
        }
        // The second draw from own: the nested scope gave it back without having used it up.
        EXPECT_EQ(random(1000), static_cast<int>(ownTwin.GetRandom(1000u)));
        // Another thread (the game's, while a tool simulates) still draws from the game's.
        int other = -1;
        // Joined at once, so other is set before it is read. The scope holds for the thread that
        // opened it, and the new thread takes the game generator's first number.
        std::thread([&] { other = random(1000); }).join();
        EXPECT_EQ(other, static_cast<int>(game.GetRandom(1000u)));
    }
    // The scope is gone, so this thread gets the game generator's second number.
    EXPECT_EQ(random(1000), static_cast<int>(game.GetRandom(1000u)));
}

TEST(RandomHelpersTest, XRandomAvoidsTheException) {
    for (int i = 0; i < 200; ++i) {
        int v = xRandom(1, 3, 2);
        EXPECT_TRUE(v == 1 || v == 3);
    }
    EXPECT_EQ(xRandom(4, 4, 4), 4);  // nothing else to draw: first draw returned
    std::string log;
    SetDebugStringSink([&](const char* t) { log += t; });
    // An exception outside the range is refused with an assert and the result 0, which is itself
    // no value of the range.
    EXPECT_EQ(xRandom(1, 3, 9), 0);
    EXPECT_NE(log.find("Assert:"), std::string::npos);
    SetDebugStringSink(nullptr);
}

TEST(RandomHelpersTest, ShuffleIsAPermutationAndChecksArguments) {
    int one[1] = {42};
    EXPECT_TRUE(Shuffle(one, 1, sizeof(int)));
    EXPECT_EQ(one[0], 42);
    EXPECT_FALSE(Shuffle(nullptr, 3, 4));
    EXPECT_FALSE(Shuffle(one, 0, 4));
    EXPECT_FALSE(Shuffle(one, 1, 0));

    struct Card { char rank; char suit; short pad; };
    Card deck[52];
    // pad remembers where the card started, so a card whose bytes were mixed with another's would
    // no longer match its rank.
    for (int i = 0; i < 52; ++i) deck[i] = {static_cast<char>(i % 13), static_cast<char>(i / 13), static_cast<short>(i)};
    TheRandomGenerator().Seed(11);
    EXPECT_TRUE(Shuffle(deck, 52, sizeof(Card)));
    std::set<short> ids;
    int moved = 0;
    for (int i = 0; i < 52; ++i) {
        ids.insert(deck[i].pad);
        EXPECT_EQ(deck[i].rank, deck[i].pad % 13);  // items move whole
        moved += deck[i].pad != i;
    }
    EXPECT_EQ(ids.size(), 52u);
    // A shuffle leaves about one card in place on average, so 40 is a loose bound.
    EXPECT_GT(moved, 40);

    // Fisher-Yates from the last item down, each swap with random(0, i).
    int values[6] = {0, 1, 2, 3, 4, 5};
    TheRandomGenerator().Seed(5);
    Shuffle(values, 6, sizeof(int));
    int expected[6] = {0, 1, 2, 3, 4, 5};
    // The same seed gives this loop the draws that Shuffle used. An extra draw or another order
    // inside Shuffle would break the match.
    TheRandomGenerator().Seed(5);
    for (int i = 5; i >= 1; --i) std::swap(expected[i], expected[random(0, i)]);
    EXPECT_TRUE(std::equal(values, values + 6, expected));
}

TEST(RandomHelpersTest, PickAnySituation) {
    std::set<int> seen;
    // The list has no count: -1 ends it and cannot be one of the choices.
    for (int i = 0; i < 100; ++i) seen.insert(PickAnySituation(7, 9, -1));
    EXPECT_EQ(seen, (std::set<int>{7, 9}));
    // Ten at most are read: the eleventh is never picked.
    for (int i = 0; i < 300; ++i) EXPECT_NE(PickAnySituation(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -1), 11);
    std::string log;
    SetDebugStringSink([&](const char* t) { log += t; });
    // An empty list gives back the end mark along with an assert.
    EXPECT_EQ(PickAnySituation(-1), -1);
    EXPECT_NE(log.find("Assert:"), std::string::npos);
    SetDebugStringSink(nullptr);
}

// Groups after the first keep their zeros, as in 1,002,003,004. Negative amounts put the minus
// after the dollar sign and get no commas.
TEST(MoneyTextTest, WholeDollars) {
    struct Case { int dollars; const char* text; } cases[] = {
        {0, "$0"}, {999, "$999"}, {1000, "$1,000"}, {1000005, "$1,000,005"}, {999999, "$999,999"},
        {999999999, "$999,999,999"}, {2000000000, "$2,000,000,000"}, {1002003004, "$1,002,003,004"}, {-5, "$-5"},
        {-12345, "$-12345"},
    };
    for (const Case& c : cases) {
        char buf[32];
        EXPECT_STREQ(MoneyToString(c.dollars, buf), c.text);
    }
}

TEST(GeometryHelpersTest, AreasPolygonsAndSeats) {
    sRECT a{0, 0, 10, 10}, b{5, 5, 20, 20}, c{10, 0, 20, 10};
    // The overlap runs from 5 to 10 both ways: 5 * 5 = 25.
    EXPECT_EQ(IntersectArea(&a, &b), 25);
    EXPECT_EQ(IntersectArea(&a, &c), 0);  // touching edges do not intersect
    EXPECT_TRUE(RectInRect(&a, &b));
    EXPECT_FALSE(RectInRect(&a, &c));

    sPOINT square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_TRUE(IsPointInPolygon({5, 5}, square, 4));
    EXPECT_FALSE(IsPointInPolygon({15, 5}, square, 4));
    // An L shape: 2, 8 lies in its upright arm and 8, 8 in the notch, which a test of the bounding
    // box alone would accept.
    sPOINT ell[] = {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}};
    EXPECT_TRUE(IsPointInPolygon({2, 8}, ell, 6));
    EXPECT_FALSE(IsPointInPolygon({8, 8}, ell, 6));

    char seat[8];
    const char* names[] = {"SOUTH", "WEST", "NORTH", "EAST", "Error", "Error"};
    // Seats run from 0 to 3; the values just outside on either side give "Error".
    int seats[] = {0, 1, 2, 3, 4, -1};
    for (int i = 0; i < 6; ++i) EXPECT_STREQ(WriteSeat(seat, seats[i]), names[i]);
    const char* text = "abc";
    EXPECT_EQ(StringEnd(text), text + 3);
}

TEST(DialogResourceTest, ReadsTheWholeFileOnceAndClears) {
    TempDir dir;
    WriteTestFile("dialogs.txt", "[dialog]\nline two\n");
    const char* text = LoadDialogResource();
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "[dialog]\nline two\n");
    // The same pointer, not just equal text, shows that the file was not read again.
    EXPECT_EQ(LoadDialogResource(), text);  // kept until cleared
    // Has to come before the missing-file check, or the kept text would answer for the deleted
    // file.
    ClearDialogResource();
    std::remove("dialogs.txt");
    std::string log;
    SetDebugStringSink([&](const char* t) { log += t; });
    EXPECT_EQ(LoadDialogResource(), nullptr);  // missing: a message box, no text
    SetDebugStringSink(nullptr);
    EXPECT_FALSE(IsModalPlaneUp());
}
