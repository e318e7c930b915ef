#pragma once
// Writes the game in progress to a saved-game file and brings it back: the
// game, a title and thumbnail for the restore list, who sat where, the
// host's block for the game and whatever the room stores. The shell holds
// one for the whole run; the save and restore dialog drives it.
//
// Files live in a folder named after the host's player file ("user3.log"
// saves into "user3/"). Every write is atomic; a new file takes the first
// free number by an exclusive create, so two saves never share a file. A
// file that cannot be restored is never deleted for it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/zebObject.h"
#include "shell/saves/SavedGameFile.h"

class Player;

class GameSaver : public zebObject {
public:
    static constexpr int kMaxSavedGames = 100;

    // "<save name><n>.sav" of the current game; empty without a game.
    std::string GetSaveGameFileName(int n);
    // The host's folder and the name, the folder made; empty when the host
    // has no player file.
    std::string GetSaveGameFullPath(const std::string& name);
    // Writes `bytes` as the first unused number's file (created exclusively,
    // never replacing one); its path goes to `pathOut`. False when all 100
    // numbers are taken ("SID_SHELL_TOOMANYSAVEDGAMES") or the write fails.
    bool WriteToNextUnusedFile(const std::vector<uint8_t>& bytes, std::string& pathOut, bool* allTaken = nullptr);

    // The dialog's checks, then Save; false keeps the dialog open.
    bool CanSaveThisGame();
    // Writes the game under `title`: over `overwritePath` when it is not
    // empty, else as a new file. False (after an error box) when the write
    // failed; any old file is then as it was.
    bool Save(const std::string& overwritePath, const char* title, const std::vector<uint8_t>& snapshot);
    // The bytes a save of the current game writes.
    SavedGame BuildSavedGame(const char* title, const std::vector<uint8_t>& snapshot);

    // Whether file `name` (a bare file name) belongs in this host's list of
    // the current game; fills its full path and title.
    bool SavedThisGame(const std::string& name, std::string& pathOut, std::string& titleOut);
    bool ReadHeader(const std::string& path, SaveFileHeader& header);

    // Restores the dialog's selected file; false when none is selected.
    bool CanRestoreThisGame();
    // Restores `path`; false (seats and game untouched, file kept) when it is
    // refused or declined.
    bool Restore(const std::string& path);
    // Deletes the file; true when it is gone.
    bool DeleteSavedGame(const std::string& path);

    void SavePlayers(std::vector<SavedPlayerInGame>& records);
    void RestorePlayers(const std::vector<SavedPlayerInGame>& records);
    // A human seat whose player file is gone, holds another name or is no
    // player file name at all.
    bool PlayerWasDeleted(const SavedPlayerInGame& record);
    bool RestoredGameHasDeletedHuman(const std::vector<SavedPlayerInGame>& records);

    int GetNumPlayersRestored() const { return numPlayersRestored; }

private:
    int SeatCount();
    int32_t numPlayersRestored = 1;
};
