/*
 * Builds and runs the dialogs of a poker tournament: the status line, the end of a round, the
 * final placings with their prizes, and the statistics grid. Each has one static pointer, filled
 * by its Show function, and a dialog's setters must run before its Init, which turns the stored
 * values into text items. The status dialog stays up beside the game, while the others run a modal
 * loop until DoClick sets done_ and are then deleted. The winner dialog also pays the prize and
 * ends the tournament, so the order of its steps matters.
 */
#include "poker/table/tournament/PokerTournamentTableDialogs.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "casino/dialogs/ModalDialogLoop.h"
#include "casino/shell/CasinoShell.h"
#include "engine/controls/zebButton.h"
#include "engine/core/zebCycle.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "platform/base/DebugLog.h"
#include "poker/ai/personality/PokerTournamentTables.h"
#include "poker/players/PokerPlayer.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/tournament/PokerTournamentHistoryHost.h"
#include "shell/Money.h"
#include "shell/Shell.h"
#include "shell/TextFormat.h"

namespace {

constexpr int kBigFont = 73;
constexpr int kNameFont = 72;
constexpr int kTableFont = 31;
constexpr int kOkView = 3200229;
constexpr int kPlainButtonView = 3200222;
constexpr char kEnter = 13;
constexpr char kEscape = 27;
constexpr int kDragStrip = 20;
constexpr int kTrophySpeed = 5;
constexpr int kBoxOkCancel = 1;
constexpr int kBoxOk = 1;

// OK answers Enter and, as in every box whose only answer it is, Escape.
void AddOkButton(zebPlane& dialog, int id, int x, int y) {
    if (zebButton* ok = dialog.AddButton(nullptr, id, kOkView, x, y, 2, GSS("SID_GENERIC_OK"), 72, 75, 74, -1, kEnter))
        ok->SetHotkey2(kEscape);
}

// The table's dialogs: one of each at a time.
PokerTournamentStatusDialog* statusDialog = nullptr;
PokerTournamentEndRoundDialog* endRoundDialog = nullptr;
PokerTournamentWinnerDialog* winnerDialog = nullptr;
PokerTournamentStatisticsDialog* statisticsDialog = nullptr;

template <class T>
void DeleteDialog(T*& dialog) {
    // The pointer is taken by reference so that the static itself is cleared. The next Show call
    // then sees null and builds a new dialog.
    if (!dialog) return;
    dialog->Delete();
    dialog = nullptr;
}

// Takes whole dollars; the cents passed on are 0.
std::string SignedDollarsWithCents(int32_t amount) {
    char text[32];
    MoneyToString(Money{amount, 0}, text, true, true, true);
    return text;
}

std::string Dollars(int32_t amount) {
    char text[32];
    MoneyToString(Money{amount, 0}, text, false, true, false);
    return text;
}

// Taking the array by reference keeps its size known, so sizeof is 100 here. A longer name is cut
// to 99 characters and its terminator, and null becomes an empty name.
void CopyName(char (&to)[100], const char* from) {
    std::snprintf(to, sizeof to, "%s", from ? from : "");
}

// Gives null both when there is no table and when the table has no current tournament, so callers
// need a single test.
PokerGame* RunningTable() {
    PokerGame* table = pokerGame;
    return table && table->GetCurrentTournament() >= 0 ? table : nullptr;
}

// The human is looked for by player, and the fixed seat is only the fallback when none is found.
int HumanSeat(PokerGame& table) {
    for (int seat = 0; seat < POKERTOURN_NUM_SEATS; ++seat) {
        PokerPlayer* p = table.GetPokerPlayer(seat);
        if (p && p->IsHuman()) return seat;
    }
    return PokerGame::kHumanSeat;
}

// The statistics' rows, top down: the tournament and its name.
constexpr std::array<int, 8> kRowTournament = {5, 3, 7, 1, 6, 2, 0, 4};
// Runs in step with kRowTournament: row 0 is five card draw, tournament 5, and row 7 is the triple
// crown, tournament 4. A change of order in one list needs the same change in the other.
constexpr const char* kRowName[8] = {
    "SID_POKERTOURNAMENT_GAME_5CARDDRAW",   "SID_POKERTOURNAMENT_GAME_5CARDLOWBALL",
    "SID_POKERTOURNAMENT_GAME_7CARDSTUD",   "SID_POKERTOURNAMENT_GAME_7CARDSTUDHILO",
    "SID_POKERTOURNAMENT_GAME_OMAHA",       "SID_POKERTOURNAMENT_GAME_OMAHAHILO",
    "SID_POKERTOURNAMENT_GAME_TEXASHOLDEM", "SID_POKERTOURNAMENT_GAME_TRIPLECROWN",
};

// Where each level's trophy loop is anchored in its picture.
constexpr std::array<sPOINT, 5> kTrophyAnchor = {sPOINT{174, 215}, sPOINT{229, 238}, sPOINT{284, 245},
                                                 sPOINT{339, 240}, sPOINT{407, 207}};

}  // namespace

// ---- Status --------------------------------------------------------------------------------------------

std::string PokerTournamentStatusDialog::StatusText(int round, int hand) {
    // The last round has no fixed number of hands, so its text names only the round and the hand.
    if (round == 3) return FormatString("SID_POKERTOURNAMENT_STATUS_ROUND3_FORMAT", round, hand);
    // The round 2 constant counts from the start of the tournament, so round 1's hands are taken
    // off to get the length of round 2 alone.
    const int length = round == 2 ? POKERTOURN_ROUND2_HANDS - POKERTOURN_ROUND1_HANDS : POKERTOURN_ROUND1_HANDS;
    return FormatString("SID_POKERTOURNAMENT_STATUS_FORMAT", round, hand, length);
}

void PokerTournamentStatusDialog::Init() {
    SetBackgroundView(kBackgroundView, 0);
    AddText(nullptr, kStatusText, "", kBigFont, 262, 31, 5, 5, 1, 5, -1);
    // The text item has to exist before this call, which fills it in.
    UpdateStatusDialog();
}

void PokerTournamentStatusDialog::UpdateStatusDialog() {
    PokerGame* table = RunningTable();
    // With no tournament running, the last text is left standing.
    if (!table) return;
    SetStatusText(StatusText(table->GetTournamentRound(), table->GetTournamentCurrentHand()).c_str());
}

void PokerTournamentStatusDialog::SetStatusText(const char* text) { SetTextItemText(kStatusText, text ? text : ""); }

// ---- End of round ----------------------------------------------------------------------------------------

void PokerTournamentEndRoundDialog::SetHumanEliminated(bool eliminated, int hand) {
    // The hand also selects the wording: 0 or more says at which hand the player went out, and a
    // negative one says the player missed the top places when the round ended.
    humanEliminated_ = eliminated ? 1 : 0;
    eliminationHand_ = hand;
}

void PokerTournamentEndRoundDialog::SetHumanName(const char* name) { CopyName(humanName_, name); }

bool PokerTournamentEndRoundDialog::AdvancePlayer(const char* name, int32_t bank) {
    // A full list refuses the name and changes nothing. Otherwise the name and bank go in at the
    // same index, and the count rises last.
    if (advancing_ >= kMaxAdvancing) {
        DebugString("Poker tournament: no room for a fifth advancing player (%s)\n", name ? name : "");
        return false;
    }
    CopyName(names_[advancing_], name);
    banks_[advancing_] = bank;
    ++advancing_;
    return true;
}

// Reads the round, the human's result and the list of advancing players, so all of these must be
// set before the call; later changes do not reach the screen.
void PokerTournamentEndRoundDialog::Init() {
    SetBackgroundView(kBackgroundView, 0);
    SetDraggableArea(kDragStrip);
    AddText(nullptr, 0, FormatString("SID_POKERTOURNAMENT_ENDOFROUND_FORMAT", round_).c_str(), kBigFont, 332, 25, 5, 3,
            2, 48, -1);
    AddOkButton(*this, 0, 128, 220);
    // Round 1 announces three advancing players, any other round two.
    AddText(nullptr, 1,
            GSS(round_ == 1 ? "SID_POKERTOURNAMENT_3PLAYERSADVANCE_COLON" : "SID_POKERTOURNAMENT_2PLAYERSADVANCE_COLON"),
            kTableFont, 290, 20, 20, 50, 1, 1, -1);
    if (humanEliminated_) {
        if (eliminationHand_ >= 0) {
            AddText(nullptr, 2,
                    FormatString("SID_POKERTOURNAMENT_ELIMINATED_AT_HAND_FORMAT", humanName_, eliminationHand_).c_str(),
                    kTableFont, 290, 20, 20, 165, 1, 1, -1);
        } else {
            const char* top = GSS(round_ == 1 ? "SID_POKERTOURNAMENT_THREE" : "SID_POKERTOURNAMENT_TWO");
            AddText(nullptr, 2, FormatString("SID_POKERTOURNAMENT_NOT_IN_TOP_FORMAT", humanName_, top).c_str(),
                    kTableFont, 270, 20, 20, 165, 1, 1, -1);
        }
        AddText(nullptr, 3, GSS("SID_POKERTOURNAMENT_ANDDOESNOTADVANCE"), kTableFont, 290, 20, 20, 185, 1, 1, -1);
    }
    AddNames();
}

void PokerTournamentEndRoundDialog::AddNames() {
    for (int k = 0; k < advancing_; ++k) {
        const std::string line =
            std::string(names_[k]) + ": " + SignedDollarsWithCents(banks_[k]);
        // Lines are 25 pixels apart from y = 80, so three players stand at 80, 105 and 130, above
        // the elimination text at 165.
        AddText(nullptr, k + 2, line.c_str(), kTableFont, 260, 27, 33, 80 + 25 * k, 1, 1, -1);
    }
}

void PokerTournamentEndRoundDialog::DoClick(int id) {
    if (id == 0) done_ = 1;
}

// ---- Winner --------------------------------------------------------------------------------------------

void PokerTournamentWinnerDialog::SetupPrizes(int tournament, int level) {
    // Zeroed first, so a place that gets no amount shows a prize of 0.
    int prizes[POKERTOURN_NUM_PLACES] = {};
    PokerTournament_GetPrizeAmounts(tournament, level, prizes);
    for (int k = 0; k < POKERTOURN_NUM_PLACES; ++k) prizes_[k] = prizes[k];
    // A level outside the table becomes 0, because SetupTrophy uses it to index kTrophyAnchor and
    // to pick the trophy's view.
    level_ = level >= 0 && level < POKERTOURN_NUM_BUYIN_LEVELS ? level : 0;
}

void PokerTournamentWinnerDialog::Init() {
    SetBackgroundView(kBackgroundView, 0);
    SetDraggableArea(kDragStrip);
    AddText(nullptr, 0, GSS("SID_POKERTOURNAMENT_ENDOFTOURNAMENT"), kBigFont, 256, 25, 5, 3, 2, 17, -1);
    AddText(nullptr, 0, GSS("SID_POKERTOURNAMENT_WINNER_COLON"), kTableFont, 128, 26, 16, 44, 1, 5, -1);
    AddText(nullptr, kWinnerNameText, "", kNameFont, 128, 26, 20, 65, 1, 5, -1);
    AddText(nullptr, 2, Dollars(prizes_[0]).c_str(), kTableFont, 128, 26, 20, 95, 1, 5, -1);
    AddText(nullptr, 3, GSS("SID_POKERTOURNAMENT_PLACE"), kTableFont, 58, 24, 110, 109, 1, 48, -1);
    AddText(nullptr, 10, GSS("SID_POKERTOURNAMENT_PRIZE"), kTableFont, 89, 24, 169, 109, 1, 48, -1);
    // Rows for places 2 to 7; the winner has separate items above. Row k uses the ids 4 + k for
    // the place, 11 + k for the prize and 18 + k for the name. Row 0 is place 2 with prizes_[1] at
    // y = 134, and row 5 is place 7 with prizes_[6] at y = 259.
    for (int k = 0; k < 6; ++k) {
        const int y = 134 + 25 * k;
        AddText(nullptr, 4 + k, PokerTournament_GetPlacementString(k + 2), kTableFont, 58, 24, 110, y, 1, 48, -1);
        AddText(nullptr, 11 + k, Dollars(prizes_[k + 1]).c_str(), kTableFont, 89, 24, 169, y, 1, 48, -1);
        AddText(nullptr, 18 + k, "", kTableFont, 99, 24, 14, y, 1, 16, -1);
    }
    AddOkButton(*this, 0, 176, 295);
    SetupTrophy();
    // Comes last because it writes names into the items made above.
    ShowWinners();
}

void PokerTournamentWinnerDialog::SetupTrophy() {
    // One trophy for each dialog, even if this is called again.
    if (trophy_) return;
    const sPOINT anchor = kTrophyAnchor[static_cast<size_t>(level_)];
    // Subtracting the anchor puts that point of every level's picture at (202, 40). For level 0
    // the picture's corner goes to 202 - 174 = 28 and 40 - 215 = -175.
    trophy_ = AddViewAsProp(nullptr, -1, kFirstTrophyView + level_, 202 - anchor.x, 40 - anchor.y, 3,
                            new zebCycleForward, nullptr, 0, 255, false);
    if (trophy_) {
        trophy_->cycleSpeed = kTrophySpeed;
        trophy_->Show();
    }
}

void PokerTournamentWinnerDialog::ShowWinners() {
    PokerGame* table = pokerGame;
    if (!table) return;
    // Points into the table's own progress, so the loop below reads the order as it stands after
    // TournamentDetermineWinOrder.
    const int32_t* order = table->TournamentProgress().winOrder;
    int filled = 0;
    for (int k = 0; k < 6; ++k) filled += order[k] >= 0 ? 1 : 0;
    // The winner's entry too: a forfeit or a leave may have left it open.
    if (filled < 6 || order[POKERTOURN_NUM_SEATS - 1] < 0) table->TournamentDetermineWinOrder();
    // The order runs from the first player out to the winner, so it is read backwards. Entry 5
    // goes to id 18, the row of second place, and entry 0 to id 23, the row of seventh. An open
    // entry or an empty seat leaves its text blank.
    for (int k = POKERTOURN_NUM_SEATS - 1; k >= 0; --k) {
        const int seat = order[k];
        PokerPlayer* p = seat >= 0 ? table->GetPokerPlayer(seat) : nullptr;
        if (p) SetTextItemText(23 - k, p->GetName());
    }
}

void PokerTournamentWinnerDialog::DoClick(int) { done_ = 1; }

// ---- Statistics ------------------------------------------------------------------------------------------

int PokerTournamentStatisticsDialog::GameIndex(int row) {
    // A row outside the grid gives 0, which is also a real tournament number, so the result does
    // not tell a caller that the row was wrong.
    return row >= 0 && row < kRows ? kRowTournament[static_cast<size_t>(row)] : 0;
}

int PokerTournamentStatisticsDialog::FirstValueId(int tournament) const {
    return tournament >= 0 && tournament < kRows ? rowTextId_[tournament] : -1;
}

int PokerTournamentStatisticsDialog::Percent(int part, int whole) {
    // Nothing played gives 0 instead of a division by zero.
    if (whole <= 0) return 0;
    // Multiplied in 64 bits, since 30,000,000 * 100 would not fit in an int. The result is cut,
    // not rounded: 2 of 3 gives 66.
    return static_cast<int>(static_cast<int64_t>(part) * 100 / whole);
}

void PokerTournamentStatisticsDialog::Init() {
    SetBackgroundView(kBackgroundView, 0);
    SetDraggableArea(kDragStrip);
    AddText(nullptr, 0, GSS("SID_POKERTOURNAMENT_STATISTICS"), kBigFont, 500, 25, 5, 3, 2, 17, -1);
    AddText(nullptr, 1, GSS("SID_POKERTOURNAMENT_TOURNAMENTS"), kTableFont, 99, 35, 136, 27, 1, 32, -1);
    AddText(nullptr, 2, GSS("SID_POKERTOURNAMENT_PLAYED"), kTableFont, 99, 35, 136, 43, 1, 32, -1);
    AddText(nullptr, 3, GSS("SID_POKERTOURNAMENT_PERCENTWON"), kTableFont, 74, 35, 236, 27, 1, 48, -1);
    AddText(nullptr, 4, GSS("SID_POKERTOURNAMENT_PERCENT_HANDSWON"), kTableFont, 99, 35, 311, 27, 1, 48, -1);
    AddText(nullptr, 5, GSS("SID_POKERTOURNAMENT_PRIZEMONEY"), kTableFont, 99, 35, 411, 27, 1, 48, -1);
    const int valueX[4] = {136, 236, 311, 411};
    const int valueW[4] = {100, 77, 100, 100};
    for (int row = 0; row < kRows; ++row) {
        // Each row takes five ids in turn, the name and then four values. Row 0 has 6 for the name
        // and 7 to 10 for the values; row 7 has 41 and 42 to 45.
        const int y = 63 + 25 * row, first = 7 + 5 * row;
        AddText(nullptr, 6 + 5 * row, GSS(kRowName[row]), kTableFont, 126, 24, 9, y, 1, 16, -1);
        for (int c = 0; c < 4; ++c) AddText(nullptr, first + c, "0", kTableFont, valueW[c], 24, valueX[c], y, 1, 48, -1);
        // Indexed by tournament, not by row: row 0 shows tournament 5, so rowTextId_[5] becomes 7.
        // UpdateGrid walks the tournaments and finds its items through this table, which must be
        // complete before it runs.
        rowTextId_[GameIndex(row)] = first;
    }
    // Clear asks before it acts: Escape closes the grid as OK does.
    AddOkButton(*this, kOkButton, 424, 276);
    AddButton(nullptr, kClearButton, kPlainButtonView, 17, 276, 2, GSS("SID_POKERTOURNAMENT_CLEAR"), 72, 75, 74, -1,
              0);
    UpdateGrid();
}

void PokerTournamentStatisticsDialog::UpdateGrid() {
    const PokerTournamentHistory history = PokerTournament_History();
    for (int t = 0; t < kRows; ++t) {
        const int first = rowTextId_[t];
        // Value ids start at 7, so 0 or less means that no row was set up for this tournament.
        if (first <= 0) continue;
        const int played = history.GetGamesPlayed(t);
        SetTextItemText(first, std::to_string(played).c_str());
        SetTextItemText(first + 1, std::to_string(Percent(history.GetGamesWon(t), played)).c_str());
        // This share is of hands, not of tournaments: hands won against hands played.
        SetTextItemText(first + 2,
                        std::to_string(Percent(history.GetHandsWon(t), history.GetHandsPlayed(t))).c_str());
        SetTextItemText(first + 3, SignedDollarsWithCents(history.GetPrizeMoney(t)).c_str());
    }
}

void PokerTournamentStatisticsDialog::DoClick(int id) {
    // Every button but Clear closes the grid.
    if (id != kClearButton) {
        done_ = 1;
        return;
    }
    // Any answer but OK returns with done_ unset, so the statistics stay open and unchanged.
    if (ZEBMessageBox(GSS("SID_POKERTOURNAMENT_CLEAR_MESSAGE"), GSS("SID_POKERTOURNAMENT_CLEAR_STATISTICS_TITLE"),
                      kBoxOkCancel) != kBoxOk)
        return;
    PokerTournament_ClearStats();
    // Set before the tournament is ended or the room changed, so that this dialog has nothing left
    // to do after either call.
    done_ = 1;
    // The running tournament has no saved game any more: it ends; the
    // lobby shows the cleared history.
    if (atTable_) {
        if (PokerGame* table = RunningTable()) table->DoExitTournament(3);
    } else if (Shell* shell = TheShell()) {
        shell->GoToGame(CasinoShell::kPokerLobbyRoom, -1);
    }
}

// ---- The table's dialogs -------------------------------------------------------------------------------------

void ShowPokerTournamentStatusDialog(bool recount) {
    if (!statusDialog) {
        statusDialog = new PokerTournamentStatusDialog;
        statusDialog->Init();
        statusDialog->Posn(0, 0);
    } else if (recount) {
        // Only an existing dialog needs this, since Init has just counted for a new one. Without
        // recount, an existing dialog is shown with its old text.
        statusDialog->UpdateStatusDialog();
    }
    if (statusDialog->IsHidden()) statusDialog->Show();
}

PokerTournamentStatusDialog* GetPokerTournamentStatusDialog() { return statusDialog; }

void ShowPokerTournamentEndRoundDialog(int round, bool humanEliminated, int hand, const char* humanName, int seatA,
                                       int seatB, int seatC) {
    // If a dialog is already there, it is shown again as built, and the arguments of this call are
    // not used.
    if (!endRoundDialog) {
        endRoundDialog = new PokerTournamentEndRoundDialog;
        endRoundDialog->SetRoundNumber(round);
        endRoundDialog->SetHumanEliminated(humanEliminated, hand);
        endRoundDialog->SetHumanName(humanName);
        PokerGame* table = pokerGame;
        for (int seat : {seatA, seatB, seatC}) {
            // A negative seat stands for no player, so a round with fewer than three advancing
            // passes -1 for the rest. Banks are read here and stay as they were when the dialog
            // was built.
            PokerPlayer* p = table && seat >= 0 ? table->GetPokerPlayer(seat) : nullptr;
            if (p) endRoundDialog->AdvancePlayer(p->GetName(), p->GetBank());
        }
        endRoundDialog->Init();
        endRoundDialog->Center();
    }
    PokerTournamentEndRoundDialog* dialog = endRoundDialog;
    dialog->Show();
    // Blocks until OK sets done_ or the loop ends for another reason; the dialog is deleted in
    // both cases.
    RunModalDialogLoop(*dialog, [dialog] { return dialog->IsDone(); });
    DeleteDialog(endRoundDialog);
}

void ShowPokerTournamentWinnerDialog(int exitType) {
    PokerGame* table = pokerGame;
    if (!table) return;
    PokerTournamentProgress& progress = table->TournamentProgress();
    if (!winnerDialog) {
        // Set before the dialog goes up, so that PokerTournament_OKToLeaveTable does not ask for
        // the winner dialog a second time.
        progress.humanNotAdvanced = 1;
        // With exit type 3 the human's seat has to be put into the win order first. The remaining
        // places are then settled, all before Init reads the order for the names.
        if (exitType == 3) {
            table->AddToWinOrder(HumanSeat(*table));
            table->TournamentDetermineWinOrder();
        }
        winnerDialog = new PokerTournamentWinnerDialog;
        winnerDialog->SetExitType(exitType);
        // Has to come before Init, which draws the prizes and picks the trophy by level.
        winnerDialog->SetupPrizes(progress.tournament, progress.buyInIndex);
        winnerDialog->Init();
        winnerDialog->Center();
        // The prize is the player's before the dialog says so, and the saved
        // game is closed with it: a run killed while the dialog is up leaves
        // no finished tournament to resume and pay again.
        PokerTournament_PayPrizeAndClose(progress.tournament, [table] { table->TournamentGiveWinnings(); });
    }
    PokerTournamentWinnerDialog* dialog = winnerDialog;
    dialog->Show();
    // False means that the loop ended without an answer from the player, which the exit below
    // treats as type 7.
    const bool answered = RunModalDialogLoop(*dialog, [dialog] { return dialog->IsDone(); });
    // Read now because the dialog is gone after the next line.
    const int exit = dialog->GetExitType();
    DeleteDialog(winnerDialog);
    // A quit while it was up still closes the tournament, so the prize is
    // never paid again by a resume. The payment counted the game played: a
    // round-three forfeit's exit does not count it again.
    table->DoExitTournament(answered ? exit : 7, true);
}

// atTable is kept by the dialog and decides what follows a Clear: at the table the running
// tournament ends, elsewhere the shell goes to the poker lobby.
void ShowTournamentStatisticsDialog(bool atTable) {
    if (!statisticsDialog) {
        statisticsDialog = new PokerTournamentStatisticsDialog(atTable);
        statisticsDialog->Init();
        statisticsDialog->Center();
    }
    PokerTournamentStatisticsDialog* dialog = statisticsDialog;
    dialog->Show();
    RunModalDialogLoop(*dialog, [dialog] { return dialog->IsDone(); });
    DeleteDialog(statisticsDialog);
}

// May be called at any time when no modal loop of these dialogs is running: those not open are
// skipped, and each pointer is left null for the next Show.
void DeletePokerTournamentTableDialogs() {
    DeleteDialog(statusDialog);
    DeleteDialog(endRoundDialog);
    DeleteDialog(winnerDialog);
    DeleteDialog(statisticsDialog);
}
