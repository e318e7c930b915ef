// Pai Gow from an empty user folder: a first run's sign-in, the "$5" table
// from the lobby, a $5 chip on the human's circle, the deal with the
// dealer's arms, the human's seven cards face up with the note on how to
// set them and, after T, the hint's marks; two low cards picked (the done
// dialog asks), then
// Continue and the settled table. The Fortune table the same way, with $5
// on the main and the Fortune circles and the finished-betting button: its
// settled table lights the envy lamps. The deck is stacked from the ini.

#include "casino_walk.h"

namespace {

constexpr int kLobbyPaiGow = 10;
constexpr int kLobbyFortunePaiGow = 5;
// Hands in dealing order: seats 3, 1, 0 (the human's), 2, then the dealer.
constexpr const char* kPaiGowDealIni =
    "PaiGowHand0=AS 7D 3C 9S 9H 4C 2D\nPaiGowHand1=KH QH JH 5C 6C 8D 3S\nPaiGowHand2=AD KS QC 9D 7S 4H 2C\n"
    "PaiGowHand3=7C 5D 2S 8S TD JC 6H\nPaiGowHand4=QS 8H 6D 5S 4S 3D KC\n";

// Where the walk stops for its shot.
enum class PaiGowStop { kSetTheHand, kDoneDialog, kSettled };

std::string PaiGowWalk(const std::string& shot, PaiGowStop stop, bool fortune = false) {
    auto at = [](sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    const sPOINT table = LobbyGameButtonCentre(fortune ? kLobbyFortunePaiGow : kLobbyPaiGow);
    const sPOINT fiveDollars{table.x - 40, table.y + 29};
    const sPOINT rackChip5 = RackChipCentre(1);
    const sPOINT humansCircle = fortune ? sPOINT{346, 203} : sPOINT{374, 201};
    const sPOINT humansFortuneCircle{382, 185};
    const sPOINT bettingDone{320, 423};
    // The human's two lowest cards, the last two of the sorted hand.
    const sPOINT lowCard1{393, 260}, lowCard2{410, 260};
    const sPOINT doneContinue{318, 423};
    std::string script = FirstRunSignInScript() + "at 20 move 630 470\n" + "# the $5 Pai Gow table\n" +
                         "at 60 click " + at(table) + "\n" + "at 70 click " + at(fiveDollars) + "\n" +
                         "# $5 on the main circle, then the deal\n" + "at 400 click " + at(rackChip5) + "\n" +
                         "at 410 move " + at(humansCircle) + "\n" + "at 420 click " + at(humansCircle) + "\n" +
                         "at 430 move 630 300\n" +
                         (fortune ? "at 440 move " + at(humansFortuneCircle) + "\n" + "at 450 click " +
                                        at(humansFortuneCircle) + "\n" + "at 460 move 630 300\n"
                                  : std::string()) +
                         "at 480 click " + at(bettingDone) + "\n" + "at 490 move 630 300\n";
    if (stop == PaiGowStop::kSetTheHand)
        return script + "# the human's turn: the hint\n" + "at 2040 key t\n" + "at 2050 shot \"" + shot + "\"\n" +
               "at 2060 quit\n";
    script += "# two low cards\nat 2100 click " + at(lowCard1) + "\n" + "at 2110 click " + at(lowCard2) + "\n" +
              "at 2120 move 630 300\n";
    if (stop == PaiGowStop::kSettled)
        script += "at 2200 click " + at(doneContinue) + "\n" + "at 2210 move 630 300\n" + "at 3200 shot \"" +
                  shot + "\"\n" + "at 3210 quit\n";
    else
        script += "at 2200 shot \"" + shot + "\"\n" + "at 2210 quit\n";
    return script;
}

class PaiGowWalkTest : public ::testing::Test {
protected:
    std::string Walk(PaiGowStop stop, bool fortune = false) {
        return walk_.Run("paigow.tga",
                         {{"user/Casino.ini", std::string("[Settings]\nFullScreen=0\n") + kPaiGowDealIni}},
                         [stop, fortune](const std::string& shot) { return PaiGowWalk(shot, stop, fortune); });
    }
    CasinoWalk walk_;
};

}  // namespace

// Nothing clicked yet: the hand lies face up, the note says what to do, and
// T marks the house way's two cards.
TEST_F(PaiGowWalkTest, TheHandToSetLiesFaceUpWithItsNoteAndTheHintsMarks) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(PaiGowStop::kSetTheHand), "paigow_set_hand"), "");
}

TEST_F(PaiGowWalkTest, TwoLowCardsPickedBringUpTheDoneDialog) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(PaiGowStop::kDoneDialog), "paigow_done_dialog"), "");
}

TEST_F(PaiGowWalkTest, ContinueSettlesTheTable) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(PaiGowStop::kSettled), "paigow_settled"), "");
}

TEST_F(PaiGowWalkTest, FortuneBetsSettleWithTheEnvyLightsLit) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(PaiGowStop::kSettled, true), "paigow_fortune_settled"), "");
}
