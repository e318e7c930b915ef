/*
 * Turns the running game into the bytes of a saved-game file and puts such a file back into the
 * shell and the room. Saving collects the parts in BuildSavedGame and encodes them in memory
 * before the disk is written. Listing decodes just the head of a file, while restoring decodes the
 * body too. Restore goes through the checks that can refuse a file first and changes seats,
 * settings and room only after them. The title, the thumbnail and the selected path come from the
 * dialog through saveDialog.
 */
#include "shell/saves/GameSaver.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "engine/core/zebEntry.h"
#include "engine/text/zebStrings.h"
#include "platform/app/Application.h"
#include "platform/app/VWindow.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/DebugLog.h"
#include "platform/base/OSFunctions.h"
#include "shell/Player.h"
#include "shell/profile/PlayerFile.h"
#include "shell/RoomInterface.h"
#include "shell/profile/UserFileBytes.h"
#include "shell/Shell.h"
#include "shell/rooms/Room.h"
#include "shell/saves/SaveRestoreDialog.h"

namespace {

// No saved game comes near this; a larger file is not read whole.
constexpr size_t kMaxSavedGameFileBytes = kSaveHeaderSize + 64 * 1024 + kMaxSavedRoomData;

// Both strings are IDs looked up through GSS; the result matters only for a kYesNo box, where
// callers compare it with kYes.
int Ask(const char* text, const char* caption, int flags) { return ZEBMessageBox(GSS(text), GSS(caption), flags); }

// DeleteGame in the dialog passes the same 4 and tests for the same 6 as plain numbers, so a
// change here has to be made there too.
constexpr int kYesNo = 4;
constexpr int kOk = 0;
constexpr int kYes = 6;

}  // namespace

// The largest seat count of any game, not the current one's, sets how many seat records are saved
// and how many the decoder is told to expect, so both sides have to use this value.
int GameSaver::SeatCount() {
    Shell* s = TheShell();
    return s ? s->GetMaxPlayersInAnyGame() : 0;
}

std::string GameSaver::GetSaveGameFileName(int n) {
    Shell* s = TheShell();
    RoomInterface* entry = s ? s->GetCurrentRoomInterface() : nullptr;
    const char* stem = entry ? entry->GetSaveGameName() : nullptr;
    if (!stem || !*stem) return {};
    char name[64];
    std::snprintf(name, sizeof name, "%s%d.sav", stem, n);
    return name;
}

std::string GameSaver::GetSaveGameFullPath(const std::string& name) {
    Shell* s = TheShell();
    Player* host = s ? s->GetHost() : nullptr;
    const char* file = host ? host->GetFileName() : nullptr;
    if (!file || !*file || name.empty()) return {};
    std::string folder(file);
    const size_t dot = folder.rfind('.');
    // The folder is the player file's name up to its last dot, so "user3.log" gives "user3"; a
    // name whose only dot is its first character is kept whole.
    if (dot != std::string::npos && dot > 0) folder.resize(dot);
    std::string resolved;
    // A folder that exists in another letter case is used as it is, and a new one is made only
    // when none matches.
    if (!ResolvePathCaseInsensitive(folder, resolved)) {
        _mkdir(folder.c_str());
        resolved = folder;
    }
    std::string path = resolved + "/" + name;
    std::string existing;
    // A file already there in another letter case is returned with its spelling on disk, so an
    // overwrite reaches that file instead of adding a second one beside it.
    if (ResolvePathCaseInsensitive(path, existing)) return existing;
    return path;
}

bool GameSaver::WriteToNextUnusedFile(const std::vector<uint8_t>& bytes, std::string& pathOut, bool* allTaken) {
    if (allTaken) *allTaken = false;
    pathOut.clear();
    for (int n = 0; n < kMaxSavedGames; ++n) {
        const std::string path = GetSaveGameFullPath(GetSaveGameFileName(n));
        if (path.empty()) return false;
        std::string existing;
        // On a case-sensitive file system the exclusive create would not notice a name that
        // differs only in letter case, so this looks first. The create still decides when another
        // writer takes the number in between.
        if (ResolvePathCaseInsensitive(path, existing)) continue;
        const CreateResult result = CreateFileExclusively(path, bytes);
        if (result == CreateResult::Exists) continue;
        // Only a taken number moves the search on. Any other failure ends it with allTaken still
        // false, which is how Save tells the two error messages apart.
        if (result == CreateResult::Failed) return false;
        pathOut = path;
        return true;
    }
    DebugString("No free saved-game number: all %d are taken\n", kMaxSavedGames);
    if (allTaken) *allTaken = true;
    return false;
}

SavedGame GameSaver::BuildSavedGame(const char* title, const std::vector<uint8_t>& snapshot) {
    SavedGame game;
    Shell* s = TheShell();
    const int current = s ? s->GetCurrentRoomNum() : 0;
    game.header.whichGame = static_cast<uint8_t>(current);
    // A long title is cut to kSaveTitleSize - 1 characters and a closing zero. The snapshot is
    // likewise cut or padded with zeros to exactly kSnapshotBytes.
    std::snprintf(game.header.name, kSaveTitleSize, "%s", title ? title : "");
    game.header.snapshot = snapshot;
    game.header.snapshot.resize(kSnapshotBytes, 0);
    SavePlayers(game.seats);
    if (s) {
        const int size = s->GetSizeOfGameSettings(current);
        const char* block = s->GetHost() ? s->GetHost()->GetGameSpecificSettings(-1) : nullptr;
        // Without settings from a host the block stays zeroed at its full size, because Restore
        // tells the decoder to expect that size.
        if (size > 0) game.hostBlock.assign(static_cast<size_t>(size), 0);
        if (block && size > 0) std::memcpy(game.hostBlock.data(), block, static_cast<size_t>(size));
    }
    if (room) {
        const int size = room->GetSizeOfSavedGame();
        game.roomData.assign(static_cast<size_t>(size > 0 ? size : 0), 0);
        if (size > 0) room->SaveGame(reinterpret_cast<char*>(game.roomData.data()));
    }
    return game;
}

bool GameSaver::Save(const std::string& overwritePath, const char* title, const std::vector<uint8_t>& snapshot) {
    const std::vector<uint8_t> bytes = EncodeSavedGame(BuildSavedGame(title, snapshot));
    bool allTaken = false;
    std::string written;
    // Overwriting needs no free number, so allTaken can become true only for a new file.
    const bool ok = overwritePath.empty() ? WriteToNextUnusedFile(bytes, written, &allTaken)
                                          : WriteFileAtomically(overwritePath, bytes.data(), bytes.size());
    if (ok) return true;
    if (allTaken)
        Ask("SID_SHELL_TOOMANYSAVEDGAMES", "SID_SHELL_SAVEGAME", kOk);
    else
        Ask("SID_SHELL_SAVEGAMEFAILED", "SID_SHELL_SAVEGAME", kOk);
    return false;
}

bool GameSaver::CanSaveThisGame() {
    if (!saveDialog) return false;
    const std::string title = saveDialog->GetTypedTitle();
    // A title in another letter case is the same saved game.
    const std::string existing = saveDialog->FindEntryPath(title);
    // The limit of 100 matters only for a new title: confirming an existing one reuses its file,
    // so a full list can still be saved over. An empty title matches no entry and, unless the list
    // is full, reaches the name check below.
    if (!existing.empty()) {
        if (Ask("SID_SHELL_SAVEDGAMEEXISTS", "SID_SHELL_DUPLICATEGAMENAME", kYesNo) != kYes) return false;
    } else if (saveDialog->NumEntries() >= kMaxSavedGames) {
        Ask("SID_SHELL_TOOMANYSAVEDGAMES", "SID_SHELL_SAVEGAME", kOk);
        return false;
    }
    if (title.empty()) {
        Ask("SID_SHELL_MUSTNAMEGAME", "SID_SHELL_SAVEGAME", kOk);
        return false;
    }
    // The dialog leaves the screen before the write and comes back only if the write fails, so the
    // player can try again.
    saveDialog->Hide();
    if (pApp && pApp->mainWindow) pApp->mainWindow->ForceUpdate();
    if (Save(existing, title.c_str(), saveDialog->GetSnapshot())) return true;
    saveDialog->Show();
    return false;
}

// Decoding just the head needs no host or room sizes, so this works without asking the room. The
// seats are decoded along with the header and dropped.
bool GameSaver::ReadHeader(const std::string& path, SaveFileHeader& header) {
    std::vector<uint8_t> bytes;
    if (!ReadUserFileBytes(path, kMaxSavedGameFileBytes, bytes)) return false;
    std::vector<SavedPlayerInGame> seats;
    return DecodeSavedGameHead(bytes.data(), bytes.size(), SeatCount(), header, seats);
}

// The dialog calls this for each possible number, so a file that cannot be read is passed over
// without a message here, while one that reads but does not decode is logged. On false, pathOut
// may already be filled; titleOut is set only on true.
bool GameSaver::SavedThisGame(const std::string& name, std::string& pathOut, std::string& titleOut) {
    pathOut = GetSaveGameFullPath(name);
    if (pathOut.empty()) return false;
    std::vector<uint8_t> bytes;
    if (!ReadUserFileBytes(pathOut, kMaxSavedGameFileBytes, bytes)) return false;
    SaveFileHeader header;
    std::vector<SavedPlayerInGame> seats;
    if (!DecodeSavedGameHead(bytes.data(), bytes.size(), SeatCount(), header, seats)) {
        DebugString("Saved game %s is damaged; not listed\n", pathOut.c_str());
        return false;
    }
    Shell* s = TheShell();
    Player* host = s ? s->GetHost() : nullptr;
    // Seat 0 decides whose game it is: it has to hold a human with exactly the current host's
    // name, letter case included. After that the room may still turn the file down.
    if (seats.empty() || (seats[0].type != PLAYER_HUMAN_SHADOW && seats[0].type != PLAYER_HUMAN_FACE)) return false;
    if (!host || std::strcmp(seats[0].name, host->GetName()) != 0) return false;
    if (room && !room->IsSavedGameRestoreableNow(pathOut.c_str())) return false;
    titleOut = header.name;
    return true;
}

bool GameSaver::CanRestoreThisGame() {
    if (!saveDialog) return false;
    const std::string path = saveDialog->GetSelectedSavedFileName();
    if (path.empty()) return false;
    return Restore(path);
}

bool GameSaver::Restore(const std::string& path) {
    Shell* s = TheShell();
    if (!s || !room) return false;
    if (!room->PreGame() && Ask("SID_SHELL_CONFIRMRESTORE", "SID_SHELL_RESTOREGAME", kYesNo) != kYes) return false;
    std::vector<uint8_t> bytes;
    if (!ReadUserFileBytes(path, kMaxSavedGameFileBytes, bytes)) {
        DebugString("Saved game %s does not open\n", path.c_str());
        return false;
    }
    const int current = s->GetCurrentRoomNum();
    const int hostSize = s->GetSizeOfGameSettings(current);
    const int roomSize = room->GetSizeOfSavedGame();
    SavedGame game;
    const SavedGameBody body =
        DecodeSavedGameBody(bytes.data(), bytes.size(), SeatCount(), static_cast<uint32_t>(hostSize > 0 ? hostSize : 0),
                            static_cast<uint32_t>(roomSize > 0 ? roomSize : 0), room->CheckSizeOfSavedGame(), game);
    // Truncation is tested before the header is used, and the game number before the remaining
    // results. The expected sizes are those of the current room, so a mismatch says little about a
    // file from another game.
    if (body == SavedGameBody::Truncated) {
        DebugString("Saved game %s is damaged; kept, not restored\n", path.c_str());
        Ask("SID_SHELL_RESTORECHANGESIZE", "SID_GENERIC_RESTORE", kOk);
        return false;
    }
    if (game.header.whichGame != current) {
        OSAssertNamed("false");
        return false;
    }
    if (body != SavedGameBody::Read) {
        Ask("SID_SHELL_RESTORECHANGESIZE", "SID_GENERIC_RESTORE", kOk);
        return false;
    }
    // A missing human does not always stop the restore. A variation for humans only is refused;
    // otherwise the player is told, and RestorePlayers puts an AI in the seat.
    if (RestoredGameHasDeletedHuman(game.seats)) {
        if (room->IsGameVariationHumansOnly(reinterpret_cast<const char*>(game.roomData.data()))) {
            // Without that human the game cannot go on; the file stays for
            // when the player is back.
            Ask("SID_SHELL_RESTOREDELETEDPLAYER", "SID_SHELL_PLAYERDELETED", kOk);
            return false;
        }
        Ask("SID_SHELL_REPLACINGDELETEDPLAYER", "SID_SHELL_PLAYERDELETED", kOk);
    }
    // Nothing below refuses the file, so the changes start here. RestorePlayers goes first because
    // it sets the count stored next, and the room gets its data once the seats and the host's
    // settings are in place.
    if (saveDialog) saveDialog->Hide();
    RestorePlayers(game.seats);
    // The current room number indexes an array of kMaxGames entries, hence the range test. The
    // host is fetched after RestorePlayers because that call refills the seats.
    if (Player* host = s->GetHost(); host && current >= 0 && current < kMaxGames)
        host->GetCommonSettings().preferredNumPlayers[current] = static_cast<int8_t>(numPlayersRestored);
    room->StopWinAnimation(false);
    s->StopAllTalkingNoCue();
    s->StopAllSounds(false);
    s->RestoreHostsGameSpecificSettings(current, reinterpret_cast<char*>(game.hostBlock.data()));
    room->RestoreGame(reinterpret_cast<const char*>(game.roomData.data()));
    room->SetReplayInProgress(false);
    room->SetRestoredGame(true);
    return true;
}

// std::remove also reports failure when there is no such file, so false does not prove that the
// file still exists.
bool GameSaver::DeleteSavedGame(const std::string& path) {
    if (path.empty()) return false;
    return std::remove(path.c_str()) == 0;
}

void GameSaver::SavePlayers(std::vector<SavedPlayerInGame>& records) {
    Shell* s = TheShell();
    // Empty seats keep a default record instead of being left out, so a record's index is its seat
    // number. RestorePlayers depends on that.
    records.assign(static_cast<size_t>(SeatCount()), SavedPlayerInGame{});
    for (int i = 0; s && i < SeatCount(); ++i) {
        Player* p = s->GetPlayer(i);
        SavedPlayerInGame& r = records[static_cast<size_t>(i)];
        if (!p || p->IsEmpty()) continue;
        r.type = static_cast<uint8_t>(p->GetCommonSettings().type);
        r.aiID = p->GetAIID();
        std::snprintf(r.name, kSavedNameSize, "%s", p->GetName());
        // File names are stored for humans only; PlayerWasDeleted uses them later to find the
        // profile again.
        if (p->IsHuman()) std::snprintf(r.fileName, kSavedFileNameSize, "%s", p->GetFileName());
    }
}

bool GameSaver::PlayerWasDeleted(const SavedPlayerInGame& record) {
    if (record.type != PLAYER_HUMAN_SHADOW && record.type != PLAYER_HUMAN_FACE) return false;
    // The name was read from a saved game, so its form is checked before ProbePlayerFile is given
    // it.
    if (!IsSavedPlayerFileName(record.fileName)) return true;
    GameSettings common{};
    if (!ProbePlayerFile(record.fileName, common)) return true;
    // strcmp needs a terminated string, and this field was filled from a file. A profile that now
    // holds another name counts as deleted: a seat saved as "Red" does not match a file that holds
    // "Blue".
    TerminateField(common.name);
    return std::strcmp(common.name, record.name) != 0;
}

bool GameSaver::RestoredGameHasDeletedHuman(const std::vector<SavedPlayerInGame>& records) {
    for (const SavedPlayerInGame& r : records)
        if (PlayerWasDeleted(r)) return true;
    return false;
}

// Works in passes over the seats: remove the old characters, refill the seats, replace deleted
// humans, then create the new characters. The count includes replaced humans but not empty seats,
// so a human, an AI, a deleted human and an empty seat give 3.
void GameSaver::RestorePlayers(const std::vector<SavedPlayerInGame>& records) {
    Shell* s = TheShell();
    if (!s) return;
    numPlayersRestored = 0;
    // Seats without a record are left alone, and records beyond the last seat are ignored.
    const int seats = std::min(SeatCount(), static_cast<int>(records.size()));
    for (int i = 0; i < seats; ++i)
        if (Player* p = s->GetPlayer(i)) p->DeleteCharacter();
    std::vector<bool> deleted(static_cast<size_t>(seats), false);
    for (int i = 0; i < seats; ++i) {
        Player* p = s->GetPlayer(i);
        const SavedPlayerInGame& r = records[static_cast<size_t>(i)];
        if (!p) continue;
        if (r.type == PLAYER_EMPTY) {
            p->Init(i, PLAYER_EMPTY);
            continue;
        }
        ++numPlayersRestored;
        if (PlayerWasDeleted(r)) {
            deleted[static_cast<size_t>(i)] = true;
            continue;
        }
        if (r.type == PLAYER_AI) {
            p->GetCommonSettings().type = PLAYER_AI;
            p->SetAIID(static_cast<CIDEnum>(r.aiID));
        } else {
            p->LoadSettingsFromFile(r.fileName);
        }
        // The name is set after the profile is loaded or the AI ID assigned, so that the saved
        // name is the one that stands.
        p->SetName(r.name);
    }
    // Another character takes the seat of a human whose profile is gone.
    for (int i = 0; i < seats; ++i) {
        if (!deleted[static_cast<size_t>(i)]) continue;
        Player* p = s->GetPlayer(i);
        p->Init(i, PLAYER_AI);
        // This waits until the saved AI seats have their IDs, and each new ID is set before the
        // next one is asked for, so a later request finds the earlier ones in place.
        CIDEnum cid = s->GetUnusedAIID(1);
        p->SetAIID(cid);
    }
    for (int i = 0; i < seats; ++i) {
        Player* p = s->GetPlayer(i);
        if (!p || p->IsEmpty()) continue;
        // Characters come last because the seat types and AI IDs they are made from are settled
        // only now. Humans pass NOBODY in place of an AI ID.
        p->InitCharacter(p->IsHuman() ? NOBODY : p->GetAIID(), nullptr, true, true, true);
    }
}
