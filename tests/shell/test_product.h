#pragma once
// The tests' own product on the shell: three placeholder games (one for a
// single human; one of 2 to 8 seats with computer seats; one needing two
// humans), the computer characters 19 to 21, a product settings block, and
// a lobby of its own as room 1000 until the main screen exists. Its art,
// sounds and texts come from the default pack.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../../tools/mkresources/kit/Kit.h"
#include "engine/controls/zebMenu.h"
#include "engine/text/zebStrings.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "shell/screens/MainScreenRoom.h"
#include "shell/rooms/Room.h"
#include "shell/rooms/TutorialTable.h"

namespace testproduct {

enum Game { kSoloGame = 0, kPartyGame = 1, kDuelGame = 2, kNumGames = 3 };
constexpr int kLobby = Shell::kMainScreenRoom;
constexpr int kProductBlockSize = 24;
constexpr int kGameBlockSize = 16;  // 8 bytes of options, 8 of statistics
constexpr int kProductStrings = kit::kTestProductStrings;
// Lobby buttons: one per game (ID = game number), then the face maker and
// the credits (IDs = their rooms).
inline constexpr int kNumLobbyButtons = kNumGames + 2;
inline constexpr int kFaceMakerButton = MainScreenRoom::kFaceMakerButtonID;
inline constexpr int kCreditsButton = Shell::kCreditsRoom;
// Two songs of the catalogue.
inline constexpr int kOutdoorsSong = 2405000;
inline constexpr int kStormSong = 2405001;
// The closing picture and the movies, at rooms of the product's own.
inline constexpr int kExitScreenRoom = 1010;
inline constexpr int kIntroMovieRoom = 1011;

}  // namespace testproduct

// One placeholder game; its counts come from its constructor.
class PlaceholderGame : public RoomInterface {
public:
    PlaceholderGame(int game, const char* nameKey, PlayerCounts counts, int preferred)
        : game_(game), nameKey_(nameKey), counts_(counts), preferred_(preferred) {}

    Room* MakeRoom() override;
    bool GetGameName(char* buffer) override;
    const char* GetGameName() override;
    const char* GetSaveGameName() override { return saveName; }
    const char* const* GetResourcePaths() override { return nullptr; }
    const char* const* GetPrfNames() override { return nullptr; }
    int GetDefaultPreferredNumPlayers() override { return preferred_; }
    int GetMaxPlayers() override { return counts_.max; }
    bool GetGamePlayerCounts(PlayerCounts* counts, int variant) override;
    int GetSizeOfGameSettings() override { return testproduct::kGameBlockSize; }
    bool InitGameOptions(char* block) override;
    bool RestoreHostsGameSpecificSettings(char* block) override { return block != nullptr; }
    bool InitGameStatistics(char* block) override;
    bool ClickedMainScreenRoomButton() override { return false; }
    // A page of two lines from the statistics half of the block.
    void ShowGameStats(StatisticsDialog* dialog, Player* player) override;
    void HideStats(StatisticsDialog* dialog) override;
    void HandleStatisticsDialogMenuItemSelection(int item) override;
    void HandleStatisticsDialogSelectedStateChange(int) override {}
    void HandleStatisticsDialogSpinBoxNumberChange(int) override {}
    zebMenuItemInfo* GetGotoMenuItems() override;
    zebMenuButtonInfo* GetGameMenuButtonInfo(int) override { return nullptr; }
    // The game options menu with the backgrounds and cards items.
    zebMenuInfo* GetGameMenus() override;
    zebMenuItemInfo* GetGameMenuItems() override { return claimedItems.empty() ? nullptr : claimedItems.data(); }
    bool HandleMenuItemSelection(int item, int menu) override;
    bool GoingToGame(int room, int variant) override {
        goingTo.push_back(room);
        return true;
    }
    bool RoomHasTutorial() override { return false; }
    // The solo table offers its tutorial while the shell's soloTutorial is on.
    bool RoomHasTutorialMode() override;
    const int* GetLegendViews() override { return legend.empty() ? nullptr : legend.data(); }
    // The game's own row of the statistics' game list, unless a test moves it.
    int GetStatisticsDropMenuIndex() override { return statsListRow >= 0 ? statsListRow : game_; }
    int statsListRow = -1;

    void SetCounts(PlayerCounts counts) { counts_ = counts; }

    // High scores, off unless a test switches them on: two lists (or
    // `highScoreLists`) in
    // "data/<save name>.hs", defaults 1000 - 100 x place (and half that on
    // list 1), each seat's score from `scores` (-1 past its end).
    bool DoesGameHaveHighScores() override { return highScores; }
    int GetNumHighScoreListsForGame() override { return highScores ? highScoreLists : 0; }
    int GetGameHighScoreDefaultScores(int list, int place) override { return (1000 - 100 * place) / (list + 1); }
    int GetWhichGameHighScoreList() override { return scoreList; }
    const char* GetHighScoreFileName() override { return saveName; }
    int GetPlayerScore(int seat) override {
        return seat >= 0 && seat < static_cast<int>(scores.size()) ? scores[static_cast<size_t>(seat)] : -1;
    }
    const char* GetHighScoreSubTitle() override { return highScores ? GSS("SID_TESTPRODUCT_HIGHSCORES_SUB") : nullptr; }
    bool ShouldPlayAttractModeOnce() override { return attractOnce; }

    // Rewards triggers 1 to 3 of the solo game (values 100, 500 and 1,500)
    // while the product has rewards.
    int GetRewardsTriggerValue(int id) override;
    const char* GetRewardsTriggerName(int id) override;
    int GetNumRewardsTriggersInGame() override { return game_ == testproduct::kSoloGame ? 3 : 0; }

    const char* saveName = "";
    bool highScores = false;
    bool attractOnce = false;
    int scoreList = 0;
    int highScoreLists = 2;
    std::vector<int> scores;

    // Items this game claims (ended by -1), and what it saw chosen.
    std::vector<zebMenuItemInfo> claimedItems;
    std::vector<int> handled;
    std::vector<int> goingTo;
    std::vector<int> counted;  // variants asked for
    std::vector<int> legend;   // legend pictures ended by 0; empty: none
    int statsPagesShown = 0;
    int statsPagesHidden = 0;

private:
    int game_;
    const char* nameKey_;
    PlayerCounts counts_;
    int preferred_;
    zebMenuItemInfo gotoItems_[2] = {};
};

// A felt table with the menu bar; PreGame says whether it may be left freely.
class PlaceholderTableRoom : public Room {
public:
    explicit PlaceholderTableRoom(int game) : game_(game) {}
    ~PlaceholderTableRoom() override;
    void Init() override;
    bool PreGame() override { return preGame; }
    void NewGame(bool asked) override { newGames.push_back(asked); }
    // Saved games, when a test switches them on: `savedData` is the room's
    // data; the first byte 'H' marks a humans-only variation.
    bool CanSaveGames() override { return saves; }
    int GetSizeOfSavedGame() override { return static_cast<int>(savedData.size()); }
    void SaveGame(char* buffer) override { std::copy(savedData.begin(), savedData.end(), buffer); }
    void RestoreGame(const char* buffer) override { restored.assign(buffer, buffer + savedData.size()); }
    bool IsGameVariationHumansOnly(const char* data) override { return data && data[0] == 'H'; }
    bool WillHandleOwnRestartMessage() override { return ownRestartMessage; }
    bool HasNoSettings() override { return noSettings; }
    void ShowLoginDialog(bool a, bool b, int game, int variant, bool c) override { loginRequests.push_back(game); }
    int GetMenuClickSound() override { return kit::kMenuClickSound; }
    int GetMenuRolloverSound() override { return kit::kMenuRolloverSound; }
    // Four seats along the near rail, the rest along the far one.
    int GetCharacterX(int seat) override { return 35 + 150 * (seat % 4); }
    void GetBasicMenuBarViews(int* left, int* right) override { *left = kit::kMenuBarStrip, *right = 0; }
    int GetCharacterY(int seat) override { return seat < 4 ? 300 : 150; }
    // The kit's plates; the test says whose turn it is.
    int GetGamePlaqueView(bool flashOn) override { return flashOn ? kit::kPlaqueHighlight : kit::kPlaque; }
    // Light lettering on the dark plates.
    int GetGamePlaqueNameFont() override { return 69; }
    int GetGamePlaqueScoreFont() override { return 69; }
    Character* WhoseTurn() override { return turn; }
    // The game's settings tab, made with the builders (test_product_settings.cpp):
    // dealing pace, hints, stakes (a change restarts) and a help box.
    void InitSettingsDialog(zebTab*, zebTab*, zebDialogBox* dialog, int) override;
    void HandleSettingsChange(zebDialogBox* dialog, int) override;
    bool WouldSettingsDialogChangesRequireRestart(zebDialogBox* dialog, int) override;
    void SettingsDialogHandleHelpItemEvent(zebEvent& event, zebText* line) override;
    int GetOverrideCardBack() override { return overrideCardBack; }
    int GetHabitToAdd(Character*, int) override { return habitToAdd; }
    int GetPlayerPartner(int seat) override { return seat == partnerOf ? partner : -1; }
    // The party game has tips of its own in its getting-started dialog.
    void AddGettingStartedGameTipsText(GettingStartedDialog* dialog) override;
    void HandleGameStartAfterGettingStartedDialog() override { ++gameStartsAfterGettingStarted; }
    void HandleCardsViewChange() override { ++cardsViewChanges; }
    void HandleEnvironmentChanges() override { ++environmentChanges; }

    // The game bar gains the win animations' menu when the product asks.
    bool GetBasicMenu(int* x, int* y, zebMenuButtonInfo** list) override;

    Character* turn = nullptr;
    int habitToAdd = 0;  // the gesture every line gets
    int partnerOf = -1;  // seats playing as partners
    int partner = -1;
    int overrideCardBack = 0;
    int cardsViewChanges = 0;
    int environmentChanges = 0;
    bool preGame = true;
    bool ownRestartMessage = true;
    bool noSettings = false;
    int gameStartsAfterGettingStarted = 0;
    std::vector<bool> newGames;
    std::vector<int> loginRequests;
    bool saves = false;
    std::vector<char> savedData;
    std::vector<char> restored;

    // ---- the solo table's tutorial (test_product_tutorial.cpp), while the
    // shell's soloTutorial is on: three topics, Vincent as the tutor, a
    // ring on the bet circle and on the shoe, animations of 30 ticks ----
    bool HasTutorial() override;
    TutorialRow* GetTutorialTable() override { return tutorialRows.data(); }
    Character* GetTutor() override;
    void StopScripts() override;
    void TutorialShowState(int topic, int state) override { shownStates.push_back({topic, state}); }
    void TutorialAnimateToState(int topic, int state) override;
    void TutorialWaitForPlayerAction(int topic, int state) override { waitedFor.push_back({topic, state}); }
    void TutorialGetHighlightInfo(int topic, int state, int nextState, TutorialHighlight* out) override;
    const char* TutorialGetTopicString(int topicID) override;
    static std::vector<TutorialRow> SoloTutorialRows();
    // The room script that ticks the tutorial (state 1).
    void MakeTutorialScript();
    static int TutorLine(int i) { return 19000000 + 7000 * 100 + i; }
    std::vector<TutorialRow> tutorialRows = SoloTutorialRows();  // ended by a zero row
    std::vector<std::pair<int, int>> shownStates, animatedTo, waitedFor;  // {topic, state}
    int animationTicks = 30;

private:
    int game_;
    Player* tutor_ = nullptr;  // owned
};

// The lobby: the shell's main screen with the kit's menu bar; it notes each
// sign-in request (the game it was for, -1 for none) and passes it on.
class LobbyRoom : public MainScreenRoom {
public:
    void GetBasicMenuBarViews(int* left, int* right) override { *left = kit::kMenuBarStrip, *right = 0; }
    int GetMenuClickSound() override { return kit::kMenuClickSound; }
    int GetMenuRolloverSound() override { return kit::kMenuRolloverSound; }
    void ShowLoginDialog(bool a, bool b, int game, int variant, bool c) override {
        loginRequests.push_back(game);
        MainScreenRoom::ShowLoginDialog(a, b, game, variant, c);
    }

    std::vector<int> loginRequests;  // the game each sign-in request was for
};

class TestProductShell : public Shell {
public:
    TestProductShell();
    ~TestProductShell() override;

    RoomInterface* GetRoomInterface(int game) override;
    int GetNumRoomInterfaces() override { return static_cast<int>(records_.size()); }
    int GetNumberOfGames() override { return testproduct::kNumGames; }
    int GetSizeOfProductSpecificSettings() override { return testproduct::kProductBlockSize; }
    Room* MakeProductRoom(int room) override;
    bool CanMakeRoom(int room) override;
    const int* GetStringResources() override { return stringTables_; }
    const char* GetShortApplicationName() override { return "Test Casino"; }
    const char* GetApplicationName() override { return "Test Casino Deluxe"; }
    const char* GetApplicationTitleBarText() override { return "Test Casino"; }
    const char* GetProductVersionString() override { return "Version 1.0"; }
    const char* GetIniFileName() override { return "Casino.ini"; }
    const char* const* GetResourcePaths() override { return resourcePaths_; }
    const char* const* GetPrfPaths() override { return resourcePaths_; }
    const char* const* GetPrfNames() override { return prfNames_; }
    bool ProductHasIntroMovie() override { return hasIntroMovie; }
    bool ProductHasRewards() override { return hasRewards; }
    bool AllowMultipleAIInstances() override { return false; }
    CIDEnum GetAICharacterID(int index) override;
    int GetNumAICharacters() override { return 3; }
    // The turn flash of the casino's plates.
    int GetPlaqueFlashTicks() override { return 500; }
    // The casino's talk back: comment buttons on the plates, the good/bad
    // answers, no frown and no revenge.
    bool ProductHasRevengeMode() override { return revengeMode; }
    bool ProductHasFrownOnNegativeCommentsToAI() override { return false; }
    bool ProductHasGoodBadInsteadOfLoveHateLines() override { return true; }
    // Every sound asked for, in order, before the sound manager sees it.
    int PlayASound(int id, zebScript* script, bool compressed, int priority, int loops, float volume, float pan,
                   Resource** out) override {
        soundsAsked.push_back(id);
        return Shell::PlayASound(id, script, compressed, priority, loops, volume, pan, out);
    }
    int GetNumBackgroundMusicWavs() override { return static_cast<int>(songs.size()); }
    int GetBackgroundMusicWavNumberFromIndex(int i) override {
        return i >= 0 && i < GetNumBackgroundMusicWavs() ? songs[static_cast<size_t>(i)] : 0;
    }
    void EndAllSongs() override {
        ++songsEnded;
        Shell::EndAllSongs();
    }
    sPOINT GetMenuOrigin() override { return sPOINT{0, 0}; }
    // The kit's menu items, so the menus show.
    int GetMenuItemView(int style, int index) override {
        return style == kMenuStyleBar && index >= 0 && index < static_cast<int>(kit::kMenuItemViews.size())
                   ? kit::kMenuItemViews[static_cast<size_t>(index)]
                   : 0;
    }
    int GetMenuOffsetX(int view) override;
    int GetAboutDialogIconView() override { return kit::kAboutIcon; }
    bool HandleMenuItemSelection(int item, int menu) override;
    // The win animations' items, named for the menu the flag below shows.
    zebMenuItemInfo* GetMenuItemInfo() override;
    CIDEnum GetOverrideDebugAIID() override { return overrideAIID; }
    bool CharactersTalkDuringDelays() override { return talkDuringDelays; }
    bool ProductHasPlayerCommentMode() override { return playerCommentMode; }

    // The splash, the main screen and the credits.
    int GetFirstSplashTex() override { return firstSplash; }
    int GetNumMainScreenButtonViews() override { return testproduct::kNumLobbyButtons; }
    int GetMainScreenButtonView(int) override { return kit::kMainScreenButtons; }
    int GetMainScreenButtonCel(int i) override { return 2 * i; }
    int GetMainScreenButtonID(int i) override;
    sPOINT GetMainScreenButtonOffset(int i) override;
    int GetMainScreenRollOverWav(int) override { return kit::kMenuRolloverSound; }
    int GetMainScreenRollOverEasterWav(int) override { return kit::kMenuRolloverSound; }
    int GetMainScreenRollOverClickWav(int) override { return kit::kClickSound; }
    int GetMainScreenBackground() override { return kit::kMainScreenBackground; }
    int GetMainScreenViewHighlight() override { return kit::kMainScreenHighlight; }
    int GetMainScreenHighlightCel(int i) override { return i; }
    int GetFaceMakerPreviewFaces() override { return kit::kSampleFaces; }
    sPOINT GetFaceMakerPreviewFacesOffset() override { return kit::kSampleFacesAt; }
    int GetFaceMakerPreviewFacesPriority() override { return 3; }
    int GetFaceMakerPreview() override { return kit::kFaceMakerPreview; }
    int GetSlideshow() override { return kit::kSlideshow; }
    // A plain stream: a medley's shuffle would draw on the tests' random
    // source whenever a signed-in host reaches the lobby.
    int GetMainScreenBackgroundSong() override { return kit::kCreditsSong; }
    int GetCreditsBackgroundSong() override { return kit::kCreditsSong; }
    int GetCreditsBackground() override { return kit::kCreditsBackground; }
    int GetCreditsView() override { return kit::kCreditsView; }
    int GetCreditsViewCover() override { return creditsCover; }
    sPOINT GetCreditsInitialOffset() override { return sPOINT{kit::kCreditsViewX, 480}; }
    int GetCreditsYDelta() override { return creditsDelta; }
    int GetCreditsTicks() override { return 5; }

    // Getting started and the four wizard pages (talk, music, animations,
    // sound effects).
    int GetGettingStartedPlayersView() override { return kit::kGettingStartedPlayers; }
    int GetGettingStartedSettingsView() override { return kit::kGettingStartedSettings; }
    int GetNumSetupWizardPages() override { return wizardPages; }
    int GetSetupWizardView(int page) override;
    void InitSetupWizardDialog(zebDialogBox* dialog, int first, Player* player) override;
    void ShowSetupWizardDialogPage(zebDialogBox* dialog, int page, int first) override;
    void HandleSetupWizardChange(zebDialogBox* dialog, int first, Player* player) override;

    // The folder of the pack (absolute, ending in "/"); empty: none.
    void SetPackFolder(const std::string& folder);

    bool hasIntroMovie = true;
    // The solo table's tutorial (its table, tutor and getting-started button).
    bool soloTutorial = false;
    // Rewards: three triggers of the solo game and the pack's price list.
    bool hasRewards = false;
    bool talkDuringDelays = false;
    // The casino's talk back is on; revenge is off.
    bool playerCommentMode = true;
    bool revengeMode = false;
    // The game bar shows menu 100013 (the sixteen win animations).
    bool winAnimationMenu = false;
    std::vector<int> soundsAsked;
    int creditsCover = kit::kCreditsCover;
    // Where the lobby's buttons stand.
    std::vector<sPOINT> lobbyButtonsAt{kit::kMainScreenButtonsAt.begin(), kit::kMainScreenButtonsAt.end()};
    int creditsDelta = 1;
    int firstSplash = kit::kSplash;
    CIDEnum overrideAIID = NOBODY;
    // The product's background songs: two, so the song list shows. Plain
    // songs, not medleys, whose shuffle would draw on the tests' random source.
    std::vector<int> songs{testproduct::kOutdoorsSong, testproduct::kStormSong};
    int songsEnded = 0;      // calls of EndAllSongs
    int wizardPages = 4;
    std::vector<int> productHandled;  // items the product shell was asked about
    std::function<void(Room&)> onRoomMade;

    // The exit screen and the intro movies: the casino's closing picture for
    // `exitScreenSeconds`, and three movie files (empty: none).
    int GetExitScreenView() override { return exitScreenView; }
    int GetExitScreenTicksTillQuit() override { return exitScreenSeconds; }
    const char* GetBraskMovieFileName() override { return movieFiles[0].c_str(); }
    const char* GetOstrelMovieFileName() override { return movieFiles[1].c_str(); }
    const char* GetWindowsMovieFileName() override { return movieFiles[2].c_str(); }
    const char* GetCDName() override { return cdFolder.c_str(); }
    int exitScreenView = 2500001;  // the casino's closing picture, in the default pack
    int exitScreenSeconds = 3;
    std::string movieFiles[3];
    std::string cdFolder;

    PlaceholderGame* Game(int game) { return games_[static_cast<size_t>(game)]; }

private:
    std::vector<PlaceholderGame*> games_;
    std::vector<RoomInterfaceRecord> records_;
    std::string packFolder_;
    const char* resourcePaths_[2] = {"", ""};
    const char* prfNames_[2] = {kit::kKitArchive, ""};
    int stringTables_[2] = {testproduct::kProductStrings, 0};
};
