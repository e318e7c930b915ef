// The shell's side of the rewards: what a trigger or product is worth, the
// reward itself, the top earners and the price list.

#include <cstring>

#include "cards/FaceFiles.h"
#include "platform/app/Application.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/DebugLog.h"
#include "platform/base/IniFile.h"
#include "platform/base/OSFunctions.h"
#include "platform/base/SysInfo.h"
#include "shell/Player.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "shell/profile/UserFileBytes.h"
#include "shell/rewards/RewardTagDisplay.h"
#include "shell/rewards/Rewards.h"
#include "shell/rewards/RewardsAmount.h"
#include "shell/rewards/RewardsPriceList.h"
#include "shell/rooms/Room.h"

namespace {

constexpr const char* kTopEarnersFile = "rtop.log";

}  // namespace

// Any index outside the list, negative ones included, costs 0, so callers need no range check.
int32_t Shell::GetProductPrice(int k) const {
    return k >= 0 && k < static_cast<int>(priceList_.size()) ? priceList_[static_cast<size_t>(k)] : 0;
}

// The sign is the balance's: buying a product gives minus its price, selling it plus. For a
// trigger `buy` makes no difference.
int64_t Shell::GetZarvoBucksValueOfTriggerOrProduct(int id, bool buy) {
    if (!IsItemRewardTrigger(id)) {
        const int64_t price = GetProductPrice(id - 10000);
        return buy ? -price : price;
    }
    // The first game with a positive value for the id decides. If no game has one, that is
    // reported and the reward is worth 0.
    for (int g = 0; g < GetNumberOfGames(); ++g) {
        RoomInterface* entry = GetRoomInterface(g);
        const int value = entry ? entry->GetRewardsTriggerValue(id) : 0;
        if (value > 0) return GetZarvoBucksAmountFromValue(value);
    }
    OSAssertNamed("false");
    return 0;
}

// CountIndex places products after this many triggers, so a change in any game's trigger count
// moves where the product counts lie in a checklist.
int Shell::GetNumRewardTriggersInProduct() {
    int n = 0;
    for (int g = 0; g < GetNumberOfGames(); ++g)
        if (RoomInterface* entry = GetRoomInterface(g)) n += entry->GetNumRewardsTriggersInGame();
    return n;
}

bool Shell::IsRewardsOpen() {
    Player* host = GetHost();
    return host && host->GetCommonSettings().rewardsOpen != 0;
}

void Shell::GivePlayerReward(int seat, int id) {
    Player* p = GetPlayer(seat);
    if (!p || !p->IsHuman()) {
        OSAssertNamed("false");
        return;
    }
    // Nothing is earned outside a room, in a tutorial or during a replay.
    if (!ProductHasRewards() || !room || room->IsTutorialInProgress() || room->GetReplayInProgress()) return;
    char allow[256] = {};
    if (pApp && pApp->iniFile) pApp->iniFile->ReadString("AllowRewardRestore", "", allow, sizeof allow);
    if (room->IsRestoredGame() && allow[0] != '\0') return;
    Rewards* rewards = p->GetRewards();
    // `buy` is false, yet the trigger's count still goes up, because BuySellProduct counts
    // triggers upwards in both cases. If the transaction fails, the tag is not touched and no
    // reward is logged.
    if (!rewards || !rewards->DoLedgerTransaction(id, true, false)) return;
    RoomInterface* entry = GetCurrentRoomInterface();
    DebugString("REWARD GIVEN: Game %s, Reward #%d, Value = ZB %lld\n", entry ? entry->GetGameName() : "",
                id, static_cast<long long>(GetZarvoBucksValueOfTriggerOrProduct(id, false)));
    if (RewardTagDisplay* tag = room->GetRewardTagDisplay()) {
        tag->AddStringToTriggerList(id);
        if (!tag->IsShowingEarnRewardAnimation()) tag->SetShowingEarnRewardAnimation(true);
        tag->Show();
    }
}

void Shell::UpdateTopEarnerData() {
    if (!ProductHasRewards()) return;
    if (topEarners_.empty()) LoadTopEarnerDataFromFile();
    // The code below indexes ten rows directly, so a table of another size is left alone.
    if (topEarners_.size() != kNumTopEarners) return;
    bool changed = false;
    for (int i = 0; i < NumPlayersInGame(); ++i) {
        Player* p = GetPlayer(i);
        Rewards* rewards = p && p->IsHuman() ? p->GetRewards() : nullptr;
        if (!rewards) continue;
        const int64_t total = rewards->GetTotalEarned();
        // kNumTopEarners means not listed; otherwise `place` is the player's current row, found by
        // name.
        int place = kNumTopEarners;
        for (int j = 0; j < kNumTopEarners && place == kNumTopEarners; ++j)
            if (std::strcmp(topEarners_[static_cast<size_t>(j)].name, p->GetName()) == 0) place = j;
        // The row that is given up: the player's own if listed, else the bottom one. This keeps a
        // name from appearing twice.
        const int last = std::min(place, kNumTopEarners - 1);
        for (int j = 0; j <= last; ++j) {
            // A tie does not displace a row. A listed player whose total has not changed stops at
            // their own row, and nothing is rewritten.
            if (topEarners_[static_cast<size_t>(j)].score >= total) continue;
            // Moves from the bottom up so that no row is overwritten before it is copied. A player
            // in row 4 who now beats row 2 sends rows 2 and 3 to 3 and 4, over their old entry,
            // and goes into row 2.
            for (int k = last; k > j; --k) topEarners_[static_cast<size_t>(k)] = topEarners_[static_cast<size_t>(k - 1)];
            HighScoreItem item;
            std::snprintf(item.name, sizeof item.name, "%s", p->GetName());
            item.score = ClampToInt32(total);
            item.character = -1;
            if (p->GetCommonSettings().type == PLAYER_HUMAN_FACE) {
                item.kind = kHighScoreFace;
                // A face that fails to load is reported, but the row still goes in.
                if (!LoadFaceFile(sysInfo.faceMakerFolder, p->GetFaceFileName(), item.face)) OSAssertNamed("false");
            } else {
                item.kind = kHighScoreShadow;
                item.shadow = GetShadowView(p->GetCommonSettings().shadow);
            }
            topEarners_[static_cast<size_t>(j)] = item;
            changed = true;
            break;
        }
    }
    // One write after the loop covers all players.
    if (changed) WriteTopEarnerDataToFile();
}

bool Shell::LoadRewardsPriceListData() {
    std::string path;
    // Opened only to learn the path at which the file is found; the contents are read through that
    // path below.
    FILE* f = OSFileOpen(kRewardsPriceListFile, "rb", path);
    if (f) std::fclose(f);
    std::vector<uint8_t> bytes;
    if (!f || !ReadUserFileBytes(path, 4 * kPriceListRecordSize * kNumPriceListEntries, bytes) ||
        !DecodePriceList(bytes.data(), bytes.size(), priceList_)) {
        OSAssertNamed("false");
        // A full list of zeros replaces the missing prices, so products then cost nothing and
        // lookups still work.
        priceList_.assign(kNumPriceListEntries, 0);
        return false;
    }
    return true;
}

bool Shell::LoadTopEarnerDataFromFile() {
    std::string path;
    std::vector<uint8_t> bytes;
    if (!ResolvePathCaseInsensitive(kTopEarnersFile, path)) {
        topEarners_.assign(kNumTopEarners, HighScoreItem{});
        for (HighScoreItem& item : topEarners_) item.character = 0;
        // The blank table is already in memory at this point; the result tells only whether it was
        // also written.
        return WriteTopEarnerDataToFile();
    }
    // An unreadable file is treated as an empty one, which the decoder reports as damaged while
    // still giving ten blank rows.
    if (!ReadUserFileBytes(path, 4 * kTopEarnersFileSize, bytes)) bytes.clear();
    bool damaged = false;
    DecodeTopEarners(bytes.data(), bytes.size(), topEarners_, damaged);
    if (damaged) {
        DebugString("Rewards: %s is damaged; what reads is kept\n", path.c_str());
        KeepDamagedFile(path);
    }
    return true;
}

bool Shell::WriteTopEarnerDataToFile() {
    // A table not yet loaded is refused, so that it cannot replace the saved one with blank rows.
    if (!ProductHasRewards() || topEarners_.empty()) return false;
    const std::vector<uint8_t> bytes = EncodeTopEarners(topEarners_);
    return WriteFileAtomically(kTopEarnersFile, bytes.data(), bytes.size());
}
