/*
 * Links a poker seat to the shell's casino player, which is looked up by number at each call
 * rather than kept, so callers must cope with its absence. The constructor settles a first seat
 * type, on which Init depends to make the card lists, tags and strategy. During a hand Ante
 * decides the seat's status, and ChangeBank moves money while adding up netWin_. StoreNetWin then
 * writes that sum to the casino player's nets.
 */
#include "poker/players/PokerPlayer.h"

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "engine/core/zebScript.h"
#include "platform/base/DebugLog.h"
#include "poker/PokerAssert.h"
#include "poker/PokerVariantTable.h"
#include "poker/ai/core/PokerTableView.h"
#include "poker/ai/personality/PokerTournamentTables.h"
#include "poker/players/PokerDisplayCard.h"
#include "poker/players/PokerSeatTags.h"
#include "shell/Shell.h"

namespace {

struct SeatAnchor {
    int x, y;
};
// Tag anchors of seats -1 (the widow) to 7; seat 5 is the human's.
constexpr SeatAnchor kSeatAnchors[] = {
    {119, 213}, {14, 30}, {218, 30}, {530, 30}, {530, 170}, {530, 310}, {321, 310}, {14, 310}, {14, 170},
};
constexpr int kFirstAnchoredSeat = -1;
constexpr int kLastAnchoredSeat = 7;

}  // namespace

PokerPlayer::PokerPlayer(PokerTableView& table, int playerNumber)
    : table_(table),
      playerNumber_(playerNumber),
      tags_(std::make_unique<PokerSeatTags>()),
      memory_(std::make_unique<PokerMemory>(static_cast<short>(table.GetNumberOfPlayersAtTable()))) {
    // The seat is its own personality's context: what the personality asks about level, table and
    // mood comes back to the overrides further down.
    SetPersonalityContext(this);
    if (playerNumber < 0) {
        // The widow counts as a person until the table makes it a computer.
        playerType_ = HUMAN;
        return;
    }
    CasinoPlayer* player = ShellPlayer();
    // With no shell player the type stays at its default, EMPTY, and Init will then do nothing.
    if (!player) return;
    const int32_t type = player->GetCommonSettings().type;
    if (player->IsHuman())
        playerType_ = HUMAN;
    else if (type == PLAYER_AI)
        playerType_ = COMPUTER;
    else if (type == PLAYER_EMPTY)
        playerType_ = EMPTY;
}

PokerPlayer::~PokerPlayer() {
    FreeCardLists();
    // A Marker owns its watch but only points at its view, so letting the arrays go would not
    // delete the views.
    for (Marker& m : highHandMarkers_) DeleteMarker(m);
    for (Marker& m : lowHandMarkers_) DeleteMarker(m);
    for (Marker& m : holeCardMarkers_) DeleteMarker(m);
}

void PokerPlayer::FreeCardLists() {
    // The cards are the deck's: the lists let go of them, never delete them.
    if (hand_) hand_->Release();
    // Both lists are null until Init has run, and the destructor may come before that.
    if (handSecondRow_) handSecondRow_->Release();
    hand_.reset();
    handSecondRow_.reset();
}

// Goes by the stored type, not the shell's current one. An EMPTY seat returns before any list is
// made, so GetHand() can be null there.
void PokerPlayer::Init(bool keepSeat) {
    if (playerType_ == EMPTY) return;
    FreeCardLists();
    hand_ = std::make_unique<zebList>();
    handSecondRow_ = std::make_unique<zebList>();
    if (keepSeat) return;
    handsPlayed_ = 0;
    SetupEndOfHandTags();
    SetupPlayTags();
    SetStrategyInit();
}

// ---- Identity --------------------------------------------------------------------------------

CasinoPlayer* PokerPlayer::ShellPlayer() {
    return playerNumber_ < 0 ? nullptr : TheCasinoSeam().GetPlayer(playerNumber_);
}

const char* PokerPlayer::GetName() {
    CasinoPlayer* player = ShellPlayer();
    return player ? player->GetName() : "";
}

Character* PokerPlayer::GetCharacter() {
    CasinoPlayer* player = ShellPlayer();
    return player ? player->GetCharacter() : nullptr;
}

// The shell's present record wins over the stored type, which answers only for the widow, a
// missing player or a type not listed here.
int PokerPlayer::GetPlayerType() {
    CasinoPlayer* player = ShellPlayer();
    if (!player) return playerType_;
    if (player->IsHuman()) return HUMAN;
    const int32_t type = player->GetCommonSettings().type;
    if (type == PLAYER_AI) return COMPUTER;
    if (type == PLAYER_EMPTY) return EMPTY;
    return playerType_;
}

bool PokerPlayer::IsHuman() {
    CasinoPlayer* player = ShellPlayer();
    return player && player->IsHuman();
}

bool PokerPlayer::IsInTheGame() {
    CasinoPlayer* player = ShellPlayer();
    return player && player->GetCommonSettings().type != PLAYER_EMPTY;
}

int PokerPlayer::GetSecondaryStrategyOnlyForNonShadowAI() {
    if (IsHuman()) return -1;
    // Outside the casino shell (tools, the bare seat's tests) no character
    // has a table level.
    Shell* shell = TheShell();
    if (!shell) return -1;
    CasinoPlayer* player = ShellPlayer();
    if (!PokerCheck(player, "player")) return -1;
    // The casino's first ten computer characters are the poker tables' own.
    const int number = shell->GetAINumFromCID(player->GetAIID());
    constexpr int kTableRegulars = POKERTOURN_NUM_CHARACTERS - POKERTOURN_NUM_TOURNAMENT_ONLY_CHARACTERS;
    if (!PokerCheck(number >= 0 && number < kTableRegulars, "shNum < 10")) return -1;
    // The tournament-only characters come first in the table, so number 0 reads the entry right
    // after them.
    return PokerTournament_GetCharacter(POKERTOURN_NUM_TOURNAMENT_ONLY_CHARACTERS + number).level;
}

// ---- Personality context ----------------------------------------------------------------------

int PokerPlayer::CharacterTournamentLevel() const {
    // The shell lookups behind it leave the seat as it was.
    return const_cast<PokerPlayer*>(this)->GetSecondaryStrategyOnlyForNonShadowAI();
}

bool PokerPlayer::TournamentStrategy(int level, PokerTournamentStrategyInfo& info) const {
    return TableTournamentStrategy(table_, level, info);
}

PokerMoodStanding PokerPlayer::MoodStanding() const { return TableMoodStanding(table_, seat_); }

void PokerPlayer::SetSeatNumber(int seat) {
    seat_ = seat;
    if (seat < kFirstAnchoredSeat || seat > kLastAnchoredSeat) return;
    // The table starts at seat -1, so the index is one above the seat: seat 5 reads entry 6, which
    // is 321, 310.
    anchorX_ = kSeatAnchors[seat - kFirstAnchoredSeat].x;
    anchorY_ = kSeatAnchors[seat - kFirstAnchoredSeat].y;
}

// ---- Bank ------------------------------------------------------------------------------------

int PokerPlayer::GetBank() {
    CasinoPlayer* player = ShellPlayer();
    if (!PokerCheck(player, "player")) return 0;
    return player->GetBankDollars();
}

// Replaces the dollars and carries the cents over. Unlike ChangeBank, it leaves netWin_ alone.
void PokerPlayer::SetBank(int dollars) {
    CasinoPlayer* player = ShellPlayer();
    if (!PokerCheck(player, "player")) return;
    player->SetBank(Money{dollars, player->GetBankCents()});
}

// Returns the new balance, not the amount moved. If the bank takes only 60 of 100 dollars, netWin_
// grows by 60; a decrease comes in as a negative amount and lowers it.
int PokerPlayer::ChangeBank(int dollars) {
    CasinoPlayer* player = ShellPlayer();
    if (!PokerCheck(player, "player")) return 0;
    // The bank stops at its ceiling: the net win books only what it took.
    const Money applied = player->AddToBank(Money{dollars, 0});
    netWin_ += applied.dollars;
    if (applied.dollars != dollars)
        DebugString("casino: %s's bank took $%d of $%d at its ceiling\n", player->GetName(), applied.dollars,
                    dollars);
    // Without a room there is no plaque to redraw, but the money has still moved.
    if (epoProductRoom) epoProductRoom->ShowBankOnPlaque(playerNumber_, false);
    return player->GetBankDollars();
}

int PokerPlayer::IncreaseBank(int dollars) { return ChangeBank(dollars); }

int PokerPlayer::DecreaseBank(int dollars) { return ChangeBank(-dollars); }

// A bank equal to the low chip amount is enough: with a low chip of 5, 5 dollars is in and 4 is
// out.
bool PokerPlayer::CanAnte() { return GetBank() >= table_.GetLowChipAmount(); }

bool PokerPlayer::TookALoan() {
    CasinoPlayer* player = ShellPlayer();
    if (!PokerCheck(player, "player")) return false;
    return player->GetCasinoSettings().IsLoanOut();
}

void PokerPlayer::StoreNetWin() {
    CasinoPlayer* player = ShellPlayer();
    if (!PokerCheck(player, "player")) return;
    Money last;
    // Read first so that only the dollars are replaced and the cents stay.
    player->GetLastNet(last);
    last.dollars = netWin_;
    player->SetLastNet(last);
    // A tournament's chips are booked as its net, never as the session's money.
    if (table_.InATournament()) return;
    Money session;
    player->GetNet(session);
    // Adds where the last net was overwritten: a session net of 200 with netWin_ at -30 becomes
    // 170. A second call for the same hand would count it twice, so call this once and reset
    // netWin_ before the next hand.
    session.dollars += netWin_;
    player->SetNet(session);
}

// ---- Ante ------------------------------------------------------------------------------------

bool PokerPlayer::Ante(zebScript* caller) {
    // Every way out cues the script except the one that waits for the human; a path that forgot to
    // would leave the deal waiting.
    const auto cue = [caller] {
        if (caller) caller->SetTicks(0);
    };
    switch (GetPlayerType()) {
        case EMPTY:
            status_ = NOTPLAYING;
            cue();
            return false;
        case HUMAN:
            // A human who deals, or plays with auto ante on, is handled like a computer seat
            // below.
            if (!table_.GetAutoAnte() && !AmITheDealer()) {
                // The human says himself whether he antes: the table waits
                // on him as its current player, and he is out until he does.
                const bool seated = PokerCheck(seat_ >= 0 && seat_ < table_.GetNumberOfPlayersAtTable(),
                                               "seat >= 0 && seat < GetNumberOfPlayersAtTable()");
                // The seat is checked before it becomes the table's current player, since seat_
                // can hold any number.
                if (seated && CanAnte()) {
                    table_.SetCurrentPlayer(seat_);
                    status_ = NOTPLAYING;
                    // True here means only that he can afford the ante and has been asked; his
                    // status is still NOTPLAYING, so callers must not take the result for it.
                    return true;
                }
                status_ = NOTPLAYING;
                cue();
                return false;
            }
            [[fallthrough]];
        case COMPUTER: {
            // Only the status is settled here; no money leaves the bank.
            const bool in = CanAnte();
            status_ = in ? ACTIVE : NOTPLAYING;
            cue();
            return in;
        }
        default:
            PokerCheck(false, "false");
            // The deal goes on without the seat rather than wait for it.
            cue();
            return false;
    }
}
