#pragma once
// The registry entry of a game that is not open yet. It describes the game
// to the shell (name, seats, a one-byte settings block, its go-to items and
// the menus they open) but builds no room: every way into the game ends in
// a message box saying so, and the player stays where they are.

#include <vector>

#include "casino/registry/PlaceholderGameData.h"
#include "engine/controls/zebMenu.h"
#include "shell/RoomInterface.h"

class PlaceholderRoomInterface : public RoomInterface {
public:
    // A settings block of this size belongs to no game, so a player file
    // written now gets the real game's defaults once the game arrives.
    static constexpr int kSettingsSize = 1;

    explicit PlaceholderRoomInterface(const PlaceholderGameData& data);

    int GetGameNumber() const { return data_.game; }
    int GetVariant() const { return data_.variant; }

    Room* MakeRoom() override { return nullptr; }
    bool GetGameName(char* buffer) override;
    const char* GetGameName() override;
    const char* GetSaveGameName() override { return data_.saveName; }
    const char* const* GetResourcePaths() override;
    const char* const* GetPrfNames() override;
    int GetDefaultPreferredNumPlayers() override { return data_.seats; }
    int GetMaxPlayers() override { return data_.seats; }
    bool GetGamePlayerCounts(PlayerCounts* counts, int variant) override;
    int GetSizeOfGameSettings() override { return kSettingsSize; }
    bool InitGameOptions(char* block) override;
    bool RestoreHostsGameSpecificSettings(char* block) override { return block != nullptr; }
    bool InitGameStatistics(char* block) override { return block != nullptr; }
    bool ClickedMainScreenRoomButton() override { return false; }

    void ShowGameStats(StatisticsDialog*, Player*) override {}
    void HideStats(StatisticsDialog*) override {}
    void HandleStatisticsDialogMenuItemSelection(int) override {}
    void HandleStatisticsDialogSelectedStateChange(int) override {}
    void HandleStatisticsDialogSpinBoxNumberChange(int) override {}

    zebMenuItemInfo* GetGotoMenuItems() override;
    // The menu-bar buttons belong to the game's room, which is never built.
    zebMenuButtonInfo* GetGameMenuButtonInfo(int) override { return nullptr; }
    zebMenuInfo* GetGameMenus() override { return menus_.data(); }
    zebMenuItemInfo* GetGameMenuItems() override { return items_.data(); }
    // Claims the game's go-to items and every choice in its own menus, and
    // says the game is not open yet.
    bool HandleMenuItemSelection(int item, int menu) override;
    bool RoomHasTutorial() override { return false; }

    // Whether HandleMenuItemSelection would take this choice.
    bool ClaimsMenuItem(int item, int menu) const;

private:
    const PlaceholderGameData& data_;
    std::vector<zebMenuItemInfo> gotoItems_;  // each list ends with its end record
    std::vector<zebMenuInfo> menus_;
    std::vector<zebMenuItemInfo> items_;
    char name_[128] = {};
};

// True for an entry of a game that is not open yet.
bool IsPlaceholderEntry(RoomInterface* entry);
// The message box naming the entry's game as not open yet (nothing for a
// null entry).
void ShowGameNotOpenMessage(RoomInterface* entry);
// The same message for a game named `gameName` (a variant of an open game).
void ShowGameNotOpenMessageNamed(const char* gameName);
