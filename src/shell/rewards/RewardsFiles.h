#pragma once
// The rewards files, big-endian, each after a 5-byte magic ("REWC\0" ...):
//
//   checklist "rchk<n>.log" (2,813 bytes): i32 balance | i32 totalEarned | i32 counts[700]
//   ledger    "rled<n>.log": { i32 id | i32 time | i32 bought } per transaction
//   top earners "rtop.log" (1,525 bytes): ten 152-byte high-score records
//
// The read-only price list has a file of its own (RewardsPriceList.h).
//
// Decoding keeps whatever reads soundly and says whether the file was damaged.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "shell/rewards/RewardsPriceList.h"
#include "shell/scores/HighScoreItem.h"

constexpr int kRewardsChecklistSize = 700;
constexpr size_t kRewardsMagicSize = 5;
constexpr size_t kChecklistFileSize = kRewardsMagicSize + 8 + 4 * kRewardsChecklistSize;  // 2,813
constexpr size_t kLedgerItemSize = 12;
constexpr int kNumTopEarners = 10;
constexpr size_t kTopEarnersFileSize = kRewardsMagicSize + kNumTopEarners * kHighScoreItemSize;  // 1,525

struct RewardsChecklist {
    int32_t balance = 0;
    int32_t totalEarned = 0;
    std::array<int32_t, kRewardsChecklistSize> counts{};
};

struct RewardsLedgerItem {
    int32_t id = 0;
    int32_t time = 0;
    int32_t bought = 0;
};

std::vector<uint8_t> EncodeChecklist(const RewardsChecklist& list);
// False when the magic is wrong (nothing read). `damaged` when the size is not
// 2,813 bytes; the fields that fit are read.
bool DecodeChecklist(const uint8_t* data, size_t size, RewardsChecklist& out, bool& damaged);

std::vector<uint8_t> EncodeLedger(const std::vector<RewardsLedgerItem>& items);
// Every whole record after the magic; `damaged` when bytes are left over.
bool DecodeLedger(const uint8_t* data, size_t size, std::vector<RewardsLedgerItem>& out, bool& damaged);

std::vector<uint8_t> EncodeTopEarners(const std::vector<HighScoreItem>& items);
// Ten records; a record that is cut short or has no terminated name is zeroed.
bool DecodeTopEarners(const uint8_t* data, size_t size, std::vector<HighScoreItem>& out, bool& damaged);
