// The multi-hand screen in the running casino shell's main plane, with the
// real machine behind it: readouts, hand-count buttons by affordability,
// the main cards and holds, the reveal of the extra hands one card per
// tick, a skip, the pay-table rows' counts, the result panel and the bill
// slot and cash-out animations. Sounds are recorded, not mixed.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "casino_shell_harness.h"
#include "engine/core/zebGlue.h"
#include "platform/base/OSRandom.h"
#include "engine/text/zebText.h"
#include "support/golden_image.h"
#include "games/videopoker/VPMultiState.h"
#include "games/videopoker/VideoPokerHand.h"
#include "games/videopoker/display/VPMultiScreen.h"
#include "test_vp_machine_support.h"

namespace {

// Stands in for the room's sound channels and mixes nothing. It keeps every started and stopped
// sound in order, so a test can check which sounds were asked for, how often, and whether a
// looping one was ended.
class RecordingSounds : public VPMultiSounds {
public:
    void Play(int sound, int, int loops) override {
        played.push_back(sound);
        // A sound asked to loop more than once stays in this list until Stop takes it out, so an
        // empty list means that no drum was left running.
        if (loops > 1) looping.push_back(sound);
    }
    void Stop(int sound) override {
        stopped.push_back(sound);
        // Removes every entry with this id, so one Stop ends a sound that was started twice.
        looping.erase(std::remove(looping.begin(), looping.end(), sound), looping.end());
    }
    // Answers from the whole history and the test's `busy` flag: a sound played earlier counts as
    // still playing while `busy` is set, even after Stop, and nothing does while it is clear.
    bool IsPlaying(int sound) override { return std::count(played.begin(), played.end(), sound) > 0 && busy; }
    int Speed() override { return speed; }
    int Count(int sound) const { return static_cast<int>(std::count(played.begin(), played.end(), sound)); }
    std::vector<int> played;
    std::vector<int> stopped;
    std::vector<int> looping;
    bool busy = false;
    int speed = 0;
};

// The machine is built before its screen: calls reach the screen once it exists.
class RelayDisplay : public VPMultiDisplay {
public:
    // As in the other forwarders, a call made while no screen is attached is dropped. The machine
    // can therefore be built with this display before its screen exists.
    void ShowCard(CardValue card, int place) override { if (to) to->ShowCard(card, place); }
    void HideCard(int place) override { if (to) to->HideCard(place); }
    void ShowAfterDeal() override { if (to) to->ShowAfterDeal(); }
    void ShowPreDeal() override { if (to) to->ShowPreDeal(); }
    void ShowBetIncrease() override { if (to) to->ShowBetIncrease(); }
    void ShowInitial() override { if (to) to->ShowInitial(); }
    void ShowResult(int payout) override { if (to) to->ShowResult(payout); }
    void EnableHoldAllButton(bool on) override { if (to) to->EnableHoldAllButton(on); }
    void EnableDealButton(bool on) override { if (to) to->EnableDealButton(on); }
    void ShowCashOut() override { if (to) to->ShowCashOut(); }
    void FlashBillInsert() override { if (to) to->FlashBillInsert(); }
    void UpdateHands(bool lastGame) override { if (to) to->UpdateHands(lastGame); }
    void UpdateNumHands() override { if (to) to->UpdateNumHands(); }
    // Not owned. Open points it at the new screen and TearDown clears it before that screen is
    // destroyed.
    VPMultiDisplay* to = nullptr;
};

// Wires a real machine to a real screen inside the headless shell. Tests act on the machine or the
// screen and read the widgets back. Open may run several times in one test, with TearDown called
// before each new round.
class VPMultiScreenTest : public ::testing::Test {
protected:
    // A `seed` other than 0 seeds the shared generator just before the
    // machine's first shuffle (each shuffle reorders the deck as it stands).
    void Open(int type, int denomination, int dollars, int seed = 0) {
        // The registry entry and the room belong to the shell, which lives for the whole test, so
        // they are set up once. Later calls replace only the machine and the screen.
        if (!roomOpen) {
            OpenTestGameEntry& entry = h.OpenGame(18, "Multi-Hand Screen");
            entry.hasTutorial = false;
            entry.maxPlayers = 1;
            h.EnterRoom(18);
            roomOpen = true;
        }
        // The type and coin words are written before either object is built, so neither can start
        // from the words of the round before.
        h.Shell().state.machineType = type;
        h.Shell().state.machineValue = denomination;
        SeatQuickCasinoHuman(h, 0, "Vera", dollars);
        if (seed) TheRandomGenerator().Seed(seed);
        // The screen takes a reference to the machine, so the machine comes first. The sounds and
        // the relay are then connected before the two Init calls, so that whatever the machine's
        // Init shows reaches a screen that is already set up.
        machine = std::make_unique<VPMultiState>(relay, room);
        screen = std::make_unique<VPMultiScreen>(room, *machine);
        screen->SetSounds(&sounds);
        relay.to = screen.get();
        screen->Init();
        machine->Init();
    }
    // Takes things down in the reverse order: first the relay is cut, then the screen goes, then
    // the machine it refers to. Resetting an empty pointer does nothing, so a test may call this
    // before its first Open, and gtest may call it again at the end.
    void TearDown() override {
        relay.to = nullptr;
        screen.reset();
        machine.reset();
    }
    // Bet max, deal, hold what `hold` names (places), draw.
    void PlayHand(std::vector<int> hold = {}) {
        machine->DoClick(kVideoPokerBetMax);
        // The bet-max click also deals, so holds can be chosen at once. A failure here returns
        // from this helper only; the calling test goes on.
        ASSERT_EQ(machine->GetDealStage(), kVideoPokerChoosingHolds);
        for (int place : hold) machine->SelectCard(place);
        machine->DoClick(kVideoPokerDealDraw);
    }
    int FaceDownCards() {
        int n = 0;
        // Hands out of play add nothing. With 50 hands bet, all 49 in the grid are active, which
        // gives 245 backs when no card is held.
        for (int hand = 0; hand < vpm::kGridHands; ++hand)
            for (int p = 0; p < 5; ++p) n += screen->ExtraHands().IsActive(hand) && !screen->ExtraHands().IsFaceUp(hand, p);
        return n;
    }
    std::string Text(zebText* t) { return t ? t->GetText() : ""; }

    // Members are destroyed from the last to the first, so the shell, relay, room and sounds
    // outlive the machine and screen that use them.
    CasinoShellHarness h;
    bool roomOpen = false;
    RelayDisplay relay;
    RecordingVPRoom room;
    RecordingSounds sounds;
    std::unique_ptr<VPMultiState> machine;
    std::unique_ptr<VPMultiScreen> screen;
};

TEST_F(VPMultiScreenTest, CreditValueAndDenominationSignFollowTheMachineWord) {
    // `index` is the coin's place in the denomination list, not an amount: 2 is a quarter, 3 a
    // dollar, 6 is $25 and 8 is $100.
    struct Case { int type; int index; const char* text; int signX; int cel; } table[] = {
        {10, 2, "$0.25", 531, 0}, {0, 3, "$1.00", 542, 1}, {5, 8, "$100.00", 542, 4}, {10, 6, "$25.00", 534, 3},
    };
    for (const Case& c : table) {
        TearDown();
        Open(c.type, c.index, 1000);
        EXPECT_EQ(Text(screen->CreditValueText()), c.text) << c.type << " " << c.index;
        ASSERT_NE(screen->DenominationView(), nullptr);
        EXPECT_EQ(screen->DenominationView()->GetX(), c.signX);
        EXPECT_EQ(screen->DenominationView()->GetCel(), c.cel);
    }
}

TEST_F(VPMultiScreenTest, HandCountButtonsShrinkByAffordability) {
    // At a $1 coin the largest count whose one-credit bet the bank covers is selected. With $30,
    // 25 hands cost $25 and fit while 50 do not, so four buttons are on and 25 is chosen.
    struct Case { int dollars; int enabled; int selected; } table[] = {
        {1000, 5, 50}, {30, 4, 25}, {12, 3, 10}, {7, 2, 5}, {3, 1, 1},
    };
    for (const Case& c : table) {
        TearDown();
        Open(10, 3, c.dollars);
        int enabled = 0;
        for (int i = 0; i < 5; ++i) {
            VPMultiNumHandsButton* b = screen->HandCountButton(i);
            ASSERT_NE(b, nullptr);
            enabled += b->IsEnabled();
            // An unaffordable count is off and never drawn selected.
            if (!b->IsEnabled()) { EXPECT_EQ(b->GetCel(), 0) << c.dollars; }
            // Checked on all five buttons, so exactly one is selected, and it is the count the
            // machine plays.
            EXPECT_EQ(b->selected, kVPHandCounts[i] == c.selected) << c.dollars << " button " << i;
        }
        EXPECT_EQ(enabled, c.enabled) << c.dollars;
        EXPECT_EQ(machine->GetNumberOfHands(), c.selected) << c.dollars;
    }
}

TEST_F(VPMultiScreenTest, CoinsInCountsEveryHandAndCountsLockOnceBet) {
    Open(10, 3, 1000);
    machine->DoClick(kVideoPokerBetOne);
    // One credit on each of 50 hands.
    EXPECT_EQ(screen->CoinsInNumber().GetValue(), 50);
    // A bet stands: the buttons are off and a choice changes nothing.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(screen->HandCountButton(i)->IsEnabled());
    // The argument is a button's index, so this asks for 10 hands. The standing bet makes the
    // machine refuse it.
    screen->ChooseHandCount(2);
    EXPECT_EQ(machine->GetNumberOfHands(), 50);
    // Four more credits make five a hand, and 5 times 50 is the 250 read below.
    for (int i = 0; i < 4; ++i) machine->DoClick(kVideoPokerBetOne);
    EXPECT_EQ(screen->CoinsInNumber().GetValue(), 250);
    // Five credits bet: the deal went out and the bill slot waits for the hand's end.
    EXPECT_FALSE(screen->MachineButton(kVideoPokerInsertMoney)->IsEnabled());
    screen->ChooseHandCount(1);
    EXPECT_EQ(machine->GetNumberOfHands(), 50);
}

TEST_F(VPMultiScreenTest, ChoosingTenHandsMakesOneCreditCostTen) {
    Open(10, 3, 1000);
    screen->ChooseHandCount(2);
    EXPECT_EQ(machine->GetNumberOfHands(), 10);
    EXPECT_TRUE(screen->HandCountButton(2)->selected);
    EXPECT_EQ(screen->HandCountButton(2)->GetCel(), 3);
    EXPECT_FALSE(screen->HandCountButton(4)->selected);
    machine->DoClick(kVideoPokerBetOne);
    EXPECT_EQ(screen->CoinsInNumber().GetValue(), 10);
    // No credits were bought, so the ten $1 credits come straight out of the $1,000 bank.
    EXPECT_EQ(machine->GetBank().dollars, 990);
}

TEST_F(VPMultiScreenTest, PressedCountButtonReleasedOffItStillChoosesIt) {
    Open(0, 3, 1000);
    VPMultiNumHandsButton* five = screen->HandCountButton(1);
    const sRECT r = five->GetRect();
    // Clicks the centre of the button through the harness instead of calling ChooseHandCount, so
    // the route from the mouse to the button is exercised too.
    h.Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    EXPECT_EQ(machine->GetNumberOfHands(), 5);
}

TEST_F(VPMultiScreenTest, MainCardsTakeClicksOnlyWhileHoldsAreChosen) {
    Open(0, 3, 1000);
    // No hand has been dealt yet, so letting go of a card must not mark it.
    screen->CardReleased(0);
    EXPECT_FALSE(screen->HeldMarker(0)->IsVisible());
    machine->DoClick(kVideoPokerBetMax);
    screen->CardReleased(1);
    EXPECT_TRUE(screen->HeldMarker(1)->IsVisible());
    EXPECT_TRUE(machine->IsCardHeld(machine->GetCardAtPlace(1)));
    // The extra hands show the held card face up at its place, backs elsewhere.
    const int cel = vpm::CardCel(0, machine->GetCardAtPlace(1));
    // The first, middle and last of the 49 grid places stand for the rest.
    for (int hand : {0, 24, 48}) {
        EXPECT_EQ(screen->ExtraHands().Card(hand, 1)->GetCel(), cel) << hand;
        EXPECT_EQ(screen->ExtraHands().Card(hand, 0)->GetCel(), vpm::kBackCel) << hand;
    }
    machine->DoClick(kVideoPokerDealDraw);
    screen->CardReleased(2);
    // The draw has ended the choice of holds, so this release is ignored.
    EXPECT_FALSE(machine->IsCardHeld(machine->GetCardAtPlace(2)));
}

TEST_F(VPMultiScreenTest, RevealShowsOneCardPerTickWithTheDrumAndCountsTheRows) {
    Open(10, 3, 1000);
    PlayHand();
    ASSERT_TRUE(screen->IsRevealing());
    const int drum = sounds.looping.empty() ? 0 : sounds.looping.front();
    EXPECT_GE(drum, vpm::kFirstDrumSound);
    EXPECT_LT(drum, vpm::kFirstDrumSound + vpm::kDrumSounds);
    int before = FaceDownCards();
    EXPECT_EQ(before, 49 * 5);
    int ticks = 0;
    // The limit keeps a reveal that never ends from hanging the test; the tick count below would
    // then fail.
    while (screen->IsRevealing() && ticks < 1000) {
        screen->RevealTick();
        ++ticks;
        const int now = FaceDownCards();
        EXPECT_LE(before - now, 1) << "tick " << ticks;
        before = now;
    }
    // With at most one card turned per tick, 245 ticks are just enough for 49 hands of five cards,
    // so no tick is wasted on a full reveal.
    EXPECT_EQ(ticks, 49 * 5);
    EXPECT_TRUE(sounds.looping.empty());
    EXPECT_EQ(sounds.Count(vpm::kSkipSound), 0);
    // The rows count every winning hand, main and extra, and their credits add to the win.
    int hands = 0, credits = 0;
    for (int row = 0; row < vpm::kPayRows; ++row) {
        hands += screen->PayRow(row).HandsWon();
        credits += screen->PayRow(row).CreditsWon();
        EXPECT_EQ(screen->PayRow(row).IsLit(), screen->PayRow(row).HandsWon() > 0) << row;
    }
    int winners = 0;
    for (int hand = 0; hand < vpm::kGridHands; ++hand) {
        // Result gives the pay row a hand made, or a negative number for a losing hand.
        winners += screen->ExtraHands().Result(hand) >= 0;
        // A losing hand keeps its plain frame and shows no payout.
        if (screen->ExtraHands().Result(hand) < 0) {
            EXPECT_EQ(screen->ExtraHands().Frame(hand)->GetView(), vpm::kPlainFrame) << hand;
        }
    }
    const int main = EvaluateVideoPokerHand(10, machine->GetHandCards());
    EXPECT_EQ(hands, winners + (main >= 0 ? 1 : 0));
    // When no hand wins, the factor is 0 and the readout's value plays no part; otherwise the
    // rows' credits must equal the readout.
    EXPECT_EQ(credits, screen->WonNumber().GetValue() * (credits > 0));
    // The next deal sets every row's counts back to 0 and dims every row
    // but the one the new hand already makes (lit while the holds are chosen).
    machine->DoClick(kVideoPokerBetMax);
    ASSERT_EQ(machine->GetDealStage(), kVideoPokerChoosingHolds);
    // A dealt hand that pays nothing evaluates below 0 and matches no row, so every row is then
    // expected dark.
    const int dealt = EvaluateVideoPokerHand(10, machine->GetHandCards());
    for (int row = 0; row < 11; ++row) {
        EXPECT_EQ(screen->PayRow(row).HandsWon(), 0);
        EXPECT_EQ(screen->PayRow(row).IsLit(), row == dealt) << row;
        EXPECT_EQ(screen->PayRow(row).HandsWonNumber().GetValue(), 0);
    }
}

TEST_F(VPMultiScreenTest, HoldingAllFiveShowsOnePayoutPerTick) {
    Open(0, 3, 1000);
    screen->ChooseHandCount(1);  // five hands
    machine->DoClick(kVideoPokerBetMax);
    machine->DoClick(kVideoPokerHoldAll);
    machine->DoClick(kVideoPokerDealDraw);
    // Each extra hand copies the five held cards, so there is no back left to turn and the ticks
    // that follow serve only the payouts.
    EXPECT_EQ(FaceDownCards(), 0);
    int ticks = 0;
    while (screen->IsRevealing() && ticks < 100) {
        screen->RevealTick();
        ++ticks;
    }
    // Five hands are the main one and four extra, at one tick each.
    EXPECT_EQ(ticks, 4);
    // Five hands use the places around the middle one, 24: one step and seven steps to either
    // side. Place 0 stays out of play.
    for (int hand : {17, 23, 25, 31}) EXPECT_TRUE(screen->ExtraHands().IsPayoutShown(hand)) << hand;
    EXPECT_FALSE(screen->ExtraHands().IsActive(0));
}

TEST_F(VPMultiScreenTest, ClickOrSDuringTheRevealShowsTheRestAndPlaysTheSkipSound) {
    for (bool byKey : {false, true}) {
        TearDown();
        // A fresh recorder makes the single skip sound below belong to this pass alone. The object
        // stays at the same address, and Open hands it to the new screen.
        sounds = RecordingSounds();
        Open(10, 3, 1000);
        PlayHand();
        // One tick first, so that the skip arrives in the middle of the reveal with at least 244
        // cards still down.
        screen->RevealTick();
        ASSERT_TRUE(screen->IsRevealing());
        if (byKey)
            h.Key('s');
        else
            h.Click(300, 100);
        EXPECT_FALSE(screen->IsRevealing()) << byKey;
        EXPECT_EQ(FaceDownCards(), 0) << byKey;
        EXPECT_EQ(sounds.Count(vpm::kSkipSound), 1) << byKey;
        EXPECT_TRUE(sounds.looping.empty()) << byKey;
    }
}

TEST_F(VPMultiScreenTest, OneHandDrawPlaysNoDrumAndRevealsNothing) {
    Open(0, 3, 1000);
    screen->ChooseHandCount(0);
    PlayHand();
    EXPECT_FALSE(screen->IsRevealing());
    EXPECT_TRUE(sounds.looping.empty());
    // Looks through everything ever played, not just what still loops, so a drum that was started
    // and stopped again would be caught too.
    EXPECT_EQ(std::count_if(sounds.played.begin(), sounds.played.end(),
                            [](int s) { return s >= vpm::kFirstDrumSound && s < vpm::kFirstDrumSound + 6; }),
              0);
}

TEST_F(VPMultiScreenTest, TheRevealRunsOnTheShellsTicks) {
    Open(10, 3, 1000);
    PlayHand();
    ASSERT_TRUE(screen->IsRevealing());
    // Nothing calls RevealTick here: the shell's own ticks have to drive it. 300 leaves some to
    // spare over the 245 cards.
    h.RunTicks(300);
    EXPECT_FALSE(screen->IsRevealing());
    EXPECT_EQ(FaceDownCards(), 0);
}

TEST_F(VPMultiScreenTest, ResultPanelCaptionAndWonReadout) {
    Open(0, 3, 1000);
    screen->ChooseHandCount(0);
    // A losing hand: the game-over caption, no number, no panel.
    screen->ShowResult(0);
    EXPECT_EQ(screen->WonCaption()->GetView(), vpm::kNoWinCaption);
    EXPECT_TRUE(screen->WonCaption()->IsVisible());
    EXPECT_FALSE(screen->WonNumber().Digit(0)->IsVisible());
    screen->ShowResult(1234567);
    EXPECT_EQ(screen->WonCaption()->GetView(), vpm::kWonCaption);
    EXPECT_EQ(screen->WonNumber().Digit(0)->GetX(), 245);
    // Seven digits need two commas, and index 1 is the second of them.
    EXPECT_TRUE(screen->WonNumber().Comma(1)->IsVisible());
    // A bet clears the last result.
    machine->DoClick(kVideoPokerBetOne);
    EXPECT_FALSE(screen->WonCaption()->IsVisible());
}

// The main hand's result banner, with the widest win it shows, leaves every
// drawn card in sight (it stood across the middle of the cards).
TEST_F(VPMultiScreenTest, TheResultBannerLeavesTheDrawnCardsInSight) {
    Open(10, 3, 1000);
    PlayHand();
    h.RunTicks(400);
    ASSERT_FALSE(screen->IsRevealing());
    VPMultiPayoutInfo& panel = screen->ResultPanel();
    panel.SetPayoutResult(10, 0);
    // Written into the number directly, so the panel is as wide as a five-digit win with its
    // comma, whatever the hand really paid.
    panel.Number().SetValue(20000);
    panel.Show();
    std::vector<zebView*> parts = {panel.Frame(), panel.Label()};
    for (int place = 0; place < vpm::kMaxDigits; ++place) parts.push_back(panel.Number().Digit(place));
    parts.push_back(panel.Number().Comma(0));
    for (int place = 0; place < 5; ++place) {
        ASSERT_TRUE(screen->MainCard(place)->IsVisible());
        const sRECT card = screen->MainCard(place)->GetRect();
        for (zebView* part : parts) {
            // Unused digit places stay hidden and cover nothing, so they are left out.
            if (!part->IsVisible()) continue;
            const sRECT r = part->GetRect();
            // The comparisons are strict, so a part that only touches a card's edge does not
            // count: with a card's right and a part's left both at 100, 100 < 100 is false.
            const bool overlaps = r.left < card.right && card.left < r.right && r.top < card.bottom && card.top < r.bottom;
            EXPECT_FALSE(overlaps) << "card " << place << " (bottom " << card.bottom << ") under a part at " << r.left << "," << r.top;
        }
    }
}

TEST_F(VPMultiScreenTest, CreditReadoutShowsTheMetersMaximumInDigits) {
    struct Case { int credits; bool digits; } table[] = {{999998, true}, {999999, true}, {12345, true}};
    for (const Case& c : table) {
        TearDown();
        Open(0, 2, 1000000);
        screen->CreditNumber().SetType(vpm::kNumberCredits);
        screen->CreditNumber().SetValue(c.credits);
        // Even 999999 is shown as a number; the sign appears below only through an explicit
        // SetMaxedOut, on the screen left open by the last case.
        EXPECT_FALSE(screen->CreditNumber().IsMaxedOut()) << c.credits;
        EXPECT_EQ(screen->CreditNumber().Digit(0)->GetView(), vpm::kMediumDigits);
    }
    // Past the meter's range the readout shows its maxed-out sign.
    screen->CreditNumber().SetMaxedOut();
    for (int place = 0; place < 6; ++place) {
        EXPECT_EQ(screen->CreditNumber().Digit(place)->GetView(), vpm::kMaxedOutDigit);
        EXPECT_TRUE(screen->CreditNumber().InUse(place));
    }
    EXPECT_FALSE(screen->CreditNumber().Comma(0)->IsVisible());
}

TEST_F(VPMultiScreenTest, CashOutFlashesTheBillPromptUntilTheSlotIsUsed) {
    Open(0, 3, 1000);
    EXPECT_FALSE(screen->BillPrompt()->IsVisible());
    // Called on the screen itself, so no credits have to be bought and cashed out first.
    screen->ShowCashOut();
    EXPECT_TRUE(screen->BillPrompt()->IsVisible());
    EXPECT_TRUE(screen->CashOutAnimation()->IsVisible());
    machine->DoClick(kVideoPokerInsertMoney);
    EXPECT_FALSE(screen->BillPrompt()->IsVisible());
}

TEST_F(VPMultiScreenTest, BoughtCreditsPlayTheBillAnimation) {
    Open(0, 3, 1000);
    EXPECT_FALSE(screen->BillAnimation()->IsVisible());
    machine->AddCredits(20);
    // The machine's meter is raised first, so the screen finds 20 credits when it draws its
    // opening state.
    screen->ShowInitial();
    EXPECT_TRUE(screen->BillAnimation()->IsVisible());
    EXPECT_EQ(sounds.Count(vpm::kBillSound), 1);
    EXPECT_EQ(screen->CreditNumber().GetValue(), 20);
}

TEST_F(VPMultiScreenTest, WinSoundsShareTwoChannels) {
    Open(0, 3, 1000);
    // Every sound already played now reports that it is still playing, so the later wins have to
    // be placed while earlier ones are sounding.
    sounds.busy = true;
    screen->PlayWinSound(0);
    screen->PlayWinSound(8);
    screen->PlayWinSound(5);
    // Compared as a whole list, so both the order and the number count: three calls leave three
    // entries, with nothing dropped or repeated.
    EXPECT_EQ(sounds.played, (std::vector<int>{3220075, 3220073, 3220074}));
}

TEST_F(VPMultiScreenTest, DealAnimationSpeedFollowsTheHostsSetting) {
    Open(0, 3, 1000);
    // The cases sit on the steps: the tick count rises between speeds 3 and 4, 6 and 7, and 8 and
    // 9.
    struct Case { int speed; int ticks; } table[] = {{0, 0}, {3, 0}, {4, 1}, {6, 1}, {7, 2}, {8, 2}, {9, 3}, {12, 3}};
    for (const Case& c : table) {
        // Changed after the screen is open, so the speed has to be read on each call and not kept
        // from Init.
        sounds.speed = c.speed;
        EXPECT_EQ(screen->DealCycleSpeed(), c.ticks) << c.speed;
    }
}

TEST_F(VPMultiScreenTest, MenuItemsFollowTheirButtons) {
    Open(0, 3, 1000);
    // Clears what opening the machine logged, so the items found below were switched by the bet.
    room.calls.clear();
    machine->DoClick(kVideoPokerBetMax);
    EXPECT_TRUE(screen->MachineButton(kVideoPokerHoldAll)->IsEnabled());
    EXPECT_TRUE(room.Saw("item 3220007 on"));
    EXPECT_TRUE(room.Saw("item 3220002 on"));
    EXPECT_TRUE(room.Saw("item 3220010 on"));
    room.calls.clear();
    screen->DisableMachineButtons();
    for (const char* item : {"item 3220009 off", "item 3220008 off", "item 3220007 off", "item 3220010 off",
                             "item 3220011 off", "item 3220006 off"})
        EXPECT_TRUE(room.Saw(item)) << item;
    // Inserting money has no menu item to switch, which -1 stands for.
    EXPECT_EQ(VPMultiMenuItemFor(kVideoPokerInsertMoney), -1);
}

TEST_F(VPMultiScreenTest, TenHandsOfWildPartyAfterTheReveal) {
    // Seeded as the machine is made: the deal does not depend on what ran before.
    Open(10, 3, 1000, 77);
    screen->ChooseHandCount(2);
    machine->DoClick(kVideoPokerBetMax);
    // The hints are part of the compared picture. The seed, the hand count, this call and the
    // ticks all lead up to that frame, so changing one of them can change the picture.
    screen->ShowHints();
    machine->DoClick(kVideoPokerDealDraw);
    // Nine extra hands have 45 cards to turn, far fewer than 200 ticks.
    h.RunTicks(200);
    ASSERT_FALSE(screen->IsRevealing());
    h.RunTicks(2);
    ASSERT_NE(HeadlessMainFrame(), nullptr);
    EXPECT_EQ(CompareFrameWithGolden(HeadlessMainFrame(), std::string(CASINO_SOURCE_DIR) +
                                                              "/tests/games/videopoker/golden/vp_multi_screen_drawn.tga"),
              "");
}

}  // namespace
