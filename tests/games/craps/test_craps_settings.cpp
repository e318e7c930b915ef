/*
 * Checks how craps settings are stored in a fixed byte block and how the running table reads and
 * changes them. The first group encodes, decodes and initialises blocks directly, including
 * out-of-range and truncated ones. The second goes through the fixture's state, whose setters
 * write the host's block at hooks.blocks[4], while its getters put tournament rules on top without
 * touching what is stored.
 */
#include <gtest/gtest.h>

#include "CrapsTestSupport.h"
#include "games/craps/CrapsSettings.h"

namespace {

// The 0xEE fill makes any byte that InitCrapsGameOptions leaves unwritten fail the comparison. The
// free-odds choice is the single byte 0, whereas the switches sit in the last byte of their four,
// at 7, 11, 15 and 23.
TEST(CrapsSettingsBlock, NewPlayerDefaultsAndBigEndianLayout) {
    uint8_t block[kCrapsSettingsSize];
    std::memset(block, 0xEE, sizeof block);
    InitCrapsGameOptions(block);
    const uint8_t want[kCrapsSettingsSize] = {1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0,
                                              0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(want, block, kCrapsSettingsSize));
}

TEST(CrapsSettingsBlock, RoundTripsEveryField) {
    CrapsSettings s;
    s.freeOdds = 4;
    s.useMaxOdds = 0;
    s.showBigDice = 0;
    s.dealerVoice = 0;
    s.autoRoll = 1;
    s.showContinueButton = 0;
    s.allBetsWorking = 1;
    s.regularNet = Money{-1234, -56};
    s.tournamentNet = Money{0x01020304, 7};
    uint8_t block[kCrapsSettingsSize];
    EncodeCrapsSettings(s, block);
    // The tournament dollars start at byte 36 with the highest byte first, so 0x01020304 puts 0x01
    // at 36 and 0x04 at 39. The cents end at byte 43.
    EXPECT_EQ(0x01, block[36]);
    EXPECT_EQ(0x04, block[39]);
    EXPECT_EQ(7, block[43]);
    const CrapsSettings r = DecodeCrapsSettings(block, sizeof block);
    EXPECT_EQ(4, r.freeOdds);
    EXPECT_EQ(0, r.useMaxOdds);
    EXPECT_EQ(0, r.showBigDice);
    EXPECT_EQ(0, r.dealerVoice);
    EXPECT_EQ(1, r.autoRoll);
    EXPECT_EQ(0, r.showContinueButton);
    EXPECT_EQ(1, r.allBetsWorking);
    EXPECT_EQ(s.regularNet, r.regularNet);
    EXPECT_EQ(s.tournamentNet, r.tournamentNet);

    // Resetting the statistics clears both net amounts in the same block but must leave the
    // options alone, so the choice 4 and auto roll survive.
    InitCrapsGameStatistics(block);
    const CrapsSettings z = DecodeCrapsSettings(block, sizeof block);
    EXPECT_EQ(4, z.freeOdds);
    EXPECT_EQ(1, z.autoRoll);
    EXPECT_EQ((Money{0, 0}), z.regularNet);
    EXPECT_EQ((Money{0, 0}), z.tournamentNet);
}

TEST(CrapsSettingsBlock, DamagedOrShortBlocksReadSafely) {
    uint8_t block[kCrapsSettingsSize];
    InitCrapsGameOptions(block);
    // Byte 0 is valid from 0 to 4 only. Values on both sides of that range, negative ones
    // included, must come back as choice 1.
    for (int bad : {5, 127, -1, -128}) {
        block[0] = static_cast<uint8_t>(bad);
        EXPECT_EQ(1, DecodeCrapsSettings(block, sizeof block).freeOdds) << bad;
    }
    const CrapsSettings shortBlock = DecodeCrapsSettings(block, kCrapsSettingsSize - 1);
    EXPECT_EQ(1, shortBlock.useMaxOdds);
    EXPECT_EQ(1, DecodeCrapsSettings(nullptr, 0).freeOdds);
    // The stored choice is an index, not the multiple: 4 means ten times odds. An index outside
    // the list gives 2, the multiple of the default choice.
    EXPECT_EQ(2, CrapsFreeOddsMultiple(9));
    int multiples[5];
    for (int i = 0; i < 5; ++i) multiples[i] = CrapsFreeOddsMultiple(i);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 5, 10}), std::vector<int>(multiples, multiples + 5));
}

class CrapsSettingsState : public CrapsFixture {};

TEST_F(CrapsSettingsState, TournamentForcesDoubleOddsAndNoWorkingBets) {
    state.SetFreeOdds(4);
    state.SetMakeAllBetsActive(true);
    EXPECT_EQ(10, state.GetFreeOdds());
    EXPECT_TRUE(state.MakeAllBetsActive());
    // Entering a tournament and being in one are separate flags, and either alone is enough to
    // override the stored choice.
    seam.enteringTournament = true;
    EXPECT_EQ(2, state.GetFreeOdds());
    EXPECT_FALSE(state.MakeAllBetsActive());
    seam.enteringTournament = false;
    seam.inTournament = true;
    EXPECT_EQ(2, state.GetFreeOdds());
    EXPECT_FALSE(state.MakeAllBetsActive());
    // The block keeps its own values.
    const CrapsSettings host = DecodeCrapsSettings(hooks.blocks[4], kCrapsSettingsSize);
    EXPECT_EQ(4, host.freeOdds);
    EXPECT_EQ(1, host.allBetsWorking);
}

TEST_F(CrapsSettingsState, SettersWriteTheHostBlockAndContinueButtonSaves) {
    state.SetUseMaxOdds(false);
    state.SetShowBigDice(false);
    state.SetDealerVoiceOption(false);
    state.SetUseAutoRoll(true);
    EXPECT_FALSE(state.UseMaxOdds());
    EXPECT_FALSE(state.ShowBigDice());
    EXPECT_FALSE(state.IsDealerVoiceOptionOn());
    EXPECT_TRUE(state.UseAutoRoll());
    // The first four setters change the block without asking for a save; the continue button's
    // setter is the one that triggers it.
    EXPECT_EQ(0, hooks.hostSaves);
    state.SetShouldShowContinueButton(false);
    EXPECT_FALSE(state.ShouldShowContinueButton());
    EXPECT_EQ(1, hooks.hostSaves);
    // Seat blocks are untouched.
    EXPECT_EQ(1, DecodeCrapsSettings(hooks.blocks[0], kCrapsSettingsSize).useMaxOdds);
}

}  // namespace
