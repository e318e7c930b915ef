// The shell's high-score lists: making the default file, reading the
// current list (mending a damaged file) and entering the seats' scores.

#include <cstring>

#include "cards/FaceFiles.h"
#include "engine/core/zebEntry.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/DebugLog.h"
#include "engine/core/zebGlue.h"
#include "platform/base/SysInfo.h"
#include "shell/Player.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "shell/profile/UserFileBytes.h"
#include "shell/rooms/Room.h"
#include "shell/scores/HighScoreFile.h"
#include "shell/scores/HighScoreRanking.h"
#include "shell/scores/HighScoresTag.h"

namespace {

// Far more than any game's lists.
constexpr size_t kMaxHighScoreFileBytes = 256 * kHighScoreListBytes;

int DefaultScoreOf(void* context, int list, int place) {
    return static_cast<RoomInterface*>(context)->GetGameHighScoreDefaultScores(list, place);
}

std::string PathOf(RoomInterface& entry) { return HighScoreFilePath(entry.GetHighScoreFileName()); }

int NumLists(RoomInterface& entry) {
    const int n = entry.GetNumHighScoreListsForGame();
    return n > 0 && n <= 256 ? n : 1;
}

bool WriteLists(const std::string& path, const std::vector<HighScoreItem>& items) {
    const std::vector<uint8_t> bytes = EncodeHighScoreLists(items);
    if (WriteFileAtomically(path, bytes.data(), bytes.size())) return true;
    DebugString("High scores: %s could not be written\n", path.c_str());
    return false;
}

// Every list of the game's file; a damaged file is mended (its original kept
// as ".bad" or ".bad.N"). False when the file is missing.
bool ReadLists(RoomInterface& entry, std::vector<HighScoreItem>& items) {
    const std::string path = PathOf(entry);
    std::vector<uint8_t> bytes;
    if (path.empty() || !ReadUserFileBytes(path, kMaxHighScoreFileBytes, bytes)) return false;
    DecodedHighScores decoded = DecodeHighScoreLists(bytes.data(), bytes.size(), NumLists(entry), DefaultScoreOf, &entry);
    if (decoded.damaged || decoded.wrongSize) {
        DebugString("High scores: %s is damaged (%d records); mended\n", path.c_str(), decoded.damaged);
        KeepDamagedFile(path);
        WriteLists(path, decoded.items);
    }
    items = std::move(decoded.items);
    return true;
}

int CurrentList(RoomInterface& entry) {
    const int list = entry.GetWhichGameHighScoreList();
    return list > 0 && list < NumLists(entry) ? list : 0;
}

}  // namespace

void Shell::GenerateHighScoreFile(int game) {
    for (int g = game < 0 ? 0 : game; g < GetNumRoomInterfaces(); ++g) {
        RoomInterface* entry = GetRoomInterface(g);
        if (!entry || !entry->DoesGameHaveHighScores()) continue;
        const std::string path = PathOf(*entry);
        std::vector<HighScoreItem> items;
        for (int list = 0; list < NumLists(*entry); ++list)
            for (int place = 0; place < kHighScoresPerList; ++place)
                items.push_back(DefaultHighScoreHolder(random(kNumDefaultHighScoreNames),
                                                       entry->GetGameHighScoreDefaultScores(list, place)));
        if (path.empty() || !WriteLists(path, items)) {
            OSAssertNamed("false");
            return;
        }
        if (game >= 0) return;
    }
    if (game < 0) ZEBMessageBox("High Score files generated!", "Message", 0);
}

bool Shell::GetCurrentHighScoreList(HighScoreItem* records, int count) {
    RoomInterface* entry = GetCurrentRoomInterface();
    if (!entry || !records || count <= 0) return false;
    std::vector<HighScoreItem> items;
    if (!ReadLists(*entry, items)) {
        GenerateHighScoreFile(GetCurrentRoomNum());
        if (!ReadLists(*entry, items)) {
            OSAssertNamed("false");
            return false;
        }
    }
    const size_t first = static_cast<size_t>(CurrentList(*entry)) * kHighScoresPerList;
    for (int i = 0; i < count && i < kHighScoresPerList; ++i) records[i] = items[first + static_cast<size_t>(i)];
    return true;
}

void Shell::UpdateHighScores() {
    RoomInterface* entry = GetCurrentRoomInterface();
    if (!entry || !entry->DoesGameHaveHighScores()) return;
    std::vector<HighScoreItem> list(kHighScoresPerList);
    if (!GetCurrentHighScoreList(list.data(), kHighScoresPerList)) return;
    std::vector<HighScoreSeat> seats;
    for (int i = 0; i < GetMaxPlayersInAnyGame(); ++i) {
        HighScoreSeat seat;
        seat.score = entry->GetPlayerScore(i);
        seat.holder = [this, i] {
            HighScoreItem item;
            Player* p = GetPlayer(i);
            if (!p) return item;
            std::snprintf(item.name, sizeof item.name, "%s", p->GetName());
            if (p->GetCommonSettings().type == PLAYER_HUMAN_FACE) {
                item.kind = kHighScoreFace;
                if (!LoadFaceFile(sysInfo.faceMakerFolder, p->GetFaceFileName(), item.face)) OSAssertNamed("false");
            } else {
                item.kind = kHighScoreShadow;
                item.shadow = GetShadowView(p->GetCommonSettings().shadow);
            }
            return item;
        };
        seats.push_back(std::move(seat));
    }
    auto higher = [entry](int score, int listed) { return entry->IsScoreHigher(score, listed); };
    if (!EnterHighScores(list, seats, higher, highScoreMarkers, 10)) return;
    std::vector<HighScoreItem> items;
    if (!ReadLists(*entry, items)) return;
    const size_t first = static_cast<size_t>(CurrentList(*entry)) * kHighScoresPerList;
    for (size_t i = 0; i < kHighScoresPerList; ++i) items[first + i] = list[i];
    if (!WriteLists(PathOf(*entry), items)) OSAssertNamed("false");
    if (room && room->GetHighScoresTag()) room->GetHighScoresTag()->Show(true);
}
