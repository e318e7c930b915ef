#pragma once
// The product-independent application shell: the seats and their players,
// the games reached through their RoomInterface entries, the shell's own
// rooms, the start-up order, room changes, the one way into a game, and the
// hooks a product shell fills with its names, pictures and policy. Exactly
// one exists (the global `shell`); the current room is the global `room`.
//
// The operations live in files by concern: ShellLifecycle.cpp (start-up,
// room changes, GoToGame, quitting, the Easter toggle), ShellSeats.cpp
// (seats, player counts, host settings, choosing computer characters),
// ShellStrings.cpp (string tables and escapes) and ShellProduct.cpp (paths,
// packages, product texts, menus, browser links).

#include <cstdint>
#include <memory>
#include <vector>

#include "cards/CharacterIDs.h"
#include "cards/ChosenLineInfo.h"
#include "engine/core/zebShell.h"
#include "platform/base/Geometry.h"
#include "shell/GameEntry.h"
#include "shell/PlayerShellHooks.h"
#include "shell/ShadowTable.h"
#include "shell/scores/HighScoreItem.h"

class Character;
class CharacterLines;
class GameSaver;
class LineResources;
class Player;
class Room;
class RoomInterface;
class zebDialogBox;
class zebMenu;
class zebText;
struct zebMenuItemInfo;

class Shell : public zebShell, public PlayerShellHooks {
public:
    static constexpr int kMainScreenRoom = 1000;
    static constexpr int kIntroRoom = 1001;
    static constexpr int kCreditsRoom = 1002;
    static constexpr int kSyncViewerRoom = 1003;
    static constexpr int kMaxSeats = 8;

    Shell(int width, int height);
    ~Shell() override;

    // ---- engine overrides ----
    void Init() override;
    void HandleEvent(zebEvent& event) override;
    void HandleDroppedFile(const char*) override {}
    const char* GetString(const char* key) override;
    const char* GetHotKeyString(int key) override;
    const char* GetWindowTitleFormat() override;
    const char* GetConfirmQuitFormat() override;
    const char* GetQuittingString() override;
    void PrepareForQuitRequest(bool starting) override;
    void SetNextRoom(int room) override;
    bool IsSoundEffects() override;
    bool MenuBarCreated() override { return true; }
    bool MenuCreated(zebMenu* menu, int id) override;
    int GetMenuItemView(int, int) override { return 0; }
    // The current room's menu sounds.
    int GetMenuRolloverSound() override;
    int GetMenuRolloverEasterSound() override;
    int GetMenuClickSound() override;
    int GetNormalMenuFont() override { return 2; }
    int GetHighlightMenuFont() override { return 2; }
    int GetDisabledMenuFont() override { return 2; }
    int GetSubMenuArrowView() override { return 3200009; }
    int GetMenuCheckmarkView() override { return 3200010; }
    int PlayASound(int id, zebScript* script, bool compressed, int priority, int loops, float volume, float pan,
                   Resource** out) override;
    void LoadTheRoom(int room) override;

    // ---- lifecycle ----
    virtual bool PrepareForDeletion();
    virtual bool ShowMemoryStats();
    virtual void InitProductInfo();
    virtual bool PreventSecondInstance() { return true; }

    // ---- strings ----
    // The product's string tables, a list ended by 0; null for none.
    virtual const int* GetStringResources() { return nullptr; }
    virtual const char* GetLocalString(const char* key);
    virtual const char* InternalMassageLocalString(const char* text);
    bool LoadLocalStrings();

    // ---- product features ----
    virtual bool ProductHasMainScreen() { return true; }
    virtual bool ProductHasIntroMovie() { return true; }
    bool ProductHasBackgroundNoise() override { return false; }
    virtual bool ProductHasSpeedSetting() { return true; }
    virtual bool ProductHasMultipleGames() { return true; }
    virtual bool ProductHasRevengeMode() { return false; }
    virtual bool ProductHasPlayerCommentMode() { return false; }
    virtual bool ProductHasFrownOnNegativeCommentsToAI() { return true; }
    virtual bool ProductHasAIResponseToUser() { return ProductHasPlayerCommentMode(); }
    virtual bool ProductHasGoodBadInsteadOfLoveHateLines() { return false; }
    virtual bool ProductHasPlaqcessories() { return false; }
    bool ProductHasRewards() override { return false; }

    // ---- games and rooms ----
    virtual RoomInterface* GetRoomInterface(int game) { return nullptr; }
    virtual int GetNumRoomInterfaces() { return 0; }
    virtual RoomInterface* GetCurrentRoomInterface() { return GetRoomInterface(GetCurrentRoomNum()); }
    int GetNumberOfGames() override { return 0; }
    int GetSizeOfProductSpecificSettings() override { return 0; }
    virtual int GetGameHelpTopic(int game) { return 0; }
    // The shell's own rooms; 1100 marks the shell done. Null for others.
    virtual Room* MakeProductRoom(int room);
    // True when MakeProductRoom builds a room of that number (a product with
    // rooms of its own adds them).
    virtual bool CanMakeRoom(int room);
    virtual Room* GetCurrentRoom();
    int GetDefaultPreferredNumPlayers(int game) override;
    virtual int GetMaxPlayers(int game);
    int GetSizeOfGameSettings(int game) override;
    virtual int GetMaxPlayersInAnyGame();

    // ---- product names and files ----
    virtual const char* GetShortApplicationName() { return nullptr; }
    virtual const char* GetApplicationName() { return nullptr; }
    virtual const char* GetApplicationTitleBarText() { return nullptr; }
    virtual const char* GetInstallFolderGroupName();
    virtual const char* GetProductVersionString() { return nullptr; }
    virtual const char* GetProductPrfFileName() { return nullptr; }
    virtual const char* GetIniFileName() { return nullptr; }
    virtual const char* GetCDIdentifyingFile() { return nullptr; }
    virtual const char* GetWindowsHelpFileName() { return nullptr; }
    virtual const char* GetBraskMovieFileName();
    virtual const char* GetOstrelMovieFileName();
    virtual const char* GetWindowsMovieFileName() { return nullptr; }
    virtual const char* GetMacHelpFileName() { return nullptr; }
    virtual const char* GetMacMovieFileName() { return nullptr; }
    virtual const char* GetCDName() { return nullptr; }
    virtual const char* GetProductResourceDirectory() { return nullptr; }

    // ---- presentation ----
    virtual int GetPlaqueFlashTicks() { return 0; }
    virtual int GetInterroomTex() { return 0; }
    virtual int GetFirstSplashTex() { return 0; }
    virtual const char* GetProductInternetPlayURL();

    // ---- computer characters ----
    virtual bool AllowMultipleAIInstances() { return true; }
    virtual CIDEnum GetAICharacterID(int index) { return NOBODY; }
    int GetNumAICharacters() override { return 0; }
    virtual int GetNumAICharactersAndVoices() { return GetNumAICharacters(); }
    virtual int GetAINumFromCID(CIDEnum cid);
    int CharacterIDToProductIndex(CIDEnum cid) override;
    // The character's display name (its "SID_SHELL_" text), cut to 51.
    char* GetAIName(CIDEnum cid, char* text) override;
    const char* GetAIName(int cid);

    // ---- appearance catalogue (ShellAppearance.cpp) ----
    virtual bool GetProductGamesHaveOwnMusic() { return false; }
    virtual int GetNumBackgroundMusicWavs() { return 0; }
    int GetBackgroundMusicWavNumberFromIndex(int) override { return 0; }
    virtual int GetBackgroundMusicIndexFromWavNumber(int song);
    virtual int GetCreditsBackgroundSong() { return 0; }
    virtual int GetMainScreenBackgroundSong() { return 0; }
    // Display names; null (after an assertion) for a number not listed.
    virtual const char* GetBackgroundMusicNameFromWavNumber(int song);
    virtual int GetNumCardBacks();
    virtual int GetCardBackViewNumberFromIndex(int index);
    virtual int GetCardBackIndexFromViewNumber(int view);
    int GetDefaultCardBackViewNumber() override { return 0; }
    virtual int GetDefaultJokerView() { return 0; }
    virtual const char* GetCardBackNameFromViewNumber(int view);
    virtual int GetNumCardFronts();
    virtual int GetCardFrontViewNumberFromIndex(int index);
    virtual int GetCardFrontIndexFromViewNumber(int view);
    int GetDefaultCardFrontViewNumber() override { return 0; }
    virtual bool DeckIsMultiCel(int view);
    virtual bool DeckIsGerman(int view);
    virtual bool DeckIsFrench(int view);
    virtual bool ProductHasCardFrontChoices() { return false; }
    virtual const char* GetCardFrontNameFromViewNumber(int view);
    virtual int GetNumBackgroundViews();
    // -1 outside the list, without an assertion.
    virtual int GetBackgroundViewNumberFromIndex(int index);
    virtual int GetBackgroundIndexFromViewNumber(int view);
    virtual int GetDefaultBackgroundViewNumber() { return 0; }
    virtual int GetRandomBackgroundViewNumber();
    virtual const char* GetBackgroundNameFromViewNumber(int view);
    virtual int GetBackgroundPreviewFromViewNumber(int view);
    // Starts the song the current room wants, unless it already plays.
    void TryToPlayBackgroundMusic() override;
    // The host's choices; -1 song or background picks one at random.
    virtual int GetSelectedBackgroundMusicWavNumber();
    virtual void SetSelectedBackgroundMusicWavNumber(int song);
    // The room's override back first.
    virtual int GetSelectedCardBackViewNumber();
    virtual void SetSelectedCardBackViewNumber(int view);
    virtual int GetSelectedCardFrontViewNumber();
    virtual void SetSelectedCardFrontViewNumber(int view);
    virtual int GetSelectedBackgroundViewNumber();
    virtual void SetSelectedBackgroundViewNumber(int view);
    // The current game's own front when it imposes one, else the host's.
    int GetCurrentGameCardFrontViewNumber();

    // ---- shadows ----
    virtual tag_ZarvoShadow GetShadowView(int index);
    virtual int GetShadowIndexFromShadow(tag_ZarvoShadow shadow);
    virtual int GetNumShadowViews() { return kNumShadowViews; }
    virtual int GetNumEasterShadowViews() { return kNumEasterShadowViews; }
    virtual int GetNumTotalShadowViews() { return GetNumShadowViews() + GetNumEasterShadowViews(); }
    int GetShadowViewNum(int index, bool facingEast);

    // ---- resource paths and packages ----
    // Lists of names ended by an empty text; null for none.
    virtual const char* const* GetResourcePaths() { return nullptr; }
    virtual const char* const* GetPrfPaths() { return nullptr; }
    virtual const char* const* GetPrfNames() { return nullptr; }
    virtual void InitResourcePaths();
    virtual void InitCharacterResourcePaths() {}
    virtual void InitStringPrf();
    virtual const char* GetStringPrfPrefix() { return "l8n-"; }
    virtual void InitPrfPaths();
    virtual void InitPrfList();
    virtual void InitCharacterPrfList();

    // ---- menus ----
    virtual int GetDefaultActionsMenuButtonView() { return 0; }
    virtual sPOINT GetMenuOrigin() { return sPOINT{0, 0}; }
    virtual int GetMenuOffsetX(int view) { return 0; }
    virtual int GetMenuOffsetY(int view) { return 0; }
    virtual zebMenuItemInfo* GetMenuItemInfo() { return nullptr; }
    // True when the product handled the item.
    virtual bool HandleMenuItemSelection(int item, int menu) { return false; }
    // Items 100002 and 100011 trade places with the Easter mode.
    void TransientEasterModeChanged();

    // ---- main screen ----
    virtual int GetMainScreenRoomNumber() { return kMainScreenRoom; }
    virtual int GetNumMainScreenButtonViews() { return 0; }
    virtual int GetMainScreenButtonView(int) { return 0; }
    virtual int GetMainScreenButtonCel(int) { return 0; }
    virtual int GetMainScreenButtonID(int) { return 0; }
    virtual int GetMainScreenRollOverWav(int) { return 0; }
    virtual int GetMainScreenRollOverEasterWav(int) { return 0; }
    virtual int GetMainScreenRollOverClickWav(int) { return 0; }
    virtual sPOINT GetMainScreenButtonOffset(int) { return sPOINT{0, 0}; }
    virtual int GetMainScreenBackground() { return 0; }
    virtual int GetMainScreenViewHighlight() { return 0; }
    virtual int GetMainScreenHighlightCel(int) { return 0; }
    virtual int GetFaceMakerButtonIndex();

    // ---- face-maker preview and slide show ----
    virtual int GetFaceMakerPreviewFaces() { return 0; }
    virtual sPOINT GetFaceMakerPreviewFacesOffset() { return sPOINT{0, 0}; }
    virtual int GetFaceMakerPreviewFacesPriority() { return 0; }
    virtual int GetFaceMakerPreview() { return 0; }
    virtual int GetSlideshow() { return 0; }
    virtual int GetSlideshowCycleSpeed() { return 300; }

    // ---- Internet-or-CD screen ----
    virtual int GetInternetGlobe() { return 0; }
    virtual int GetInternetGlobeCycles() { return 1; }
    virtual sPOINT GetInternetGlobeOffset() { return sPOINT{0, 0}; }
    virtual int GetInternetGlobePriority() { return 0; }
    virtual int GetInternetorCDBackground() { return 0; }
    virtual int GetInternetorCDBackgroundSong() { return 0; }
    virtual int GetInternetorCDButtons() { return 0; }
    virtual int GetInternetorCDGlobe() { return 0; }
    virtual sPOINT GetInternetorCDGlobeOffset() { return sPOINT{0, 0}; }
    virtual int GetInternetorCDCheckbox() { return 0; }
    virtual int GetInternetorCDButtonClick() { return 0; }
    virtual int GetInternetorCDButtonRollOver() { return 0; }
    virtual int GetInternetorCDButtonRollOverEaster() { return 0; }

    // ---- credits ----
    virtual int GetCreditsBackground() { return 0; }
    virtual int GetCreditsView() { return 0; }
    virtual int GetCreditsViewCover() { return 0; }
    virtual sPOINT GetCreditsInitialOffset() { return sPOINT{0, 0}; }
    virtual sPOINT GetCreditsInitialOffsetRepeat() { return GetCreditsInitialOffset(); }
    virtual int GetCreditsYDelta() { return 0; }
    virtual int GetCreditsTicks() { return 0; }

    // ---- dialog layout ----
    virtual int GetAboutDialogIconView() { return 0; }
    virtual sPOINT GetAboutDialogTextOffset() { return sPOINT{0, 0}; }
    virtual int GetGettingStartedPlayersView() { return 0; }
    virtual int GetGettingStartedSettingsView() { return 0; }
    virtual int GetGettingStartedRulesView() { return 3200249; }
    virtual int GetNumSetupWizardPages() { return 0; }
    virtual int GetSetupWizardView(int) { return 0; }
    virtual int GetExitScreenView() { return 2500000; }
    virtual int GetExitScreenTicksTillQuit() { return 0; }
    virtual int GetGamesDropBoxX() { return 316; }
    virtual int GetHighScorePlayerBackgroundView() { return 3200232; }

    // ---- statistics dialog (StatisticsDialog.cpp) ----
    virtual int GetStatisticsGamesDropListButtonView() { return 3200209; }
    // Nothing happens while the dialog has no player chosen.
    void HandleStatisticsDialogMenuItemSelection(int item);
    void HandleStatisticsDialogSelectedStateChange(int id, int game);
    void HandleStatisticsDialogSpinBoxNumberChange(int id, int game);

    // ---- setup wizard: the product's pages ----
    virtual void InitSetupWizardDialog(zebDialogBox*, int, Player*) {}
    virtual void ShowSetupWizardDialogPage(zebDialogBox*, int, int) {}
    virtual void SetupWizardDialogDoClick(zebDialogBox*, int) {}
    virtual void HandleSetupWizardChange(zebDialogBox*, int, Player*) {}

    // ---- players ----
    virtual Player* MakeProductPlayer();
    void InitGameSettings(int game, char* block) override;
    virtual void InitGameOptions(int game, char* block);
    void InitGameStatistics(int game, char* block) override;
    virtual void RestoreHostsGameSpecificSettings(int game, char* block);
    int GetCurrentRoomNumber() override { return GetCurrentRoomNum(); }

    // ---- navigation ----
    // Asks the room, checks the humans against the game, then requests the
    // room; true when the change was requested.
    virtual bool GoToGame(int room, int variant);
    // Copies the game's name; nothing for a null buffer or a game without
    // an entry.
    virtual void GetGameName(int game, char* buffer, int size = 52);
    virtual bool InAGameRoom(int room);
    virtual int GetGameMenu(int) { return 0; }
    virtual void ClickedMainScreenRoomButton(int room);
    virtual void LaunchBrowserWithID(const char* address);
    virtual void LaunchBrowserToWebSite(const char* address);
    virtual bool SkipExitPreviewScreen(int) { return false; }
    bool IsGameRoom(int room);
    bool IsCurRoom(int room) { return GetCurrentRoomNum() == room; }

    // ---- seats and sign-in ----
    // Deletes the seats' figures and empties the computer seats.
    virtual void ClearCharacters();
    // Fits the seats to the current game; the number seated.
    virtual int FillGameSeats();
    virtual bool DontAllowAddDeletePlayersInSignInDialog() { return false; }
    virtual void GetGamePlayerCounts(int game, PlayerCounts* counts, int variant);
    virtual bool DontAddThisPlayerToLoginDialogList(Player* player);
    virtual int GetMaxLoginNameWidth() { return 100; }
    // A free computer character for one of `seatsToFill` seats; -1 when
    // none is free (or nothing is to fill).
    virtual CIDEnum GetUnusedAIID(int seatsToFill);
    virtual CIDEnum GetOverrideDebugAIID() { return NOBODY; }
    virtual bool CharactersTalkDuringDelays() { return false; }
    // The human voices a face may take, ended by a value below 1; null for none.
    virtual const int* GetAvailableHumanVoices() { return nullptr; }
    // The view of part `index` of a face piece numbered `piece` that has `count` parts.
    virtual int FaceMakerGetView(int piece, int index, int count) { return piece + index; }
    virtual int FaceMakerGetPriorityModifier(int) { return 0; }
    virtual bool CharacterAlwaysSpeaks(CIDEnum) { return false; }
    virtual int ConvertCIDToAIMenuItem(CIDEnum cid);
    virtual CIDEnum ConvertAIMenuItemToCID(int item);

    // ---- seat queries (ShellSeats.cpp) ----
    int NumSeats() const { return static_cast<int>(seats_.size()); }
    Player* GetPlayer(int seat);
    Player** GetSeats() { return seats_.data(); }
    Player* GetHost() { return GetPlayer(0); }
    bool IsPlayerEmpty(int seat);
    bool IsPlayerHuman(int seat);
    bool IsPlayerAI(int seat);
    const char* GetPlayerName(int seat);
    bool IsPlayerInGame(const Player* player);
    bool IsAIInGame(CIDEnum cid);
    int NumHumansInGame();
    int NumPlayersInGame();
    int NumAIsInGame() { return NumPlayersInGame() - NumHumansInGame(); }
    bool NoHumanSignedIn() { return NumHumansInGame() == 0; }
    bool IsHumanSignedIn(const char* name);
    int GetHumanPlayerIndex(const char* name);
    void ClearAllPlayers();
    bool HumansOnlyGame(int game);
    bool WantsToShowGettingStarted(int game);

    // ---- host settings (seat 0) ----
    bool IsAnimations();
    bool IsBackgroundMusic();
    bool IsBackgroundNoise();
    int GetAttitude();
    int GetBackgroundMusicVolume();
    // 1: 1 when the speed is 5 or more; 2: speed x 10; 3: speed x 15, at
    // least 45; any other kind: the speed.
    int GetSpeed(int kind);
    char* GetHostGameSpecificSettings(int game);
    bool SaveHostSettings();

    // ---- debug switches ----
    bool IsSpecialDebugMode();
    bool ShowAllHands();
    bool IsForceAllHumans();
    bool IsForceAllAIs();
    bool IsNoThinkTime();

    // ---- seat figures and their talk (ShellSpeech.cpp) ----
    // The host's speech setting.
    bool IsSpeech(bool);
    // A seat outside the table asserts and gives seat 0's.
    Character* GetCharacter(int seat);
    bool IsAnyCharacterTalking();
    // Another seat's computer character talking, or a human's talking or
    // waiting to talk.
    bool IsAnyCharacterBesidesMeTalking(int seat);
    void StopAllTalkingWithCue();
    void StopAllTalkingNoCue();
    void StopAllCharactersNoCue();
    // A random seat of a computer character; -1 when none turns up.
    int GetRandomCharacterToTalk();
    // Takes the tag showing `view` off every plate but exceptSeat's.
    void ClearAllPlayerPlaqueTagsUsingView(int view, int exceptSeat);

    // ---- speech decisions (ShellSpeech.cpp) ----
    // Decides whether the seat's figure speaks, in which situation and
    // which line; `script` (may be null) goes on when the line ends, or
    // after `ticks` when nothing is said. allowReply lets another computer
    // character answer instead.
    void DoLipSyncComplete(ChosenLineInfo* info, zebScript* script, int ticks, bool allowReply);
    static void SetChosenLineInfo(ChosenLineInfo& info, int seat, SituationNumber situation,
                                  SituationNumber backup, double chance, double importance);
    // The resource number of the line to say, never repeating one before
    // all of the situation's lines were said; -1 when there is none.
    int GetAppropriateLine(CIDEnum voice, SituationNumber situation, CIDEnum addressee);
    // Some line of the situation exists, said or not.
    bool IsAnyLineAvailable(CIDEnum voice, SituationNumber situation, CIDEnum addressee);
    // Loads the situation's lip-sync lists and sounds into the cache.
    void PreloadAllSituationLines(CIDEnum cid, SituationNumber situation);
    // The situation in which another character answers `cid`; -1 none.
    SituationNumber GetCTCCounterpartSituation(SituationNumber situation, CIDEnum cid);
    void ClearAllUsedLineFlags();
    // A product may rewrite a request's situations; true when it did.
    virtual bool MapSituation(ChosenLineInfo*) { return false; }
    virtual bool MapBackupSituation(ChosenLineInfo*) { return false; }

    // ---- the user's comments to the table (ShellComments.cpp) ----
    virtual int GetAICommentButtonView(bool positive) { return positive ? 2300632 : 2300633; }
    virtual int GetHumanCommentButtonView(bool positive) { return positive ? 2300630 : 2300631; }
    // The first human seat when its figure can comment now; -1 otherwise
    // (later humans are not tried).
    int FindFirstHumanWhoCanMakeComment();
    // The human seat whose comment a button would make: with several humans
    // only the one whose turn it is; -1 for none.
    int GetCurrentHumanToMakeComment();

    CharacterLines& GetCharacterLines() { return *characterLines_; }

    // ---- saved games (saves/) ----
    GameSaver& GetGameSaver();

    // ---- high scores (scores/ShellHighScores.cpp) ----
    // Writes the default lists of `game` (its file only) or, with -1, of
    // every game that keeps high scores (then says so in a message box).
    void GenerateHighScoreFile(int game);
    // The first `count` records of the current game's list; a missing or
    // damaged file is made again from the defaults first.
    bool GetCurrentHighScoreList(HighScoreItem* records, int count);
    // Enters the seats' scores into the current list.
    void UpdateHighScores();

    // ---- rewards (rewards/ShellRewards.cpp) ----
    bool IsItemRewardTrigger(int id) { return id < 10000; }
    int64_t GetZarvoBucksValueOfTriggerOrProduct(int id, bool buy);
    int GetNumRewardTriggersInProduct();
    bool IsRewardsOpen();
    // Credits the seat's human with the trigger or product `id`.
    void GivePlayerReward(int seat, int id);
    void UpdateTopEarnerData();
    bool LoadRewardsPriceListData();
    bool LoadTopEarnerDataFromFile();
    bool WriteTopEarnerDataToFile();
    // The ten best earners, best first; empty until loaded.
    const std::vector<HighScoreItem>& GetTopEarners() const { return topEarners_; }
    // Price of product entry k; 0 outside the list or before it loads.
    int32_t GetProductPrice(int k) const;

    // High-score markers of the seats (reset by the room).
    int32_t highScoreMarkers[10];

protected:
    std::vector<Player*> seats_;
    std::unique_ptr<LineResources> lineResources_;  // the pack, as CharacterLines reads it
    std::unique_ptr<CharacterLines> characterLines_;
    std::unique_ptr<GameSaver> gameSaver_;
    std::vector<int32_t> priceList_;          // product prices; empty until loaded
    std::vector<HighScoreItem> topEarners_;   // ten records once loaded
};

// The one shell and the current room (null between rooms).
Shell* TheShell();
extern Room* room;
