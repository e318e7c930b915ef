#pragma once
// The base of every casino room: each game room, the main navigation screen
// and the poker rooms. It adds to Room what the casino tables share: table
// limits and computer players' starting banks, the hooks through which the
// bets, bet areas, chip rack, dealer and dialogs ask the game about its
// players and money, the loan, hint, tutorial, hall-of-fame and keno items,
// idle chatter, tournaments, the rules for changing players at the table
// and the casino dialogs.
//
// The product shell keeps the current one in `epoProductRoom`.

#include <cstdint>
#include <string>

#include "cards/Situations.h"
#include "platform/base/Geometry.h"
#include "shell/Money.h"
#include "shell/rooms/Room.h"

class BetAreaDisplay;
class BetTag;
class BettingControls;
class CasinoBet;
class CasinoPlayer;
class Character;
class HofAnimation;
class MenuFrame;
class Plaque;
class Player;
class zebActor;
class zebEvent;
class zebMenu;
class zebProp;
class zebScript;
class zebText;

class CasinoRoom : public Room {
public:
    CasinoRoom();
    ~CasinoRoom() override;

    // ---- Room overrides ------------------------------------------------------
    void Init() override;
    void HandleEvent(zebEvent& event) override;
    void Doit() override;
    bool MenuCreated(zebMenu* menu, int id) override;
    void HandleMenuItemSelection(int item, int menu) override;
    virtual bool DisablePlayersTab();
    virtual bool DontAllowPlayerChangesInSettingsDialog();
    virtual bool DontAllowPlayerClearingInSettingsDialog();
    void HandleMouseDownOnCharacter(zebEvent& event, Character* character) override;
    int HandleMouseUpOnCharacter(zebEvent& event, Character* character) override;
    void HandleRightMouseUpOnCharacter(zebEvent& event, Character* character) override;
    void HandleMouseUpOnPlaque(zebEvent& event, Player* player) override;
    bool ShouldShowPlayerChangePopupMenu(Character* character) override;
    bool ShouldWarnClearWillRestartGame() override { return false; }
    bool ShouldDeleteCharacterOnClear() override { return false; }
    bool WantPlayersArrayCompressed() override { return false; }
    bool HandlePrePlayerChange(int seat, Player* player, bool toComputer) override;
    void SetProductPlayer(int seat, Player* source) override;
    Player* SetProductPlayer(Player* target, Player* source) override;
    void ClearProductPlayer(Player* player) override;
    bool OKToLeaveGame() override;
    void ShowLoginDialog(bool atStartup, bool signInHost, int game, int variant, bool changeSeat) override;
    void ShowEnvironmentDialog() override;
    void ShowSettingsDialog(int tab) override;
    bool GetShowPlaqueForEmptyPlayer() override { return true; }
    int GetGamePlaqueNameFont() override { return 31; }
    int GetGamePlaqueScoreFont() override { return 4; }
    int GetGamePlaqueTextWidth(int width) override { return width - 39; }
    void PosnPlaque(Plaque* plaque, Character* character) override;
    void PosnPlaqueName(Plaque* plaque, Character* character) override;
    void PosnPlaqueScore(Plaque* plaque, Character* character) override;
    int GetCommentButtonX(int seat, bool positive) override;
    int GetCommentButtonY(int seat, bool positive) override;

    // ---- Casino hooks (a game room overrides what it needs) -------------------
    virtual int GetCasinoBackgroundAmbiance() { return 3200003; }
    virtual int GetCurPlayerIndex() { return -1; }
    virtual CasinoPlayer* GetCurPlayer();
    virtual bool GameAllowsSoloPlay() { return true; }
    virtual void SetInitialBankForPlayer(CasinoPlayer* player);
    virtual bool ShowBankOnMenuBar() { return true; }
    // Whole dollars.
    virtual void GetTableLimits(int* min, int* max);
    virtual void FinishedBetting() {}
    virtual void FinishedViewing(bool dontAskAgain) {}
    virtual void HumanOutOfMoneyMadeChoice() {}
    // The seat's stakes still waiting on an outcome (a bet whose outcome is
    // known is no longer counted here but by GetDecidedReturn).
    virtual void GetTotalBet(int seat, Money& total) {}
    // What the round has decided for the seat but not yet paid: `back` is
    // what those bets bring to the bank (stake and winnings, nothing for a
    // bet lost), `staked` what was bet on them. Every way out of the round
    // pays `back`, so the exits agree with the round watched to its end.
    virtual void GetDecidedReturn(int seat, Money& back, Money& staked) {}
    virtual void HideAllBetTexts(BetAreaDisplay* area) {}
    virtual bool AdjustBetText(BetAreaDisplay* area, int seat, int spot, BetTag* tag, Money amount,
                               zebActor* (*chips)[4][30]) {
        return false;
    }
    virtual bool CanPlaceABet(int seat) { return false; }
    virtual void HumanPlacedABet() {}
    virtual void ReturnBetsToPlayer(int seat) {}
    // The room is being left mid-round: a round that runs on without the
    // player (a booked race) finishes and pays here, before the seats'
    // stakes and nets are booked for leaving.
    virtual void FinishRoundBeforeLeaving() {}
    // True when a round the player leaves is played out without him and
    // paid (FinishRoundBeforeLeaving): leaving then loses nothing.
    virtual bool PlaysRoundOutWhenLeft() { return false; }
    virtual bool IsDealerVoiceOn() { return false; }
    virtual void SaveTournamentNet(int seat) {}
    virtual void SaveRegularNet(int seat) {}
    virtual void SaveSpecialNet(CasinoPlayer* player, int seat, Money amount) {}
    virtual bool HandleTournamentFeesLater() { return false; }
    virtual Money GetTournamentDialogBank(CasinoPlayer* player);
    virtual bool GameUsesBetAdjustmentChips() { return false; }
    virtual int GetMinDollarBet();
    virtual int GetMaxDollarBet();
    virtual int GetMaxCrapsOddsBet() { return 0; }
    virtual void InsertCredits(int credits) {}
    virtual BetAreaDisplay* GetRelatedBetArea(CasinoBet* bet) { return nullptr; }
    virtual bool TimeToHideChips(int seat);
    virtual bool IAmAhead(int seat);
    virtual bool IAmBehind(int seat);
    virtual bool IsTournamentOver();
    virtual bool AdvanceTournamentHand();
    // 0 refuses the quit, 1 quits without asking, -1 asks as usual.
    // `forced`: nobody may be asked (a signal); the room settles quietly.
    virtual int OKToQuitPokerTournament(bool) { return -1; }
    virtual sPOINT GetTutorialPosition() { return sPOINT{0, 0}; }
    virtual void ShowHideTutorial();
    virtual void DoHint(bool) {}
    // The casino replaced the seat's bank (the start-over or the billion
    // reset) while the room may be settling it.
    virtual void SeatBankWasReset(int seat) {}
    // 0 lists the player, 1 leaves him out, -1 defers to the shell.
    virtual int RoomDontAddThisPlayerToLoginDialogList(Player* player) { return -1; }
    virtual sPOINT GetGamblerStatsPosition(int seat) { return sPOINT{0, 0}; }
    virtual void ShowTournamentStatusDialog();
    // The current game's picture of the winner's dialog.
    virtual int GetTournamentWinnerDialogCel();
    virtual void ShowFaceDemo() {}

    // ---- Seats and banks --------------------------------------------------------
    void SetInitialBanksForPlayers();
    CIDEnum FillSeatWithNewAIPlayer(int seat);
    bool ShowPlayerBank(int seat);
    void ShowBetAdjustmentChips();
    void EnableBetAdjustmentChips();
    BettingControls* GetBettingControls() { return bettingControls; }
    CasinoPlayer* GetPlayerWithThisCharacter(Character* character);

    // ---- Room script, hints, hall of fame, keno ----------------------------------
    void ContinueTick(int ticks);
    void ContinueTickAfter(zebScript* script);
    void ShowHint();
    void DoHallOfFameAnimation();
    // A record fell to the player in `seat` (-1: unknown): the burst with
    // whose record it is, or for a computer player's only a line that
    // leaves the table in view.
    void AnnounceRecord(int seat, int category);
    void StopHallOfFameAnimation();
    HofAnimation* GetHofAnimation() const { return hofAnimation; }
    static void DoKeno();
    // One step of the keno schedule at engine tick `now` with the host's
    // interval in minutes (0: no background draws); true when a draw is due.
    static bool KenoScheduleStep(int interval, int32_t now);
    void ShowKenoDialog();
    // Idle chatter's line for the local time (the clock's calendar): the
    // hour's line two times in three when the hour has one, else the
    // weekday's. The shell's own rule names other situations and has no
    // Friday night, so the casino keeps its own.
    SituationNumber PickTimeOfDayLine();
    static SituationNumber PickTimeOfDayLine(int hour, int weekday);
    static constexpr uint32_t kIdleChatterMs = 299999;

    // ---- Money on the table --------------------------------------------------------
    // A seat's money in the round under way, by whether its outcome is known.
    struct SeatRoundMoney {
        Money undecided{0, 0};     // stakes still waiting on an outcome
        Money decidedBack{0, 0};   // what decided bets will bring to the bank
        Money decidedStake{0, 0};  // what was bet on them
    };
    // Every exit reads a seat's money here: the signal and the kill give back
    // `undecided` and pay `decidedBack`, a confirmed leave pays `decidedBack`
    // and loses `undecided` (bets made before the round starts go back).
    SeatRoundMoney RoundMoneyOf(int seat);
    // An exit has paid the round: the room lingers until it goes, but its
    // money is counted no more.
    void MarkRoundSettledByExit() { roundSettledByExit_ = true; }
    // What the humans seated have at stake in a round under way, still
    // undecided: what leaving now gives up, unless the room plays the round
    // out. Nothing before the round starts. `withDecided` adds what was
    // staked on bets already decided but not yet paid.
    Money HumanStakesOnTable(bool withDecided = false);
    // The question asked before leaving the table (quitting: before quitting
    // the casino) mid-round, saying what happens to that money; empty when
    // nothing is at stake, so nothing need be asked.
    std::string LeaveQuestion(bool quitting);
    // The one rule behind every game's ReturnBetsToPlayer: each spot of the
    // seat's row of `bets` that holds money goes back to its owner (the
    // seat's player unless given) and is cleared, so it is paid exactly
    // once. A spot the game says may no longer be taken back
    // (MayTakeBetBack) stays to be settled, and with nobody to pay nothing
    // is cleared: money once staked is never dropped. Returns the amount
    // given back.
    Money ReturnBetsOnTable(CasinoBet& bets, int seat, CasinoPlayer* owner = nullptr);
    // Whether a spot's money may still go back to its owner; by default
    // only during the betting phase.
    virtual bool MayTakeBetBack(const CasinoBet& bets, int seat, int spot) { return PreGame(); }

    // ---- Tournaments ---------------------------------------------------------------
    bool InATournament();
    bool EnteringATournament();
    bool InOrEnteringATournament();
    int GetTournamentBuyIn();
    int GetTournamentLength();
    int GetTournamentHand();
    int GetTournamentRoundsLeft();
    Money GetHighestScoreInTournament();
    Money GetAmountBehindTournamentLeader(int seat);
    Money GetAmountLeadingTournamentBy();
    int GetNumPlayersLeftInTournament();
    int GetOnlyPlayerLeftInTournament();
    int GetTournamentLeaderID();
    int GetTournamentLastPlaceID();
    bool WillTournamentBeOver();
    void PossiblyStartTournament();

    // ---- Casino dialogs -----------------------------------------------------------
    void ShowLoanDialog();
    void DeleteLoanDialog();
    void ShowRepayLoanDialog(const char* name);
    void DeleteRepayLoanDialog();
    void ShowCreditCardDialog(CasinoPlayer* player);
    void DeleteCreditCardDialog();
    void ShowCreditDialog();
    void DeleteCreditDialog();
    void ShowOutOfMoneyDialog(CasinoPlayer* player);
    void DeleteOutOfMoneyDialog();
    void ShowHallOfFameDialog();
    void DeleteHallOfFameDialog();
    void ShowTournamentDialog(int game, int variant);
    void DeleteTournamentDialog();
    void DeleteTournamentStatusDialog();
    void ShowTournamentWinnerDialog(const char* name, int prize);
    void DeleteTournamentWinnerDialog();
    void ShowFinishedBettingDialog(int x, int y);
    void DeleteFinishedBettingDialog();
    void ShowFinishedViewingResultsDialog(int x, int y);
    void DeleteFinishedViewingResultsDialog();
    void ShowGamblerStatsDialog(Character* character);
    void DeleteGamblerStatsDialog();
    void HighlightPlaque(bool on, int seat, bool betting);
    // The loan item's state. Menus are made when first opened, so the room
    // keeps the state and gives it to the item when its menu is made; the
    // L key follows it too.
    void SetLoanItem(bool on);
    bool LoanItemOn() const { return loanItemOn != 0; }
    void ShowBankOnPlaque(int seat, bool force);
    void ShowHostNameAndBankOnMenuBar();
    // Puts the menu bar's frame in place at once (no slide), with the
    // host's name and bank on it: for a window opened over the room as it
    // comes in, which would keep the slide from running.
    void SettleMenuFrame();

    // The next background keno draw, in engine ticks; -1 until scheduled.
    static int32_t nextKenoTime;

protected:
    HofAnimation* hofAnimation = nullptr;
    // Milliseconds of the platform clock.
    uint32_t timeOfLastEvent = 0;
    BettingControls* bettingControls = nullptr;
    zebProp* plaqueHighlight = nullptr;
    MenuFrame* menuFrame = nullptr;
    zebText* hostNameText = nullptr;
    zebText* hostBankText = nullptr;
    int32_t bPlayersChanged = 0;
    int32_t loanItemOn = 1;
    bool roundSettledByExit_ = false;

    // True while the settings dialog is open (a test room may answer for it).
    virtual bool SettingsDialogOpen();
    void MakeMenuFrame(bool gameRoom);

public:
    bool PlayersChanged() const { return bPlayersChanged != 0; }
    void ClearPlayersChanged() { bPlayersChanged = 0; }
    MenuFrame* GetMenuFrame() const { return menuFrame; }
    zebProp* GetPlaqueHighlight() const { return plaqueHighlight; }
    zebText* GetHostNameText() const { return hostNameText; }
    zebText* GetHostBankText() const { return hostBankText; }
};
