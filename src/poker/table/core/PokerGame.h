#pragma once
// The poker table: one object (`pokerGame`) that the poker room builds when
// the table opens and keeps until it goes. It owns the seats and the widow,
// the deck and the discard pile, the pot, the stakes, the rule set, the
// table's texts and sprites, and deals the cards. It has no script of its
// own: the room script, the deal and play scripts, the panels and the
// computer players call it.
//
// Seat i holds shell player 1, 2, 3, 4, 5, 0, 6, 7 in turn, so the human
// (shell player 0) sits in seat 5; a tournament table has seats 0 to 6.
//
// The code is split by concern: PokerGame.cpp (life, seats, the human,
// around a hand), PokerGameDisplay.cpp (stakes, pot display, indicators,
// action menu) and PokerGameDealing.cpp (deck position, discard pile, deals).

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/zebObject.h"
#include "poker/PokerPot.h"
#include "poker/PokerRules.h"
#include "poker/ai/holdem/PokerHoldemDecisionState.h"
#include "poker/ai/draw/PokerDrawDecisionState.h"
#include "poker/ai/core/PokerFamilyHandState.h"
#include "poker/ai/stud/PokerStudDecisionState.h"
#include "poker/ai/core/PokerTableView.h"
#include "poker/players/PokerPlayer.h"
#include "poker/tournament/PokerTournamentProgress.h"

class Card;
class Deck;
class PokerActionPanel;
class PokerDealPanel;
class zebList;
class zebScript;
class zebText;
class zebView;
class zebWatch;

// The table's pictures live in the plane's cast, which may delete them on a
// room change: each is kept with a watch.
template <class T>
struct PokerKeptFeature {
    T* feature = nullptr;
    std::unique_ptr<zebWatch> watch;
};

class PokerGame : public zebObject, public PokerTableView, public PokerPotTable {
public:
    static constexpr int kMaxSeats = 8;
    static constexpr int kHumanSeat = 5;
    static constexpr int MAX_CHIP_PILES_IN_POT = 200;
    // The shell player of each seat.
    static constexpr int kShellPlayerOfSeat[kMaxSeats] = {1, 2, 3, 4, 5, 0, 6, 7};
    // The primary strategies the seven computer seats share out.
    static constexpr int kRegularStrategies[7 + 1] = {1, 2, 4, 5, 6, 7, 9, 10};

    // Results of DealTo.
    enum DealResult : int { DEALT = 0, DEALT_A_THREE = 1, DEALT_A_FOUR = 2, DECK_USED_UP = 3, DEALT_QUEEN_OF_SPADES = 4 };

    PokerGame();
    ~PokerGame() override;
    PokerGame(const PokerGame&) = delete;
    PokerGame& operator=(const PokerGame&) = delete;

    // The room calls it once after construction: panels, deck, texts, seats.
    void Init();
    void SetupPlayers(bool unused);
    // The seven computer seats take distinct strategies from kRegularStrategies.
    void SetupNormalPokerDetails();
    void ShowPlayers();

    // ---- Seats (PokerTableView) -----------------------------------------------------------------
    // 7 when the casino shell is in or entering a tournament, else 8. The
    // registry entry asks it with no table built.
    static int SeatsAtTable();
    int GetNumberOfPlayersAtTable() const override { return SeatsAtTable(); }
    // Null (asserted) outside 0 to the seat count - 1.
    PokerPlayer* GetPokerPlayer(int seat) override;
    int GetPlayerWithPotIndex(int potIndex) override;
    PokerPlayer* GetPokerPlayerWithPotIndex(int potIndex) override;
    int GetCurrentPlayer() const override { return currentSeat_; }
    void SetCurrentPlayer(int seat) override;
    PokerPlayer* GetCurrentPokerPlayer() override;
    void IncreaseCurrentPlayer();
    PokerPlayer* GetWidow() override { return theWidow_.get(); }
    PokerPot& GetPot() override { return thePot; }
    int GetDealer() const override { return dealerSeat_; }
    // The next seat that is not out gets the button; nobody seated: it stays.
    void MoveToNextDealer();
    // The button's seat of the last hand under casino betting (-1 before
    // the first), and the seat drawn for it when the table was made.
    int GetCasinoDealerSeat() const { return casinoDealerSeat_; }
    void SetCasinoDealerSeat(int seat) { casinoDealerSeat_ = seat; }
    int GetFirstDealerSeat() const { return firstDealerSeat_; }

    // ---- The human ------------------------------------------------------------------------------------
    PokerPlayer* GetHumanPlayer();
    int GetHumanPokerPlayerID();
    int GetHumanPlayerID();
    bool HumanHasFolded();
    int GetHumanBank();
    void SetHumanBank(int dollars);
    // The human's bet of the betting round, kept for the action panel.
    void SetHumanBet(int chips) { humanBet_ = chips; }
    int GetHumanBet() const { return humanBet_; }
    void TryToPutHumanBackIntoGame();

    // ---- Around a hand ----------------------------------------------------------------------------------
    // The pre-deal step outside tournaments: a broke human is asked.
    void DoReguarPreDeal();
    // Deal pressed, before the hand: outside tournaments a broke computer's
    // seat (or any broke seat in attract mode) takes a newcomer, the
    // finished hand cleared away first. True: the deal may go on.
    bool PreDeal();
    void NowOKToSwitchGames();
    void ClearTheTable(bool resetNets);
    void EmptyAllHands();
    void HideAllCards();
    int GetThinkSpeed();
    // `ticks` at the default speed setting and slower ones, fewer at faster ones.
    int GetPaceTicks(int ticks);
    bool GetAutoAnte() const override { return autoAnte_ != 0; }
    void SetAutoAnte(int value);
    void UpdateHumanStats() {}
    bool AtLeastOneBetOnTable();
    // Seats 0-6 whose computer player has a voice of its own; returns how many.
    int GetAITalkers(int out[7]);
    PokerPlayer* GetRandomAITalker();
    PokerPlayer* GetAITalker(int seat);
    bool IsActiveAIPlayer();
    // One of the ACTIVE computer seats 0-6, null when there is none.
    PokerPlayer* GetRandomActiveAIPlayer();

    // Play scripts set it while a seat is to act; the room flashes its plaque.
    bool IsBettingTurn() const { return bettingTurn_ != 0; }
    void SetBettingTurn(bool on) { bettingTurn_ = on ? 1 : 0; }
    int GetLargestBetThisRound() const { return largestBet_; }
    void SetLargestBetThisRound(int dollars) { largestBet_ = dollars; }
    int GetTutorialCharacter() const { return tutorialCharacter_; }
    void SetTutorialCharacter(int character) { tutorialCharacter_ = character; }
    PokerDealPanel* GetDealPanel() { return dealPanel_; }
    // The room's betting panel (the room owns it and clears it before it goes); null without one.
    void SetActionPanel(PokerActionPanel* panel) { actionPanel_ = panel; }
    PokerActionPanel* GetActionPanel() const { return actionPanel_; }
    // The largest bet or raise of the betting round, in chips: later bets and
    // raises of the round are lifted to it. The play scripts zero it as each
    // round starts; a larger bet, raise or chosen no-limit amount raises it.
    long GetRoundBetFloor() const { return lRoundBetFloor; }
    void SetRoundBetFloor(long chips) { lRoundBetFloor = chips; }
    // A no-limit table (chosen from a no-limit table-minimum item): the
    // human sizes his bets and raises on the betting panel. Init takes it
    // from the casino shell.
    bool IsNoLimitTable() const { return noLimit_; }
    void SetNoLimitTable(bool noLimit) { noLimit_ = noLimit; }
    // The human's winner, high-winner and low-winner flags of the hand.
    void SetHumanHandResult(int which, bool on) override;
    bool GetHumanHandResult(int which) const;
    void ClearHumanHandResults();

    // ---- Money on the table ---------------------------------------------------------------------------
    // The chips the seat has in the pot of the hand now being played; 0
    // between hands and once the pot has been paid out. The room reports
    // the human's as money on the table.
    int64_t GetUnsettledChips(int seat) const;
    // The chips of the seat's that still wait on the hand's outcome: none
    // once he has folded or the hand is decided (they are the showdown's).
    int64_t GetUndecidedChips(int seat) const;
    // The table is left mid-hand (a regular table, not a tournament): a
    // decided hand is played out and paid as its showdown would, and what
    // the hand has settled for a seat (played out, or folded) is booked in
    // its net as the hand's end would book it.
    void SettleHandForLeaving();
    // The play scripts call it when the pot has been paid (or refunded):
    // its amount and chips leave the middle of the table, now in the banks.
    void MarkPotPaid();
    bool IsPotPaid() const { return potPaid_; }
    // The play scripts call it when every card is out and the betting is
    // over: from then on the hand only shows and pays.
    void MarkHandDecided() { handDecided_ = true; }
    // Whether the hand's outcome waits on nobody: its showdown has begun
    // (MarkHandDecided) or every seat but one has folded.
    bool IsHandDecided() const;

    // ---- Rules (PokerTableView) ------------------------------------------------------------------------
    const PokerGameRuleSet& GetRuleSet() const override { return rules_; }
    PokerGameRuleSet& GetRules() { return rules_; }
    int GetMasterGameNumber() const override { return masterGameNumber_; }
    // Applies the variant (0-6), -1 no game, 23 dealer's choice, and the room's stakes again.
    void SetMasterGameNumber(int master);
    void ShowCurrentGameText();
    void HideCurrentGameText();
    // Hold'em-type table: master 0-2, or another master with game type 2.
    bool IsHoldemTable() const;
    bool IsStudTable() const;

    // ---- Stakes (PokerGameDisplay.cpp) -----------------------------------------------------------------
    void SetCasinoPokerRoom(int room);
    void SetStakesMultiplier(int multiplier);
    int GetStakesMultiplier() const { return stakesMultiplier_; }
    void SetLowChipAmount(int dollars);
    int GetLowChipAmount() const override { return chipValue_; }
    void GetTableLimits(int* min, int* max);
    // What the deal panel does before each hand with the minimum m: ante =
    // blind = m / 2, first bets m, second bets 2m.
    void SetStakesFromMinimum(int minimum);
    void SetAnteChipAmount(int v) { ante_ = v; }
    void SetCasinoBlindChipAmount(int v) { casinoBlind_ = v; }
    void SetCasinoFirstChipAmount(int v) { casinoFirst_ = v; }
    void SetCasinoSecondChipAmount(int v) { casinoSecond_ = v; }
    void SetLimitMinimumChipAmount(int v) { limitMinimum_ = v; }
    void SetLimitFirstMaximumChipAmount(int v) { limitFirstMaximum_ = v; }
    void SetLimitSecondMaximumChipAmount(int v) { limitSecondMaximum_ = v; }
    int64_t GetAnteChipAmount() const override { return ante_; }
    int64_t GetCasinoBlindChipAmount() const override { return casinoBlind_; }
    int64_t GetCasinoFirstChipAmount() const override { return casinoFirst_; }
    int64_t GetCasinoSecondChipAmount() const override { return casinoSecond_; }
    int64_t GetLimitMinimumChipAmount() const override { return limitMinimum_; }
    int64_t GetLimitFirstMaximumChipAmount() const override { return limitFirstMaximum_; }
    int64_t GetLimitSecondMaximumChipAmount() const override { return limitSecondMaximum_; }

    // ---- Pot display and indicators (PokerGameDisplay.cpp) --------------------------------------------
    void ShowPotText();
    void HidePotText();
    void ShowPotTag(int64_t dollars);
    void AddNewPotChipPile(int64_t dollars);
    void HidePotTag();
    void MakePotChipNoise();
    int GetChipPilesInUse() const { return chipPilesInUse_; }
    // Null outside 0 to the piles made so far.
    zebView* GetChipPile(int i) const;
    zebText* GetPotText() const;
    zebText* GetGameNameText() const;
    void ShowDealerIndicator();
    void HideDealerIndicator();
    zebView* GetDealerButton() const;
    void ShowSuitSplitTag(int cardIndex);
    void HideSuitSplitTag();
    int GetSuitSplitPosition() const { return suitSplitPosition_; }
    PokerCardSuit GetSuitSplitSuit();
    bool IsSuitSplitHigh();
    void ShowHoldemHintText() {}
    void HideHoldemHintText();
    zebText* GetHoldemHintText(int i) const;
    zebView* GetSuitSplitTag() const;
    void EnableActionsMenu(bool enable, bool checkNotCall);
    // The room's action items as EnableActionsMenu left them: whether they
    // are enabled, and the label key of an item (null for other items).
    bool ActionsMenuEnabled() const { return actionsEnabled_; }
    const char* GetActionItemLabel(int item) const;
    // Gives the room's menu item the text of `key`.
    void NameRoomMenuItem(int item, const char* key);

    // ---- Dealing (PokerGameDealing.cpp) ----------------------------------------------------------------
    // Starts the family's deal script under the room script and hides the
    // deal panel; false, with the panel left as it is, when no script starts.
    bool Deal();
    // Flies the next card (numCards is always 1) to the seat's hand or second
    // row and cues `cue` when it lands; answers what the stud rule code asks
    // about it. DECK_USED_UP when no card moves (a stud deck used up, or the
    // deck and the discard pile both): no sound, and no cue will come.
    int DealTo(PokerPlayer* player, int numCards, bool faceUp, zebScript* cue, bool backFlag, int ruleCode,
               bool secondRow);
    // The next card face down to the widow's cross: top, left, bottom, right, centre.
    void DealToCrissCrossBoard(PokerPlayer* board, zebScript* cue);
    // Shuffles the pile's part not dealt yet.
    void ShuffleDiscardPile();
    // The deck keeps the cards; the pile forgets them.
    void EmptyDiscardPile();
    void ResetCardCounter() { cardCounter_ = 0; }
    int GetCardCounter() const { return cardCounter_; }
    // The deal scripts call it as a hand starts, with every card back in
    // the deck: the new-deck order shuffled (or the stacked order), aces
    // sorting as the rules now played want, the deal position at the top.
    void ShuffleDeck();
    Deck* GetDeck() { return deck_.get(); }
    zebList* GetDiscardPile() { return discardPile_.get(); }
    int GetDiscardPileCounter() const { return discardPileCounter_; }
    // Tests and tools: the next ShuffleDeck leaves the deck in this order of
    // faces (52 distinct faces, else refused), so a deal can be replayed.
    void StackNextDeck(const std::vector<int>& faces);

    // ---- Tournaments (PokerTableView) -------------------------------------------------------------------
    bool InATournament() const override;
    void GetCasinoTournamentPosition(short seat, short& place, long& trail) override;
    // The running tournament (0-7) while a tournament session runs, else -1.
    int GetCurrentTournament() const override;
    int GetTournamentRound() const override;
    // Hands before the tournament can be over: at least 1 until one seat
    // holds every chip in round 3.
    int GetTournamentHandsLeft() const override;
    bool BuiltForATournament() const { return builtForTournament_ != 0; }

    // ---- Tournament play (PokerGameTournament*.cpp) -----------------------------------------------------
    // The room's parts of a tournament that the table calls: the tournament
    // dialogs by default; tests put their own. Without one the table logs
    // and goes on.
    struct TournamentRoomHooks {
        // End of round 1 or 2: whether the human failed to advance, the
        // tournament hand he went out at (-1), his name and the seats placed
        // first, second and (round 1 only, else -1) third.
        void (*showEndOfRound)(int round, bool notAdvanced, int eliminationHand, const char* name, int first,
                               int second, int third) = nullptr;
        // The winner dialog with its exit type.
        void (*showWinner)(int exitType) = nullptr;
    };
    static TournamentRoomHooks& TournamentHooks();

    PokerTournamentProgress& TournamentProgress() { return tournament_; }
    // The two starts: a new tournament from the lobby's choice in the shell's
    // state words, or the saved one of that tournament.
    void SetupNewTournamentDetails();
    void SetupTournamentInProgressDetails();
    int GetTournamentBuyIn() const;
    // What this table's tournament has changed in the human's tournament
    // net and not yet booked: minus the buy-in of a tournament begun here,
    // plus a prize won here. Taking it books it: each counts once.
    int64_t TakeTournamentNetDue();
    // The hand's minimum bet; the room's limits are it and twice it.
    int GetTournamentMinBet();
    // Whether the current hand plays at raised stakes (the deal panel says so).
    bool TournamentStakesRaised() const { return stakesRaised_; }
    int GetTournamentCurrentHand() const;
    void AdvanceHand();
    void DoTournamentPreDeal();
    void DoTournamentEndOfHand();
    int GetTournamentSituation();
    void AddToWinOrder(int seat);
    void TournamentDetermineWinOrder();
    PokerPlayer* GetTournamentWinner();
    bool IsWinOrderFull() const;
    int GetNextWinPlacement() const;
    bool HumanWasEliminated();
    bool HumanStillPlaying();
    bool DidHumanMakeIt(int round);
    bool PlayerAdvances(int seat);
    void DoTournamentComment_EndOfRound(zebScript* script, int seat);
    void DoTournamentComment_EndOfTournament(zebScript* script);
    void TournamentGiveWinnings();
    // A hand cut short: a decided one is played out and paid as it would
    // have been; any other's pot goes to a computer still in it (else to a
    // seat not folded), so no chip is lost. Then the hand is counted (a
    // final won shows the winner dialog when `mayShowWinner`).
    void SimAdvanceHand(bool mayShowWinner = true);
    // A hand nobody will finish (a quit nobody was asked about): every seat
    // takes back what it put in, as if the hand had not been dealt.
    void ReturnUndecidedPot();
    // What a seat has put in this hand's pot, in dollars (0 when no hand runs).
    int64_t DollarsInPot(const PokerPlayer& player) const;
    // A quit nobody was asked about: a decided hand is played out at once,
    // paid and counted (FinishDecidedHand); one still waiting on a decision
    // goes back to every seat (ReturnUndecidedPot).
    void SettleHandOnForcedQuit();
    // Runs the play script's showing and paying steps without waiting, until
    // the pot is paid; false when it could not be.
    bool FinishDecidedHand();
    // Counts the hand just paid for the tournament (AdvanceHand, the hand's
    // statistic, the save). A final won leaves one seat with chips: then it
    // shows the winner dialog when `mayShowWinner`, and answers false.
    bool CountTournamentHand(bool mayShowWinner);
    void DoTournamentSave(bool message);
    // 1 lobby; 2 close, save, lobby; 3 forfeit; 4 eliminated; 5 counted,
    // closed, saved, quit; 6 save with message, quit; 7 close, save, quit;
    // 8 close, save, the game chosen; 9 save; 10 save with message.
    // `prizeCounted`: the winner dialog's payment already counted the game played.
    void DoExitTournament(int code, bool prizeCounted = false);
    void DoTournamentForfeit();
    // The forfeit's two halves: the question (true on OK), then leaving (in
    // round 3 through the winner dialog).
    bool ConfirmTournamentForfeit();
    void ForfeitTournament();
    void DoTournamentHumanEliminated();
    // `forced` (a signal): nothing is asked; the tournament is saved to be
    // resumed with an undecided hand given back, and the quit goes on.
    // Otherwise the player is asked (File > Exit). Either way a decided
    // hand is played out and paid first, and a human out of the
    // tournament ends it.
    bool OKToQuitPokerTournament(bool forced);
    // The room is left with none of the tournament's ways out taken (a
    // script's quit or --ticks ends the run asking nothing of the table):
    // the quit from the menu answered Yes, without its message or a room
    // of its own.
    void QuitTournamentUnasked();
    bool AdvanceTournamentToRound(int round);
    int GetHumanShadowNumber();
    int GetMappedSecondaryStrategy(int level, int round, int ordinal);
    // The saved game in the history record of the running tournament.
    void SaveTournamentDetails();
    bool RestoreTournamentDetails();
    // The seven seats' banks (0 for an empty seat).
    void GetSeatBanks(int32_t (&banks)[POKERTOURN_NUM_SEATS]);

    // ---- The pot's table (PokerPotTable) --------------------------------------------------------------
    // A betting round clears the human's hand results and bet of the round.
    void OnBettingRoundStarted() override;
    // A new pot: the hand's chips are undecided again.
    void OnPotInitialized() override;

    // ---- The computer players' hold'em decisions, kept across hands ----------------------------------
    PokerHoldemDecisionState& GetHoldemDecisionState() override { return holdemDecisionState_; }
    PokerDrawDecisionState& GetDrawDecisionState() override { return drawState_; }
    PokerStudDecisionState& GetStudDecisionState() override { return studState_; }
    PokerHoldemHandState& GetHoldemHandState() override { return holdemHand_; }
    PokerDrawHandState& GetDrawHandState() override { return drawHand_; }
    PokerStudHandState& GetStudHandState() override { return studHand_; }

    PokerPot thePot;

private:
    PokerPlayer* SeatOrNull(int seat) const;
    void SeatNewcomersInBrokeSeats();
    // Gives the seat's casino player the tournament character of `row`: its
    // name, and its character (table regulars) or shadow figure.
    void PlaceTournamentCharacter(int seat, int row);
    // A tournament table's start: the history opened, then a new or the saved tournament.
    void StartTournamentSession();
    // How a quit reaches the tournament: asked from the menu, confirmed
    // already (the shell's own quit under way), or forced by a signal.
    enum class TournamentQuit { kAsked, kConfirmed, kForced };
    bool QuitTournament(TournamentQuit how);
    // The hand under way settled for a quit; false when the player chose to stay.
    bool SettleHandForQuit(TournamentQuit how);
    // The card at the next deal position, from the deck or else the pile's
    // undealt part (shuffled first when discards came after its last
    // shuffle); null when both are used up.
    Card* TakeNextCard(bool* fromDeck);
    // Moves the deal position on; reaching the end of the deck or of the
    // pile's last shuffle shuffles the pile.
    void AdvanceAfterDeal(bool fromDeck);
    // Sets the dealt card's actor flying from the dealer's cards to (x, y).
    void LaunchCard(Card* card, zebScript* cue, int x, int y, int priority, int ticksPerStep);
    void MakeTableTexts();
    // Ticks the room's menu item of the character who gives the hints.
    void CheckTutorialCharacterItem();
    void DeleteTableDisplays();
    // The chip value in dollars as the stakes use it (never below 1).
    int64_t ChipValue() const { return chipValue_ > 0 ? chipValue_ : 1; }
    // Lays one pile of that denomination in the next slot, making its view on first use.
    void LayChipPile(int denomination);
    template <class T>
    using Kept = PokerKeptFeature<T>;

    std::array<std::unique_ptr<PokerPlayer>, kMaxSeats> seats_{};
    std::unique_ptr<PokerPlayer> theWidow_;
    PokerDealPanel* dealPanel_ = nullptr;  // the room's planes own it
    PokerActionPanel* actionPanel_ = nullptr;  // the room owns it
    long lRoundBetFloor = 0;
    bool noLimit_ = false;
    std::unique_ptr<Deck> deck_;
    std::unique_ptr<zebList> discardPile_;
    int32_t tutorialCharacter_ = 0;
    int32_t homeDealerSeat_ = -1;
    int32_t casinoDealerSeat_ = -1;
    int32_t firstDealerSeat_ = 0;
    mutable Kept<zebText> holdemHint1_;
    mutable Kept<zebText> holdemHint2_;
    mutable Kept<zebText> potText_;
    int32_t bettingTurn_ = 0;
    std::array<int32_t, 3> humanHandResults_{};
    int32_t largestBet_ = 0;
    int32_t cardCounter_ = 0;
    int32_t roomNumber_ = 0;
    int32_t stakesMultiplier_ = 1;
    int32_t currentSeat_ = 0;
    int32_t chipValue_ = 1;
    int32_t ante_ = 0;
    int32_t casinoBlind_ = 0;
    int32_t casinoFirst_ = 0;
    int32_t casinoSecond_ = 0;
    int32_t limitMinimum_ = 0;
    int32_t limitFirstMaximum_ = 0;
    int32_t limitSecondMaximum_ = 0;
    PokerGameRuleSet rules_;
    int32_t masterGameNumber_ = -1;
    int32_t suitSplitPosition_ = 0;
    int32_t dealerSeat_ = 0;
    int32_t autoAnte_ = 1;
    mutable Kept<zebText> gameNameText_;
    mutable Kept<zebView> dealerButton_;
    mutable Kept<zebView> suitSplitTag_;
    int32_t discardPileCounter_ = 0;
    int32_t discardPileSizeAtShuffle_ = 0;
    mutable std::array<Kept<zebView>, MAX_CHIP_PILES_IN_POT> chipPiles_{};
    int16_t chipPilesInUse_ = 0;
    int32_t builtForTournament_ = 0;
    PokerTournamentProgress tournament_;
    int64_t tournamentFeeDue_ = 0;
    int64_t tournamentPrizeDue_ = 0;
    bool stakesRaised_ = false;
    bool potPaid_ = true;
    // Set by the play scripts at the showdown; both cleared with each new pot.
    bool handDecided_ = false;
    // The tournament counted the hand of the current pot (AdvanceHand).
    bool handCounted_ = true;
    // One of the tournament's ways out has run (DoExitTournament).
    bool tournamentLeft_ = false;
    // The shell is already leaving the room: the ways out ask for no room.
    bool roomChangeUnderWay_ = false;
    bool actionsEnabled_ = false;
    int32_t humanBet_ = 0;
    bool checkNotCall_ = false;
    std::vector<int> stackedDeck_;
    PokerHoldemDecisionState holdemDecisionState_;
    PokerDrawDecisionState drawState_;
    PokerStudDecisionState studState_;
    PokerHoldemHandState holdemHand_;
    PokerDrawHandState drawHand_;
    PokerStudHandState studHand_;
};

// The table while a poker room has one; null otherwise.
extern PokerGame* pokerGame;
