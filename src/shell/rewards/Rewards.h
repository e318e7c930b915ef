#pragma once
// One human's rewards: a balance, the total ever earned and a count per
// trigger (and per product, after the product's triggers) in the checklist
// "rchk<n>.log", every transaction in the ledger "rled<n>.log"; n is the
// number of the player's file ("user12.log" gives 12). Every write is
// atomic; a damaged file is kept as ".bad" (".bad.N" beside older copies)
// and what read is kept.

#include <cstdint>
#include <string>

#include "engine/core/zebObject.h"
#include "shell/rewards/RewardsFiles.h"

class Player;

// A new profile's rewards files, in a product with rewards (once its file
// number is known).
void CreateRewardsFilesForNewProfile(Player& player);
// Removes the rewards files of profile number n (the profile is being deleted).
void DeleteRewardsFilesOfProfile(int n);

class Rewards : public zebObject {
public:
    explicit Rewards(Player* owner = nullptr) : player_(owner) {}

    // The first run of digits in the owner's file name followed by another
    // character; unchanged (-1 at first) for a name without one.
    int GetPlayerNum();
    int GetPlayerNumber() const { return playerNum_; }
    static std::string CheckListFileName(int n);
    static std::string LedgerFileName(int n);

    // New files for a new profile: a checklist with the opening balance and
    // an empty ledger. Files of that number left by a deleted profile are
    // kept as ".bad", never inherited.
    bool CreateRewardsFiles();
    bool LoadRewardsDataForPlayer(Player* owner);
    // Appends {id, now, buy} to the ledger and applies it to the checklist;
    // false (nothing written) when a file cannot be read or written.
    bool DoLedgerTransaction(int id, bool unused, bool buy);
    void BuySellProduct(int id, bool buy);
    void UpdateBalance(int64_t amount);
    void SetTriggerChecked(int id, bool checked);
    bool GetTriggerChecked(int id);
    int GetNumProductBought(int id);

    int64_t GetBalance() const { return balance_; }
    int64_t GetTotalEarned() const { return totalEarned_; }
    // The checklist index of a trigger or product; -1 (logged) past the table.
    int CountIndex(int id);
    int32_t GetCount(int index) const;

    // The opening balance of a new checklist: the amount of the value 500.
    static int64_t OpeningBalance();

private:
    bool ReadChecklist(RewardsChecklist& out);
    bool ReadLedger(std::vector<RewardsLedgerItem>& out);
    RewardsChecklist Snapshot() const;

    Player* player_;
    int playerNum_ = -1;
    int64_t balance_ = 0;
    int64_t totalEarned_ = 0;
    std::array<int32_t, kRewardsChecklistSize> counts_{};
};
