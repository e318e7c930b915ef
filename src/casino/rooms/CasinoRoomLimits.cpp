// CasinoRoom: table limits and the starting banks of the seats.

#include "casino/money/CasinoPlayer.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "platform/base/DebugLog.h"

namespace {

constexpr int kLimitsPokerTableRoom = 11;
constexpr int kLimitsNoLimit = 1000000000;

struct CasinoLimitRow {
    int key;  // the table-minimum word, or the buy-in
    int min;
    int max;
};

// Tables chosen by the games' minimum-bet items; 250 and 1,000 are left
// by the poker stakes menu, 1,234 by a game's item 5014.
constexpr CasinoLimitRow kCasinoTableLimitRows[] = {
    {5, 5, 1000},     {10, 10, 2000},       {25, 25, 3000},       {100, 100, kLimitsNoLimit},
    {250, 250, 500},  {1000, 1000, 2000},   {1234, 5, kLimitsNoLimit},
};

// Tournament minimums by buy-in; the maximum is the buy-in.
constexpr CasinoLimitRow kCasinoTournamentLimitRows[] = {
    {1000, 10, 0}, {5000, 25, 0}, {25000, 250, 0}, {100000, 1000, 0}, {500000, 5000, 0},
};

}  // namespace

void CasinoRoom::GetTableLimits(int* min, int* max) {
    int lo = 0;
    int hi = 0;
    if (InOrEnteringATournament()) {
        const int buyIn = GetTournamentBuyIn();
        hi = buyIn;
        for (const CasinoLimitRow& row : kCasinoTournamentLimitRows)
            if (row.key == buyIn) lo = row.min;
    } else {
        const int word = epoProductShell ? epoProductShell->state.tableMinimum : 0;
        bool known = false;
        for (const CasinoLimitRow& row : kCasinoTableLimitRows) {
            if (row.key != word) continue;
            lo = row.min;
            hi = row.max;
            known = true;
        }
        if (!known) OSAssertNamed("false");
    }
    if (min) *min = lo;
    if (max) *max = hi;
}

int CasinoRoom::GetMinDollarBet() {
    int min = 0;
    GetTableLimits(&min, nullptr);
    return min;
}

int CasinoRoom::GetMaxDollarBet() {
    int max = 0;
    GetTableLimits(nullptr, &max);
    return max;
}

void CasinoRoom::SetInitialBankForPlayer(CasinoPlayer* p) {
    if (!p) return;
    Shell* s = TheShell();
    const bool machine = s && s->GetCurrentRoomNum() != kLimitsPokerTableRoom && IsGameRoom() && ShowBankOnMenuBar();
    if (machine) {
        // The single-player machines play from the player's own bank.
    } else if (InOrEnteringATournament()) {
        if (p->IsHuman())
            p->StoreExtraMoneyInTournamentBank();
        else
            p->SetBank(Money{GetTournamentBuyIn(), 0});
    } else if (!p->IsHuman()) {
        int min = 0;
        int max = 0;
        GetTableLimits(&min, &max);
        int bank = -1;  // -1: unchanged
        switch (min) {
            case 5:
                bank = max == 1000 ? 1000 : 100000;
                break;
            case 10:
                bank = 5000;
                break;
            case 25:
                bank = 25000;
                break;
            case 100:
                bank = 100000;
                break;
            case 250:
            case 1000:
                break;
            default:
                OSAssertNamed("false");
                bank = max == 1000 ? 1000 : 100000;
                break;
        }
        if (bank != -1) p->SetBank(Money{bank, 0});
    }
    // The comeback record measures from here.
    p->startBank = p->GetBank();
    p->lowestBank = p->startBank;
}

void CasinoRoom::SetInitialBanksForPlayers() {
    Shell* s = TheShell();
    const int seats = s ? s->GetMaxPlayersInAnyGame() : 0;
    for (int i = 0; i < seats; ++i)
        if (CasinoPlayer* p = GetPlayer(i)) SetInitialBankForPlayer(p);
}

CIDEnum CasinoRoom::FillSeatWithNewAIPlayer(int seat) {
    Shell* s = TheShell();
    if (!s || seat < 0 || seat >= s->NumSeats()) return NOBODY;
    Player* base = s->GetPlayer(seat);
    if (!base) return NOBODY;
    const CIDEnum cid = s->GetUnusedAIID(1);
    // With every character seated already the broke player stays.
    if (cid == NOBODY) return NOBODY;
    base->InitCharacter(cid, nullptr, true, true, true);
    if (auto* p = dynamic_cast<CasinoPlayer*>(base)) {
        p->SetNet(Money{0, 0});
        p->SetLastNet(Money{0, 0});
        SetInitialBankForPlayer(p);
    }
    ShowPlayerBank(seat);
    return cid;
}
