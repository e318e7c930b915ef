// PokerDeck= in Casino.ini: the named cards are dealt first, every hand,
// read back through the seats' own card conversion; a damaged value leaves
// the shuffle alone and is reported once.

#include <string>
#include <vector>

#include "PokerDealingTestSupport.h"
#include "platform/app/Application.h"
#include "platform/base/IniFile.h"
#include "poker/PokerCardText.h"
#include "poker/table/core/PokerDeckSetting.h"

namespace {

class PokerDeckSettingTest : public PokerDealingFixture {
protected:
    void SetUp() override {
        PokerDealingFixture::SetUp();
        // A skip still lets TearDown run, which is why SetValue checks the ini file for itself.
        if (!pApp || !pApp->iniFile) GTEST_SKIP() << "no Casino.ini";
    }
    void TearDown() override {
        SetValue("");
        PokerDealingFixture::TearDown();
    }
    static void SetValue(const std::string& value) {
        if (pApp && pApp->iniFile) pApp->iniFile->WriteString(kPokerDeckKey, value.c_str());
    }
    // The same seed gives the same shuffle underneath, so two results differ only by what the
    // setting or a stacked deck changed.
    std::vector<int> ShuffledFaces(uint32_t seed) {
        TheRandomGenerator().Seed(seed);
        game->ShuffleDeck();
        return DeckFaces();
    }
    // Each code is followed by a space, the last one too, so expected texts end in a space.
    std::string TopCodes(int count) {
        std::string codes;
        for (int i = 0; i < count; ++i)
            codes += PokerCardCode(Seat(0)->ConvertToLogicalCard(game->GetDeck()->GetCardAt(i))) + " ";
        return codes;
    }
    int LinesNaming(const char* key) {
        int n = 0;
        for (const std::string& line : h.debugLog) n += line.find(key) != std::string::npos;
        return n;
    }
};

TEST_F(PokerDeckSettingTest, NamedCardsComeFirstEveryHandTheRestAsShuffled) {
    const std::vector<int> plain = ShuffledFaces(4);
    SetValue("AS kd 10H 2c");
    // The second hand shows that the setting is not used up by the first.
    for (int hand = 0; hand < 2; ++hand) {
        const std::vector<int> stacked = ShuffledFaces(4);
        EXPECT_EQ(TopCodes(4), "AS KD TH 2C ");
        EXPECT_EQ(game->GetCardCounter(), 0);
        // The plain shuffle without the four named faces; the stacked deck's remaining 48 cards
        // have to match it in order.
        std::vector<int> rest;
        for (int face : plain)
            if (std::find(stacked.begin(), stacked.begin() + 4, face) == stacked.begin() + 4) rest.push_back(face);
        EXPECT_EQ(std::vector<int>(stacked.begin() + 4, stacked.end()), rest);
    }
    // A deck stacked by the code outranks the setting.
    std::vector<int> reversed;
    for (int face = kPokerCardFaces - 1; face >= 0; --face) reversed.push_back(face);
    // The setting still names AS first, so a deck that starts with face 51 shows which one won.
    game->StackNextDeck(reversed);
    game->ShuffleDeck();
    EXPECT_EQ(DeckFaces(), reversed);
}

TEST_F(PokerDeckSettingTest, EveryCardOfTheDeckCanBeNamed) {
    std::string all;
    for (int i = kPokerStandardCards - 1; i >= 0; --i) all += PokerCardCode(PokerCardFromIndex(i)) + " ";
    SetValue(all);
    ShuffledFaces(2);
    EXPECT_EQ(TopCodes(kPokerCardFaces), all);
}

TEST_F(PokerDeckSettingTest, ADamagedValueIsIgnoredAndReportedOnce) {
    std::string overlong;
    while (overlong.size() < 600) overlong += "AS ";
    const char* const values[] = {"AS XX KD", "AS KD AS", "AS 1S", "AS,KD", "\xff\xfe", "QS QS QS QS"};
    std::vector<std::string> all(std::begin(values), std::end(values));
    all.push_back(overlong);
    for (const std::string& value : all) {
        SCOPED_TRACE(value.substr(0, 20));
        // The baseline is taken with the setting cleared, so that the bad value of the previous
        // pass has no part in it.
        SetValue("");
        const std::vector<int> plain = ShuffledFaces(6);
        SetValue(value);
        // Emptied after the baseline, so the single line counted covers both shuffles that follow:
        // the second must stay silent.
        h.debugLog.clear();
        EXPECT_EQ(ShuffledFaces(6), plain);
        EXPECT_EQ(ShuffledFaces(6), plain);
        EXPECT_EQ(LinesNaming("PokerDeck="), 1);
    }
}

TEST(PokerDeckSettingText, TooManyCardsOrABadOneStackNothing) {
    std::vector<int> faces;
    std::string error;
    // Empty text is success with nothing to stack, not an error.
    EXPECT_TRUE(ReadPokerDeckSetting("", faces, error));
    EXPECT_TRUE(faces.empty());
    ASSERT_TRUE(ReadPokerDeckSetting("AS 2S KS AC AH", faces, error));
    EXPECT_EQ(faces, (std::vector<int>{0, 1, 12, 13, 39}));
    EXPECT_FALSE(ReadPokerDeckSetting("AS ZZ", faces, error));
    EXPECT_FALSE(error.empty());
    // 5 and 1 move to the front as listed, and 0, 2, 3, 4 close up in their old order.
    EXPECT_EQ(StackOnTop({5, 1}, {0, 1, 2, 3, 4, 5}), (std::vector<int>{5, 1, 0, 2, 3, 4}));
}

}  // namespace
