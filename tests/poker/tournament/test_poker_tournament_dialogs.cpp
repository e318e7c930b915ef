// The poker tournament's dialogs: the entry (fees, schedule, resume), the
// saved game over the table (forfeit), the table's notices (status, end of
// round, winners, statistics) and the tournament deal panel. Boxes that
// hold the table are answered by a script of clicks.

#include "PokerTournamentTableSupport.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "poker/table/room/PokerShowdownTestSupport.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebView.h"
#include "platform/base/AtomicFile.h"
#include "poker/ai/personality/PokerTournamentTables.h"
#include "poker/table/panels/PokerDealDialog.h"
#include "poker/table/tournament/PokerTournamentEntryDialogs.h"
#include "poker/tournament/PokerTournamentHistory.h"
#include "poker/table/tournament/PokerTournamentRoom.h"
#include "poker/table/tournament/PokerTournamentTableDialogs.h"
#include "poker/players/PokerDisplayCard.h"
#include "poker/players/PokerSeatTags.h"
#include "poker/table/core/PokerDeck.h"
#include "shell/TextFormat.h"
#include "shell/ExternalOpener.h"
#include "shell/rooms/MessageBox.h"

namespace {

// Answers whatever holds the screen, one act per pass of its loop; with no
// act left the loop ends unanswered (as a quit would end it).
class ScriptedBoxes {
public:
    explicit ScriptedBoxes(CasinoShellHarness& h) : h_(h) {
        SetMessageBoxStep([this] { return Step(); });
    }
    ~ScriptedBoxes() { SetMessageBoxStep(nullptr); }

    // Clicks button `id` of the dialog on top (which must be a T).
    template <class T>
    void Click(int id) {
        acts_.push_back([this, id](zebPlane* top) {
            auto* dialog = dynamic_cast<T*>(top);
            EXPECT_NE(dialog, nullptr) << "the dialog on top is not the one expected";
            if (dialog) dialog->DoClick(id);
        });
    }
    // Answers a message box with a key: Enter for OK, Escape for Cancel.
    void Answer(char key) {
        acts_.push_back([this, key](zebPlane* top) {
            auto* box = dynamic_cast<ShellMessageBox*>(top);
            EXPECT_NE(box, nullptr) << "no message box on top";
            if (!box) return;
            if (zebText* t = box->GetTextItem(1)) boxTexts.push_back(t->GetText() ? t->GetText() : "");
            h_.Key(key);
        });
    }
    // Looks at the dialog on top without answering it.
    template <class T>
    void Look(std::function<void(T&)> look) {
        acts_.push_back([look](zebPlane* top) {
            auto* dialog = dynamic_cast<T*>(top);
            EXPECT_NE(dialog, nullptr);
            if (dialog) look(*dialog);
        });
    }
    // Presses a key over whatever is on top.
    void Press(char key) {
        acts_.push_back([this, key](zebPlane*) { h_.Key(key); });
    }
    bool Done() const { return acts_.empty(); }
    size_t Pending() const { return acts_.size(); }
    std::vector<std::string> boxTexts;

private:
    bool Step() {
        if (acts_.empty()) return false;
        auto act = acts_.front();
        acts_.pop_front();
        act(h_.Shell().GetModalPlane());
        return true;
    }

    CasinoShellHarness& h_;
    std::deque<std::function<void(zebPlane*)>> acts_;
};

std::string TextOf(zebPlane& plane, int id) {
    zebText* t = plane.GetTextItem(id);
    return t && t->GetText() ? t->GetText() : "";
}

// The hooks the table calls, recorded instead of shown.
struct HookRecorder {
    HookRecorder() {
        saved = PokerGame::TournamentHooks();
        PokerGame::TournamentHooks().showWinner = [](int exit) { Exits().push_back(exit); };
        Exits().clear();
    }
    ~HookRecorder() { PokerGame::TournamentHooks() = saved; }
    static std::vector<int>& Exits() {
        static std::vector<int> exits;
        return exits;
    }
    PokerGame::TournamentRoomHooks saved;
};

class PokerTournamentDialogs : public PokerTournamentTableFixture {
protected:
    DealDialog* Panel() { return dynamic_cast<DealDialog*>(Table().GetDealPanel()); }
    bool UntilDealPanel() {
        return driver.RunUntil([this] {
            RoomPokerScript* room = roomPoker ? roomPoker->GetRoomScript() : nullptr;
            return Panel() && Panel()->IsShowing() && room && room->GetState() == RoomPokerScript::kDealPanel;
        });
    }
    void Eliminate() {
        Host().SetBank(Money{0, 0});
        Table().GetPokerPlayer(PokerGame::kHumanSeat)->SetBank(0);
    }
};

// ---- Entry ----------------------------------------------------------------------------------------------------

struct FeeCase {
    int level;
    int32_t bank;
    bool smallTrophy;
    bool okEnabled;
    const char* message;
};

class EntryFee : public PokerTournamentDialogs, public ::testing::WithParamInterface<FeeCase> {};

TEST_P(EntryFee, OkFollowsTheBankAndTheLowerTrophy) {
    const FeeCase c = GetParam();
    PokerNewTournamentDialog dialog(0, c.bank, c.smallTrophy);
    dialog.Init();
    dialog.DoClick(PokerTournamentEntryDialog::kFirstFeeChip + c.level);
    EXPECT_EQ(dialog.GetBuyInLevel(), c.level);
    ASSERT_NE(dialog.GetButton(PokerTournamentEntryDialog::kOkButton), nullptr);
    EXPECT_EQ(dialog.GetButton(PokerTournamentEntryDialog::kOkButton)->IsEnabled(), c.okEnabled);
    EXPECT_EQ(TextOf(dialog, PokerTournamentEntryDialog::kMessageText), GSS(c.message));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EntryFee,
    ::testing::Values(FeeCase{4, 1000000, false, false, "SID_POKERTOURNAMENT_MUSTWINLOWERFIRST"},
                      FeeCase{4, 50000, true, true, "SID_POKERTOURNAMENT_CLICKONCHIP"},
                      FeeCase{4, 49999, true, false, "SID_POKERTOURNAMENT_NOTENOUGHMONEY"},
                      FeeCase{2, 10000, false, true, "SID_POKERTOURNAMENT_CLICKONCHIP"},
                      FeeCase{2, 9999, false, false, "SID_POKERTOURNAMENT_NOTENOUGHMONEY"},
                      FeeCase{0, 1000, false, true, "SID_POKERTOURNAMENT_CLICKONCHIP"}));

TEST_F(PokerTournamentDialogs, ScheduleOfTheThousandDollarTournament) {
    PokerNewTournamentDialog dialog(0, 5000, false);
    dialog.Init();
    struct Row {
        int round, offset;
        const char *hands, *early, *late;
    };
    const Row rows[] = {{1, 7, "1-7", "$5", "$10"}, {1, 10, "8-14", "$10", "$20"}, {3, 16, "22-", "$400", "$800"}};
    for (const Row& r : rows) {
        const int b = PokerTournamentEntryDialog::RoundBaseId(r.round) + r.offset;
        EXPECT_EQ(TextOf(dialog, b), r.hands) << "round " << r.round;
        EXPECT_EQ(TextOf(dialog, b + 1), r.early) << "round " << r.round;
        EXPECT_EQ(TextOf(dialog, b + 2), r.late) << "round " << r.round;
    }
}

// The entry lists every prize of the fee chosen: places 4 to 7 are paid
// too, each the fee, and read with the second and third.
TEST_F(PokerTournamentDialogs, ThePrizesOfEveryPaidPlaceAreListed) {
    struct Case {
        int level;
        const char *grand, *second, *third, *fourthToSeventh;
    } cases[] = {{0, "$30,000", "$10,000", "$5,000", "$1,000"},
                 {4, "$1,500,000", "$500,000", "$250,000", "$50,000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        int prizes[7] = {};
        PokerTournament_GetPrizeAmounts(0, c.level, prizes);
        for (int place = 4; place <= 7; ++place) EXPECT_EQ(prizes[place - 1], prizes[3]) << place;
        PokerNewTournamentDialog dialog(0, 5000000, true);
        dialog.Init();
        dialog.DoClick(PokerTournamentEntryDialog::kFirstFeeChip + c.level);
        EXPECT_EQ(TextOf(dialog, PokerTournamentEntryDialog::kGrandPrizeText),
                  FormatString("SID_POKERTOURNAMENT_GRANDPRIZE_FORMAT", c.grand));
        EXPECT_EQ(TextOf(dialog, PokerTournamentEntryDialog::kOtherPrizesText),
                  FormatString("SID_POKERTOURNAMENT_OTHERPRIZES_FORMAT", c.second, c.third, c.fourthToSeventh));
    }
}

TEST_F(PokerTournamentDialogs, TripleCrownColumnsAndTheVariantOfEachRound) {
    PokerNewTournamentDialog dialog(POKERTOURN_TRIPLE_CROWN, 5000, false);
    dialog.Init();
    const char* games[3] = {"SID_POKERTOURNAMENT_OMAHAHOLDEMHILO", "SID_POKERTOURNAMENT_7CARDSTUD",
                            "SID_POKERTOURNAMENT_TEXASHOLDEM"};
    const int variants[3] = {2, 3, 0};  // Omaha high-low, seven-card stud, Texas hold'em
    for (int round = 1; round <= 3; ++round) {
        EXPECT_EQ(TextOf(dialog, PokerTournamentEntryDialog::RoundBaseId(round) + 1), GSS(games[round - 1]));
        EXPECT_EQ(PokerTournamentEntryDialog::StartingVariant(POKERTOURN_TRIPLE_CROWN, round), variants[round - 1]);
    }
}

TEST_F(PokerTournamentDialogs, HandMarkerStandsOnTheSavedHandsRow) {
    struct Case {
        int round, hand, x, y;
    };
    for (const Case c : {Case{2, 16, 238, 288}, Case{1, 1, 45, 248}, Case{1, 8, 45, 268}, Case{3, 22, 430, 308}}) {
        PokerTournamentInProgressDialog dialog(0, {1, c.round, c.hand, 2000}, false, false);
        dialog.Init();
        zebView* marker = dialog.GetView(PokerTournamentEntryDialog::kHandMarkerId);
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->GetX(), c.x) << "round " << c.round << " hand " << c.hand;
        EXPECT_EQ(marker->GetY(), c.y) << "round " << c.round << " hand " << c.hand;
        // Only the saved fee's chip answers.
        for (int level = 0; level < 5; ++level)
            EXPECT_EQ(dialog.GetButton(PokerTournamentEntryDialog::kFirstFeeChip + level)->IsEnabled(), level == 1);
    }
}

TEST_F(PokerTournamentDialogs, EntryAnswersWhatThePlayerChose) {
    struct Case {
        bool resume;
        std::vector<int> clicks;
        PokerTournamentEntryAnswer answer;
        int level, ruleSet;
    };
    const Case cases[] = {
        {false, {PokerTournamentEntryDialog::kFirstFeeChip + 1, PokerTournamentEntryDialog::kOkButton},
         PokerTournamentEntryAnswer::Start, 1, 2},
        {false, {PokerTournamentEntryDialog::kCancelButton}, PokerTournamentEntryAnswer::Cancelled, 0, 2},
        // OK on a fee the bank cannot pay does nothing: the run then ends.
        {false, {PokerTournamentEntryDialog::kFirstFeeChip + 3, PokerTournamentEntryDialog::kOkButton},
         PokerTournamentEntryAnswer::Cancelled, 3, 2},
        // The triple crown saved in round 2 resumes at seven-card stud.
        {true, {PokerTournamentEntryDialog::kOkButton}, PokerTournamentEntryAnswer::Resume, 2, 3},
    };
    for (const Case& c : cases) {
        ScriptedBoxes boxes(h);
        for (int id : c.clicks) boxes.Click<PokerTournamentEntryDialog>(id);
        PokerTournamentEntryRequest request;
        request.tournament = POKERTOURN_TRIPLE_CROWN;
        request.resume = c.resume;
        request.bankDollars = 5000;
        request.savedBuyInLevel = 2;
        request.savedRound = 2;
        request.savedHand = 3;
        const bool entered = RunPokerTournamentEntry(request);
        EXPECT_EQ(entered, c.answer != PokerTournamentEntryAnswer::Cancelled);
        EXPECT_EQ(request.answer, c.answer);
        EXPECT_EQ(request.buyInLevel, c.level);
        EXPECT_EQ(request.fee, PokerTournament_GetEntryFee(c.level));
        EXPECT_EQ(request.ruleSet, c.ruleSet);
        EXPECT_TRUE(boxes.Done());
    }
}

TEST_F(PokerTournamentDialogs, HelpOpensTheHelpPageAndKeepsTheDialog) {
    std::vector<std::string> opened;
    SetExternalOpener([&opened](const std::string& target) {
        opened.push_back(target);
        return true;
    });
    PokerNewTournamentDialog dialog(0, 5000, false);
    dialog.Init();
    dialog.DoClick(PokerTournamentEntryDialog::kHelpButton);
    SetExternalOpener(nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("help.html"), std::string::npos);
    EXPECT_FALSE(dialog.IsAnswered());
}

// ---- Forfeit at the table ------------------------------------------------------------------------------------

class ForfeitAtTheTable : public PokerTournamentDialogs, public ::testing::WithParamInterface<int> {};

TEST_P(ForfeitAtTheTable, EndsTheTournamentOrInRoundThreeOpensTheWinners) {
    const int round = GetParam();
    HookRecorder hooks;
    Start(0, 0);
    Table().TournamentProgress().currentRound = round;
    const int played = PokerTournament_GetDetails(0).gamesPlayed;
    ScriptedBoxes boxes(h);
    boxes.Look<PokerTournamentInProgressDialog>([](PokerTournamentInProgressDialog& d) {
        EXPECT_NE(d.GetButton(PokerTournamentEntryDialog::kForfeitButton), nullptr);
        EXPECT_EQ(d.GetButton(PokerTournamentEntryDialog::kCancelButton), nullptr);
    });
    // The question's Cancel keeps the tournament; OK forfeits.
    boxes.Click<PokerTournamentInProgressDialog>(PokerTournamentEntryDialog::kForfeitButton);
    boxes.Answer(27);
    boxes.Click<PokerTournamentInProgressDialog>(PokerTournamentEntryDialog::kForfeitButton);
    boxes.Answer('\r');
    ShowPokerTournamentInProgressAtTable();
    EXPECT_TRUE(boxes.Done());
    if (round == 3) {
        EXPECT_EQ(HookRecorder::Exits(), (std::vector<int>{3}));
        EXPECT_EQ(Words().bPokerTournamentInProgress, 1);
    } else {
        EXPECT_TRUE(HookRecorder::Exits().empty());
        EXPECT_EQ(Table().TournamentProgress().humanForfeited, 1);
        EXPECT_EQ(PokerTournament_GetDetails(0).gamesPlayed, played + 1);
        EXPECT_EQ(Words().bPokerTournamentInProgress, 0);
        EXPECT_EQ(h.Shell().GetNextRoom(), CasinoShell::kPokerLobbyRoom);
    }
}

INSTANTIATE_TEST_SUITE_P(Rounds, ForfeitAtTheTable, ::testing::Values(1, 2, 3));

// Forfeit is no betting action: the Actions menu offers it while another
// seat acts as the Tournament Info dialog does, and X reaches it.
TEST_F(PokerTournamentDialogs, TheActionsMenuOffersForfeitWhoeverIsToAct) {
    HookRecorder hooks;
    Start(0, 0);
    Table().TournamentProgress().currentRound = 3;
    Table().EnableActionsMenu(true, false);
    EXPECT_TRUE(roomPoker->RoomIsMenuItemEnabled(PokerRoom::kTournamentForfeitItem));
    // The human has acted: the betting items close, Forfeit stays.
    Table().EnableActionsMenu(false, false);
    EXPECT_FALSE(roomPoker->RoomIsMenuItemEnabled(3205022));
    EXPECT_TRUE(roomPoker->RoomIsMenuItemEnabled(PokerRoom::kTournamentForfeitItem));
    ScriptedBoxes boxes(h);
    boxes.Answer('\r');
    h.Key('x');
    EXPECT_TRUE(boxes.Done());
    EXPECT_EQ(HookRecorder::Exits(), (std::vector<int>{3}));
}

// ---- The table's notices -------------------------------------------------------------------------------------

TEST_F(PokerTournamentDialogs, StatusLineByRound) {
    struct Case {
        int round, hand;
        const char* text;
    };
    for (const Case c : {Case{2, 5, "Round 2: hand 5 of 28"}, Case{1, 14, "Round 1: hand 14 of 14"},
                         Case{3, 9, "Round 3: hand 9"}})
        EXPECT_EQ(PokerTournamentStatusDialog::StatusText(c.round, c.hand), c.text);
}

// The status line counts the hand on the table: hand 1 through its deal,
// its play and the showdown left in view under the Deal panel; hand 2 once
// Deal is pressed.
TEST_F(PokerTournamentDialogs, TheStatusLineCountsAHandWhenItIsDealt) {
    Start(0, 0);
    humanChoice = [] { return 0; };
    auto status = [] {
        PokerTournamentStatusDialog* dialog = GetPokerTournamentStatusDialog();
        return dialog && dialog->IsNotHidden() ? TextOf(*dialog, PokerTournamentStatusDialog::kStatusText) : "";
    };
    ASSERT_TRUE(UntilDealPanel());
    EXPECT_EQ(status(), "Round 1: hand 1 of 14");
    ASSERT_TRUE(driver.PlayHand()) << driver.Failure();
    ASSERT_TRUE(UntilDealPanel());
    EXPECT_EQ(Table().GetTournamentCurrentHand(), 2);
    EXPECT_EQ(status(), "Round 1: hand 1 of 14");
    ASSERT_TRUE(Panel()->DealClicked());
    EXPECT_EQ(status(), "Round 1: hand 2 of 14");
}

TEST_F(PokerTournamentDialogs, EndOfRoundNamesTheTopThreeForAnEliminatedHuman) {
    PokerTournamentEndRoundDialog dialog;
    dialog.SetRoundNumber(1);
    dialog.SetHumanEliminated(true, -1);
    dialog.SetHumanName("Host");
    EXPECT_TRUE(dialog.AdvancePlayer("Avery", 4200));
    EXPECT_TRUE(dialog.AdvancePlayer("Dale", -50));
    EXPECT_TRUE(dialog.AdvancePlayer("Rita", 1000));
    EXPECT_TRUE(dialog.AdvancePlayer("Glen", 10));
    // A fifth is refused and nothing is written past the four kept.
    EXPECT_FALSE(dialog.AdvancePlayer("Nora", 1));
    EXPECT_EQ(dialog.GetAdvancingCount(), 4);
    dialog.Init();
    std::vector<std::string> texts;
    for (int k = 0; k < dialog.texts.Size(); ++k) {
        auto* t = static_cast<zebText*>(dialog.texts.At(k));
        texts.push_back(t && t->GetText() ? t->GetText() : "");
    }
    const auto has = [&](const std::string& s) { return std::find(texts.begin(), texts.end(), s) != texts.end(); };
    EXPECT_TRUE(has("Host did not finish in the top three"));
    EXPECT_TRUE(has("Avery: $4,200.00"));
    EXPECT_TRUE(has("Dale: -$50.00"));
    EXPECT_FALSE(has("Nora: $1.00"));
}

TEST_F(PokerTournamentDialogs, StatisticsShowWholePercentOfTheHalfInUse) {
    Start(0, 0);
    for (bool won : {true, false, false}) PokerTournamentStatistic_IncreaseGamesPlayed(6, won);
    for (int k = 0; k < 8; ++k) PokerTournamentStatistic_IncreaseHandsPlayed(6, k < 3);
    PokerTournamentStatistic_IncreasePrizeMoney(6, 12500);
    PokerTournamentStatisticsDialog dialog(true);
    dialog.Init();
    const int first = dialog.FirstValueId(6);
    EXPECT_EQ(TextOf(dialog, first), "3");
    EXPECT_EQ(TextOf(dialog, first + 1), "33");
    EXPECT_EQ(TextOf(dialog, first + 2), "37");
    EXPECT_EQ(TextOf(dialog, first + 3), "$12,500.00");
    // A tournament never played shows zeros, not a division by nothing.
    EXPECT_EQ(TextOf(dialog, dialog.FirstValueId(4) + 1), "0");
    EXPECT_EQ(PokerTournamentStatisticsDialog::GameIndex(0), 5);
}

TEST_F(PokerTournamentDialogs, ClearAtTheTableEndsTheTournament) {
    Start(0, 0);
    PokerTournament_SetWonTrophy(2, 1);
    ScriptedBoxes boxes(h);
    boxes.Click<PokerTournamentStatisticsDialog>(PokerTournamentStatisticsDialog::kClearButton);
    boxes.Answer('\r');
    ShowTournamentStatisticsDialog(true);
    EXPECT_TRUE(boxes.Done());
    EXPECT_FALSE(PokerTournament_WonTrophy(2, 1));
    EXPECT_EQ(Words().bPokerTournamentInProgress, 0);
    EXPECT_EQ(Table().TournamentProgress().humanForfeited, 1);
    EXPECT_EQ(h.Shell().GetNextRoom(), CasinoShell::kPokerLobbyRoom);
}

// The Statistics item at the table opens the tournaments' grid (not the
// poker table's net page); OK closes it and the tournament plays on.
TEST_F(PokerTournamentDialogs, TheStatisticsItemAtTheTableOpensTheTournamentsGrid) {
    constexpr int kStatisticsItem = 100004;
    Start(0, 0);
    PokerTournament_SetWonTrophy(2, 1);
    ScriptedBoxes boxes(h);
    bool atTable = false;
    boxes.Look<PokerTournamentStatisticsDialog>([&](PokerTournamentStatisticsDialog&) { atTable = true; });
    boxes.Click<PokerTournamentStatisticsDialog>(PokerTournamentStatisticsDialog::kOkButton);
    roomPoker->HandleMenuCommand(kStatisticsItem, 0);
    EXPECT_TRUE(atTable);
    EXPECT_TRUE(boxes.Done());
    EXPECT_TRUE(PokerTournament_WonTrophy(2, 1));
    EXPECT_NE(Words().bPokerTournamentInProgress, 0);
    EXPECT_EQ(Table().TournamentProgress().humanForfeited, 0);
}

// Clear in the lobby's statistics wipes the trophies and opens the lobby
// afresh, showing none of them.
TEST_F(PokerTournamentDialogs, ClearInTheLobbyReopensItCleared) {
    constexpr int kStatisticsItem = 100004;
    PokerTournamentHistory(GetPokerTournamentSettings(), false).SetWonTrophy(2, 1);
    ASSERT_TRUE(SavePokerTournamentHistory());
    h.EnterRoom(CasinoShell::kPokerLobbyRoom);
    h.RunTicks(2);
    ASSERT_NE(pokerTournamentRoom, nullptr);
    PokerTournamentRoom* before = pokerTournamentRoom;
    ASSERT_EQ(before->TrophiesShown(), 1);
    ScriptedBoxes boxes(h);
    boxes.Click<PokerTournamentStatisticsDialog>(PokerTournamentStatisticsDialog::kClearButton);
    boxes.Answer('\r');
    before->HandleMenuCommand(kStatisticsItem, 0);
    EXPECT_TRUE(boxes.Done());
    EXPECT_FALSE(PokerTournament_WonTrophy(2, 1));
    EXPECT_EQ(h.Shell().GetNextRoom(), CasinoShell::kPokerLobbyRoom);
    h.RunTicks(4);
    ASSERT_NE(pokerTournamentRoom, nullptr);
    EXPECT_EQ(h.Shell().GetCurrentRoomNum(), CasinoShell::kPokerLobbyRoom);
    EXPECT_EQ(pokerTournamentRoom->TrophiesShown(), 0);
    EXPECT_EQ(pokerTournamentRoom->Chip(2)->GetView(), 3205014 + 2);  // silver: not won
}

// The last round over: every computer out but seat 0, the human second.
void EndTheFinalWithTheHumanSecond(PokerGame& table) {
    table.TournamentProgress().currentRound = 3;
    for (int seat = 1; seat < 7; ++seat)
        if (seat != PokerGame::kHumanSeat) table.AddToWinOrder(seat);
    table.AddToWinOrder(PokerGame::kHumanSeat);
}

TEST_F(PokerTournamentDialogs, WinnersArePaidOnceBeforeTheDialogAndLeaveWithTheExitType) {
    Start(0, 0);
    EndTheFinalWithTheHumanSecond(Table());
    const Money before = Host().tournamentSetAside;
    int prizes[7] = {};
    PokerTournament_GetPrizeAmounts(0, 0, prizes);
    ScriptedBoxes boxes(h);
    boxes.Look<PokerTournamentWinnerDialog>([&](PokerTournamentWinnerDialog& d) {
        EXPECT_EQ(Host().tournamentSetAside, (before + Money{prizes[1], 0}));
        // What a kill here leaves: the prize with the player, no game to resume.
        EXPECT_EQ(PokerTournament_GetGameInProgress(0), -1);
        EXPECT_STREQ(d.GetTextItem(18)->GetText(), Table().GetPokerPlayer(PokerGame::kHumanSeat)->GetName());
        EXPECT_NE(d.GetTrophy(), nullptr);
    });
    boxes.Click<PokerTournamentWinnerDialog>(0);
    ShowPokerTournamentWinnerDialog(2);
    EXPECT_TRUE(boxes.Done());
    EXPECT_EQ(Host().tournamentSetAside, (before + Money{prizes[1], 0}));
    EXPECT_EQ(Words().bPokerTournamentInProgress, 0);
    EXPECT_EQ(h.Shell().GetNextRoom(), CasinoShell::kPokerLobbyRoom);
}

// Every way out of the winner dialog counts the tournament played once: the
// payment counts it, and a round-three forfeit's exit (which counts a forfeit
// in the earlier rounds) does not count it again.
class WinnerDialogExit : public PokerTournamentDialogs, public ::testing::WithParamInterface<int> {};

TEST_P(WinnerDialogExit, CountsTheTournamentPlayedOnce) {
    Start(0, 0);
    EndTheFinalWithTheHumanSecond(Table());
    const int played = PokerTournament_GetDetails(0).gamesPlayed;
    ScriptedBoxes boxes(h);
    boxes.Click<PokerTournamentWinnerDialog>(0);
    ShowPokerTournamentWinnerDialog(GetParam());
    EXPECT_TRUE(boxes.Done());
    EXPECT_EQ(PokerTournament_GetDetails(0).gamesPlayed, played + 1);
}

INSTANTIATE_TEST_SUITE_P(ExitTypes, WinnerDialogExit, ::testing::Values(2, 3, 7));

// Tournament Info, Tournament Statistics and the winners' box answer only
// OK: Escape closes each of them as Enter does, and the tournament plays on
// (the winners' box pays and leaves as its OK does).
TEST_F(PokerTournamentDialogs, EveryBoxWithOnlyOkClosesOnEscapeAndEnter) {
    constexpr int kStatisticsItem = 100004;
    for (const char key : {'\x1b', '\r'}) {
        SCOPED_TRACE(int{key});
        Start(0, 0);
        const struct {
            const char* name;
            std::function<void()> show;
        } boxes[] = {
            {"Tournament Info", [] { ShowPokerTournamentInProgressAtTable(); }},
            {"Tournament Statistics", [] { roomPoker->HandleMenuCommand(kStatisticsItem, 0); }},
        };
        for (const auto& box : boxes) {
            SCOPED_TRACE(box.name);
            ScriptedBoxes acts(h);
            acts.Press(key);
            // Reached only when the key left the box open.
            acts.Look<zebPlane>([](zebPlane&) { ADD_FAILURE() << "the box is still open"; });
            box.show();
            EXPECT_EQ(acts.Pending(), 1u);
            EXPECT_NE(Words().bPokerTournamentInProgress, 0);
            EXPECT_EQ(Table().TournamentProgress().humanForfeited, 0);
        }
        EndTheFinalWithTheHumanSecond(Table());
        ScriptedBoxes acts(h);
        acts.Press(key);
        acts.Look<zebPlane>([](zebPlane&) { ADD_FAILURE() << "the winners' box is still open"; });
        ShowPokerTournamentWinnerDialog(2);
        EXPECT_EQ(acts.Pending(), 1u);
        EXPECT_EQ(Words().bPokerTournamentInProgress, 0);
    }
}

// A run killed under the winner dialog before the history files heard of the
// prize (their writes fail here): the next run pays nothing again.
TEST_F(PokerTournamentDialogs, AKillUnderTheWinnerDialogBeforeTheHistoryClosesPaysOnce) {
    namespace fs = std::filesystem;
    Start(0, 0);
    EndTheFinalWithTheHumanSecond(Table());
    const Money before = Host().tournamentSetAside;
    int prizes[7] = {};
    PokerTournament_GetPrizeAmounts(0, 0, prizes);
    const std::string open = ReadTestFile("user0.pok");
    for (const char* name : {"user0.pok", "user0.bak"}) {
        fs::remove(name);
        fs::create_directory(name);
    }
    std::string killed;
    ScriptedBoxes boxes(h);
    boxes.Look<PokerTournamentWinnerDialog>([&](PokerTournamentWinnerDialog&) { killed = ReadTestFile("user0.log"); });
    boxes.Click<PokerTournamentWinnerDialog>(0);
    ShowPokerTournamentWinnerDialog(2);
    ASSERT_TRUE(boxes.Done());
    ASSERT_FALSE(killed.empty());

    // What the kill left on disk, read by the next run.
    WriteTestFile("user0.log", killed);
    for (const char* name : {"user0.pok", "user0.bak"}) {
        fs::remove(name);
        WriteTestFile(name, open);
    }
    ResetPokerTournamentHistoryForTests();
    ASSERT_TRUE(Host().LoadSettingsFromFile(Host().GetFileName()));
    EXPECT_EQ(Host().GetSwissBankAccount(), (before + Money{prizes[1], 0}));
    ASSERT_TRUE(LoadPokerTournamentHistory());
    EXPECT_EQ(PokerTournament_GetGameInProgress(0), -1);
}

// Every file the payment of the winners writes is a point a kill can come
// after. From what each point leaves on disk the next run finds either the
// prize with its statistics, once, and no game to resume, or neither and the
// game still there to resume and pay.
TEST_F(PokerTournamentDialogs, AKillAfterAnyWriteOfThePrizeLeavesItAndItsStatisticsCountedOnce) {
    struct Disk {
        std::string log, pok, bak;
    };
    const auto read = [] {
        return Disk{ReadTestFile("user0.log"), ReadTestFile("user0.pok"), ReadTestFile("user0.bak")};
    };
    Start(0, 0);
    EndTheFinalWithTheHumanSecond(Table());
    const Money before = Host().tournamentSetAside;
    const PokerTournamentDetails was = PokerTournament_GetDetails(0);
    int prizes[7] = {};
    PokerTournament_GetPrizeAmounts(0, 0, prizes);
    std::vector<Disk> points{read()};
    SetAtomicWriteCommittedHookForTests([&](const std::string&) { points.push_back(read()); });
    ScriptedBoxes boxes(h);
    boxes.Click<PokerTournamentWinnerDialog>(0);
    ShowPokerTournamentWinnerDialog(2);
    SetAtomicWriteCommittedHookForTests(nullptr);
    ASSERT_TRUE(boxes.Done());
    ASSERT_GT(points.size(), 2u);

    bool paidSomewhere = false;
    for (size_t k = 0; k < points.size(); ++k) {
        SCOPED_TRACE("killed after write " + std::to_string(k));
        WriteTestFile("user0.log", points[k].log);
        WriteTestFile("user0.pok", points[k].pok);
        WriteTestFile("user0.bak", points[k].bak);
        ResetPokerTournamentHistoryForTests();
        ASSERT_TRUE(Host().LoadSettingsFromFile(Host().GetFileName()));
        const Money bank = Host().GetSwissBankAccount();
        ASSERT_TRUE(LoadPokerTournamentHistory());
        const PokerTournamentDetails now = PokerTournament_GetDetails(0);
        const bool paid = bank == before + Money{prizes[1], 0};
        paidSomewhere = paidSomewhere || paid;
        EXPECT_TRUE(paid || bank == before) << "$" << bank.dollars;
        EXPECT_EQ(now.gamesPlayed, was.gamesPlayed + (paid ? 1 : 0));
        EXPECT_EQ(now.prizeMoney, was.prizeMoney + (paid ? prizes[1] : 0));
        EXPECT_EQ(now.gameInProgress, paid ? -1 : was.gameInProgress);
    }
    EXPECT_TRUE(paidSomewhere);
}

// ---- Deal panel --------------------------------------------------------------------------------------------------

TEST_F(PokerTournamentDialogs, AfterEliminationEnterWatchesAndOnlyLLeaves) {
    HookRecorder hooks;
    Start(0, 0);
    ASSERT_TRUE(UntilDealPanel());
    Eliminate();
    Panel()->Show();
    EXPECT_STREQ(Panel()->GetDealButton()->GetText(), GSS("SID_POKERTOURNAMENT_WATCH"));
    EXPECT_EQ(Panel()->GetDealButton()->GetHotKey(), 'w');
    EXPECT_EQ(Panel()->GetLeaveButton()->GetHotKey(), 'l');
    EXPECT_FALSE(Panel()->GetLeaveButton()->IsHidden());
    // Leaving for good answers its own key only.
    const auto answers = [](zebButton& button, char key) {
        zebEvent press;
        press.type = kEventKeyPress;
        press.keyCode = key;
        return button.ShouldHandleKeyPress(press);
    };
    EXPECT_TRUE(answers(*Panel()->GetLeaveButton(), 'l'));
    EXPECT_FALSE(answers(*Panel()->GetLeaveButton(), '\r'));
    EXPECT_TRUE(answers(*Panel()->GetDealButton(), '\r'));
    // Enter is Watch's: the tournament goes on.
    h.Key('\r');
    EXPECT_EQ(Words().bPokerTournamentInProgress, 1);
    ASSERT_TRUE(UntilDealPanel());
    h.Key('l');
    EXPECT_EQ(Words().bPokerTournamentInProgress, 0);
    EXPECT_EQ(h.Shell().GetNextRoom(), CasinoShell::kPokerLobbyRoom);
    EXPECT_TRUE(HookRecorder::Exits().empty());
}

TEST_F(PokerTournamentDialogs, LeaveInTheFinalRoundOpensTheWinners) {
    HookRecorder hooks;
    Start(0, 0);
    ASSERT_TRUE(UntilDealPanel());
    Table().TournamentProgress().currentRound = 3;
    Eliminate();
    Panel()->Show();
    Panel()->LeaveClicked();
    EXPECT_EQ(HookRecorder::Exits(), (std::vector<int>{2}));
}

TEST_F(PokerTournamentDialogs, RaisedStakesShowThreeLinesSixteenApart) {
    struct Case {
        int hand;
        bool raised;
        int spacing;
    };
    Start(0, 0);
    ASSERT_TRUE(UntilDealPanel());
    // Hand 8 is the first at the risen minimum.
    for (const Case c : {Case{8, true, 16}, Case{3, false, 18}}) {
        PokerTournamentProgress& progress = Table().TournamentProgress();
        progress.handInRound[0] = c.hand;
        progress.lastMinimumBet = 5;
        progress.lastRiseHand = -1;
        Panel()->Show();
        EXPECT_EQ(Panel()->GetStakesRaised(), c.raised);
        EXPECT_EQ(!Panel()->GetStakesText()->IsHidden(), c.raised);
        const int early = Panel()->GetEarlyRoundText()->GetY(), later = Panel()->GetLaterRoundText()->GetY();
        EXPECT_EQ(later - early, c.spacing);
        if (c.raised) {
            EXPECT_EQ(early - Panel()->GetStakesText()->GetY(), 16);
        }
    }
}

// After a hand the tournament's deal panel is a strip on the rim below the
// players: Deal (or Watch and Leave) and the round's bets, raised or not,
// clear of the board, every seat's cards, the winner's tags and the pot's
// words; the next hand's cleared table brings the whole panel back.
TEST_F(PokerTournamentDialogs, AfterAHandTheDealStripLeavesTheShowdownInView) {
    Start(0, 0);
    ASSERT_TRUE(UntilDealPanel());
    EXPECT_FALSE(Panel()->IsBesideTheHand());
    const sRECT whole = Panel()->GetRect();
    PokerGame& t = Table();
    PokerPlayer* winner = LayOutAFinishedHoldemHand(t);
    auto overlap = [](const sRECT& a, const sRECT& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    auto text = [](const sRECT& r) {
        return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
               std::to_string(r.bottom) + ")";
    };
    auto shownOn = [](zebPlane& plane, zebFeature* f) {
        sRECT r = f->GetRect();
        return sRECT{r.left + plane.GetX(), r.top + plane.GetY(), r.right + plane.GetX(), r.bottom + plane.GetY()};
    };
    for (const bool out : {false, true}) {
        SCOPED_TRACE(out ? "out: Watch and Leave" : "Deal");
        if (out) Eliminate();
        PokerTournamentProgress& progress = t.TournamentProgress();
        progress.handInRound[0] = 8;  // the first hand at the risen minimum
        progress.lastMinimumBet = 5;
        progress.lastRiseHand = -1;
        Panel()->Hide();
        Panel()->Show();
        ASSERT_TRUE(Panel()->IsShowing());
        EXPECT_TRUE(Panel()->IsBesideTheHand());
        const sRECT panel = Panel()->GetRect();
        EXPECT_TRUE(panel.left >= 228 && panel.top >= 440 && panel.right <= 640 && panel.bottom <= 480) << text(panel);
        for (int seat = -1; seat < t.GetNumberOfPlayersAtTable(); ++seat) {
            PokerPlayer* p = seat < 0 ? t.GetWidow() : t.GetPokerPlayer(seat);
            for (int i = 0; i < p->GetHand()->Size(); ++i) {
                const sRECT card = static_cast<Card*>(p->GetHand()->At(i))->GetView()->GetRect();
                EXPECT_FALSE(overlap(panel, card)) << "seat " << seat << " card " << i << " " << text(card);
            }
        }
        for (zebFeature* f : {static_cast<zebFeature*>(winner->GetTags().HandBox()),
                              static_cast<zebFeature*>(winner->GetTags().Winner())})
            EXPECT_FALSE(overlap(panel, f->GetRect())) << text(f->GetRect());
        EXPECT_FALSE(overlap(panel, sRECT{200, 180, 440, 220})) << "the pot's words";
        // While the player plays the strip says the bets rose, and the largest
        // bets (the final round of the dearest tournament) still fit it; once
        // he is out it offers Leave instead.
        zebText* bets = Panel()->GetStripBetsText();
        ASSERT_NE(bets, nullptr);
        EXPECT_EQ(bets->IsHidden(), out);
        EXPECT_EQ(std::string(bets->GetText()), "Raised: $10 early, $20 late");
        const std::string widest = FormatString("SID_POKERTOURNAMENT_STRIP_RAISEDBETS_FORMAT", "$99,000", "$198,000");
        zebText probe;
        probe.ParamInit(widest.c_str(), bets->GetFontNumber(), 1000, 20, 0, 0, 1, 1, -1);
        EXPECT_LE(probe.CalculateFlatWidth(), bets->GetLayoutWidth()) << widest;
        std::vector<zebFeature*> members = {Panel()->GetDealButton(), out ? static_cast<zebFeature*>(Panel()->GetLeaveButton()) : bets};
        EXPECT_EQ(Panel()->GetLeaveButton()->IsHidden(), !out);
        // Deal waits where the ring tables' Deal does, clear of the betting strip's Call.
        EXPECT_EQ(shownOn(*Panel(), Panel()->GetDealButton()).left, 320);
        for (size_t a = 0; a < members.size(); ++a) {
            const sRECT r = shownOn(*Panel(), members[a]);
            EXPECT_TRUE(r.left >= panel.left && r.right <= panel.right && r.top >= panel.top - 1 &&
                        r.bottom <= panel.bottom + 1)
                << a << " " << text(r);
            for (size_t b = a + 1; b < members.size(); ++b)
                EXPECT_FALSE(overlap(r, shownOn(*Panel(), members[b]))) << a << " and " << b;
        }
        for (zebText* hidden : {Panel()->GetTitleText(), Panel()->GetStakesText(), Panel()->GetEarlyRoundText(),
                                Panel()->GetLaterRoundText(), Panel()->GetInfoText()})
            if (hidden) {
                EXPECT_TRUE(hidden->IsHidden());
            }
    }

    // The next hand's table is cleared: the whole panel in the middle again.
    t.ClearTheTable(true);
    Panel()->Hide();
    Panel()->Show();
    EXPECT_FALSE(Panel()->IsBesideTheHand());
    EXPECT_EQ(Panel()->GetRect().left, whole.left);
    EXPECT_EQ(Panel()->GetRect().top, whole.top);
    EXPECT_TRUE(Panel()->GetStripBetsText()->IsHidden());
    EXPECT_FALSE(Panel()->GetTitleText()->IsHidden());
    EXPECT_FALSE(Panel()->GetInfoText()->IsHidden());
}

}  // namespace
