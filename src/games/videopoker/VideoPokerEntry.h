#pragma once
// The registry entries of single-hand video poker (game 17) and multi-hand
// video poker (game 18). Both name one machine per menu and a coin per item,
// share the save name "videopoker" and game 17's 8-byte block, so the one net
// covers both machines and is counted once in the casino's totals.

#include "casino/shell/CasinoGameEntryBase.h"

class VideoPokerEntryBase : public CasinoGameEntryBase {
public:
    int GetGameNumber() const { return game_; }

    int GetGameTexBase() override { return texBase_; }
    const char* GetSaveGameName() override { return "videopoker"; }
    int GetSizeOfGameSettings() override;
    bool InitGameOptions(char* block) override { return true; }
    bool RestoreHostsGameSpecificSettings(char* block) override { return true; }
    bool InitGameStatistics(char* block) override;
    int GetStatisticsDropMenuIndex() override { return 16; }
    bool RoomHasPracticeMode() override { return true; }

    void ShowGameStats(StatisticsDialog* dialog, Player* player) override;
    void HideStats(StatisticsDialog* dialog) override;
    void HandleStatisticsDialogMenuItemSelection(int item) override;

    // A coin of one of the game's machines enters the game with that machine.
    bool HandleMenuItemSelection(int item, int menu) override;

protected:
    VideoPokerEntryBase(int game, int texBase, int actionMenu, int statsItem, const char* nameKey);

    // Whether the statistics page adds the running visit of that room.
    virtual bool CountsVisitOfRoom(int room) const = 0;
    // Whether the saved block counts here with the current room as it is.
    virtual bool CountsSavedNet(bool inGameRoom, int room) const = 0;

public:
    void GetStatTotals(Player* player, Money* total, Money* gameplay, Money* tournament) override;

private:
    int game_;
    int texBase_;
    int statsItem_;
};

class VideoPokerRoomInterface : public VideoPokerEntryBase {
public:
    VideoPokerRoomInterface();

    Room* MakeRoom() override;
    zebMenuItemInfo* GetGotoMenuItems() override;
    zebMenuInfo* GetGameMenus() override;
    zebMenuItemInfo* GetGameMenuItems() override;

protected:
    bool CountsVisitOfRoom(int room) const override;
    bool CountsSavedNet(bool inGameRoom, int room) const override;
};

class VPMultiRoomInterface : public VideoPokerEntryBase {
public:
    VPMultiRoomInterface();

    Room* MakeRoom() override;
    // Its page is game 17's: the list offers it once.
    bool RoomHasStatisticsDropDownEntry() override { return false; }
    void HandleStatisticsDialogSelectedStateChange(int id) override;
    void HandleStatisticsDialogSpinBoxNumberChange(int id) override;
    zebMenuItemInfo* GetGotoMenuItems() override;
    zebMenuInfo* GetGameMenus() override;
    zebMenuItemInfo* GetGameMenuItems() override;

protected:
    bool CountsVisitOfRoom(int room) const override;
    bool CountsSavedNet(bool inGameRoom, int room) const override;
};

// The menu tables (VideoPokerEntryMenus.cpp), each ended by its end record.
zebMenuItemInfo* VideoPokerGotoMenuItems();
zebMenuInfo* VideoPokerGameMenus();
zebMenuItemInfo* VideoPokerGameMenuItems();
zebMenuInfo* VPMultiGameMenus();
zebMenuItemInfo* VPMultiGameMenuItems();
