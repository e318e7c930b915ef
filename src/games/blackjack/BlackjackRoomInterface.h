#pragma once
// Blackjack's entry in the casino's game registry (game 2): how the shell
// names the game, builds its room, sizes and fills the 56-byte blackjack
// block of a player file, shows its statistics page, offers its menus and
// sets up a blackjack tournament. One instance lives for the whole run.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/controls/zebMenu.h"
#include "games/blackjack/BlackjackOptions.h"
#include "shell/RoomInterface.h"

class BlackjackRoomInterface : public RoomInterface {
public:
    static constexpr int kGame = 2;
    static constexpr int kTexBase = 3201000;
    static constexpr int kGameMenu = 3201000;
    static constexpr int kActionsMenu = 3201001;
    static constexpr int kTournamentItem = 5015;
    static constexpr int kTournamentGames = 25;
    // The tournament dialog's deck choices (radio group 1).
    static constexpr int kOneDeckButton = 7;
    static constexpr int kTwoDecksButton = 8;
    static constexpr int kDeckGroup = 1;

    BlackjackRoomInterface();

    Room* MakeRoom() override;
    bool GetGameName(char* buffer) override;
    const char* GetGameName() override;
    int GetGameTexBase() override { return kTexBase; }
    const char* GetSaveGameName() override { return "blackjack"; }
    const char* const* GetResourcePaths() override;
    const char* const* GetPrfNames() override;
    int GetDefaultPreferredNumPlayers() override { return 4; }
    int GetMaxPlayers() override { return 4; }
    bool GetGamePlayerCounts(PlayerCounts* counts, int variant) override;
    int GetSizeOfGameSettings() override;
    bool InitGameOptions(char* block) override;
    bool RestoreHostsGameSpecificSettings(char* block) override;
    bool InitGameStatistics(char* block) override;
    bool ClickedMainScreenRoomButton() override { return false; }

    int GetStatisticsDropMenuIndex() override { return 2; }
    void ShowGameStats(StatisticsDialog* dialog, Player* player) override;
    void HideStats(StatisticsDialog* dialog) override;
    void HandleStatisticsDialogMenuItemSelection(int item) override;
    void HandleStatisticsDialogSelectedStateChange(int) override {}
    void HandleStatisticsDialogSpinBoxNumberChange(int) override {}

    zebMenuItemInfo* GetGotoMenuItems() override;
    zebMenuButtonInfo* GetGameMenuButtonInfo(int menu) override;
    zebMenuInfo* GetGameMenus() override;
    zebMenuItemInfo* GetGameMenuItems() override;
    bool HandleMenuItemSelection(int item, int menu) override;

    bool RoomHasPracticeMode() override { return true; }
    void GetStatTotals(Player* player, Money* total, Money* regular, Money* tournament) override;
    int GetTournamentLength() override { return kTournamentGames; }
    int GetRollOverHeloForDisabledPlayerDL() override { return 11; }
    bool TournamentDialogInit(zebDialogBox* dialog) override;
    bool SetupTournament(zebDialogBox* dialog) override;

    // What sets apart the entry of a game played at the blackjack table: its
    // numbers, its texts and the layout of its settings block.
    struct TableGameEntry {
        int game;
        int gameMenu;
        int actionsMenu;
        const char* nameKey;
        // The statistics labels of the nets by true count: negative, zero, positive.
        const char* countNetLabels[3];
        size_t blockSize;
        int optionBytes;
        int statsOffset;
        BlackjackOptions (*newPlayerOptions)();
        BlackjackOptions (*readBlock)(const uint8_t* block, size_t size);
        void (*writeBlock)(const BlackjackOptions& options, uint8_t* block);
        // Whether a table item the game menu does not hold is logged as a fault.
        bool flagUnknownTableItem;
    };

protected:
    explicit BlackjackRoomInterface(const TableGameEntry& game) : game_(game) {}

private:
    BlackjackOptions PlayerBlock(Player* player) const;

    const TableGameEntry& game_;
    zebMenuButtonInfo actionsButton_{};
    bool actionsButtonFilled_ = false;
    char name_[128] = {};
};

// The menu tables (BlackjackMenus.cpp), each ended by its end record.
// Records of the tables of a game played at the blackjack table: a menu
// (its unused places ended), an item and the end item.
namespace blackjack_menu_tables {
zebMenuInfo Menu(int32_t id, std::initializer_list<int32_t> items);
zebMenuItemInfo Item(int32_t id, const char* text, char hotkey = 0);
zebMenuItemInfo EndItem();

// The texts of a blackjack-table game's menus. Its numbers follow from its
// base: menus base+0..12, actions base+2..7, settings choices base+13..31.
struct GameMenuTexts {
    const char* gameName;       // the goto entry
    const char* actions[6];     // hit, stand, double down, split, surrender, last bet
    const char* settings[19];   // presets, decks, surrender, double down, splitting
};
std::vector<zebMenuInfo> BuildGameMenus(int32_t base);
std::vector<zebMenuItemInfo> BuildGameMenuItems(int32_t base, const GameMenuTexts& texts);
std::vector<zebMenuItemInfo> BuildGotoMenuItems(int32_t base, const GameMenuTexts& texts);
}  // namespace blackjack_menu_tables

zebMenuInfo* BlackjackGameMenus();
zebMenuItemInfo* BlackjackGameMenuItems();
zebMenuItemInfo* BlackjackGotoMenuItems();
