// Money on the table belongs to the profile until it is settled. Each pass
// the seated humans' money in the round (the room's RoundMoneyOf: the stakes
// still undecided and what the decided bets will bring) is written into
// their profiles together with their banks, so a run killed mid-round leaves
// bank + that money in the file; the next run pays it once, with a notice.
// A quit the player was not asked about (a signal) first lets the room end
// its round as leaving does (the credit machines settle and cash out), then
// pays what is decided and gives back what is undecided; a leave or quit
// after the question pays what is decided and loses the rest. Money the bank
// cannot take (at its ceiling) is held for the player in the same record
// and given back when the bank has room.

#include <algorithm>
#include <vector>

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CreditLevels.h"
#include "casino/money/TableTournamentEnd.h"
#include "casino/registry/CreditMachineGames.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "platform/base/DebugLog.h"
#include "shell/profile/PlayerFile.h"
#include "shell/profile/ProfileNotices.h"

namespace {

// The poker room: its tournaments are saved after every hand and resumed.
constexpr int kPokerTableRoom = 11;

struct SeatedStake {
    CasinoPlayer* owner;
    int64_t cents;         // undecided stakes: given back on a signal or kill
    int64_t decidedBack;   // what the decided bets bring: paid by every exit
    int64_t decidedStake;  // what was bet on them
};

TableStake StakeOf(int64_t cents, int room) {
    TableStake stake;
    if (cents <= 0) return stake;
    const Money m = MoneyFromCents(std::min(cents, kBankCeilingCents));
    stake.room = room;
    stake.dollars = m.dollars;
    stake.cents = m.cents;
    return stake;
}

}  // namespace

// The money of each person seated in the round under way, counted on the
// player who holds the bank (a human in several seats has one bank).
static std::vector<SeatedStake> SeatedStakes(CasinoShell& shell) {
    std::vector<SeatedStake> out;
    const bool gameRoom = shell.InAGameRoom(-1) && epoProductRoom;
    for (int i = 0; i < shell.NumSeats(); ++i) {
        CasinoPlayer* p = ::GetPlayer(i);
        if (!p || !p->IsHuman()) continue;
        CasinoRoom::SeatRoundMoney m;
        if (gameRoom) m = epoProductRoom->RoundMoneyOf(i);
        CasinoPlayer* owner = &p->BankOwner();
        auto it = std::find_if(out.begin(), out.end(), [owner](const SeatedStake& s) { return s.owner == owner; });
        if (it == out.end()) it = out.insert(out.end(), SeatedStake{owner, 0, 0, 0});
        it->cents += m.undecided.Cents();
        it->decidedBack += m.decidedBack.Cents();
        it->decidedStake += m.decidedStake.Cents();
    }
    return out;
}

// What the owner's record says: the stakes on the table and what is held.
// What is held always fits (HoldForBank keeps no more); stakes beyond the
// rest of the record cannot be kept safe from a kill: logged, once a run.
static TableStake RecordOf(const SeatedStake& s, int room) {
    const int64_t total = s.cents + s.decidedBack + s.owner->GetHeldCents();
    static bool logged = false;
    if (total > kBankCeilingCents && !logged) {
        logged = true;
        DebugString("%s has %lld cents on the table and %lld cents held, more than the record keeps\n",
                    s.owner->GetName(), static_cast<long long>(s.cents + s.decidedBack),
                    static_cast<long long>(s.owner->GetHeldCents()));
    }
    return StakeOf(total, room);
}

void CasinoShell::KeepStakes() {
    if (!stakesReturned_) {
        stakesReturned_ = true;
        ReturnRecordedStakes();
    }
    if (stakesClosed_) return;
    // Each seat looked up below asks every game how many seats it has, twice
    // a pass; the games cannot change while the stakes are counted.
    seatCountWhileKeeping_ = Shell::GetMaxPlayersInAnyGame();
    const int room = GetCurrentRoomNum();
    const std::vector<SeatedStake> stakes = SeatedStakes(*this);
    seatCountWhileKeeping_ = -1;
    for (const SeatedStake& s : stakes) {
        const TableStake stake = RecordOf(s, room);
        if (s.owner->GetTableStake().Cents() != stake.Cents()) {
            s.owner->SetTableStake(stake);
            s.owner->SaveNow();
        } else if (s.owner->HasSaveWaiting()) {
            s.owner->SaveNow();
        }
    }
}

// A stake block that cannot be read (a broken size or tag, an amount out of
// range) gives nothing back: the profile's old bytes are kept as ".bad" and
// the player told, by the save that clears the block.
static void KeepDamagedStakeAside(const std::string& name, const std::vector<uint8_t>& bytes) {
    CasinoPlayer profile;
    if (bytes.size() > kMaxPlayerFileBytes ||
        !DecodePlayerFile(bytes.data(), bytes.size(), profile.FileLayout()).stakeDamaged)
        return;
    if (!profile.LoadSettingsFromFile(name.c_str(), PlayerLoadMode::InMemoryOnly) || !profile.TableStakeDamaged())
        return;
    // A file that holds no profile (zeros where one was) is not made into one.
    if (!profile.CommonBlockLoaded() || profile.GetName()[0] == '\0') {
        DebugString("%s holds no profile; left as it is\n", name.c_str());
        return;
    }
    profile.SetTableStake(TableStake{});
    profile.SaveSettingsToFile();
}

void CasinoShell::ReturnRecordedStakes() {
    for (int n = 0; n < kMaxPlayerFiles; ++n) {
        const std::string name = PlayerFileName(n);
        std::vector<uint8_t> bytes;
        TableStake stake;
        if (!ReadPlayerFileBytes(name.c_str(), kMaxPlayerFileBytes, bytes)) continue;
        // A table tournament the file records ends with its stake in it.
        if (EndTableTournamentLeftOpen(name, bytes)) continue;
        if (!FindTableStake(bytes.data(), bytes.size(), stake) || !stake.Any()) {
            KeepDamagedStakeAside(name, bytes);
            continue;
        }
        CasinoPlayer profile;
        if (!profile.LoadSettingsFromFile(name.c_str(), PlayerLoadMode::InMemoryOnly)) continue;
        CasinoSettings block = OwnCasinoBlock(profile);
        if (!block.IsValid()) {
            DebugString("%s records a stake but has no bank to take it; left as it is\n", name.c_str());
            continue;
        }
        // A bank without room for all of it leaves it recorded, held for the
        // player until it has (a part would fill the bank to its ceiling).
        if (stake.Cents() > kBankCeilingCents - block.GetBank().Cents()) {
            DebugString("%s records %lld cents the bank has no room for; they stay held\n", name.c_str(),
                        static_cast<long long>(stake.Cents()));
            // Still the player's, and said at every start that finds it waiting.
            ReportMoneyHeld(profile.GetName(), MoneyFromCents(stake.Cents()));
            continue;
        }
        block.SetBank(MoneyFromCents(block.GetBank().Cents() + stake.Cents()));
        profile.SetTableStake(TableStake{});
        // One write gives the stake back and clears it; a failed one leaves
        // both for the next run.
        // Mid-tournament the bank holds the tournament stack (the rest of the
        // bank is set aside). A poker tournament is taken up again from its
        // last hand, with the chips back in its stacks. A table tournament
        // cannot be; a file that records none was written before files said
        // what a table tournament set aside, so the bank it had when the
        // tournament began comes back whole at sign-in.
        const Money setAside = block.GetSwissBankAccount();
        const bool tournament = setAside.Cents() != 0;
        const bool tableTournament = tournament && stake.room != kPokerTableRoom;
        if (!profile.SaveSettingsToFile()) continue;
        if (tableTournament)
            ReportTableTournamentEnded(profile.GetName(), MoneyFromCents(stake.Cents()), setAside);
        else
            ReportStakeReturned(profile.GetName(), MoneyFromCents(stake.Cents()), tournament,
                                IsCreditMachineGame(stake.room) ? StakePlace::Machine : StakePlace::Table);
    }
}

void CasinoShell::FinishRoundOnQuit() {
    if (stakesClosed_ || !epoProductRoom || !InAGameRoom(-1)) return;
    // What each person had on the table (staked, decided or not) and in the
    // bank (with what is held) before the room ends its round: a machine
    // gives its money back in it.
    struct Before {
        CasinoPlayer* owner;
        int64_t onTable;
        int64_t bank;
        int64_t held;
    };
    std::vector<Before> before;
    for (const SeatedStake& s : SeatedStakes(*this))
        before.push_back({s.owner, s.cents + s.decidedStake, s.owner->GetBank().Cents(), s.owner->GetHeldCents()});
    epoProductRoom->FinishRoundBeforeLeaving();
    const StakePlace place = IsCreditMachineGame(GetCurrentRoomNum()) ? StakePlace::Machine : StakePlace::Table;
    for (const Before& b : before) {
        const int64_t held = b.owner->GetHeldCents() - b.held;
        const int64_t back = b.owner->GetBank().Cents() - b.bank + held;
        if (b.onTable <= 0 || back <= 0) continue;
        // More than was at stake: a round played out that won, not a stake given back.
        if (back > b.onTable)
            ReportWinningsPaidAtQuit(b.owner->GetName(), MoneyFromCents(b.onTable), MoneyFromCents(back), held > 0,
                                     place);
        else
            ReportStakeGivenBackAtQuit(b.owner->GetName(), MoneyFromCents(back), held > 0, place);
    }
}

// Pays `cents` into the owner's bank, or holds what the bank has no room
// for; true when all of it went in.
static bool PayIntoBank(CasinoPlayer& owner, int64_t cents) {
    if (cents <= 0) return true;
    const bool fits = cents <= kBankCeilingCents - owner.GetBank().Cents();
    if (fits)
        owner.AddToBank(MoneyFromCents(cents));
    else
        owner.HoldForBank(MoneyFromCents(cents));
    return fits;
}

void CasinoShell::ReturnStakesOnQuit() {
    if (stakesClosed_) return;
    const std::vector<SeatedStake> stakes = SeatedStakes(*this);
    // The nets of a round ended here are booked as a confirmed leave books
    // them, the undecided stakes given back rather than lost.
    BookSeatNetsOnExit(true);
    CloseStakes();
    stakesGivenBack_ = true;
    if (epoProductRoom) epoProductRoom->MarkRoundSettledByExit();
    for (const SeatedStake& s : stakes) {
        if (s.cents + s.decidedBack <= 0) continue;
        // Cleared first (but for what is held), so the bank's own save
        // writes the payment and the cleared stake together.
        s.owner->SetTableStake(StakeOf(s.owner->GetHeldCents(), -1));
        const bool paidFits = PayIntoBank(*s.owner, s.decidedBack);
        const bool stakeFits = PayIntoBank(*s.owner, s.cents);
        s.owner->SaveNow();
        if (s.decidedBack > 0) ReportRoundPaidAtQuit(s.owner->GetName(), MoneyFromCents(s.decidedBack), !paidFits);
        const StakePlace place = IsCreditMachineGame(GetCurrentRoomNum()) ? StakePlace::Machine : StakePlace::Table;
        if (s.cents > 0) ReportStakeGivenBackAtQuit(s.owner->GetName(), MoneyFromCents(s.cents), !stakeFits, place);
    }
}

void CasinoShell::BookSeatNetsOnExit(bool undecidedGivenBack) {
    // Bets before the round starts are no result: they only go back.
    if (!epoProductRoom || !InAGameRoom(-1) || epoProductRoom->PreGame()) return;
    for (int i = 0; i < NumSeats(); ++i) {
        CasinoPlayer* p = ::GetPlayer(i);
        if (!p || !p->IsHuman()) continue;
        const CasinoRoom::SeatRoundMoney m = epoProductRoom->RoundMoneyOf(i);
        Money net = m.decidedBack - m.decidedStake;
        if (!undecidedGivenBack) net = net - m.undecided;
        p->AddToNet(net);
    }
}

void CasinoShell::PayDecidedOnLeaving() {
    if (stakesClosed_ || stakesGivenBack_) return;
    BookSeatNetsOnExit(false);
    for (const SeatedStake& s : SeatedStakes(*this)) {
        if (s.decidedBack <= 0) continue;
        const bool fits = PayIntoBank(*s.owner, s.decidedBack);
        ReportRoundPaidOnLeaving(s.owner->GetName(), MoneyFromCents(s.decidedBack), !fits);
    }
    epoProductRoom->MarkRoundSettledByExit();
}

void CasinoShell::CloseStakes() {
    if (stakesClosed_) return;
    KeepStakes();
    stakesClosed_ = true;
    CasinoPlayer::SetSavesWaitForThePass(false);
}

void CasinoShell::ClearStakesOnLeaving() {
    if (stakesClosed_) return;
    for (const SeatedStake& s : SeatedStakes(*this)) {
        s.owner->PayHeldIntoBank();
        const TableStake held = StakeOf(s.owner->GetHeldCents(), -1);
        if (s.owner->GetTableStake().Cents() == held.Cents() && !s.owner->HasSaveWaiting()) continue;
        s.owner->SetTableStake(held);
        s.owner->SaveNow();
    }
}
