#pragma once
// A game as the shell knows it: one object per registered game builds the
// game's room, names it, gives its string table, packages, player counts and
// settings block, its menus, statistics pages and its answers to the shell's
// optional services. No shell code knows a game's own classes.

#include <cstdint>

#include "engine/core/zebObject.h"
#include "shell/GameEntry.h"

class Player;
class Room;
class StatisticsDialog;
class zebDialogBox;
class zebFeature;
class zebView;
struct Money;
struct RewardsTriggerData;
struct zebMenuButtonInfo;
struct zebMenuInfo;
struct zebMenuItemInfo;

class RoomInterface : public zebObject {
public:
    ~RoomInterface() override = default;

    // A new room of the game; the shell owns it.
    virtual Room* MakeRoom() = 0;
    // Copies the display name into `buffer`; false for a null buffer.
    virtual bool GetGameName(char* buffer) = 0;
    virtual const char* GetGameName() = 0;
    // Base resource number; its string table is the TXT of that number.
    virtual int GetGameTexBase() { return -1; }
    virtual const char* GetSaveGameName() = 0;
    // Lists of names ended by an empty text.
    virtual const char* const* GetResourcePaths() = 0;
    virtual const char* const* GetPrfNames() = 0;
    virtual int GetDefaultPreferredNumPlayers() = 0;
    virtual int GetMaxPlayers() = 0;
    // Fills all but `preferred` for the variation (-1 the default one).
    virtual bool GetGamePlayerCounts(PlayerCounts* counts, int variant) = 0;
    virtual int GetSizeOfGameSettings() = 0;
    virtual bool InitGameOptions(char* block) = 0;
    virtual bool RestoreHostsGameSpecificSettings(char* block) = 0;
    virtual bool InitGameStatistics(char* block) = 0;
    // True when the entry handled its main-screen button itself.
    virtual bool ClickedMainScreenRoomButton() = 0;

    virtual bool RoomHasStatistics() { return true; }
    virtual bool RoomHasStatisticsDropDownEntry() { return RoomHasStatistics(); }
    virtual int GetStatisticsRoomNum() { return -1; }
    virtual int GetStatisticsDropMenuIndex() { return 0; }
    virtual void ShowGameStats(StatisticsDialog*, Player*) = 0;
    virtual void HideStats(StatisticsDialog*) = 0;
    virtual void HandleStatisticsDialogMenuItemSelection(int) = 0;
    virtual void HandleStatisticsDialogSelectedStateChange(int) = 0;
    virtual void HandleStatisticsDialogSpinBoxNumberChange(int) = 0;
    // Legend pictures; null when the game has none.
    virtual const int* GetLegendViews() { return nullptr; }

    // Menus: go-to items and the game's own menus and items, each list ended
    // by ID -1; null when there are none.
    virtual zebMenuItemInfo* GetGotoMenuItems() = 0;
    virtual zebMenuButtonInfo* GetGameMenuButtonInfo(int menu) = 0;
    virtual zebMenuInfo* GetGameMenus() = 0;
    virtual zebMenuItemInfo* GetGameMenuItems() = 0;
    virtual bool HandleMenuItemSelection(int item, int menu) = 0;

    virtual int GetCardFrontViewNumber() { return 0; }
    virtual bool GoingToGame(int room, int variant) { return true; }
    virtual bool RoomHasTutorialMode() { return false; }
    virtual void PrepareForQuitRequest(bool starting) {}
    virtual bool RoomHasPracticeMode() { return false; }
    virtual bool RoomHasTutorial() { return true; }
    virtual void GetStatTotals(Player*, Money*, Money*, Money*) {}
    virtual int GetTournamentLength() { return 0; }
    virtual int GetRollOverHeloForDisabledPlayerDL() { return -1; }
    virtual bool TournamentDialogInit(zebDialogBox*) { return false; }
    virtual bool SetupTournament(zebDialogBox*) { return false; }

    // High scores.
    virtual bool DoesGameHaveHighScores() { return false; }
    virtual bool ShouldPlayAttractModeOnce() { return false; }
    virtual const char* GetHighScoreTitle() { return GetGameName(); }
    virtual const char* GetHighScoreSubTitle() { return nullptr; }
    virtual const char* GetHighScoreSpecialText() { return nullptr; }
    virtual int GetNumHighScoreListsForGame() { return 0; }
    virtual int GetGameHighScoreDefaultScores(int list, int place) { return 0; }
    virtual int GetWhichGameHighScoreList() { return -1; }
    virtual const char* GetHighScoreFileName() { return nullptr; }
    virtual int GetPlayerScore(int seat) { return -1; }
    virtual bool IsScoreHigher(int score, int listed) { return score >= listed; }
    // 12 bytes hold any score.
    virtual bool FormatScoreString(int score, char* buffer) { return ::FormatScoreString(score, buffer, 12); }
    virtual bool HasAttractModeClickThrough() { return true; }
    // Inside the 640 x 480 scene.
    virtual int GetHighScoreTagX() { return 340; }
    virtual int GetHighScoreTagY() { return 458; }
    virtual int GetHighScoreTagFont() { return 143; }
    virtual int GetHighScoreTagBGView() { return 0; }

    // Rewards.
    virtual int GetRewardsTriggerValue(int) { return 0; }
    virtual const char* GetRewardsTriggerName(int) { return nullptr; }
    virtual const char* GetRewardsTriggerDescription(int) { return nullptr; }
    virtual int GetNumRewardsTriggersInGame() { return 0; }
    virtual bool GetRewardsTriggerInfo(int, RewardsTriggerData&) { return false; }
    virtual bool GetSpeechLineInfo(int*, int*) { return false; }
    virtual int GetStatisticsStrings(char (*)[128]) { return 0; }

    // Kept at their defaults by every game of this product.
    virtual bool HasKidsPlayerSettings(int) { return true; }
    virtual bool HasKidsPlayerSettingsButNoGameOptions() { return false; }
    virtual bool InitKidsOptionsDialog(zebDialogBox*, zebView*) { return false; }
    virtual void HandleKidsOptionsChanges(zebDialogBox*) {}
    virtual void KidsOptionsDoClick(zebDialogBox*, int) {}
    virtual void SetupKidsPieceColorInfo(zebDialogBox*, bool) {}
    virtual void GetKidsPieceIndicatorInfo(int, int*, int*, int*, int*, int*) {}
    virtual void GetKidsPieceButtonInfo(int*, int*, int*, int*, int*, int*) {}
    virtual int GetKidsNumPieceChoices() { return 0; }
    virtual int GetKidsRestartView() { return 0; }
    virtual bool IsGamePlayable() { return true; }
    virtual bool DoesGameHaveKidsWhatNowButton() { return false; }
    virtual int GetKidsOptionsRolloverLine(zebDialogBox*, zebFeature*) { return 0; }
    virtual int GetKidsScrollInfo(int) { return 0; }
    virtual int GetKidsRulesOverlayView() { return 0; }
    virtual bool HasPlayedAGame() { return false; }
    virtual int GetKidsRoomSong() { return 0; }
    virtual bool IsScrapbook() { return false; }
    virtual void KidsShowMouse(bool) {}
};

// One entry of a product's game registry.
struct RoomInterfaceRecord {
    int32_t game;
    RoomInterface* entry;
    int32_t helpTopic;
};
