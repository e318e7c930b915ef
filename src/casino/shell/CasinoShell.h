#pragma once
// The casino's product shell: the shell's hooks answered for the casino
// (names, files, characters, shadows, menus, credits), the rooms built from
// room numbers through the game registry, and the casino-wide state that
// outlives every room: the state words (tournament, table minimum, machine
// choices), the progressive pools, the Caribbean Stud jackpot and the hall
// of fame. Its Doit also drifts the pools, schedules
// the background keno draws and keeps the casino music going.
//
// Every casino class reaches it through `epoProductShell`, and the current
// casino room through `epoProductRoom`.

#include <cstdint>
#include <memory>
#include <string>

#include "casino/money/CasinoSettings.h"
#include "casino/money/HallOfFame.h"
#include "shell/Shell.h"

class CasinoPlayer;
class CasinoRoom;
class CasinoShellSeam;
class GameRegistry;
class zebDialogBox;
struct Money;

// The state words: kept together because SaveState and RestoreState copy
// them as one block around every command that may be refused.
struct CasinoStateWords {
    int32_t bInTournament = 0;
    int32_t bEnteringTournament = 0;
    int32_t bNewTournamentOpponents = 0;
    int32_t tournamentBuyIn = 0;
    int32_t tournamentLength = 0;
    int32_t tournamentNumDecks = 2;
    int32_t tournamentHand = 1;
    int32_t pokerTournament = -1;
    int32_t pokerTournamentBuyInIndex = -1;
    int32_t bPokerTournamentInProgress = 0;
    int32_t bReturningBets = 0;
    int32_t creditsToInsert = 100;
    int32_t tableMinimum = 5;
    int32_t machineValue = 1;
    int32_t machineType = 0;
    int32_t pokerGameType = 0;
    int32_t nextJackpotTick = 0;
    int32_t pokerLobbyGameType = -1;
    int32_t pokerTournamentGameType = -1;
    int32_t lastGameRoom = 0;
    int32_t lastGameVariant = 0;
};
static_assert(sizeof(CasinoStateWords) == 21 * sizeof(int32_t), "the state words are one block of 21 words");

class CasinoShell : public Shell {
public:
    static constexpr int kNumGames = 22;
    static constexpr int kMainNavigationRoom = 3200000;
    static constexpr int kPokerLobbyRoom = 3200001;
    static constexpr int kPokerLobbyHelpTopic = 3110001;
    static constexpr int kQuitRoom = 1100;
    static constexpr int kNumPools = 5;
    static constexpr int kJackpotDriftTicks = 200;
    static constexpr int kMusicRestartSeconds = 180;
    static constexpr int kCasinoMusic = 2405530;
    static constexpr int kCreditsSong = 3200001;

    explicit CasinoShell(std::unique_ptr<GameRegistry> registry);
    ~CasinoShell() override;
    CasinoShell(const CasinoShell&) = delete;
    CasinoShell& operator=(const CasinoShell&) = delete;

    // ---- Life and the loop -------------------------------------------------
    void Init() override;
    bool PrepareForDeletion() override;
    void Doit() override;
    bool QuitGame(bool force) override;
    // A game that is not open yet is turned aside to the main screen, and
    // the next pass tells the user so.
    void SetNextRoom(int room) override;

    // ---- Product features ----------------------------------------------------
    bool ProductHasMainScreen() override { return true; }
    bool ProductHasIntroMovie() override { return true; }
    bool ProductHasBackgroundNoise() override { return true; }
    bool ProductHasPlayerCommentMode() override { return true; }
    bool ProductHasFrownOnNegativeCommentsToAI() override { return false; }
    bool ProductHasAIResponseToUser() override { return true; }
    bool ProductHasGoodBadInsteadOfLoveHateLines() override { return true; }
    bool AllowMultipleAIInstances() override { return false; }

    // ---- Games and rooms --------------------------------------------------------
    int GetNumberOfGames() override { return kNumGames; }
    int GetNumRoomInterfaces() override { return kNumGames; }
    RoomInterface* GetRoomInterface(int game) override;
    int GetMaxPlayersInAnyGame() override;
    int GetGameHelpTopic(int room) override;
    Room* MakeProductRoom(int room) override;
    bool CanMakeRoom(int room) override;
    int GetSizeOfProductSpecificSettings() override;
    Player* MakeProductPlayer() override;
    int GetMainScreenRoomNumber() override { return kMainNavigationRoom; }
    // The room whose tutorial flag and settings apply: the video slots
    // (19, 20, 21) share the reel slots' (14).
    virtual int TranslateRoomNumber(int room);
    bool GoToGame(int room, int variant) override;
    bool InAGameRoom(int room) override;
    bool HandleMenuItemSelection(int item, int menu) override;
    // A denomination command 3207036 to 3207047 gives its index 0 to 11.
    int GetMachineValue(int command);
    bool IsTutorialMode(int room);
    bool IsPracticeMode(int room);
    GameRegistry& Registry() { return *registry_; }
    // A game whose rooms open only in part (poker opens family by family,
    // its tournament lobby later) installs a gate: false keeps the room
    // refused with the not-open message. Without one, every entry that is
    // not a placeholder is open.
    using RoomGate = bool (*)(int room);
    static void SetRoomGate(RoomGate gate);
    // The poker library builds the tournament lobby (room 3200001): it
    // installs the factory, the casino layer never names the room's class.
    using RoomFactory = CasinoRoom* (*)();
    static void SetPokerLobbyFactory(RoomFactory factory);

    // ---- Seats and sign-in ---------------------------------------------------
    int GetMaxLoginNameWidth() override { return 90; }
    CIDEnum GetOverrideDebugAIID() override { return NOBODY; }
    CIDEnum GetAICharacterID(int index) override;
    int GetNumAICharacters() override { return 10; }
    int GetNumAICharactersAndVoices() override { return 20; }
    const int* GetAvailableHumanVoices() override;

    // The casino's seating rules (CasinoShellSeats.cpp): bets on the table
    // go back or are booked as lost when the characters go, a tournament
    // seats only those who can pay the buy-in, a host playing alone gets
    // open seats, and a person seated twice keeps one seat.
    int FillGameSeats() override;
    void ClearCharacters() override;
    bool DontAddThisPlayerToLoginDialogList(Player* player) override;
    bool DontAllowAddDeletePlayersInSignInDialog() override;
    // Every occupied seat's bets go back through the current casino room.
    void ReturnBetsToAllPlayers();
    // 0 for a seat outside the table, else 1 plus the other human seats of
    // the same person.
    int GetNumberOfSeatsPlayerIsIn(int seat);
    // The first occupied seat whose player file is `file`; null when none.
    CasinoPlayer* GetPlayerWithFilename(const char* file);
    // The unsaved nets of the current game for the profile of `player`;
    // zero when that profile is not seated.
    void GetPlayerCurrentGameStats(Player* player, Money& net, Money& tournamentNet);
    // The bank of a person by name: the seat's when signed in, else the one
    // in his player file, which is only read. False (bank untouched) when
    // the file cannot be read whole.
    bool GetBankForThisHumanPlayer(const char* name, Money& bank);
    // Books a keno ticket's cost or payout: the keno net moves by the change
    // in whole dollars, the bank becomes `bank` and the player file is
    // written at once. False, with nothing changed, when the person is not
    // seated and his file cannot be read whole or written.
    bool SaveHumanBank(const char* name, const Money& bank);

    // ---- Presentation ---------------------------------------------------------
    int GetPlaqueFlashTicks() override { return 500; }
    int GetInterroomTex() override { return 3200400; }
    int GetFirstSplashTex() override { return GetInterroomTex() + 1; }
    int GetNumShadowViews() override { return 25; }
    tag_ZarvoShadow GetShadowView(int index) override;
    int GetShadowIndexFromShadow(tag_ZarvoShadow shadow) override;
    int GetNumBackgroundMusicWavs() override { return 1; }
    int GetBackgroundMusicWavNumberFromIndex(int) override { return 0; }
    int GetMainScreenBackgroundSong() override { return 3200000; }
    int GetCreditsBackgroundSong() override { return kCreditsSong; }
    int GetCreditsBackground() override { return 1260; }
    int GetCreditsView() override { return 1327; }
    int GetCreditsViewCover() override { return 1261; }
    // The names open with their title already in the cover's window, so the
    // room shows them from its first frame; each later pass slides in from
    // the window's bottom edge.
    sPOINT GetCreditsInitialOffset() override { return sPOINT{0, kCreditsFirstY}; }
    sPOINT GetCreditsInitialOffsetRepeat() override { return sPOINT{0, kCreditsRepeatY}; }
    static constexpr int kCreditsFirstY = 300;
    static constexpr int kCreditsRepeatY = 430;
    int GetCreditsYDelta() override { return 1; }
    int GetCreditsTicks() override { return 5; }
    int GetExitScreenView() override { return 2500001; }
    int GetExitScreenTicksTillQuit() override { return 5; }
    int GetAboutDialogIconView() override { return 8170; }
    int GetGettingStartedPlayersView() override { return 0; }
    int GetGettingStartedSettingsView() override { return 0; }
    int GetNumSetupWizardPages() override { return 4; }
    int GetSetupWizardView(int page) override;
    // The wizard's casino pages (CasinoShellWizard.cpp): the casino's
    // options and the tutorial choice per game.
    void InitSetupWizardDialog(zebDialogBox* dialog, int first, Player* player) override;
    void ShowSetupWizardDialogPage(zebDialogBox* dialog, int page, int first) override;
    void SetupWizardDialogDoClick(zebDialogBox* dialog, int id) override;
    void HandleSetupWizardChange(zebDialogBox* dialog, int first, Player* player) override;
    int GetAICommentButtonView(bool positive) override { return positive ? 3207460 : 3207461; }

    // ---- Menus --------------------------------------------------------------------
    int GetDefaultActionsMenuButtonView() override { return 3200003; }
    sPOINT GetMenuOrigin() override { return sPOINT{0, 452}; }
    int GetMenuOffsetX(int view) override;
    int GetMenuOffsetY(int) override { return 0; }
    zebMenuItemInfo* GetMenuItemInfo() override;
    int GetNormalMenuFont() override { return 31; }
    int GetHighlightMenuFont() override { return 69; }
    int GetDisabledMenuFont() override { return 66; }
    int GetMenuItemView(int kind, int index) override;
    // The width of a table game's actions button on the menu bar.
    int GetActionMenuWidth() { return 56; }
    // The pause, in ticks, before a table game starts its next round.
    int GetContinueGameTicks() { return 50; }

    // ---- Names and files ------------------------------------------------------------
    const char* GetString(const char* key) override;
    const char* GetWindowTitleFormat() override;
    const char* GetShortApplicationName() override;
    const char* GetApplicationName() override;
    const char* GetApplicationTitleBarText() override;
    const char* GetProductVersionString() override;
    const char* GetProductPrfFileName() override;
    const char* GetIniFileName() override { return "Casino.ini"; }
    const char* GetWindowsHelpFileName() override;
    const char* GetMacHelpFileName() override;
    const char* GetWindowsMovieFileName() override;
    const char* GetMacMovieFileName() override;
    const char* GetProductResourceDirectory() override;
    const int* GetStringResources() override;
    const char* const* GetResourcePaths() override;
    const char* const* GetPrfPaths() override;
    const char* const* GetPrfNames() override;
    // The folder of our pack (resourcesPath() unless set), which holds the
    // loose resources and the archives.
    void SetPackFolder(const std::string& folder);

    // ---- Music (the loop keeps it going) --------------------------------------------
    void TryToPlayBackgroundMusic() override;
    void EndAllSongs() override;
    void SetBackgroundSoundsQuiet(bool quiet);
    // Puts the pool of the key (0, 1, 5, 25, 100) back to its start.
    void SetProgressiveJackpot(int key);
    // Times the loop restarted the music (tests).
    int musicRestarts = 0;

    // ---- Statistics (CasinoShellStats.cpp) ----------------------------------------------
    // The casino-wide lines under a game's statistics page: bankroll, the
    // nets of every game and an outstanding loan.
    void ShowTotalCasinoStats(zebDialogBox* dialog, Player* player);
    // Adds every game's nets (skipping games whose statistics the open
    // statistics dialog has marked cleared); the sums are not cleared first.
    void GetStatTotals(Player* player, Money* total, Money* gamePlay, Money* tournament);

    // ---- State words ------------------------------------------------------------------
    void SaveState() { savedState = state; }
    void RestoreState() { state = savedState; }

    // ---- Keno (the draws themselves are the keno library's) ----------------------------
    // The host's minutes between background draws; 0 for none.
    int GetKenoTimeInterval();

    // ---- Fields -------------------------------------------------------------------------
    int32_t bBackgroundSoundsQuiet = 0;
    // Pools keyed 0, 1, 5, 25 and 100, in dollars.
    int32_t progressiveJackpots[kNumPools] = {2500, 10000, 50000, 100000, 1000000};
    int32_t caribbeanStudJackpot = 200000;
    CasinoStateWords state;
    CasinoStateWords savedState;
    int32_t bNoLimitPokerTournaments = 0;

    // The seam installed by Init (null before).
    CasinoShellSeam* Seam() { return seam_.get(); }
    // True once a quit nobody was asked about gave the undecided stakes
    // back: a room going away after that must neither pay nor refund them.
    bool StakesGivenBackOnQuit() const { return stakesGivenBack_; }
    // Writes the seated humans' banks and stakes now, as the end of a pass
    // does: for money decided just before a dialog that holds the pass.
    void KeepStakesNow() { KeepStakes(); }

private:
    // Money a human set aside for a tournament goes back into his bank.
    void ReturnTournamentSetAsides();
    // Money on the table (CasinoShellStakes.cpp). Each pass the seated
    // humans' undecided stakes go into their profiles in the same write as
    // their banks; the first pass gives back what an earlier run left
    // recorded; a quit without the leave question gives them back now.
    void KeepStakes();
    void ReturnRecordedStakes();
    // The room's round ended as leaving ends it, what it gave back logged.
    void FinishRoundOnQuit();
    void ReturnStakesOnQuit();
    // Books the seated humans' nets for a round ended by an exit: decided
    // bets as paid, undecided stakes as lost unless given back.
    void BookSeatNetsOnExit(bool undecidedGivenBack);
    // A confirmed leave (or quit): the decided bets are paid into the banks.
    void PayDecidedOnLeaving();
    // Writes what waits and stops keeping stakes: the shell is closing.
    void CloseStakes();
    // The seated humans leave the table: their stakes are settled (given
    // back or lost by the leave rule) and their files written.
    void ClearStakesOnLeaving();
    void ShowQueuedNotices();
    void DriftPools();
    bool InOrEnteringTournament();
    // The game whose entry is not open yet that the room leads into (the
    // poker lobby leads into poker); -1 when it is open or no game.
    int NotOpenGame(int room);
    bool IsNotOpen(RoomInterface* entry);
    void ShowGameNotOpen(int game);

    std::unique_ptr<GameRegistry> registry_;
    std::unique_ptr<CasinoShellSeam> seam_;
    std::string packFolder_;
    const char* packFolders_[2] = {"", ""};
    int64_t lastSongReset_ = 0;
    int pendingNotOpenGame_ = -1;
    bool entriesReleased_ = false;
    bool stakesReturned_ = false;  // the first pass gave back earlier runs' stakes
    bool stakesClosed_ = false;    // the shell is closing: no stake is kept any more
    int seatCountWhileKeeping_ = -1;  // the games' seat count while KeepStakes runs; -1 outside it
    bool stakesGivenBack_ = false;
};

// The one casino shell and the current casino room (null outside one).
extern CasinoShell* epoProductShell;
extern CasinoRoom* epoProductRoom;

// The games whose tutorial the setup wizard offers, in the order of its
// check boxes, and their names.
constexpr int kWizardTutorialGames = 16;
extern const int wizardTutorialGames[kWizardTutorialGames];
extern const char* const wizardTutorialGameNames[kWizardTutorialGames];

// Makes the shell with the full registry and sets epoProductShell.
CasinoShell* MakeProductShell();
// The shell with every game a not-yet-open placeholder.
CasinoShell* MakeCasinoShellWithPlaceholders();
// The packages the casino's resources come in, ended by "": the resources
// folder must hold them.
const char* const* CasinoPackageNames();

// The casino player of a seat; null for no shell, a seat outside the
// shell's, an empty seat or a player who is no CasinoPlayer.
CasinoPlayer* GetPlayer(int seat);
Player* GetHost();
bool ShouldShowChipTotals();
// A game room of the casino shell is current.
bool InCasinoGameRoom();
void ShowPlayerBank(int seat);
