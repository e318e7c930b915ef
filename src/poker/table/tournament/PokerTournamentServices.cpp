// The way from the lobby to the table, and the check of a saved game.

#include "poker/table/tournament/PokerTournamentServices.h"

#include <cstring>
#include <vector>

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "casino/shell/CasinoShell.h"
#include "platform/base/AtomicFile.h"
#include "engine/core/zebEntry.h"
#include "engine/text/zebStrings.h"
#include "platform/base/DebugLog.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/room/PokerRoom.h"
#include "poker/table/tournament/PokerTournamentHistoryHost.h"
#include "poker/ai/personality/PokerTournamentTables.h"
#include "poker/tournament/PokerTournamentFiles.h"
#include "poker/table/tournament/PokerTournamentLobby.h"
#include "poker/tournament/PokerTournamentProgress.h"

namespace {

constexpr int kPokerGame = 11;
// Fee levels run from 0 to this one. A saved game's gameInProgress holds its fee level, so the
// same limit bounds it, and a negative value there means no game is saved.
constexpr int kTopFee = 4;
constexpr int kTournamentLength = 200;
constexpr int kTournamentTableMinimum = 5;
// 1,048,576: the ceiling for hand counters read from a file. It keeps an accepted counter far
// below the int32 limit, so play can go on counting from it.
constexpr int kLargestCount = 1 << 20;
constexpr int kBoxOkCancel = 1;
constexpr int kBoxOk = 1;

PokerTournamentEntryRunner entryRunner = &RunPokerTournamentEntry;

}  // namespace

// Null puts the default entry back instead of leaving the lobby with nothing to run.
void SetPokerTournamentEntryRunner(PokerTournamentEntryRunner runner) {
    entryRunner = runner ? runner : &RunPokerTournamentEntry;
}

PokerTournamentEntryRunner GetPokerTournamentEntryRunner() { return entryRunner; }

std::string PokerTournament_DisplayName(int tournament) {
    if (tournament == 4) return GSS("SID_POKERTOURNAMENT_TRIPLECROWN");
    return PokerTournament_GetName(tournament);
}

// ---- Entry ----------------------------------------------------------------------------------------------

PokerTournamentRefusal PokerTournament_CheckEntry(int tournament, int buyInLevel, int bankDollars,
                                                  bool hasSmallTrophy) {
    // The ranges are tested first, so the fee below is looked up only for a level from 0 to 4.
    if (tournament < 0 || tournament >= poker_lobby::kTournaments || buyInLevel < 0 || buyInLevel > kTopFee)
        return PokerTournamentRefusal::BadTournament;
    if (buyInLevel == kTopFee && !hasSmallTrophy) return PokerTournamentRefusal::MustWinLowerFirst;
    // A bank equal to the fee is enough: for a fee of 1,000, a bank of 1,000 passes and 999 is
    // refused.
    if (PokerTournament_BuyIn(buyInLevel) > bankDollars) return PokerTournamentRefusal::NotEnoughMoney;
    return PokerTournamentRefusal::None;
}

// Gathers what the entry needs to show and decide. With no shell the limit half is used, and with
// no host player the bank counts as 0, so neither case stops the request from being built.
PokerTournamentEntryRequest PokerTournament_MakeEntryRequest(int t) {
    PokerTournamentEntryRequest request;
    request.tournament = t;
    request.noLimit = epoProductShell && epoProductShell->bNoLimitPokerTournaments != 0;
    const PokerTournamentHistory history(GetPokerTournamentSettings(), request.noLimit);
    CasinoPlayer* host = TheCasinoSeam().GetPlayer(0);
    request.bankDollars = host ? host->GetBankDollars() : 0;
    request.hasSmallTrophy = poker_lobby::HasWonSmallTrophy(history, t);
    // This call can change the history: it may restore a damaged game from a file or drop it. It
    // therefore has to run before the saved level, round, hand and bank are read.
    request.resume = PokerTournament_CheckSavedGame(t);
    if (request.resume) {
        request.savedBuyInLevel = history.GetGameInProgress(t);
        request.savedRound = history.GetCurrentRound(t);
        request.savedHand = history.GetCurrentHand(t);
        request.savedBank = history.GetBankDollars(t);
        // A resumed game keeps the level it was started at, so the fee worked out below is that
        // game's own fee.
        request.buyInLevel = request.savedBuyInLevel;
    }
    request.fee = PokerTournament_BuyIn(request.buyInLevel);
    // The rule set depends on the round as well as the tournament. A game saved in round 2 gets
    // round 2's rules, while a new one starts with those of round 1.
    request.ruleSet = poker_lobby::VariantOfTournament(t, request.resume ? request.savedRound : 1);
    return request;
}

bool PokerTournament_EnterFromLobby(int t) {
    PokerTournamentEntryRunner run = GetPokerTournamentEntryRunner();
    if (!run) {
        DebugString("Poker tournament %d: no entry to run\n", t);
        return false;
    }
    PokerTournamentEntryRequest request = PokerTournament_MakeEntryRequest(t);
    // The runner leaves its decision in request.answer, so that is read only after the call. A
    // failed run and a cancelled one end the same way, with no shell word changed.
    if (!run(request) || request.answer == PokerTournamentEntryAnswer::Cancelled) return false;
    return PokerTournament_StartFromEntry(request);
}

// Works in two stages: everything that can refuse the start is tested first, and only then are the
// shell's words written. A refusal in the first stage therefore has nothing to undo.
bool PokerTournament_StartFromEntry(const PokerTournamentEntryRequest& request) {
    CasinoShell* shell = epoProductShell;
    if (!shell) return false;
    // Any answer other than Resume takes the path of a new start, with its fee and trophy checks.
    const bool resume = request.answer == PokerTournamentEntryAnswer::Resume;
    const int t = request.tournament;
    int level = request.buyInLevel;
    int round = 1;
    if (resume) {
        // The saved game decides: a sound one only, at its own level.
        if (!PokerTournament_CheckSavedGame(t)) return false;
        const PokerTournamentHistory history(GetPokerTournamentSettings(), request.noLimit);
        // Level and round come from the history rather than the request, whose copies were taken
        // before the entry ran.
        level = history.GetGameInProgress(t);
        round = history.GetCurrentRound(t);
    } else {
        // Checked again here: the entry's answer is not trusted with money.
        CasinoPlayer* host = TheCasinoSeam().GetPlayer(0);
        const PokerTournamentHistory history(GetPokerTournamentSettings(), request.noLimit);
        // The bank and the trophy are read afresh here, as either may differ from what the request
        // recorded when it was made.
        const PokerTournamentRefusal refusal = PokerTournament_CheckEntry(
            t, level, host ? host->GetBankDollars() : 0, poker_lobby::HasWonSmallTrophy(history, t));
        if (refusal != PokerTournamentRefusal::None) {
            DebugString("Poker tournament %d at level %d refused (%d)\n", t, level, static_cast<int>(refusal));
            return false;
        }
        // A new start replaces a saved game only when the entry says so.
        if (history.GetGameInProgress(t) >= 0) return false;
    }
    // Must come before the first word is written, since RestoreState below returns to this point.
    shell->SaveState();
    // Kept by hand because the flag is a member of the shell itself and not one of the words in
    // shell->state.
    const int32_t oldNoLimit = shell->bNoLimitPokerTournaments;
    CasinoStateWords& words = shell->state;
    shell->bNoLimitPokerTournaments = request.noLimit ? 1 : 0;
    words.pokerTournament = t;
    words.pokerTournamentBuyInIndex = level;
    words.tournamentBuyIn = PokerTournament_BuyIn(level);
    words.tournamentLength = kTournamentLength;
    words.bEnteringTournament = 1;
    // Uses the round found above, so a game resumed in round 3 opens with round 3's rules. The
    // tournament's own game type is set to the same value.
    words.pokerGameType = poker_lobby::VariantOfTournament(t, round);
    words.pokerTournamentGameType = words.pokerGameType;
    words.tableMinimum = kTournamentTableMinimum;
    // Back in the lobby later, no tournament's entry opens by itself.
    words.pokerLobbyGameType = -1;
    // On success the words stay for the table to read. On failure the saved state and the no-limit
    // flag both go back, and the lobby stands as before the attempt.
    if (shell->GoToGame(kPokerGame, -1)) return true;
    shell->RestoreState();
    shell->bNoLimitPokerTournaments = oldNoLimit;
    return false;
}

// ---- Saved games ----------------------------------------------------------------------------------------

namespace {

// Both ends belong to the range.
bool InRange(int32_t value, int32_t low, int32_t high) { return low <= value && value <= high; }

// Returns false in every case, so a check can record its reason and fail in one statement. `why`
// may be null when the caller wants only the verdict.
bool Fault(std::string* why, const char* what) {
    if (why) *why = what;
    return false;
}

// The checks narrow by seat type: an empty seat needs only an ended name and a valid type, a
// human's also a bank and a shell player, and a computer's its character row and strategies as
// well.
bool IsSoundSeat(const PokerTournamentSeatRecord& seat, std::string* why) {
    // Looks for the terminator inside the array only. Without one, reading the name as a C string
    // would run past the record.
    if (!std::memchr(seat.name, '\0', sizeof seat.name)) return Fault(why, "a seat's name is not ended");
    if (!InRange(seat.playerType, POKERTOURN_SEAT_OUT, POKERTOURN_SEAT_HUMAN)) return Fault(why, "a seat's type");
    if (seat.playerType == POKERTOURN_SEAT_OUT) return true;
    if (seat.bank < -1) return Fault(why, "a seat's bank");
    if (!InRange(seat.shellPlayer, 0, kPokerTournamentSeats - 1)) return Fault(why, "a seat's shell player");
    if (seat.playerType != POKERTOURN_SEAT_COMPUTER) return true;
    if (!InRange(seat.characterRow, 0, kPokerTournamentAIRecords - 1)) return Fault(why, "a computer seat's row");
    if (!InRange(seat.primaryStrategy, 0, 10)) return Fault(why, "a computer seat's strategy");
    if (!InRange(seat.secondaryStrategy, 0, 3)) return Fault(why, "a computer seat's second strategy");
    return true;
}

}  // namespace

// Stops at the first fault. The order matters in places: a value is ranged before it is used as an
// index into the local tables.
bool PokerTournament_IsSoundSavedGame(const PokerTournamentDetails& d, std::string* why) {
    if (!InRange(d.gameInProgress, 0, kTopFee)) return Fault(why, "no saved game");
    // The level is stored twice, and the two copies must agree; a game in progress at level 2 with
    // a buy-in level of 3 fails.
    if (d.buyInLevel != d.gameInProgress) return Fault(why, "the buy-in level");
    if (!InRange(d.gameRules, 0, 6)) return Fault(why, "the rule set");
    if (!InRange(d.currentRound, 1, kPokerTournamentRounds)) return Fault(why, "the round");
    if (!InRange(d.stakesMultiplier, 1, 4)) return Fault(why, "the stakes multiplier");
    if (!InRange(d.dealerSeat, 0, kPokerTournamentSeats - 1)) return Fault(why, "the dealer");
    if (!InRange(d.minimumBet, 0, 1 << 30) || !InRange(d.minimumRoseAtHand, -1, kLargestCount))
        return Fault(why, "the minimum bet");
    if (!InRange(d.tournamentHand, 0, kLargestCount) || !InRange(d.humanOutAtHand, -1, kLargestCount))
        return Fault(why, "a counter");
    for (int32_t hand : d.roundHand)
        if (!InRange(hand, 1, kLargestCount)) return Fault(why, "a hand counter");
    // Entries of -1 are still open and may repeat, but a seat may be listed once only: 2, -1, 5,
    // -1 passes, while 2, 5, 2 fails at the second 2.
    bool listed[kPokerTournamentSeats] = {};
    for (int32_t seat : d.winOrder) {
        if (seat == -1) continue;
        if (!InRange(seat, 0, kPokerTournamentSeats - 1) || listed[seat]) return Fault(why, "the win order");
        listed[seat] = true;
    }
    int humans = 0;
    bool shellPlayerTaken[kPokerTournamentSeats] = {};
    for (int s = 0; s < kPokerTournamentSeats; ++s) {
        if (!InRange(d.seatCharacterRow[s], -1, kPokerTournamentAIRecords - 1)) return Fault(why, "a seat's row");
        const PokerTournamentSeatRecord& seat = d.seats[s];
        if (!IsSoundSeat(seat, why)) return false;
        if (seat.playerType == POKERTOURN_SEAT_OUT) continue;
        // The index is good here because IsSoundSeat has ranged shellPlayer for every seat that is
        // not out, and the line above skips those that are.
        if (shellPlayerTaken[seat.shellPlayer]) return Fault(why, "two seats of one shell player");
        shellPlayerTaken[seat.shellPlayer] = true;
        humans += seat.playerType == POKERTOURN_SEAT_HUMAN ? 1 : 0;
    }
    // No human at all is accepted; two or more are not.
    if (humans > 1) return Fault(why, "more than one human");
    for (const AITournamentPlayerRecord& record : d.aiPlayers) {
        if (record.bank < -1 || !InRange(record.lastRound, 0, kPokerTournamentRounds))
            return Fault(why, "a character's record");
    }
    return true;
}

bool PokerTournament_CheckSavedGame(int t) {
    // With no game in progress there is nothing to check, and the files are left alone.
    if (PokerTournament_GetGameInProgress(t) < 0) return false;
    std::string why;
    if (PokerTournament_IsSoundSavedGame(PokerTournament_GetDetails(t), &why)) return true;
    DebugString("Poker tournament %d: the saved game is damaged (%s)\n", t, why.c_str());
    // The two files are written together: damage on disk is most often in
    // one of them, and the other still holds the game.
    const std::string names[] = {GetPokerTournamentSaveDataName(), GetPokerTournamentBackupDataName()};
    // Both files stay in memory until the end, because the bytes that passed the check are the
    // ones copied into the history.
    std::vector<uint8_t> files[2];
    bool damaged[2] = {false, false};
    int sound = -1;
    for (int i = 0; i < 2; ++i) {
        if (names[i].empty()) continue;
        // A file that is neither good nor damaged is passed over: it gives no game and is not set
        // aside.
        const PokerTournamentFileState state = ReadPokerTournamentFile(names[i], files[i]);
        if (state == PokerTournamentFileState::Damaged) damaged[i] = true;
        if (state != PokerTournamentFileState::Good) continue;
        const PokerTournamentDetails held =
            PokerTournamentHistory(files[i].data(), PokerTournament_NoLimitHalf()).GetDetails(t);
        // A file with no game of this tournament holds nothing to resume.
        if (held.gameInProgress < 0) continue;
        // A file that reads well can still hold an unsound game, and then counts as damaged too.
        // The first sound one wins, so the save file goes before the backup.
        if (!PokerTournament_IsSoundSavedGame(held, nullptr))
            damaged[i] = true;
        else if (sound < 0)
            sound = i;
    }
    uint8_t* block = GetPokerTournamentSettings();
    const bool resumed = sound >= 0 && block;
    // Each damaged file kept whole once, before the history is written again.
    TellPokerTournamentFileTroubles();
    // If the save file is damaged and the backup sound, only the save file is set aside, with the
    // backup's name passed along. With no sound file that second name is empty.
    for (int i = 0; i < 2; ++i)
        if (damaged[i]) SetDamagedPokerTournamentFileAside(names[i], resumed ? names[sound] : "");
    if (resumed) {
        DebugString("Poker tournament %d: the saved game is taken from %s\n", t, names[sound].c_str());
        // The whole history block is replaced, not just tournament t's part, and then saved again.
        std::memcpy(block, files[sound].data(), kPokerTournamentHistorySize);
        SavePokerTournamentHistory();
        return true;
    }
    DebugString("Poker tournament %d: the saved game is dropped\n", t);
    // The -1 makes the next call return at its first test.
    PokerTournament_SetGameInProgress(t, -1);
    return false;
}

// ---- Leaving the table ------------------------------------------------------------------------------------

int PokerTournament_OKToLeaveTable(PokerRoom& room) {
    PokerGame* table = room.GetTable();
    // -1 hands the question back to the room's usual rule. A forfeit is tested next, before the
    // current tournament, so it lets the player leave whatever that number is.
    if (!table || !table->BuiltForATournament()) return -1;
    PokerTournamentProgress& progress = table->TournamentProgress();
    if (progress.humanForfeited) return 1;
    if (table->GetCurrentTournament() < 0) return -1;
    if (!table->HumanWasEliminated()) {
        // Read before the question is asked, and used again after it to decide whether the hand
        // has to be played out.
        const bool bets = table->AtLeastOneBetOnTable();
        // A decided hand costs nothing to leave: it is played out and paid.
        if (bets && !table->HumanHasFolded() && !table->IsHandDecided() &&
            ZEBMessageBox(GSS("SID_POKERTOURNAMENT_HANDINPROGRESS_MESSAGE"), GSS("SID_POKERTOURNAMENT_HANDINPROGRESS"),
                          kBoxOkCancel) != kBoxOk)
            return 0;
        // The hand is played out first, so every chip of it has an owner.
        if (bets) table->SimAdvanceHand();
        table->DoExitTournament(10);
        if (epoProductShell) epoProductShell->state.bPokerTournamentInProgress = 0;
        return 1;
    }
    // An eliminated player in round 3 is shown the result first, so the answer is to stay.
    // ShowPokerTournamentWinnerDialog sets humanNotAdvanced, and with that set this branch is
    // passed by.
    if (progress.currentRound == 3 && !progress.humanNotAdvanced && PokerGame::TournamentHooks().showWinner) {
        PokerGame::TournamentHooks().showWinner(8);
        return 0;
    }
    table->DoExitTournament(9);
    return 1;
}
