#pragma once
// The base of every room: the seats' pop-up menu, the standard menu bar and
// its commands, the shell's dialogs, message boxes and the hooks through
// which a game room tells the shell and the dialogs about itself. Exactly
// one room exists at a time (the global `room`).
//
// Files: Room.cpp (life, events, passes), RoomSeats.cpp (seat changes and
// the pop-up), RoomMenus.cpp and RoomMenuTables.cpp (menus and commands),
// RoomDialogs.cpp (the dialogs' Show and Delete pairs), RoomSavesAndScores.cpp
// (saved games, high scores and the rewards tag), RoomTutorial.cpp (the
// tutorial player's side), RoomWinAnimation.cpp (the win animations).

#include <cstdint>
#include <vector>

#include "cards/CharacterIDs.h"
#include "engine/core/zebRoom.h"
#include "platform/base/Geometry.h"

class AboutDialog;
class GettingStartedDialog;
class HighScoresTag;
class RewardTagDisplay;
class Character;
class Plaque;
class Player;
class SettingsDialog;
class Tutorial;
struct TutorialHighlight;
struct TutorialRow;
class WinAnimation;
class zebDialogBox;
class zebEvent;
class zebMenu;
class zebMessageBox;
class zebTab;
class zebText;
struct zebMenuButtonInfo;
struct zebMenuInfo;
struct zebMenuItemInfo;

class Room : public zebRoom {
public:
    // Menu and item numbers the room acts on.
    enum MenuID : int32_t {
        kFileMenu = 100000,
        kGameFileMenu = 100001,
        kGoToMenu = 100030,
        kGameGoToMenu = 100031,
        kOptionsMenu = 100034,
        kGameOptionsMenu = 100035,
        kGameHelpMenu = 100055,
        kHelpMenu = 100056,
        // Item 100014 + k plays win animation k for seat 0.
        kWinAnimationMenu = 100013,
        kFirstWinAnimationItem = 100014,
    };

    Room();
    ~Room() override;

    // ---- engine overrides ----
    void Init() override;
    void HandleEvent(zebEvent& event) override;
    void Doit() override;
    void ModalDoit() override;
    bool RoomHasMenu() override { return true; }
    bool MenuBarCreated() override;
    bool MenuCreated(zebMenu* menu, int id) override;
    bool GetBasicMenu(int* x, int* y, zebMenuButtonInfo** list) override;
    bool GetMenuButtonInfo(int menu, zebMenuButtonInfo** info) override;
    bool GetMenuInfo(int menu, zebMenuInfo* out) override;
    bool GetMenuItemInfo(int item, zebMenuItemInfo* out) override;
    void HandleMenuItemSelection(int item, int menu) override { HandleMenuCommand(item, menu); }
    // Items whose dialogs are not built yet, and game settings in a room
    // without settings, show disabled.
    bool IsMenuItemEnabled(int item, bool enabled) override;
    zebMessageBox* GetNewMessageBox() override;
    bool ReleaseMessageBox(zebMessageBox* box) override;

    // The command of a chosen item; 0 when nobody handled it.
    int HandleMenuCommand(int item, int menu);

    // ---- room services and game flow ----
    virtual void StopScripts() {}
    virtual void DisableCurrentGamesGotoMenuItem() {}
    virtual bool EnableSaveMenusExceptWhenRoomScriptRunning() { return false; }
    virtual int GetMenuRolloverSound() { return 0; }
    virtual int GetMenuRolloverEasterSound() { return 0; }
    virtual int GetMenuClickSound() { return 0; }
    virtual bool IsGameRoom() { return true; }
    virtual const char* GetRoomName() { return ""; }
    virtual void Display() {}
    // True while the game may be left, restarted or changed without asking.
    virtual bool PreGame() { return false; }
    virtual void NewGame(bool) {}
    virtual bool WantToShowThePlayerOnTheScreen() { return true; }
    virtual bool WillHandleOwnRestartMessage() { return true; }
    virtual bool HasOwnBackgroundMusic() { return false; }
    // A card back every face-down card of the room shows; 0 for the host's.
    virtual int GetOverrideCardBack() { return 0; }
    virtual bool HasNoSettings() { return false; }

    // ---- appearance, characters and seats ----
    virtual void HandleBackgroundViewChange();
    virtual bool ShouldNotChangeBackgroundView() { return false; }
    // The environment or the cards changed in their dialogs.
    virtual void HandleEnvironmentChanges() {}
    virtual void HandleCardsViewChange() {}
    virtual bool ShouldShowPlayerChangePopupMenu(Character*) { return true; }
    virtual bool ShouldWarnClearWillRestartGame() { return !PreGame(); }
    virtual bool ShouldDeleteCharacterOnClear() { return true; }
    virtual bool WantPlayersArrayCompressed() { return true; }
    // A game room may veto a seat change.
    virtual bool HandlePrePlayerChange(int seat, Player* newPlayer, bool toComputer) { return true; }
    virtual void HandlePlayerChange(bool cleared, CIDEnum cid) {}
    virtual void SetPlayerToAI(CIDEnum cid);
    virtual void SetPlayerToAI(int seat, CIDEnum cid);
    virtual void SetPlayer(int seat, Player* player);
    virtual void SetProductPlayer(int seat, Player* player);
    virtual Player* SetProductPlayer(Player* to, Player* from);
    virtual void ClearProductPlayer(Player*) {}
    virtual bool RoomWantsInGameMenu() { return IsGameRoom(); }
    virtual bool OKToLeaveGame();
    virtual int GetCharacterX(int seat) { return 0; }
    virtual int GetCharacterY(int seat) { return 0; }
    virtual bool HasTutorial() { return false; }
    virtual bool GetReplayInProgress() { return replayInProgress != 0; }
    virtual void SetReplayInProgress(bool on) { replayInProgress = on ? 1 : 0; }
    virtual bool IsTutorialInProgress() { return tutorialInProgress != 0; }
    virtual void SetTutorialInProgress(bool on) { tutorialInProgress = on ? 1 : 0; }
    virtual void GetSettingsDialogPlayerPositions(sPOINT* out);

    // ---- the settings dialog's hooks; `tag` is always 50 ----
    virtual bool DisablePlayersTab() { return false; }
    // Replacements for the OK and Cancel labels and help; null keeps the shell's.
    virtual const char* GetOverrideSettingsOKButtonText() { return nullptr; }
    virtual const char* GetOverrideSettingsCancelButtonText() { return nullptr; }
    virtual const char* GetOverrideSettingsOKHelpText() { return nullptr; }
    virtual const char* GetOverrideSettingsCancelHelpText() { return nullptr; }
    // Builds the game's own tab (with the dialog's builders).
    virtual void InitSettingsDialog(zebTab* settingsTab, zebTab* playersTab, zebDialogBox* dialog, int tag) {}
    virtual void SettingsDialogDoClick(zebDialogBox* dialog, int id, int tag) {}
    virtual void SettingsDialogSelectedStateChanged(zebDialogBox* dialog, int id, int tag) {}
    virtual void SettingsDialogSliderMoved(zebDialogBox* dialog, int id, int tag) {}
    virtual void SettingsDialogSliderChanged(zebDialogBox* dialog, int id, int tag) {}
    virtual void SettingsDialogHandleMenuItemSelection(zebDialogBox* dialog, int item, int menu, int tag) {}
    // Applies the game's tab after OK.
    virtual void HandleSettingsChange(zebDialogBox* dialog, int tag) {}
    virtual bool WouldSettingsDialogChangesRequireRestart(zebDialogBox* dialog, int tag) { return false; }
    virtual void UpdateSettingsDialogPlayersTab(zebTab* playersTab, zebDialogBox* dialog, int tag) {}
    virtual void SettingsDialogHandlePlayerCleared(int seat) {}
    virtual void SettingsDialogHandlePlayerUpdate() {}
    // Rollover help of the game's tab on the dialog's help line.
    virtual void SettingsDialogHandleHelpItemEvent(zebEvent& event, zebText* text) {}
    virtual bool DontAllowPlayerChangesInSettingsDialog() { return false; }
    virtual bool DontAllowPlayerClearingInSettingsDialog() { return false; }
    virtual void PreSettingsDialogSaveChanges(zebTab* playersTab, zebDialogBox* dialog, int tag) {}

    // ---- figures and plaques (RoomFigures.cpp) ----
    virtual void HandleMouseDownOnCharacter(zebEvent&, Character*) {}
    // The player-change pop-up for a seat other than the host's; the menu
    // shown, or 0.
    virtual int HandleMouseUpOnCharacter(zebEvent& event, Character* character);
    virtual void HandleRightMouseDownOnCharacter(zebEvent&, Character*) {}
    virtual void HandleRightMouseUpOnCharacter(zebEvent&, Character*) {}
    virtual void HandleMouseUpOnPlaque(zebEvent&, Player*) {}
    virtual int GetGamePlaqueView(bool flashOn);
    virtual bool GetShowPlaqueForEmptyPlayer() { return false; }
    virtual int GetGamePlaqueNameFont() { return 31; }
    virtual int GetGamePlaqueScoreFont() { return 31; }
    virtual int GetGamePlaqueTextWidth(int width) { return width - 12; }
    virtual int GetGamePlaqueScoreTextWidth(int width) { return GetGamePlaqueTextWidth(width); }
    virtual void PosnPlaque(Plaque* plaque, Character* character);
    virtual void PosnPlaqueName(Plaque* plaque, Character* character);
    virtual void PosnPlaqueScore(Plaque* plaque, Character* character);
    virtual bool DoesPlaqueHaveTags() { return true; }
    virtual int GetNumPlaqueTextLines() { return 1; }
    // The indicator beside a plate, 0 for none; fills cel, rise and insets.
    virtual int GetGamePieceIndicatorView(int room, Player* player, int* cel, int* dy, int* insetLeft,
                                          int* insetRight) {
        return 0;
    }
    // A gesture view the figure plays while it says a line of `situation`;
    // 0 for none.
    virtual int GetHabitToAdd(Character*, int situation) { return 0; }
    // The seat playing with `seat` as partners; -1 for none.
    virtual int GetPlayerPartner(int seat) { return -1; }
    virtual int GetRevengeX(int seat) { return 0; }
    virtual int GetRevengeY(int seat) { return 0; }
    // A comment button's place on the seat's plate; -1 without a plate.
    virtual int GetCommentButtonX(int seat, bool positive);
    virtual int GetCommentButtonY(int seat, bool positive);
    virtual bool GameHasPlayerCommentMode();
    // The figure whose turn it is, or null.
    virtual Character* WhoseTurn() { return nullptr; }

    // ---- dialogs (RoomDialogs.cpp) ----
    // Makes the sign-in dialog once (at start-up, sign in the host, the game
    // to go on to and its variant, change the chosen seat) and shows it.
    virtual void ShowLoginDialog(bool atStartup, bool signInHost, int game, int variant, bool changeSeat);
    void DeleteLoginDialog();
    // The settings dialog on tab 3 (the game's) or 4 (the players').
    virtual void ShowSettingsDialog(int tab);
    // Closes it (OK 0, Cancel 1).
    virtual void DeleteSettingsDialog(int buttonID);
    void ShowAboutDialog();
    void DeleteAboutDialog();
    // The face maker on a face file (null or empty: a new face); a message
    // instead when no face pieces are installed (RoomFaceMaker.cpp).
    void ShowFaceMaker(const char* faceFile);
    // Closes it and shows the sign-in and human-settings dialogs again.
    void DeleteFaceMaker();
    AboutDialog* GetAboutDialog() const { return aboutDialog; }
    // The environment, backgrounds and cards dialogs (made once, shown).
    virtual void ShowEnvironmentDialog();
    void DeleteEnvironmentDialog();
    void ShowBackgroundsDialog();
    void DeleteBackgroundsDialog();
    void ShowCardsDialog();
    void DeleteCardsDialog();

    // ---- help, statistics and wizard dialogs (RoomHelpDialogs.cpp) ----
    // Unless `always`, nothing (false) when the host switched the dialog off
    // for the current game.
    virtual bool ShowGettingStartedDialog(bool always, bool atGameStart);
    virtual void DeleteGettingStartedDialog();
    virtual bool ShowLegendDialog();
    virtual void DeleteLegendDialog();
    virtual void ShowStatsDialog();
    void DeleteStatsDialog();
    // Nothing when the product has no wizard pages; null edits the host.
    void ShowSetupWizardDialog(Player* player);
    void DeleteSetupWizardDialog();
    virtual void AddGettingStartedGameTipsText(GettingStartedDialog*) {}
    virtual void HandleGameStartAfterGettingStartedDialog() {}

    // ---- the tutorial player (RoomTutorial.cpp) ----
    // Refused (false, logged) without a tutorial or a topic in the table.
    virtual bool StartTutorial();
    // Ends the player; one ended under its own click is freed after the pass.
    virtual void EndTutorial();
    virtual void TickTutorial();
    // The character that speaks the tutorial, and the table it plays.
    virtual Character* GetTutor() { return nullptr; }
    virtual TutorialRow* GetTutorialTable() { return nullptr; }
    virtual void TutorialShowState(int topic, int state) {}
    virtual void TutorialAnimateToState(int topic, int state) {}
    virtual void TutorialWaitForPlayerAction(int topic, int state) {}
    virtual void TutorialGetHighlightInfo(int topic, int state, int nextState, TutorialHighlight* out) {}
    virtual const char* TutorialGetTopicString(int topicID) { return nullptr; }
    virtual void TutorialPlayerInitiatedExpectedAction();
    virtual void TutorialPlayerDidExpectedAction(bool cue);
    // The topic of the first row showing `state`; 0 (logged) when none does.
    virtual int GetTopicForTutorialState(int state);
    Tutorial* GetTutorial() const { return tutorial; }

    // ---- saved games (RoomSavesAndScores.cpp) ----
    // A room that saves games says so; others never offer Save or Restore.
    virtual bool CanSaveGames() { return false; }
    // Whether a restore insists that the stored room data has this room's size.
    virtual bool CheckSizeOfSavedGame() { return true; }
    // Bytes of room data a save stores; a room that saves overrides it.
    virtual int GetSizeOfSavedGame();
    virtual void SaveGame(char* buffer) {}
    virtual void RestoreGame(const char* buffer) {}
    // Files for which this is false are not listed.
    virtual bool IsSavedGameRestoreableNow(const char* path) { return true; }
    // A variation without computer seats cannot replace a missing human.
    virtual bool IsGameVariationHumansOnly(const char* roomData) { return false; }
    void SetRestoredGame(bool on) { restoredGame = on ? 1 : 0; }
    void ShowSaveRestoreDialog(bool save);
    void DeleteSaveRestoreDialog();

    // ---- high scores and rewards (RoomSavesAndScores.cpp) ----
    // Stepwise shows one part (1 title, 2 top entry, 3 the rest).
    void ShowHighScoresDialog(bool stepwise, int part);
    void DeleteHighScoresDialog();
    // Starts or ends the high-score display's loop as the room's sub-script.
    void SetAttractMode(bool on, int firstDelayTicks);
    void ShowHighScoresTag(bool refresh);
    HighScoresTag* GetHighScoresTag() const { return highScoresTag; }
    RewardTagDisplay* GetRewardTagDisplay() const { return rewardTagDisplay; }

    // ---- win animations (RoomWinAnimation.cpp) ----
    // Hides the menus and plays `kind` (-1: any) for `seat`, pausing the
    // song meanwhile; with animations off it only cues `cue`.
    void DoWinAnimation(zebScript* cue, int seat, int kind);
    // Ends a running one; `destroy` also releases the object.
    void StopWinAnimation(bool destroy);
    // The room's script is waiting on a sub-script.
    bool IsAnimating();
    WinAnimation* GetWinAnimation() const { return winAnimation; }

    // ---- seats (RoomSeats.cpp) ----
    // Shows the player-change pop-up for `player` at (x, y); its menu ID.
    int ShowPlayerChangePopupMenu(int x, int y, Player* player);
    // The pop-up's Clear item.
    void ClearPlayerToChange();
    // Moves occupied seats forward over empty ones, keeping their order.
    static void CompressArrayOfPlayers(Player** seats, int count);
    Player* GetPlayerToChange() const { return playerToChange; }
    void SetPlayerToChange(Player* player) { playerToChange = player; }
    bool IsPlayerPopupOpen() const { return playerPopupOpen != 0; }

    // ---- menus (RoomMenus.cpp) ----
    bool FixupFullScreenMenu();
    void EnableSaveMenus(bool on);

    // An idle-chatter situation for the local time: the time-of-day line two
    // times in three when the hour has one, else the weekday's line.
    static int PickTimeOfDayLine();
    static int PickTimeOfDayLine(int hour, int weekday);

    // After a minute of a human keeping the table waiting, a computer
    // character remarks on the day or the hour (products that want it).
    void IdleChatter();
    static constexpr uint32_t kIdleChatterMs = 59999;

    // Input and sounds count as activity.
    void StampActivity();
    uint32_t GetLastActivityTicks() const { return lastActivityTicks; }
    bool IsRestoredGame() const { return restoredGame != 0; }
    // Set while the room plays by itself to show the game off.
    bool InAttractMode() const { return attractMode != 0; }
    void SetAttractModeFlag(bool on) { attractMode = on ? 1 : 0; }

protected:
    AboutDialog* aboutDialog = nullptr;
    Player* playerToChange = nullptr;
    int32_t playerPopupOpen = 0;
    int32_t replayInProgress = 0;
    int32_t tutorialInProgress = 0;
    int32_t restoredGame = 0;
    uint32_t lastActivityTicks = 0;
    int32_t attractMode = 0;
    HighScoresTag* highScoresTag = nullptr;        // owned
    RewardTagDisplay* rewardTagDisplay = nullptr;  // owned
    Tutorial* tutorial = nullptr;                  // owned
    WinAnimation* winAnimation = nullptr;          // owned, made on first use

private:
    // Made in a game room of a product with rewards; freed with the room.
    void MakeRewardTag();
    void FreeScoresAndRewards();
    // Players ended during this pass, freed once it is over.
    void FreeEndedTutorials();
    std::vector<Tutorial*> endedTutorials_;
};

// Settings-dialog seat positions.
extern const sPOINT kSettingsDialogSeatPositions[8];
