// The keno lounge: its registry entry, entry payouts, the drawing and its
// three ends, the board's countdown and game number, and the ticket hand.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "games/keno/draws/KenoEngine.h"
#include "games/keno/tickets/KenoTicketDialog.h"
#include "games/keno/lounge/KenoAnimator.h"
#include "games/keno/lounge/KenoDrawing.h"
#include "games/keno/lounge/KenoRoomInterface.h"
#include "games/keno/lounge/KenoTicketHand.h"
#include "games/keno/lounge/KenoRoom.h"
#include "casino/rooms/MenuFrame.h"
#include "casino_room_support.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "games/keno/rules/KenoTicket.h"
#include "keno_test_ticket.h"
#include "platform/base/ByteWriter.h"
#include "platform/base/OSRandom.h"
#include <cstring>
#include "shell/dialogs/StatisticsDialog.h"

using keno::KenoTicketInfo;

namespace {

constexpr int kLoungeGame = 8;

class KenoLoungeTest : public CasinoRoomFixture {
protected:
    KenoLoungeTest() { h.OpenGame(kLoungeGame, "Keno Lounge Test"); }
    ~KenoLoungeTest() override {
        LeaveTable();
        if (kenoDialog) kenoDialog->Close();
    }

    // Makes the lounge the current room; `setUp` runs the pass that sets up
    // its board.
    KenoRoom& EnterLounge(bool setUp = true) {
        LeaveTable();
        Shell().SetCurrentRoomNum(kLoungeGame);
        auto* r = new KenoRoom;
        room = r;
        epoProductRoom = r;
        r->Init();
        if (setUp) h.RunTicks(2);
        return *r;
    }
    void LeaveLounge() {
        Shell().LoadTheRoom(-1);
        epoProductRoom = nullptr;
    }
    CasinoPlayer& Host() { return *GetPlayer(0); }
    void Give(CasinoPlayer& p, int slot, const KenoTicketInfo& t) {
        keno::EncodeKenoTicket(t, p.GetCasinoSettings().KenoTicket(slot));
    }
    int Game() { return Keno().kenoHistory.currentGame; }
    void SetGame(int g) { Keno().kenoHistory.currentGame = g; }
    // The current game's draw: 1 to 20 unless given.
    void FixDraw(std::vector<int> numbers = {}) {
        if (numbers.empty())
            for (int n = 1; n <= 20; ++n) numbers.push_back(n);
        uint8_t* slot = Keno().kenoHistory.draws[Game()];
        for (int i = 0; i < 20; ++i) slot[i] = static_cast<uint8_t>(numbers[i]);
    }
    // A one-game ticket of five picks, all drawn in the fixed draw.
    KenoTicketInfo FiveSpot(int bet = 1) { return KenoTestTicket(0, {1, 2, 3, 4, 5}, bet, 1, Game()); }
    int FiveSpotWin(int bet = 1) { return Keno().GetPayout(0, 5, 5, false, bet); }
    void RunUntilSettled(KenoRoom& r) {
        ASSERT_TRUE(h.RunUntil([&] { return !r.IsDrawing(); }, 8000));
    }
    static std::string Text(zebText* t) { return t && t->GetText() ? t->GetText() : ""; }
    // Every ball of the draw in its rack place and its number lit.
    static void ExpectTheDrawOnTheBoard(KenoAnimator& b, const std::vector<int>& draw) {
        for (int k = 0; k < 20; ++k) {
            SCOPED_TRACE(k);
            EXPECT_TRUE(b.Ball(k)->IsVisible());
            EXPECT_EQ(b.Ball(k)->GetCel(), draw[k] - 1);
            EXPECT_TRUE(b.Lamp(k)->IsVisible());
            EXPECT_EQ(b.Lamp(k)->GetCel(), draw[k] - 1);
        }
    }
};

}  // namespace

// ---- the registry entry ------------------------------------------------------------------

TEST_F(KenoLoungeTest, RegistryEntryAnswersAsAOneSeatBackgroundGame) {
    KenoRoomInterface e;
    EXPECT_STREQ(e.GetGameName(), GSS("SID_KENO"));
    char name[64] = {};
    EXPECT_TRUE(e.GetGameName(name));
    EXPECT_STREQ(name, GSS("SID_KENO"));
    EXPECT_FALSE(e.GetGameName(nullptr));
    EXPECT_EQ(e.GetGameTexBase(), 3203000);
    EXPECT_STREQ(e.GetSaveGameName(), "keno");
    EXPECT_EQ(e.GetSizeOfGameSettings(), 8);
    EXPECT_EQ(e.GetMaxPlayers(), 1);
    EXPECT_EQ(e.GetDefaultPreferredNumPlayers(), 1);
    EXPECT_TRUE(e.RoomHasPracticeMode());
    EXPECT_FALSE(e.RoomHasTutorial());
    EXPECT_EQ(e.GetStatisticsDropMenuIndex(), 7);
    EXPECT_EQ(e.GetGameMenuButtonInfo(3203000), nullptr);
    PlayerCounts counts{};
    EXPECT_TRUE(e.GetGamePlayerCounts(&counts, 0));
    EXPECT_EQ(counts.preferred + counts.min + counts.max + counts.minHumans + counts.maxHumans, 5);
    EXPECT_EQ(counts.aiSeats, 0);
    EXPECT_FALSE(e.GetGamePlayerCounts(nullptr, 0));
    char block[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_FALSE(e.InitGameOptions(block));
    EXPECT_FALSE(e.RestoreHostsGameSpecificSettings(block));
    EXPECT_EQ(block[0], 1);
    EXPECT_TRUE(e.InitGameStatistics(block));
    for (char b : block) EXPECT_EQ(b, 0);
    EXPECT_FALSE(e.InitGameStatistics(nullptr));
    // The pack's keno folder and its optional folder, then the end.
    const char* const* paths = e.GetResourcePaths();
    const std::string first = paths[0], second = paths[1];
    EXPECT_EQ(first.substr(first.size() - 5), "keno/");
    EXPECT_EQ(second.substr(second.size() - 14), "keno/optional/");
    EXPECT_STREQ(paths[2], "");
    EXPECT_STREQ(e.GetPrfNames()[0], "");
}

TEST_F(KenoLoungeTest, MenusListTheLoungeTicketsAndTheWindowsDropLists) {
    KenoRoomInterface e;
    zebMenuItemInfo* go = e.GetGotoMenuItems();
    EXPECT_EQ(go[0].itemID, 3203000);
    EXPECT_EQ(go[0].subMenuID, 3203000);
    EXPECT_EQ(go[1].itemID, zebMenuItemInfo::kEnd);
    std::map<int, std::vector<int>> menus;
    for (zebMenuInfo* m = e.GetGameMenus(); m->menuID != zebMenuItemInfo::kEnd; ++m)
        for (int i = 0; m->itemIDs[i] != zebMenuItemInfo::kEnd; ++i) menus[m->menuID].push_back(m->itemIDs[i]);
    EXPECT_EQ(menus[3203000], (std::vector<int>{3203001, 3203002}));
    EXPECT_EQ(menus[3203003], (std::vector<int>{3203005, 3203006, 3203007, 3203008}));
    EXPECT_EQ(menus[3203004].size(), 7u);
    int items = 0;
    for (zebMenuItemInfo* i = e.GetGameMenuItems(); i->itemID != zebMenuItemInfo::kEnd; ++i, ++items)
        EXPECT_EQ(i->hotkey, 0);
    EXPECT_EQ(items, 13);
    struct Case {
        int item, menu;
        bool handled;
    } cases[] = {{3203001, 100030, true}, {3203001, 100031, true}, {3203002, 100030, false}, {3203001, 5, false}};
    for (const Case& c : cases) EXPECT_EQ(e.HandleMenuItemSelection(c.item, c.menu), c.handled) << c.item << " " << c.menu;
}

TEST_F(KenoLoungeTest, StatTotalsAddTheKenoNetAsMoney) {
    KenoRoomInterface e;
    CasinoPlayer& p = Human(0, "Host", 1000);
    ASSERT_EQ(p.GetGameSpecificSettingsSize(kLoungeGame), 8);
    ByteWriter out(ByteOrder::Big);
    WriteMoney(out, Money{1, 60});
    std::memcpy(p.GetGameSpecificSettings(kLoungeGame), out.Data().data(), 8);
    Money total{0, 50}, gameplay{3, 70}, tournament{0, 0};
    e.GetStatTotals(&p, &total, &gameplay, &tournament);
    // Outside the lounge only the saved net counts; cents carry.
    EXPECT_EQ(total, (Money{2, 10}));
    EXPECT_EQ(gameplay, (Money{5, 30}));
    EXPECT_EQ(tournament, (Money{0, 0}));
    EXPECT_EQ(KenoRoomInterface::KenoNet(nullptr), (Money{0, 0}));
}

// ---- entering ---------------------------------------------------------------------------------

TEST_F(KenoLoungeTest, EnteringWithWinningsShowsOneNoticePerWinnerThenBanksThem) {
    struct Seat {
        int seat;
        const char* name;
        int winnings;
    } seats[] = {{0, "Host", 50}, {1, "Ann", 0}, {2, "Bo", 7}};
    for (const Seat& s : seats) {
        CasinoPlayer& p = Human(s.seat, s.name, 1000);
        p.GetCasinoSettings().SetKenoWinnings(s.winnings);
        Give(p, 0, FiveSpot());
    }
    FixDraw();
    EnterLounge();
    ASSERT_EQ(h.Boxes().size(), 2u);
    EXPECT_NE(h.Boxes()[0].text.find("Host"), std::string::npos);
    EXPECT_NE(h.Boxes()[0].text.find("50"), std::string::npos);
    EXPECT_NE(h.Boxes()[1].text.find("Bo"), std::string::npos);
    EXPECT_EQ(h.Boxes()[0].caption, GSS("SID_KENO_UPDATE"));
    for (const Seat& s : seats) {
        EXPECT_EQ(Bank(s.seat), 1000 + s.winnings) << s.name;
        EXPECT_EQ(GetPlayer(s.seat)->GetCasinoSettings().GetKenoWinnings(), 0);
    }
}

// ---- drawings and their ends ----------------------------------------------------------------

TEST_F(KenoLoungeTest, EachEndOfADrawingSettlesAndPaysExactlyOnce) {
    enum End { kLastBall, kTicketWindow, kLeaving };
    for (End end : {kLastBall, kTicketWindow, kLeaving}) {
        SCOPED_TRACE(end);
        CasinoPlayer& p = Human(0, "Host", 1000);
        // Settlement goes by player file.
        ASSERT_TRUE(p.SaveAsNewPlayerFile());
        Give(p, 0, FiveSpot());
        FixDraw();
        const int game = Game();
        KenoRoom& r = EnterLounge();
        ASSERT_NE(r.GetBoard(), nullptr);
        KenoRoom::ResetTimer();
        r.StartKenoDrawing();
        EXPECT_TRUE(r.IsDrawing());
        EXPECT_TRUE(r.IsDrawRunning());
        h.RunTicks(200);
        // Settled as the balls start: the game is on file (a kill cannot draw
        // it again) and its winnings wait in the player's settings; the bank
        // takes them when the drawing ends, however it ends.
        EXPECT_EQ(Game(), game % 1000 + 1);
        KenoEngine onFile;
        onFile.InitKenoHistory();
        EXPECT_EQ(onFile.kenoHistory.currentGame, game % 1000 + 1);
        EXPECT_EQ(GetPlayer(0)->GetCasinoSettings().GetKenoWinnings(), FiveSpotWin());
        EXPECT_EQ(Bank(0), 1000);
        if (end == kLastBall) RunUntilSettled(r);
        if (end == kTicketWindow) r.ShowKenoDialog();
        if (end == kLeaving) LeaveLounge();
        EXPECT_EQ(Game(), game % 1000 + 1);
        EXPECT_EQ(Bank(0), 1000 + FiveSpotWin());
        EXPECT_EQ(GetPlayer(0)->GetCasinoSettings().GetKenoWinnings(), 0);
        // Nothing more happens to the game once it is settled.
        if (end != kLeaving) {
            EXPECT_FALSE(r.IsDrawing());
            h.RunTicks(3500);
            LeaveLounge();
        }
        EXPECT_EQ(Game(), game % 1000 + 1);
        EXPECT_EQ(Bank(0), 1000 + FiveSpotWin());
        if (kenoDialog) kenoDialog->Close();
        h.RunTicks(1);
    }
}

TEST_F(KenoLoungeTest, ADrawDueBeforeTheBoardExistsIsSettledAtOnce) {
    CasinoPlayer& p = Human(0, "Host", 1000);
    ASSERT_TRUE(p.SaveAsNewPlayerFile());
    Give(p, 0, FiveSpot());
    FixDraw();
    const int game = Game();
    KenoRoom& r = EnterLounge(false);
    ASSERT_EQ(r.GetBoard(), nullptr);
    r.StartKenoDrawing();
    EXPECT_FALSE(r.IsDrawing());
    EXPECT_EQ(Game(), game + 1);
    EXPECT_EQ(Bank(0), 1000 + FiveSpotWin());
    EXPECT_EQ(CasinoRoom::nextKenoTime, Shell().GetTime() + 2 * 3600);
}

TEST_F(KenoLoungeTest, ADrawWithTheTicketWindowOpenIsSettledAtOnce) {
    CasinoPlayer& p = Human(0, "Host", 1000);
    Give(p, 0, FiveSpot());
    const int game = Game();
    KenoRoom& r = EnterLounge();
    r.ShowKenoDialog();
    ASSERT_NE(kenoDialog, nullptr);
    Keno().PlayNextKenoGame();
    EXPECT_FALSE(r.IsDrawing());
    EXPECT_EQ(Game(), game + 1);
}

TEST_F(KenoLoungeTest, TheNextDrawComesAFullIntervalAfterTheDrawingEnds) {
    for (int minutes : {2, 5, 10}) {
        CasinoPlayer& p = Human(0, "Host", 1000);
        p.GetCasinoSettings().SetKenoTimeInterval(minutes);
        Give(p, 0, KenoTestTicket(0, {1}, 1, 100, Game()));
        FixDraw();
        KenoRoom& r = EnterLounge();
        KenoRoom::ResetTimer();
        r.StartKenoDrawing();
        RunUntilSettled(r);
        EXPECT_EQ(CasinoRoom::nextKenoTime, Shell().GetTime() + minutes * 3600) << minutes;
        LeaveLounge();
    }
}

TEST_F(KenoLoungeTest, TheDrawingTakesItsTicksAndRacksEachBallInItsPlace) {
    CasinoPlayer& p = Human(0, "Host", 1000);
    Give(p, 0, KenoTestTicket(5, {}, 1, 1, Game()));
    std::vector<int> draw = {80, 1, 33, 2, 44, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    FixDraw(draw);
    KenoRoom& r = EnterLounge();
    KenoAnimator& b = *r.GetBoard();
    KenoTicketHand& hand = *b.Hand();
    KenoRoom::ResetTimer();
    r.StartKenoDrawing();
    // Each state's entry time, as the script goes.
    std::vector<std::pair<int, int>> entries;
    int last = -1, ballSoundGoneAt = -1, checkedBalls = 0;
    const int start = Shell().GetTime();
    while (r.IsDrawing() && Shell().GetTime() - start < 8000) {
        h.RunTicks(1);
        auto* s = static_cast<KenoDrawing*>(b.GetScript());
        if (!s) break;
        if (s->GetState() != last) {
            last = s->GetState();
            entries.push_back({last, Shell().GetTime()});
            if (last == 7) ballSoundGoneAt = Shell().GetTime();
            if (last == 4) {
                const int k = s->BallsShown();
                zebView* ball = b.Ball(k - 1);
                EXPECT_TRUE(ball->IsVisible());
                EXPECT_EQ(ball->GetCel(), draw[k - 1] - 1);
                EXPECT_EQ(ball->GetX(), KenoAnimator::kRackX + (k - 1) * KenoAnimator::kRackStep);
                // The big board lights the number as its ball lands, and
                // keeps every number drawn so far lit.
                for (int j = 0; j < 20; ++j) {
                    zebView* lamp = b.Lamp(j);
                    EXPECT_EQ(lamp->IsVisible(), j < k) << j;
                    if (j < k) { EXPECT_EQ(lamp->GetView(), KenoAnimator::kLampView); }
                    if (j < k) { EXPECT_EQ(lamp->GetCel(), draw[j] - 1); }
                }
                EXPECT_EQ(hand.BetTypeView()->GetAlpha(), 128);
                ++checkedBalls;
            }
        }
    }
    ASSERT_FALSE(r.IsDrawing());
    EXPECT_EQ(checkedBalls, 20);
    EXPECT_EQ(r.GetBallSound(), nullptr);
    // The still picture: 150 ticks from the ball sound's end to the settling.
    EXPECT_EQ(Shell().GetTime() - ballSoundGoneAt, 150);
    // Timed waits are exact; the animations add their own lengths.
    const std::map<std::pair<int, int>, int> waits = {{{0, 1}, 45}, {{1, 2}, 45}, {{3, 4}, 45}, {{5, 1}, 45},
                                                      {{5, 6}, 90}, {{7, 8}, 150}};
    int fixed = 0, animations = 0, releases = 0;
    for (size_t i = 0; i + 1 < entries.size(); ++i) {
        const auto key = std::make_pair(entries[i].first, entries[i + 1].first);
        const int took = entries[i + 1].second - entries[i].second;
        if (key.first == 2) ++releases;
        auto it = waits.find(key);
        if (it != waits.end()) {
            EXPECT_EQ(took, it->second) << key.first << "->" << key.second;
            fixed += took;
        } else {
            EXPECT_GT(took, 0);
            animations += took;
        }
    }
    EXPECT_EQ(releases, 20) << "no 21st release";
    EXPECT_EQ(fixed, 2940);
    EXPECT_EQ(entries.back().second - entries.front().second, 2940 + animations);
    // Settled: the draw stays in the rack and lit on the board, the pattern
    // picture is back at full alpha.
    ExpectTheDrawOnTheBoard(b, draw);
    EXPECT_EQ(hand.BetTypeView()->GetAlpha(), 255);
    // Until the next drawing starts.
    r.StartKenoDrawing();
    for (int k = 0; k < 20; ++k) EXPECT_FALSE(b.Ball(k)->IsVisible());
    for (int k = 0; k < 20; ++k) EXPECT_FALSE(b.Lamp(k)->IsVisible());
}

TEST_F(KenoLoungeTest, TheMenuBarsBankPlaqueCoversNoNumberOfTheTicket) {
    CasinoPlayer& p = Human(0, "Host", 1000);
    Give(p, 0, FiveSpot());
    KenoRoom& r = EnterLounge();
    h.RunTicks(30);  // the frame's opening animation ends
    ASSERT_NE(r.GetMenuFrame(), nullptr);
    ASSERT_TRUE(r.GetMenuFrame()->IsVisible());
    const sRECT bar = r.GetMenuFrame()->GetMaximalOpaqueRect();
    ASSERT_GT(bar.right, bar.left);
    KenoTicketHand& hand = *r.GetBoard()->Hand();
    for (int n = 1; n <= 80; ++n) {
        // A number's cell is where its circle goes.
        zebView* circle = hand.WinCircle(n);
        const int left = circle->GetX(), top = circle->GetY(), right = left + 23, bottom = top + 19;
        const bool apart = right <= bar.left || left >= bar.right || bottom <= bar.top || top >= bar.bottom;
        EXPECT_TRUE(apart) << n << " under the bar " << bar.left << "," << bar.top << "-" << bar.right << ","
                           << bar.bottom;
    }
}

// The ticket window opened as the lounge comes in holds the room still
// (it is modal): the menu bar's frame must not wait behind it to slide in
// with the player's name and bank.
TEST_F(KenoLoungeTest, TheTicketWindowOpenedOnEntryLeavesTheNameAndBankOnTheBar) {
    Human(0, "Host", 1000);
    KenoRoom& r = EnterLounge(false);
    r.ShowKenoDialog();
    ASSERT_NE(kenoDialog, nullptr);
    h.RunTicks(30);
    MenuFrame* frame = r.GetMenuFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsVisible());
    EXPECT_EQ(frame->GetCel(), frame->LastCel());
    ASSERT_NE(r.GetHostNameText(), nullptr);
    ASSERT_NE(r.GetHostBankText(), nullptr);
    EXPECT_EQ(Text(r.GetHostNameText()), "Host");
    EXPECT_EQ(Text(r.GetHostBankText()), "$1,000.00");
    EXPECT_FALSE(r.GetHostNameText()->IsHidden());
}

// The ticket window settles a drawing at once; back in the lounge the board
// shows that finished draw, as a drawing run to its end leaves it, until the
// next one starts.
TEST_F(KenoLoungeTest, ADrawingCutShortRestoresThePatternAndLeavesTheWholeDrawOnTheBoard) {
    CasinoPlayer& p = Human(0, "Host", 1000);
    Give(p, 0, KenoTestTicket(6, {}, 1, 2, Game()));
    const std::vector<int> draw = {77, 3, 41, 12, 60, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20};
    FixDraw(draw);
    KenoRoom& r = EnterLounge();
    KenoAnimator& b = *r.GetBoard();
    r.StartKenoDrawing();
    h.RunTicks(600);
    EXPECT_EQ(b.Hand()->BetTypeView()->GetAlpha(), 128);
    r.ShowKenoDialog();
    EXPECT_EQ(b.Hand()->BetTypeView()->GetAlpha(), 255);
    EXPECT_EQ(b.GetScript(), nullptr);
    ExpectTheDrawOnTheBoard(b, draw);
    for (int n = 1; n <= 80; ++n) EXPECT_FALSE(b.Hand()->WinCircle(n)->IsVisible());
    EXPECT_TRUE(b.Countdown()->IsVisible());
    ASSERT_NE(kenoDialog, nullptr);
    kenoDialog->Close();
    h.RunTicks(60);
    ExpectTheDrawOnTheBoard(b, draw);
    r.StartKenoDrawing();
    for (int k = 0; k < 20; ++k) EXPECT_FALSE(b.Ball(k)->IsVisible());
    for (int k = 0; k < 20; ++k) EXPECT_FALSE(b.Lamp(k)->IsVisible());
}

// ---- the board -------------------------------------------------------------------------------

TEST_F(KenoLoungeTest, TheClockReadsMinutesAndWholeSeconds) {
    Give(Human(0, "Host", 1000), 0, FiveSpot());
    KenoRoom& r = EnterLounge();
    KenoAnimator& b = *r.GetBoard();
    struct Case {
        int ticks;
        const char* text;
    } cases[] = {{9030, "2:30"}, {59, "0:00"}, {3600, "1:00"}, {61, "0:01"}};
    for (const Case& c : cases) {
        b.StartIdleClock();
        CasinoRoom::nextKenoTime = Shell().GetTime() + c.ticks;
        b.Idle();
        EXPECT_EQ(Text(b.Countdown()), c.text) << c.ticks;
    }
}

TEST_F(KenoLoungeTest, ThePictureBesideTheClockTurnsEveryThirdSecond) {
    Give(Human(0, "Host", 1000), 0, FiveSpot());
    KenoRoom& r = EnterLounge();
    KenoAnimator& b = *r.GetBoard();
    b.StartIdleClock();
    struct Step {
        int seconds;
        bool turns;
    } steps[] = {{64, false}, {63, true}, {62, false}, {61, false}, {60, true}, {57, true}};
    for (const Step& s : steps) {
        const int phase = b.CountdownPhase();
        CasinoRoom::nextKenoTime = Shell().GetTime() + s.seconds * 60 + 30;
        b.Idle();
        EXPECT_EQ(b.CountdownPhase() != phase, s.turns) << s.seconds;
        const int shown = (b.Indicator()->IsShown() ? 1 : 0) + (b.FirstAlternate()->IsVisible() ? 1 : 0) +
                          (b.SecondAlternate()->IsVisible() ? 1 : 0);
        EXPECT_EQ(shown, 1);
    }
}

TEST_F(KenoLoungeTest, TheGameNumberShowsFourDigits) {
    KenoGameIndicator indicator;
    struct Case {
        int number;
        int digits[4];
    } cases[] = {{7, {0, 0, 0, 7}}, {1000, {1, 0, 0, 0}}, {10, {0, 0, 1, 0}}, {999, {0, 9, 9, 9}}};
    for (const Case& c : cases) {
        indicator.SetupNumber(c.number);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(indicator.Part(i + 1)->GetCel(), KenoGameIndicator::CelOfDigit(c.digits[i])) << c.number;
    }
    EXPECT_EQ(KenoGameIndicator::CelOfDigit(0), 9);
    EXPECT_EQ(KenoGameIndicator::CelOfDigit(1), 0);
}

TEST_F(KenoLoungeTest, AGameSettledMeanwhileShowsAtTheNextIdle) {
    Give(Human(0, "Host", 1000), 0, KenoTestTicket(0, {1}, 1, 10, Game()));
    KenoRoom& r = EnterLounge();
    KenoAnimator& b = *r.GetBoard();
    const int before = Game();
    Keno().FinishKenoGame();
    EXPECT_EQ(b.ShownGameNumber(), before);
    b.Idle();
    EXPECT_EQ(b.ShownGameNumber(), before + 1);
    EXPECT_EQ(b.Indicator()->Part(4)->GetCel(), KenoGameIndicator::CelOfDigit((before + 1) % 10));
}

// ---- the hand --------------------------------------------------------------------------------

TEST_F(KenoLoungeTest, ATicketAcrossGameOneThousandPlaysItsFourGames) {
    const KenoTicketInfo t = KenoTestTicket(0, {1, 2}, 1, 4, 999);
    struct Case {
        int game;
        bool plays;
    } cases[] = {{998, false}, {999, true}, {1000, true}, {1, true}, {2, true}, {3, false}};
    for (const Case& c : cases) EXPECT_EQ(KenoTicketHand::PlaysInGame(t, c.game), c.plays) << c.game;
    KenoTicketInfo done = t;
    done.done = 1;
    EXPECT_FALSE(KenoTicketHand::PlaysInGame(done, 1000));
    KenoTicketInfo unsubmitted = t;
    unsubmitted.firstGame = 0;
    EXPECT_FALSE(KenoTicketHand::PlaysInGame(unsubmitted, 999));

    SetGame(1);
    Give(Human(0, "Host", 1000), 0, t);
    KenoRoom& r = EnterLounge();
    KenoTicketHand& hand = *r.GetBoard()->Hand();
    EXPECT_EQ(Text(hand.GamesText()), "0999-0002");
    EXPECT_EQ(Text(hand.MarksText()), "2");
    EXPECT_TRUE(hand.XMark(1)->IsVisible());
    EXPECT_TRUE(hand.XMark(2)->IsVisible());
    EXPECT_FALSE(hand.XMark(3)->IsVisible());
}

TEST_F(KenoLoungeTest, PriceTotalAndSingleGameText) {
    struct Case {
        int bet, games;
        const char *gamesText, *price, *total;
    } cases[] = {{5, 10, "0005-0014", "$5", "$50"}, {2, 1, "0005", "$2", "$2"}};
    for (const Case& c : cases) {
        SetGame(5);
        CasinoPlayer& p = Human(0, "Host", 1000);
        Give(p, 0, KenoTestTicket(0, {7}, c.bet, c.games, 5));
        KenoRoom& r = EnterLounge();
        KenoTicketHand& hand = *r.GetBoard()->Hand();
        EXPECT_EQ(Text(hand.GamesText()), c.gamesText);
        EXPECT_EQ(Text(hand.PriceText()), c.price);
        EXPECT_EQ(Text(hand.TotalText()), c.total);
        LeaveLounge();
    }
}

TEST_F(KenoLoungeTest, PatternTicketsShowTheirPictureAndTheEdgeItsMarks) {
    struct Case {
        int type;
        int cel;
        int marks;
    } cases[] = {{4, 2, 32}, {5, 0, 0}, {6, 1, 0}};
    for (const Case& c : cases) {
        Give(Human(0, "Host", 1000), 0, KenoTestTicket(c.type, {}, 1, 1, Game()));
        KenoRoom& r = EnterLounge();
        KenoTicketHand& hand = *r.GetBoard()->Hand();
        EXPECT_TRUE(hand.BetTypeView()->IsVisible());
        EXPECT_EQ(hand.BetTypeView()->GetCel(), c.cel);
        EXPECT_FALSE(hand.MarksText()->IsVisible());
        int marks = 0;
        for (int n = 1; n <= 80; ++n) marks += hand.XMark(n)->IsVisible();
        EXPECT_EQ(marks, c.marks) << c.type;
        LeaveLounge();
    }
}

TEST_F(KenoLoungeTest, ArrowsShowOnlyWhereThereIsSomewhereToGo) {
    struct Case {
        int tickets;
        bool seen[4];
    } cases[] = {{1, {false, false, false, false}}, {3, {false, false, false, true}}};
    for (const Case& c : cases) {
        CasinoPlayer& p = Human(0, "Host", 1000);
        for (int i = 0; i < 100; ++i) Give(p, i, KenoTicketInfo{});
        for (int i = 0; i < c.tickets; ++i) Give(p, i, KenoTestTicket(0, {i + 1}, 1, 1, Game()));
        KenoRoom& r = EnterLounge();
        KenoTicketHand& hand = *r.GetBoard()->Hand();
        for (int a = 0; a < 4; ++a) EXPECT_EQ(hand.Arrow(a)->IsVisible(), c.seen[a]) << c.tickets << " arrow " << a;
        if (c.tickets == 3) {
            hand.Arrow(3)->DoClick();
            EXPECT_EQ(hand.Position(0), 1);
            EXPECT_TRUE(hand.Arrow(2)->IsVisible());
            EXPECT_TRUE(hand.XMark(2)->IsVisible());
            hand.Arrow(3)->DoClick();
            EXPECT_FALSE(hand.Arrow(3)->IsVisible());
        }
        LeaveLounge();
    }
}

TEST_F(KenoLoungeTest, NoPlayingTicketOpensTheWindowOnEntryButNotOnRefresh) {
    CasinoPlayer& p = Human(0, "Host", 1000);
    Give(p, 0, KenoTestTicket(0, {1}, 1, 1, Game() + 3));
    KenoRoom& r = EnterLounge();
    KenoTicketHand& hand = *r.GetBoard()->Hand();
    EXPECT_NE(kenoDialog, nullptr);
    EXPECT_TRUE(hand.IsHidden());
    kenoDialog->Close();
    h.RunTicks(1);
    hand.Refresh();
    EXPECT_EQ(kenoDialog, nullptr);
    EXPECT_TRUE(hand.IsHidden());
    for (int a = 0; a < 4; ++a) EXPECT_FALSE(hand.Arrow(a)->IsVisible());
}

TEST_F(KenoLoungeTest, LongNamesAreKeptWholeAndAtMostFourPlayersAreTaken) {
    const char* names[] = {"Maximilian Alexander Bartholomew", "Ann", "Bo", "Cy", "Di"};
    for (int seat = 0; seat < 5 && seat < Shell().GetMaxPlayersInAnyGame(); ++seat)
        Give(Human(seat, names[seat], 100), 0, FiveSpot());
    KenoRoom& r = EnterLounge();
    KenoTicketHand& hand = *r.GetBoard()->Hand();
    EXPECT_EQ(hand.Name(0), names[0]);
    EXPECT_EQ(Text(hand.NameText()), names[0]);
    EXPECT_EQ(hand.PlayingCount(0), 1);
    EXPECT_LE(hand.Players(), KenoTicketHand::kMaxPlayers);
}

TEST_F(KenoLoungeTest, DrawnNumbersOffTheBoardShowNoCircle) {
    Give(Human(0, "Host", 1000), 0, FiveSpot());
    KenoRoom& r = EnterLounge();
    KenoTicketHand& hand = *r.GetBoard()->Hand();
    for (int n : {0, 81, -5, 255}) hand.ShowWinCircle(n);
    for (int n = 1; n <= 80; ++n) EXPECT_FALSE(hand.WinCircle(n)->IsVisible());
    hand.ShowWinCircle(80);
    EXPECT_TRUE(hand.WinCircle(80)->IsVisible());
    // A hidden hand shows no circle.
    hand.HideWinCircles();
    hand.Hide();
    hand.ShowWinCircle(3);
    EXPECT_FALSE(hand.WinCircle(3)->IsVisible());
}

TEST_F(KenoLoungeTest, TheBallSoundFollowsTheSoundSettingWithoutASecondCopy) {
    Give(Human(0, "Host", 1000), 0, FiveSpot());
    FixDraw();
    KenoRoom& r = EnterLounge();
    Host().GetCommonSettings().soundEffects = 0;
    h.RunTicks(1);
    h.debugLog.clear();
    r.StartKenoDrawing();
    h.RunTicks(1);
    EXPECT_EQ(r.GetBallSound(), nullptr);
    Host().GetCommonSettings().soundEffects = 1;
    h.RunTicks(2);
    r.UpdatePrefs();
    const std::vector<int> asked = AskedSounds();
    int balls = 0;
    for (int s : asked) balls += s == KenoRoom::kBallSound;
    EXPECT_LE(balls, 1) << "one ball sound at a time";
    Host().GetCommonSettings().soundEffects = 0;
    h.RunTicks(2);
    EXPECT_EQ(r.GetBallSound(), nullptr);
}

// ---- the menus ---------------------------------------------------------------------------------

TEST_F(KenoLoungeTest, TheLoungeTrimsTheShellsMenus) {
    KenoRoom& r = EnterLounge(false);
    constexpr int kDivider = zebMenuItemInfo::kDivider;
    struct Case {
        const char* what;
        int menu;
        std::vector<int> before, after;
    } cases[] = {
        {"options: no game settings", 100035, {100036, 100038, 100037}, {100036, 100037}},
        {"help: the first divider and getting started go", 100055, {100056, kDivider, 100058, 100057, kDivider, 100059},
         {100056, 100057, kDivider, 100059}},
        {"file: the loans item comes first, the player and game items go", 100001,
         {100006, 100009, 100007, 100008, 100010}, {5017, 100010}},
        {"another menu is left alone", 100045, {100038, kDivider, 100058}, {100038, kDivider, 100058}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zebMenu menu(0, false, nullptr);
        for (int item : c.before) {
            zebMenuItemInfo info{item, "SID_GENERIC_HELP", -1, 0};
            menu.AddMenuItem(&info, -1, -2, false);
        }
        r.MenuCreated(&menu, c.menu);
        std::vector<int> after;
        for (int i = 0; i < menu.GetNumItemsInMenu(); ++i) after.push_back(menu.GetMenuItemByIndex(i)->GetID());
        EXPECT_EQ(after, c.after);
    }
}

// ---- the books ---------------------------------------------------------------------------------

// Two hundred games run under the slow label.
class KenoLoungeSlow : public KenoLoungeTest {};

// Two hundred games in the lounge with tickets bought as the window buys
// them: every dollar the host paid in or won is in his bank, whichever way
// each drawing ended.
TEST_F(KenoLoungeSlow, TwoHundredLoungeGamesKeepTheMoneyWhole) {
    constexpr int kStart = 1000, kGames = 200;
    CasinoPlayer& p = Human(0, "Host", kStart);
    ASSERT_TRUE(p.SaveAsNewPlayerFile());
    // A lucky game would offer the next credit card, and its window would
    // hold up the drawing; this player already has the last card but one.
    p.SetCreditLevel(kMaxCreditLevel - 1);
    struct Bought {
        KenoTicketInfo ticket;
        int marks;
    };
    std::vector<Bought> bought;
    std::map<int, std::vector<int>> draws;
    OSRandom script(20261215);
    int prices = 0;
    auto buy = [&](int slot) {
        const int marks = 1 + static_cast<int>(script.GetRandom(10u));
        const int bet = 1 + static_cast<int>(script.GetRandom(3u));
        const int games = 1 + static_cast<int>(script.GetRandom(3u));
        KenoTicketInfo t = KenoTestTicket(0, {}, bet, games, Game());
        for (int m = 0; m < marks;) {
            const int n = 1 + static_cast<int>(script.GetRandom(80u));
            bool taken = false;
            for (int i = 0; i < m; ++i) taken = taken || t.picks[i] == n;
            if (!taken) t.picks[m++] = static_cast<uint8_t>(n);
        }
        Money bank{};
        ASSERT_TRUE(Shell().GetBankForThisHumanPlayer("Host", bank));
        bank.dollars -= bet * games;
        ASSERT_TRUE(Shell().SaveHumanBank("Host", bank));
        ASSERT_TRUE(Keno().SaveKenoInfo("Host", t, slot, 0));
        prices += bet * games;
        bought.push_back({t, marks});
    };
    // Away from game 1000, so the games run on without wrapping.
    SetGame(1);
    buy(0);
    KenoRoom& r = EnterLounge();
    ASSERT_NE(r.GetBoard(), nullptr);
    for (int g = 0; g < kGames; ++g) {
        SCOPED_TRACE(g);
        if (g > 0) buy(g % 100);
        KenoRoom::ResetTimer();
        const int game = Game();
        Keno().PlayNextKenoGame();
        ASSERT_TRUE(r.IsDrawing());
        const uint8_t* drawn = Keno().kenoHistory.draws[game];
        draws[game].assign(drawn, drawn + 20);
        // Most drawings are cut short by the ticket window, some before
        // the first ball, some a few balls in; a few run to the last ball.
        if (g % 100 == 0) {
            RunUntilSettled(r);
        } else {
            h.RunTicks(1 + static_cast<int>(script.GetRandom(g % 10 == 0 ? 600u : 20u)));
            r.ShowKenoDialog();
            ASSERT_NE(kenoDialog, nullptr);
            kenoDialog->Close();
            h.RunTicks(1);
        }
        ASSERT_FALSE(r.IsDrawing());
        ASSERT_EQ(Game(), game + 1) << "one game settled per drawing";
    }
    int winnings = 0;
    for (const Bought& b : bought)
        for (int g = b.ticket.firstGame; g < b.ticket.firstGame + b.ticket.games; ++g) {
            if (!draws.count(g)) continue;
            int hits = 0;
            for (int i = 0; i < b.marks; ++i)
                for (int n : draws[g]) hits += n == b.ticket.picks[i];
            winnings += Keno().GetPayout(0, b.marks, hits, false, b.ticket.bet);
        }
    ASSERT_GT(winnings, 0) << "the script's tickets should win something";
    EXPECT_EQ(Bank(0) + prices, kStart + winnings);
    // The keno net books both: the prices paid and the winnings collected.
    EXPECT_EQ(KenoRoomInterface::KenoNet(&p), (Money{winnings - prices, 0}));
    EXPECT_EQ(p.GetCasinoSettings().GetKenoWinnings(), 0) << "nothing left waiting";
}
