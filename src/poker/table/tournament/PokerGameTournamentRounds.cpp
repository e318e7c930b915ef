// PokerGame: each round's opponents put into the table's seats.

#include "poker/table/core/PokerGame.h"

#include "casino/money/CasinoPlayer.h"
#include "casino/rooms/CasinoRoom.h"
#include "engine/core/zebGlue.h"
#include "engine/text/zebStrings.h"
#include "platform/app/Application.h"
#include "platform/base/DebugLog.h"
#include "platform/base/IniFile.h"
#include "poker/PokerAssert.h"
#include "poker/ai/personality/PokerTournamentTables.h"
#include "poker/table/tournament/PokerGameTournamentSupport.h"
#include "poker/tournament/PokerTournamentOpponents.h"
#include "shell/Shell.h"
#include "shell/figures/Character.h"


namespace {

constexpr int kTournamentShadowPremade = 2;  // a human shown as a premade figure

VIniFile* TournamentAppIni() { return pApp ? pApp->iniFile : nullptr; }

}  // namespace

// Only the first human found counts: one not shown as a premade figure gives -1 at once. Shadows
// are offset by 2, so shadow 2 is row 0, while shadow 1 falls below the range and gives -1.
int PokerGame::GetHumanShadowNumber() {
    Shell* shell = TheShell();
    const int seats = shell ? shell->GetMaxPlayersInAnyGame() : 0;
    for (int number = 0; number < seats; ++number) {
        Player* p = shell->GetPlayer(number);
        if (!p || !p->IsHuman()) continue;
        if (p->GetCommonSettings().type != kTournamentShadowPremade) return -1;
        const int row = p->GetCommonSettings().shadow - 2;
        return row >= 0 && row < POKERTOURN_NUM_TOURNAMENT_ONLY_CHARACTERS ? row : -1;
    }
    return -1;
}

// The level passes through unchanged unless SpecialDebugMode is set in the ini file; then the
// strategy is read from a key made of round and ordinal.
int PokerGame::GetMappedSecondaryStrategy(int level, int round, int ordinal) {
    VIniFile* ini = TournamentAppIni();
    if (!ini || ini->ReadValue("SpecialDebugMode", 0) == 0) return level;
    if (!PokerCheck(1 <= round && round <= 3 && 1 <= ordinal && ordinal <= 7, "false")) return 0;
    static const char* const kPrefix[3] = {"PlayerStrategy", "Round2PlayerStrategy", "Round3PlayerStrategy"};
    char key[40];
    // Round 1 has no round in its prefix: round 1, ordinal 3 reads PlayerStrategy3, round 2 reads
    // Round2PlayerStrategy3.
    std::snprintf(key, sizeof key, "%s%d", kPrefix[round - 1], ordinal);
    return PokerTournament_CheckedDebugStrategy(key, ini->ReadValue(key, 0));
}

void PokerGame::PlaceTournamentCharacter(int seat, int row) {
    PokerPlayer* p = SeatOrNull(seat);
    CasinoPlayer* cp = poker_tournament::SeatPlayer(p);
    if (!cp || row < 0 || row >= POKERTOURN_NUM_RECORDS) return;
    const PokerTournamentCharacter character = PokerTournament_GetCharacter(row);
    // The low rows are tournament-only characters, whose id goes in as a shadow. For the others
    // the id is the AI id, and the shadow is reset to -1 so that none stays from the seat's last
    // occupant.
    if (row >= POKERTOURN_NUM_TOURNAMENT_ONLY_CHARACTERS) {
        cp->SetAIID(static_cast<CIDEnum>(character.id));
        cp->SetAIShadow(-1);
    } else {
        cp->SetAIShadow(character.id);
    }
    cp->SetName(GSS(character.nameID));
}

// Sets a round up once: a repeated call returns true and changes nothing. False means a round
// outside 1 to 3, or a human who did not make it, in which case the session is ended too.
bool PokerGame::AdvanceTournamentToRound(int round) {
    if (!PokerCheck(1 <= round && round <= 3, "(1<=round) && (round<=3)")) return false;
    if (tournament_.roundSetUp[round - 1]) return true;
    if (!DidHumanMakeIt(round)) {
        poker_tournament::SetSession(false);
        return false;
    }
    if (Shell* shell = TheShell()) shell->StopAllTalkingNoCue();
    tournament_.roundSetUp[round - 1] = 1;
    const int buyIn = GetTournamentBuyIn();
    CasinoPlayer* human = poker_tournament::Human();
    const int humanBank = human ? human->GetBankDollars() : 0;
    const int humanShadow = GetHumanShadowNumber();
    int32_t banks[POKERTOURN_NUM_SEATS];
    // The banks and the seat-to-record links still describe the previous occupants here. The
    // records must be prepared from them before the seating loop below overwrites both.
    GetSeatBanks(banks);
    TournamentPreparePlayerRecords(round, tournament_.records, tournament_.seatRecord, banks);
    DebugString("Advancing players to round %d\n", round);
    GetAIRoundAdvancement(round, humanBank, buyIn, tournament_.tournament, humanShadow, tournament_.records);
    int rows[POKERTOURN_NUM_RECORDS];
    const int count = PokerTournament_RoundRows(round, tournament_.records, rows);
    PokerCheck(count == 6, "j==6");
    // The six drawn take the computer seats in a random order.
    int order[6];
    bool used[6] = {};
    for (int i = 0; i < 6; ++i) {
        // A number already taken is drawn again, so order ends as a permutation of 0 to 5: draws
        // 4, 4, 1 give 4, 1. The loop ends only because there are as many numbers as places.
        int n = random(6);
        while (used[n]) n = random(6);
        used[n] = true;
        order[i] = n;
    }
    int next = 0;
    for (int seat = 0; seat < POKERTOURN_NUM_SEATS; ++seat) {
        PokerPlayer* p = SeatOrNull(seat);
        CasinoPlayer* cp = poker_tournament::SeatPlayer(p);
        // The human's seat is passed over without using up a pick, so the six picks go to computer
        // seats only.
        if (!p || !cp || p->IsHuman() || next >= 6) continue;
        const int pick = order[next++];
        // Should fewer than six rows have been found, a pick past the end has no row behind it and
        // the seat keeps its occupant.
        if (pick >= count) continue;
        const int row = rows[pick];
        const AITournamentPlayerRecord& record = tournament_.records[row];
        PokerCheck(!cp->IsHuman(), "!casinoPlayer->IsHuman()");
        tournament_.seatRecord[seat] = row;
        PlaceTournamentCharacter(seat, row);
        p->SetPrimaryStrategy(PokerTournament_PrimaryStrategyOfSlot(record.primaryStrategy));
        // next was already raised when the pick was taken, so it serves as an ordinal from 1: the
        // first computer seat passes 1, the sixth 6.
        p->SetSecondaryStrategy(GetMappedSecondaryStrategy(record.level, round, next));
        cp->SetBank(Money{record.bank < 0 ? 0 : record.bank, 0});
        // The plaque still shows the bank of the seat's last occupant.
        if (epoProductRoom) epoProductRoom->ShowBankOnPlaque(p->GetPlayerNumber(), true);
    }
    ClearTheTable(true);
    ShowPlayers();
    const int master = PokerTournament_MasterGameForRound(tournament_.tournament, round);
    // A negative number leaves the game as it is. Round 1 skips the change when the table already
    // plays that game; later rounds set it even if it is the same.
    if (master >= 0 && !(round == 1 && masterGameNumber_ == master)) {
        if (CasinoStateWords* words = poker_tournament::Words()) words->pokerGameType = master;
        SetMasterGameNumber(master);
    }
    return true;
}
