/*
 * Keeps one player's balance, total and counts in memory and in two files, and changes them by
 * transactions. DoLedgerTransaction reads both files again, applies the change in memory through
 * BuySellProduct and UpdateBalance, then writes the ledger and the checklist whole.
 * LoadRewardsDataForPlayer reads the checklist alone, or creates both files when there is no
 * checklist. The file names are built from playerNum_, so GetPlayerNum has to find a number before
 * the files are used. Trigger and product ids share one table of counts, reached through
 * CountIndex.
 */
#include "shell/rewards/Rewards.h"

#include <cctype>
#include <cstdio>
#include <ctime>

#include "platform/base/AtomicFile.h"
#include "platform/base/DebugLog.h"
#include "platform/base/OSFunctions.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/profile/UserFileBytes.h"
#include "shell/rewards/RewardsAmount.h"

namespace {

// A ledger of this many transactions is far past any play.
constexpr size_t kMaxLedgerBytes = 64u << 20;

bool ReadRewardsFile(const std::string& name, size_t limit, std::vector<uint8_t>& bytes) {
    std::string path;
    if (!ResolvePathCaseInsensitive(name, path)) return false;
    return ReadUserFileBytes(path, limit, bytes);
}

Shell* TheRewardsShell() { return TheShell(); }

}  // namespace

std::string Rewards::CheckListFileName(int n) { return "rchk" + std::to_string(n) + ".log"; }
std::string Rewards::LedgerFileName(int n) { return "rled" + std::to_string(n) + ".log"; }

// The value 500 runs through the same curve as a trigger's value: 1000 doubled five times is
// 32,000, and a hundredth of that is 320.
int64_t Rewards::OpeningBalance() { return GetZarvoBucksAmountFromValue(500); }

// Looks the number up again at each call, because the owner's file name may have changed; without
// an owner or a name the last number found stands.
int Rewards::GetPlayerNum() {
    const char* name = player_ ? player_->GetFileName() : nullptr;
    if (!name) return playerNum_;
    for (const char* p = name; *p; ++p) {
        if (!std::isdigit(static_cast<unsigned char>(*p))) continue;
        int n = 0;
        const char* q = p;
        while (std::isdigit(static_cast<unsigned char>(*q)) && n < 100000) n = n * 10 + (*q++ - '0');
        // The loop above stops once n has six digits. A longer run leaves q on a digit, and a run
        // at the very end leaves it on the NUL; in both cases playerNum_ keeps its old value.
        if (*q && !std::isdigit(static_cast<unsigned char>(*q))) playerNum_ = n;
        break;
    }
    return playerNum_;
}

// Memory holds 64-bit sums but the file 32-bit ones, so a larger balance or total is stored as the
// 32-bit limit, and that is what the next transaction reads back.
RewardsChecklist Rewards::Snapshot() const {
    RewardsChecklist list;
    list.balance = ClampToInt32(balance_);
    list.totalEarned = ClampToInt32(totalEarned_);
    list.counts = counts_;
    return list;
}

bool Rewards::CreateRewardsFiles() {
    if (GetPlayerNum() < 0) {
        OSAssertNamed("false");
        return false;
    }
    const std::string checklist = CheckListFileName(playerNum_), ledger = LedgerFileName(playerNum_);
    for (const std::string& name : {checklist, ledger}) {
        std::vector<uint8_t> old;
        // The read serves as a test of whether the file is there; its bytes are not used.
        if (ReadRewardsFile(name, kMaxLedgerBytes, old)) {
            DebugString("Rewards: %s was left by an earlier profile; kept aside\n", name.c_str());
            KeepDamagedFile(name);
        }
    }
    balance_ = OpeningBalance();
    totalEarned_ = 0;
    counts_.fill(0);
    const std::vector<uint8_t> c = EncodeChecklist(Snapshot());
    // An empty ledger is not an empty file: it holds the 5-byte magic, which DecodeLedger
    // requires.
    const std::vector<uint8_t> l = EncodeLedger({});
    // The ledger is written only if the checklist was, so true means that both files exist.
    return WriteFileAtomically(checklist, c.data(), c.size()) && WriteFileAtomically(ledger, l.data(), l.size());
}

// True also for a damaged file, even one whose magic is wrong. Whatever could not be read keeps
// the value the caller had put in `out`.
bool Rewards::ReadChecklist(RewardsChecklist& out) {
    const std::string name = CheckListFileName(playerNum_);
    std::vector<uint8_t> bytes;
    // Room for four times the proper size, 11,252 bytes, lets a file that is somewhat too long
    // still be decoded and marked as damaged.
    if (!ReadRewardsFile(name, kChecklistFileSize * 4, bytes)) return false;
    bool damaged = false;
    const bool read = DecodeChecklist(bytes.data(), bytes.size(), out, damaged);
    if (damaged) {
        DebugString("Rewards: %s is damaged; what reads is kept\n", name.c_str());
        KeepDamagedFile(name);
    }
    return read || damaged;
}

// False only when the file could not be read at all. A damaged ledger gives true with its whole
// records, or with none when the magic is wrong.
bool Rewards::ReadLedger(std::vector<RewardsLedgerItem>& out) {
    const std::string name = LedgerFileName(playerNum_);
    std::vector<uint8_t> bytes;
    if (!ReadRewardsFile(name, kMaxLedgerBytes, bytes)) return false;
    bool damaged = false;
    DecodeLedger(bytes.data(), bytes.size(), out, damaged);
    if (damaged) {
        DebugString("Rewards: %s is damaged; its whole records are kept\n", name.c_str());
        KeepDamagedFile(name);
    }
    return true;
}

bool Rewards::LoadRewardsDataForPlayer(Player* owner) {
    // Must come before GetPlayerNum, which takes the number from this player's file name.
    player_ = owner;
    if (GetPlayerNum() < 0) {
        OSAssertNamed("false");
        return false;
    }
    RewardsChecklist list;
    // Set before reading, so that a checklist too damaged to give a balance leaves the player with
    // the opening one instead of 0.
    list.balance = ClampToInt32(OpeningBalance());
    std::string existing;
    if (!ResolvePathCaseInsensitive(CheckListFileName(playerNum_), existing)) {
        // A profile from before rewards: its files start now.
        if (!CreateRewardsFiles()) return false;
        return true;
    }
    if (!ReadChecklist(list)) {
        OSAssertNamed("false");
        return false;
    }
    // The balance comes from the checklist as it stands; the ledger is not replayed here.
    balance_ = list.balance;
    totalEarned_ = list.totalEarned;
    counts_ = list.counts;
    return true;
}

int Rewards::CountIndex(int id) {
    Shell* s = TheRewardsShell();
    int index = id;
    // Products follow the triggers: in a product with 120 triggers, id 10007 lands at 120 + 7 =
    // 127. Without a shell the id itself is the index.
    if (s && !s->IsItemRewardTrigger(id)) index = s->GetNumRewardTriggersInProduct() + (id - 10000);
    if (index < 0 || index >= kRewardsChecklistSize) {
        OSAssertNamed("id >= 0 && id < REWARDS_CHECKLIST_SIZE");
        return -1;
    }
    return index;
}

// Accepts the -1 of CountIndex and answers 0, which is why GetTriggerChecked and
// GetNumProductBought pass the index on unchecked.
int32_t Rewards::GetCount(int index) const {
    return index >= 0 && index < kRewardsChecklistSize ? counts_[static_cast<size_t>(index)] : 0;
}

void Rewards::UpdateBalance(int64_t amount) {
    balance_ = SaturatingAdd(balance_, amount);
    // A negative balance is reported but kept as it is, not raised to 0.
    if (balance_ < 0) OSAssertNamed("rewBalance >= 0");
    // Spending lowers the balance alone; the total never goes down here.
    if (amount > 0) totalEarned_ = SaturatingAdd(totalEarned_, amount);
}

void Rewards::BuySellProduct(int id, bool buy) {
    Shell* s = TheRewardsShell();
    const int index = CountIndex(id);
    if (index < 0) return;
    int32_t& count = counts_[static_cast<size_t>(index)];
    // A trigger counts up whatever `buy` says, since rewards are given with `buy` false. For a
    // product, `buy` picks the direction, and its count stays between 0 and INT32_MAX.
    if (buy || (s && s->IsItemRewardTrigger(id))) {
        if (count < INT32_MAX) ++count;
    } else if (count > 0) {
        --count;
    }
    UpdateBalance(s ? s->GetZarvoBucksValueOfTriggerOrProduct(id, buy) : 0);
}

bool Rewards::DoLedgerTransaction(int id, bool, bool buy) {
    // Checking the id first keeps one without a place in the table out of the ledger as well.
    if (GetPlayerNum() < 0 || CountIndex(id) < 0) {
        OSAssertNamed("false");
        return false;
    }
    std::vector<RewardsLedgerItem> ledger;
    if (!ReadLedger(ledger)) ledger.clear();  // a missing ledger starts again
    RewardsChecklist onFile;
    // With no readable checklist the values in memory are used instead.
    if (!ReadChecklist(onFile)) onFile = Snapshot();
    // The file wins over memory, so a change made in memory and not yet written, such as one by
    // SetTriggerChecked, is dropped here.
    balance_ = onFile.balance;
    totalEarned_ = onFile.totalEarned;
    counts_ = onFile.counts;
    ledger.push_back({id, static_cast<int32_t>(std::time(nullptr)), buy ? 1 : 0});
    // Has to run after the reload above, which would otherwise undo it, and before Snapshot, which
    // takes the new values for the file.
    BuySellProduct(id, buy);
    const std::vector<uint8_t> l = EncodeLedger(ledger);
    const std::vector<uint8_t> c = EncodeChecklist(Snapshot());
    // The ledger goes first, and if its write fails the checklist is not attempted.
    if (!WriteFileAtomically(LedgerFileName(playerNum_), l.data(), l.size()) ||
        !WriteFileAtomically(CheckListFileName(playerNum_), c.data(), c.size())) {
        OSAssertNamed("false");
        return false;
    }
    // Runs after the update because the top earners are ranked by the total in memory.
    if (Shell* s = TheRewardsShell()) s->UpdateTopEarnerData();
    return true;
}

// Works in memory only. Checking pays out the trigger's value as an earned reward does; unchecking
// clears the count and leaves balance and total alone.
void Rewards::SetTriggerChecked(int id, bool checked) {
    const int index = CountIndex(id);
    if (index < 0) return;
    if (checked)
        BuySellProduct(id, true);
    else
        counts_[static_cast<size_t>(index)] = 0;
}

bool Rewards::GetTriggerChecked(int id) { return GetCount(CountIndex(id)) != 0; }

int Rewards::GetNumProductBought(int id) { return GetCount(CountIndex(id)); }

void CreateRewardsFilesForNewProfile(Player& player) {
    Shell* s = TheRewardsShell();
    if (!s || !s->ProductHasRewards()) return;
    // A local object is enough: its purpose is to write the files, which a later load reads.
    Rewards rewards(&player);
    rewards.CreateRewardsFiles();
}

void DeleteRewardsFilesOfProfile(int n) {
    // -1 stands for a player without a number, who has no files.
    if (n < 0) return;
    for (const std::string& name : {Rewards::CheckListFileName(n), Rewards::LedgerFileName(n)}) {
        std::string path;
        if (ResolvePathCaseInsensitive(name, path)) std::remove(path.c_str());
    }
}
