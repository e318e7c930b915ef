// The chip rack: the window of chip values under the player's limit, the
// bet to place its chips build up, the clear button and its tag, and the
// repeat of a held chip.

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "casino/table/BetTag.h"
#include "casino/table/BettingControls.h"
#include "casino/table/ChipRackLayout.h"
#include "casino_room_support.h"
#include "engine/core/zebEntry.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "platform/app/Application.h"
#include "platform/resources/StringManager.h"
#include "support/guide_text.h"

namespace {

// A bare table that lets a test set what the rack asks about: the limits and whose turn it is. The
// fields may be changed while the table is running; the rack takes up a new maximum when it is
// next opened.
class RackTestTable : public TestCasinoTable {
public:
    // The rack goes with the table whichever destructor lets go of it.
    ~RackTestTable() override {
        // This runs before the base destructor, so the pointer is cleared to keep a second delete
        // from happening there.
        delete bettingControls;
        bettingControls = nullptr;
    }
    bool GameUsesBetAdjustmentChips() override { return true; }
    // Either pointer may be null when the caller wants one limit only. A maxBet of 0 stands for a
    // table without a maximum.
    void GetTableLimits(int* min, int* max) override {
        if (min) *min = minBet;
        if (max) *max = maxBet;
    }
    // A curSeat below zero means that it is nobody's turn, and gives null.
    CasinoPlayer* GetCurPlayer() override { return curSeat < 0 ? nullptr : GetPlayer(curSeat); }

    int minBet = 5;
    int maxBet = 1000;
    int curSeat = 0;
};

// The four chip values from left to right, lowest first, for comparing the whole window at once.
std::vector<double> RackWindow(BettingControls& rack) {
    std::vector<double> values;
    for (int i = 0; i < BettingControls::kNumChipButtons; ++i) values.push_back(rack.GetChipButton(i)->value);
    return values;
}

// Formats with the same look as the rack's own amount, such as $1,234.00. Returning a std::string
// copies the text out of the local buffer.
std::string RackMoneyText(Money m) {
    char text[32];
    return MoneyToString(m, text, true, true, true);
}

}  // namespace

// EnterRackTable must come first in each test, since Rack() goes through rackTable without a
// check. It may be called again within one test: rackTable and Rack() then mean the newest table.
class ChipRackTest : public CasinoRoomFixture {
protected:
    // The maximum is set before Init so that the table starts with it. The bank is written once
    // more after Init, so the test begins with exactly this amount whatever seating and Init did
    // to it.
    RackTestTable& EnterRackTable(int bank, int max) {
        rackTable = &MakeTable<RackTestTable>();
        Human(0, "Host", bank);
        rackTable->maxBet = max;
        rackTable->Init();
        SetBank(bank);
        return *rackTable;
    }
    // Writes straight into the settings block, past the player's own SetBank, so only the stored
    // amount changes.
    void SetBank(int dollars, int cents = 0) { host().GetCasinoSettings().SetBank(Money{dollars, cents}); }
    CasinoPlayer& host() { return *GetPlayer(0); }
    BettingControls& Rack() { return *rackTable->GetBettingControls(); }
    // Slides the window up until its lowest chip shows `lowest`.
    void SlideUpTo(double lowest) {
        // The count of chip values bounds the loop, so a value the window cannot reach ends in the
        // failed check below and not in an endless loop.
        for (int i = 0; i < BettingControls::kNumChipValues && Rack().GetChipButton(0)->value != lowest; ++i)
            Rack().CycleChipButtons(BettingControls::kUp);
        // A failed ASSERT leaves only this helper; the calling test runs on and may report more
        // failures that follow from it.
        ASSERT_EQ(Rack().GetChipButton(0)->value, lowest);
    }
    // Opens the rack again, as the room does for each betting turn.
    void Reopen() {
        Rack().DisableChipButtons();
        Rack().EnableChipButtons();
    }
    int ButtonCentreX(zebButton* b) { return b->GetX() + b->GetWidth() / 2; }
    int ButtonCentreY(zebButton* b) { return b->GetY() + b->GetHeight() / 2; }

    RackTestTable* rackTable = nullptr;
};

TEST_F(ChipRackTest, TheRoomBuildsTheRackWithTheOpeningWindowClosed) {
    EnterRackTable(3000, 1000);
    ASSERT_NE(rackTable->GetBettingControls(), nullptr);
    BettingControls& rack = Rack();
    const double values[] = {1, 5, 10, 25};
    for (int i = 0; i < 4; ++i) {
        CasinoChipButton* chip = rack.GetChipButton(i);
        ASSERT_NE(chip, nullptr);
        EXPECT_EQ(chip->value, values[i]);
        // The four lowest chips have consecutive pictures, 1016 to 1019. This does not hold for
        // the high values, which is why other tests ask ChipViewForValue.
        EXPECT_EQ(chip->GetView(), 1016 + i);
        EXPECT_EQ(chip->GetX(), chiprack::kChipsAt[static_cast<size_t>(i)].x);
        EXPECT_EQ(chip->GetY(), chiprack::kChipsAt[static_cast<size_t>(i)].y);
        // A closed rack still shows its chips but they take no clicks.
        EXPECT_FALSE(chip->IsEnabled());
        EXPECT_TRUE(chip->IsVisible());
        // Counted in ticks: a held chip waits 60 and then repeats every 6. The test of the held
        // chip below depends on both numbers.
        EXPECT_EQ(chip->GetRepeatDelay(), 60);
        EXPECT_EQ(chip->GetRepeatInterval(), 6);
        // Round chips: the corners of the picture are not the chip's.
        EXPECT_TRUE(chip->OnMeXY(ButtonCentreX(chip), ButtonCentreY(chip)));
        EXPECT_FALSE(chip->OnMeXY(chip->GetX(), chip->GetY()));
    }
    EXPECT_EQ(rack.GetClearButton()->GetX(), chiprack::kClearAt.x);
    EXPECT_EQ(rack.GetClearButton()->GetY(), chiprack::kClearAt.y);
    EXPECT_FALSE(rack.GetCycleButton(BettingControls::kDown)->IsEnabled());
    EXPECT_STREQ(rack.GetBetLabel()->GetText(), GSS("SID_BETCONTROL_BET_COLON"));
    // The amount stays empty until the rack is first opened, and then starts at $0.00.
    EXPECT_STREQ(rack.GetBetAmount()->GetText(), "");
    // Showing it again makes nothing new.
    CasinoChipButton* first = rack.GetChipButton(0);
    rackTable->ShowBetAdjustmentChips();
    EXPECT_EQ(rack.GetChipButton(0), first);
}

TEST_F(ChipRackTest, OpeningTheRackSlidesTheWindowUnderTheLimit) {
    struct Case {
        const char* what;
        int bank;
        int max;
        double startLowest;
        std::vector<double> window;
        int limit;
        bool downOn;
        bool upOn;
    };
    // The limit is the largest chip that both the bank and the maximum allow: $250,000 with a very
    // high maximum gives the $100,000 chip, and $80 gives $50. It does not fall below $50, as the
    // $2 bank shows, so four chips can still be offered. A window reaching past the limit slides
    // down until its top chip is the limit; one that lies below it stays where it was.
    const Case cases[] = {
        {"$3,000 at a $1,000 maximum", 3000, 1000, 500, {50, 100, 500, 1000}, 1000, true, false},
        {"$80 and no maximum", 80, 0, 10, {5, 10, 25, 50}, 50, true, false},
        {"$3,000 at a $1,000 maximum, low window", 3000, 1000, 1, {1, 5, 10, 25}, 1000, false, true},
        {"$250,000 at no limit", 250000, 1000000000, 5, {5, 10, 25, 50}, 100000, true, true},
        {"$2 and no maximum", 2, 0, 5, {5, 10, 25, 50}, 50, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Enters with a huge bank and no maximum so that the window can first be slid to any
        // starting place. The case's own bank and maximum are put in afterwards.
        RackTestTable& t = EnterRackTable(100000000, 0);
        Rack().EnableChipButtons();
        SlideUpTo(c.startLowest);
        SetBank(c.bank);
        t.maxBet = c.max;
        // The new bank and maximum take effect on opening, so the rack has to be closed and opened
        // before the window is looked at.
        Reopen();
        EXPECT_EQ(RackWindow(Rack()), c.window);
        EXPECT_EQ(Rack().GetChipLimit(), c.limit);
        // The picture must move with the value, or a player would click a chip that adds something
        // other than it shows.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Rack().GetChipButton(i)->GetView(),
                      BettingControls::ChipViewForValue(Rack().GetChipButton(i)->value));
        // An arrow is on only when there is a chip to reach that way: down is off with $1 at the
        // bottom, up is off with the limit at the top.
        EXPECT_EQ(Rack().GetCycleButton(BettingControls::kDown)->IsEnabled(), c.downOn);
        EXPECT_EQ(Rack().GetCycleButton(BettingControls::kUp)->IsEnabled(), c.upOn);
    }
}

TEST_F(ChipRackTest, TheArrowsWalkTheWindowBetweenOneDollarAndTheLimit) {
    EnterRackTable(3000, 1000);
    Rack().EnableChipButtons();
    ChipButtonCycleButton* up = Rack().GetCycleButton(BettingControls::kUp);
    ChipButtonCycleButton* down = Rack().GetCycleButton(BettingControls::kDown);
    // Four steps take the window from $1 to $50 at its low end; the other two push against the
    // limit and must change nothing. The way down is tested alike.
    for (int i = 0; i < 6; ++i) up->DoClick();
    EXPECT_EQ(RackWindow(Rack()), (std::vector<double>{50, 100, 500, 1000}));
    EXPECT_FALSE(up->IsEnabled());
    for (int i = 0; i < 6; ++i) down->DoClick();
    // The quarter chip is never the rack's.
    EXPECT_EQ(RackWindow(Rack()), (std::vector<double>{1, 5, 10, 25}));
    EXPECT_FALSE(down->IsEnabled());
    EXPECT_TRUE(up->IsEnabled());
    EXPECT_EQ(BettingControls::ChipViewForValue(0.25), 1069);
    // The pictures of the two highest chips are not in order of value: 1087 is the hundred million
    // and 1088 the ten million.
    EXPECT_EQ(BettingControls::ChipViewForValue(100000000), 1087);
    EXPECT_EQ(BettingControls::ChipViewForValue(10000000), 1088);
    // A value that no chip has falls back to the picture of the $1 chip.
    EXPECT_EQ(BettingControls::ChipViewForValue(7), 1016);
}

TEST_F(ChipRackTest, ChipsBuildTheBetToPlaceWithinTheMaximumAndTheBank) {
    struct Case {
        const char* what;
        Money bank;
        int max;
        Money bet;
        double chip;
        bool right;
        Money expected;
    };
    // A left click adds the chip and then stops at the lower of maximum and bank: 975 + 100 = 1075
    // becomes 1000, and 25 + 10 = 35 becomes the bank's 30.50. A right click takes the chip off
    // and stops at zero, so 10 - 25 gives 0. With a maximum of 0 only the bank holds it back.
    const Case cases[] = {
        {"$975 + $100 stops at the maximum", {5000, 0}, 1000, {975, 0}, 100, false, {1000, 0}},
        {"at the maximum a click does nothing", {5000, 0}, 1000, {1000, 0}, 1, false, {1000, 0}},
        {"cents over the maximum are dropped", {5000, 0}, 1000, {999, 50}, 1, false, {1000, 0}},
        {"the bank caps a click", {30, 50}, 1000, {25, 0}, 10, false, {30, 50}},
        {"a bet equal to the bank takes no more", {200, 0}, 1000, {200, 0}, 5, false, {200, 0}},
        {"a right click lowers a bet equal to the bank", {200, 0}, 1000, {200, 0}, 5, true, {195, 0}},
        {"a right click never goes below zero", {200, 0}, 1000, {10, 0}, 25, true, {0, 0}},
        {"a plain click adds", {200, 0}, 1000, {10, 0}, 25, false, {35, 0}},
        {"a table without a maximum is capped by the bank only", {500, 0}, 0, {0, 0}, 25, false, {25, 0}},
        {"the quarter chip adds cents", {500, 0}, 1000, {2, 0}, 0.25, false, {2, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RackTestTable& t = EnterRackTable(100, 1000);
        t.maxBet = c.max;
        host().GetCasinoSettings().SetBank(c.bank);
        Rack().EnableChipButtons();
        // Set after the opening, because opening the rack may itself drop the bet to place.
        host().SetBetToBePlaced(c.bet);
        CasinoChipButton* chip = Rack().GetChipButton(0);
        // Overwriting the button's value lets one button play any chip, also the quarter, which
        // the window never offers.
        chip->value = c.chip;
        if (c.right)
            chip->DoRightClick();
        else
            chip->DoClick();
        EXPECT_EQ(host().GetBetToBePlaced(), c.expected);
        const std::string text = RackMoneyText(c.expected);
        EXPECT_EQ(Rack().GetBetAmount()->GetText(), text);
        // The place across depends on the number of characters, so the expected text gives the
        // length: 9 for $1,000.00 and 6 for $30.50.
        EXPECT_EQ(Rack().GetBetAmount()->GetX(), chiprack::AmountX(static_cast<int>(text.size())));
        EXPECT_EQ(Rack().GetBetAmount()->GetY(), chiprack::kAmountY);
        // Clicks only build up an intended bet; no money leaves the bank yet.
        EXPECT_EQ(host().GetBank(), c.bank);
    }
}

TEST_F(ChipRackTest, TheAmountFollowsTheBetToPlaceAndTheRackOpensAndCloses) {
    EnterRackTable(300, 1000);
    BettingControls& rack = Rack();
    // A bet to place the bank can no longer cover is dropped on opening.
    host().SetBetToBePlaced(Money{500, 0});
    rack.EnableChipButtons();
    // The $500 is more than the bank of $300, and it falls to nothing rather than being cut down
    // to $300.
    EXPECT_EQ(host().GetBetToBePlaced(), (Money{0, 0}));
    EXPECT_TRUE(rack.GetBetLabel()->IsVisible());
    EXPECT_TRUE(rack.GetBetAmount()->IsVisible());
    EXPECT_STREQ(rack.GetBetAmount()->GetText(), "$0.00");
    EXPECT_EQ(rack.GetBetAmount()->GetX(), chiprack::AmountX(5));
    EXPECT_EQ(rack.GetBetAmount()->GetY(), chiprack::kAmountY);
    // Both read on the rack's dark plate, shown and hidden with them.
    ASSERT_NE(rack.GetAmountPlate(), nullptr);
    EXPECT_TRUE(rack.GetAmountPlate()->IsVisible());
    // One step below the amount in priority, so that the figures lie on top of the plate.
    EXPECT_EQ(rack.GetAmountPlate()->GetPri(), rack.GetBetAmount()->GetPri() - 1);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(rack.GetChipButton(i)->IsEnabled());
    EXPECT_TRUE(rack.GetClearButton()->IsEnabled());

    // The player's own changes redraw the amount through the seam.
    host().SetBetToBePlaced(Money{1234, 0});
    // The bank holds only $300, yet the amount shows $1,234.00: a bet set directly is displayed as
    // it is, and the caps belong to the clicks on the chips.
    EXPECT_STREQ(rack.GetBetAmount()->GetText(), "$1,234.00");
    EXPECT_EQ(rack.GetBetAmount()->GetX(), chiprack::AmountX(9));

    rack.GetClearButton()->DoClick();
    EXPECT_EQ(host().GetBetToBePlaced(), (Money{0, 0}));
    EXPECT_STREQ(rack.GetBetAmount()->GetText(), "$0.00");

    rack.DisableChipButtons();
    // Closing hides the label, the amount and the plate, while the buttons are only disabled.
    EXPECT_FALSE(rack.GetBetLabel()->IsVisible());
    EXPECT_FALSE(rack.GetBetAmount()->IsVisible());
    EXPECT_FALSE(rack.GetAmountPlate()->IsVisible());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(rack.GetChipButton(i)->IsEnabled());
    EXPECT_FALSE(rack.GetCycleButton(BettingControls::kDown)->IsEnabled());
    EXPECT_FALSE(rack.GetCycleButton(BettingControls::kUp)->IsEnabled());
    EXPECT_FALSE(rack.GetClearButton()->IsEnabled());
}

TEST_F(ChipRackTest, AComputerTurnOpensTheChipsButLeavesTheBetAlone) {
    RackTestTable& t = EnterRackTable(300, 1000);
    Computer(1, static_cast<CIDEnum>(20), 400);
    GetPlayer(1)->SetBetToBePlaced(Money{50, 0});
    host().SetBetToBePlaced(Money{20, 0});
    // The turn must pass to seat 1 before the rack opens, since opening looks at the current
    // player to decide whose bet it may touch.
    t.curSeat = 1;
    Rack().EnableChipButtons();
    EXPECT_EQ(GetPlayer(1)->GetBetToBePlaced(), (Money{50, 0}));
    EXPECT_TRUE(Rack().GetChipButton(0)->IsEnabled());
    // The amount shows only a human's bet.
    EXPECT_STREQ(Rack().GetBetAmount()->GetText(), "$20.00");
    // The current player is still the computer, so clearing does nothing to its $50.
    Rack().ClearCurBet();
    EXPECT_EQ(GetPlayer(1)->GetBetToBePlaced(), (Money{50, 0}));
}

TEST_F(ChipRackTest, TheDenominationFilterDisablesChipsThatAreNoMultiple) {
    EnterRackTable(3000, 1000);
    Rack().EnableChipButtons();
    Rack().SetDisableDenominations(10);
    // With a filter of 10 a chip is on only if its value divides evenly by 10, so $5 and $25 go
    // off as well as $1.
    const bool enabled[] = {false, false, true, false};  // $1, $5, $10, $25
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Rack().GetChipButton(i)->IsEnabled(), enabled[i]) << i;
    // The filter stays in force when the window moves: the new $50 chip comes in enabled and $5
    // stays off.
    Rack().CycleChipButtons(BettingControls::kUp);  // $5, $10, $25, $50
    const bool after[] = {false, true, false, true};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Rack().GetChipButton(i)->IsEnabled(), after[i]) << i;
    // Zero takes the filter away, and all four chips are on again.
    Rack().SetDisableDenominations(0);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Rack().GetChipButton(i)->IsEnabled()) << i;
}

TEST_F(ChipRackTest, AHeldChipRepeatsAfterASecondThenTenTimesASecond) {
    for (const bool right : {false, true}) {
        SCOPED_TRACE(right ? "right button" : "left button");
        EnterRackTable(3000, 1000);
        Rack().EnableChipButtons();
        // The right button lowers the bet, so it needs something to take from; 500 leaves room for
        // every repeat without reaching zero.
        host().SetBetToBePlaced(Money{right ? 500 : 0, 0});
        CasinoChipButton* chip = Rack().GetChipButton(0);  // $1
        const int x = ButtonCentreX(chip);
        const int y = ButtonCentreY(chip);
        ASSERT_TRUE(chip->OnMeXY(x, y));
        // The press alone changes nothing. The bet moves only with the repeats and with the
        // release.
        ZEBHandleMouse(pApp->mainWindow, x, y, right ? 1 : 0, true);
        std::vector<int> repeats;
        int last = host().GetDollarBetToBePlaced();
        // Runs one tick at a time so that the tick of each change can be noted. With the first
        // repeat at 61 the others come at 67, 73, 79, 85 and 91, six in all, and the next would
        // fall at 97, after the loop.
        for (int tick = 1; tick <= 96; ++tick) {
            h.RunTicks(1);
            const int now = host().GetDollarBetToBePlaced();
            if (now != last) repeats.push_back(tick);
            last = now;
        }
        ASSERT_EQ(repeats.size(), 6u) << ::testing::PrintToString(repeats);
        EXPECT_GE(repeats[0], 60);
        EXPECT_LE(repeats[0], 61);
        for (size_t i = 1; i < repeats.size(); ++i) EXPECT_EQ(repeats[i] - repeats[i - 1], 6) << i;
        // The release is a click of its own; then nothing more comes.
        ZEBHandleMouse(pApp->mainWindow, x, y, right ? 1 : 0, false);
        // Six repeats and the release make seven chips of $1: 0 goes up to 7, or 500 goes down to
        // 493.
        EXPECT_EQ(host().GetDollarBetToBePlaced(), right ? 500 - 7 : 7);
        // Longer than the first delay of 60 ticks, so a chip still taken as held would show itself
        // by another change.
        h.RunTicks(70);
        EXPECT_EQ(host().GetDollarBetToBePlaced(), right ? 500 - 7 : 7);
    }
}

// Quick clicks on one chip: the second is a double click, whose trailing
// right press must not take its chip back; each click adds the chip.
TEST_F(ChipRackTest, QuickClicksOnAChipEachAddItsValue) {
    EnterRackTable(3000, 1000);
    Rack().EnableChipButtons();
    host().SetBetToBePlaced(Money{0, 0});
    CasinoChipButton* chip = Rack().GetChipButton(1);  // $5
    ResetEntryPointStateForTests();
    for (int i = 0; i < 3; ++i) h.Click(ButtonCentreX(chip), ButtonCentreY(chip));
    // Three clicks of $5. A right press that took a chip back would leave the sum below 15.
    EXPECT_EQ(host().GetDollarBetToBePlaced(), 15);
}

TEST_F(ChipRackTest, TheClearButtonShowsItsTagWhileThePointerIsOnIt) {
    EnterRackTable(3000, 1000);
    Rack().EnableChipButtons();
    ClearCurrentBetButton* clear = Rack().GetClearButton();
    const int x = ButtonCentreX(clear);
    const int y = ButtonCentreY(clear);
    ASSERT_TRUE(clear->OnMeXY(x, y));
    // The tag is made when the pointer comes onto the button, so there is none to ask for before
    // this move.
    ZEBHandleMouseMove(x, y);
    BetTag* tag = clear->GetHoverTag();
    ASSERT_NE(tag, nullptr);
    EXPECT_STREQ(tag->GetText(), GSS("SID_BETCONTROL_ERASEBET"));
    EXPECT_EQ(tag->GetX(), clear->GetX());
    // The tag sits 15 pixels above the button with their left edges in line.
    EXPECT_EQ(tag->GetY(), clear->GetY() - 15);
    EXPECT_EQ(tag->GetPri(), 2000);
    EXPECT_EQ(tag->GetBackgroundColor(), (RGB{255, 255, 204}));
    EXPECT_TRUE(tag->IsVisible());
    // Dark print on the pale ground (the white small print vanished on it),
    // wide enough for the words, and whole on the screen.
    EXPECT_EQ(tag->GetFontNumber(), 4);
    EXPECT_GE(tag->GetWidth(), 60);
    EXPECT_LE(tag->GetX() + tag->GetWidth(), 640);
    // Moving along the button keeps the one tag.
    ZEBHandleMouseMove(x + 1, y);
    EXPECT_EQ(clear->GetHoverTag(), tag);
    // A point off the button: leaving takes the tag away, and GetHoverTag gives null again, so the
    // old pointer must not be used after this.
    ZEBHandleMouseMove(20, 20);
    EXPECT_EQ(clear->GetHoverTag(), nullptr);

    // A click on it clears the bet to place.
    host().SetBetToBePlaced(Money{40, 0});
    h.Click(x, y);
    EXPECT_EQ(host().GetBetToBePlaced(), (Money{0, 0}));
}

// A rack chip adds to the Bet box, whose amount carries to the next round,
// rather than choosing a chip: where a player looks first says so, the
// first betting tip of every table with a rack and the players' guide.
TEST_F(ChipRackTest, TheTutorialsFirstWordsAndTheGuideSayTheRackAddsToTheBetBox) {
    const std::string opening = "Each chip you click in the rack adds its value to the Bet box beside it, which "
                                "keeps its amount for the next round";
    // The texts as the tables under assets/strings give them.
    std::map<std::string, std::string> texts;
    // Gathers the texts of all the tables in one map. Should a key stand in two files, the one
    // read last wins, and the order in which a directory is listed is not fixed.
    for (const auto& file :
         std::filesystem::directory_iterator(std::filesystem::path(CASINO_SOURCE_DIR) / "assets" / "strings")) {
        if (file.path().extension() != ".txt") continue;
        const std::string source = guide_text::ReadFile(file.path().string());
        // A new parser for each file, so its count and pairs belong to that file alone.
        StringManager parser;
        parser.LoadStringsFromText(reinterpret_cast<const unsigned char*>(source.data()), source.size());
        for (int i = 0; i < parser.GetNumStrings(); ++i) texts[parser.GetPair(i).key] = parser.GetPair(i).value;
    }
    // The keys are written just as the tables have them, uneven spelling included; changing one
    // here without the table makes the lookup come up empty.
    for (const char* key :
         {"SID_TUTORIAL_3CARD_BETINSTRUCTIONS", "SID_TUTORIAL_CARIBBEANSTUD_BETINSTRUCTIONS",
          "SID_TUTORIAL_LETITRIDE_BETINSTRUCTIONS", "SID_TUTORIAL_BIGRAISE_BETINSTRUCTIONS",
          "SID_TUTORIAL_4CARD_BETINSTRUCTIONS", "SID_TUTORIAL_BJ_BETINSTRUTIONS", "SID_TUTORIAL_ROYALMATCH_BETINSTRUTIONS",
          "SID_TUTORIAL_BACCARAT_BETINSTRUCTIONS", "SID_TUTORIAL_ROULETTE_BETTING", "SID_TUTORIAL_BETINSTRUTIONS"}) {
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the text begins with the opening words. A key that is not in the map gives an
        // empty text and fails too.
        EXPECT_EQ(texts[key].rfind(opening, 0), 0u) << key << ": " << texts[key];
    }
    // The guide is checked by phrases within its section on the rack, so its wording around them
    // may change but these two statements must stay.
    const std::string rack = guide_text::GuideSection(guide_text::PlayersGuide(), "The chip rack");
    EXPECT_NE(rack.find("adds that chip's value to the Bet box"), std::string::npos) << rack;
    EXPECT_NE(rack.find("keeps its amount from one round to the next"), std::string::npos) << rack;
}
