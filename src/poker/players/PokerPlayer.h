#pragma once
// One seat at the poker table, and the widow (seat -1, player -1) that holds
// the community cards: the link between the shell's casino player of a seat
// (name, bank, character) and what the table needs of it during a hand (its
// status, pot index, cards, markers, net win) and what the computer players
// read of it. The seat's personality is its own: the personality's names are
// the seat's.
//
// The seat's cards belong to the table's deck; the seat keeps two lists of
// them. The deal puts each new card at the front of a list, so list index 0
// is the newest card and the deal position of list index i is size - 1 - i.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/zebLifetime.h"
#include "engine/core/zebObject.h"
#include "poker/PokerCard.h"
#include "poker/PokerHand.h"
#include "poker/PokerHandValue.h"
#include "poker/ai/personality/PokerMemory.h"
#include "poker/ai/personality/PokerPersonality.h"
#include "poker/ai/personality/PokerPersonalityContext.h"
#include "poker/ai/core/PokerSeatView.h"

class Card;
class CasinoPlayer;
class Character;
class PokerSeatTags;
struct SeatTagPlaces;
class PokerTableView;
class zebScript;
class zebView;

// The character that names a card value on a hand tag: 'x' for the empty
// value, '2' to '9', 'T', 'J', 'Q', 'K', 'A' (either ace), '?' for the rest.
char TranslateCardValue(const PokerCardValue& value);

class PokerPlayer : public PokerPersonality, public PokerSeatView, private PokerPersonalityContext {
public:
    // Markers of the best or high hand, of the low hand, of stud hole cards.
    static constexpr int MAX_TAGS = 2;
    static constexpr int MAX_HOLE_TAGS = 3;
    // What MarkCardsInHand points at.
    enum MarkKind : short { MARK_BEST_HAND = 0, MARK_HIGH_HAND = 1, MARK_LOW_HAND = 2, MARK_HOLE_CARDS = 3 };
    // The marker pictures: cels 0 high, 1 low, 2 best hand; the hole marker's cel 2.
    static constexpr int kHandMarkerView = 101003;
    static constexpr int kHoleMarkerView = 101002;
    static constexpr int kHandMarkerPriority = 101;
    static constexpr int kHoleMarkerPriority = 121;

    // The seat of shell player `playerNumber` (-1: the widow) at `table`.
    PokerPlayer(PokerTableView& table, int playerNumber);
    ~PokerPlayer() override;
    PokerPlayer(const PokerPlayer&) = delete;
    PokerPlayer& operator=(const PokerPlayer&) = delete;

    // New empty card lists; unless `keepSeat` (the widow's case), also a new
    // count of hands played and the seat's tags and markers.
    void Init(bool keepSeat);

    // ---- Identity ------------------------------------------------------------------------
    int GetPlayerNumber() const { return playerNumber_; }
    // "" without a shell player.
    const char* GetName();
    Character* GetCharacter();
    PokerMemory& GetMemory() override { return *memory_; }
    PokerPersonality& GetPersonality() override { return *this; }
    // What this seat's memory makes of another seat, judged by this seat's own profile.
    double GetTxWinWithoutShowdownRatio(short seat, short players) const;
    double GetOmWinWithoutShowdownRatio(short seat, short players) const;
    double GetOmHiLoWinWithoutShowdownRatio(short seat, short players) const;
    double GetTxExpectedUse(short seat, short strength, short players) const;
    // Stud family: the same estimates for seven-card stud, stud high-low and five-card stud.
    double Get7StudWinWithoutShowdownRatio(short seat, short players) const;
    double Get7StudHiLoWinWithoutShowdownRatio(short seat, short players) const;
    double Get5StudWinWithoutShowdownRatio(short seat, short players) const;
    // Home games: the same estimates for Cincinnati and criss-cross.
    double GetCincinnatiWinWithoutShowdownRatio(short seat, short players) const;
    double GetCrissCrossWinWithoutShowdownRatio(short seat, short players) const;
    int GetPlayerType() override;
    void SetPlayerType(int type) { playerType_ = type; }
    bool IsHuman();
    bool IsInTheGame();
    // The tournament level (1 to 3) the seat's casino character plays at
    // regular tables; -1 for a human or a seat without such a character.
    int GetSecondaryStrategyOnlyForNonShadowAI();

    // ---- Hand state -----------------------------------------------------------------------
    int GetPlayerStatus() const override { return status_; }
    void SetPlayerStatus(int status) { status_ = status; }
    int GetPlayerPotIndex() const override { return potIndex_; }
    void SetPlayerPotIndex(int potIndex) { potIndex_ = potIndex; }
    bool AmITheDealer() const { return dealer_ != 0; }
    void SetImTheDealer(bool dealer) { dealer_ = dealer ? 1 : 0; }
    int GetSeatNumber() const override { return seat_; }
    // Seats -1 to 7 also move the tag anchor; any other number is stored alone.
    void SetSeatNumber(int seat);
    int GetAnchorX() const { return anchorX_; }
    int GetAnchorY() const { return anchorY_; }
    int GetHandsPlayed() const { return handsPlayed_; }
    void RecordHandPlayed() { ++handsPlayed_; }

    // ---- Bank, in whole dollars --------------------------------------------------------------
    int GetBank() override;
    void SetBank(int dollars);
    // Both book in the net win what the bank took, and redraw the plaque.
    int IncreaseBank(int dollars);
    int DecreaseBank(int dollars);
    int GetTournamentStash() const { return 0; }
    void SetTournamentStash(int) {}
    // The bank shows on the character's plaque: these draw nothing.
    void ShowBank() {}
    void HideBank() {}
    void ShowBankTag() {}
    void HideBankTag() {}
    void SetupBankTag() {}
    bool CanAnte();
    bool TookALoan();

    // ---- Net win of the hand ----------------------------------------------------------------------
    int GetNetWin() const { return netWin_; }
    void ResetNetWin() { netWin_ = 0; }
    // Into the casino player's last-hand and session nets (dollars only).
    void StoreNetWin();

    // Whether the seat takes part in the coming hand; sets its status and
    // cues `caller` unless a human must still say whether he antes.
    bool Ante(zebScript* caller);

    // ---- Cards ----------------------------------------------------------------------------------------
    zebList* GetHand() { return hand_.get(); }
    zebList* GetHandSecondRow() { return handSecondRow_.get(); }
    // Forgets every card (the deck keeps them).
    void EmptyHand();
    void HideAllCardsInHand();
    void SortHand();
    void ShowHandFaceUp();
    void SortAndShow();
    void RepositionCardsAfterDiscard(bool raised);
    // Every card back in its place.
    void LayOutHand();
    void LayOutSecondRow();
    // Where the seat's n-th card (1 = the first dealt) lies, in its hand or
    // in the stud second row. A stud hand lies in two rows of its own.
    int CardPlaceX(int n, bool secondRow) const;
    int CardPlaceY(int n, bool secondRow) const;
    // The priority of the stud second row's n-th card: over the hand's
    // cards, or under them where it tucks in left of a row.
    int SecondRowPriority(int n) const;
    bool StudLayout() const;

    PokerCard ConvertToLogicalCard(Card* card);
    PokerCard ConvertToLogicalBaseballCard(Card* card);
    PokerCard ConvertToLogicalBitchWildCard(Card* card);

    PokerHand GetLogicalHand() override;
    PokerHand GetLogicalBitchWildHand() override;
    PokerHand GetLogicalBaseballHand() override;
    PokerHand GetLogicalCrissCrossWidow(bool line, short shCardsToUse) override;
    PokerHand GetLogicalPartialCincinnatiWidow(short shCardsToUse) override;
    PokerHand GetLogicalStudHandShowing() override;
    PokerHand GetLogicalStudHandHoleCards() override;
    PokerHand GetLogicalBaseballHandShowing() override;

    // ---- Tags beside the seat (PokerPlayerTags.cpp) --------------------------------------------------------
    // Make the tags that are missing, hidden: the hand, low-hand and winner
    // tags; the play tag and the card markers.
    void SetupEndOfHandTags();
    void SetupPlayTags();
    // The hand's name on its box; a lowball hand by its cards ("8-6-4-3-A").
    void ShowHandTag(PokerHandValueCategory category);
    // The same, a pair named by its rank ("Pair of Jacks").
    void ShowHandTag(const PokerHandValue& value);
    void ShowLowballHandTag(PokerHandValue value);
    // The low hand's name on the line under the hand tag (no box of its own).
    void ShowLowHandTag(PokerHandValue value);
    void HideHandTag();
    void HideLowHandTag();
    // The ribbons; at the human's seat they also note on the table what he won.
    void ShowWinnerTag();
    void ShowHighWinnerTag();
    void ShowLowWinnerTag(short type);
    void HideWinnerTag();
    void HideLowWinnerTag();
    void HideHighWinnerTag();
    // What the seat did (a kPlayTag... code) and, for bets, how much.
    void ShowPlayTag(int code, int64_t dollars);
    // Hides the play tag's words; its box stays.
    void HidePlayTags();
    // The seat's tags, for the room and the tests.
    PokerSeatTags& GetTags() { return *tags_; }

    // ---- Card markers ------------------------------------------------------------------------------------
    // Points a marker of `kind` at each card of the seat that `cards` holds,
    // as far as the markers go.
    void MarkCardsInHand(PokerHand cards, short kind);
    void UnmarkAllCardsInHand();
    // The markers, null before SetupPlayTags.
    zebView* GetHighHandMarker(int i);
    zebView* GetLowHandMarker(int i);
    zebView* GetHoleCardMarker(int i);

    // ---- Table talk (PokerTableTalk.cpp) ------------------------------------------------------------
    // Each asks the shell for a line of the seat's character, which decides
    // whether it is said; `script` (may be null) is cued when the line ends,
    // or at once when nothing is said. A seat nobody sits in says nothing.
    // "I" and "We" lines are the seat's about itself, "You" lines are said to
    // the human. Where two situations are named the seat draws one random(2).
    void DoLipSyncComplete(int situation, int backupSituation, double backupChance, double attitudeRatio,
                           zebScript* script, int ticks);
    // Eagerness by level: 2 keen, 3 certain, 4 reluctant, 5 rarely, else even.
    void DoTalking(zebScript* script, int situation, short level);
    // The human's own voice for an action code (0 fold ... 4 raise).
    void SayHumanAction(int action, zebScript* script);

    void DoIFold(zebScript* script);
    void DoIFoldLastRound(zebScript* script);
    void DoIFoldLargePot(zebScript* script);
    void DoICheck(zebScript* script);
    void DoIRaise(zebScript* script);
    void DoIRaiseFinalRound(zebScript* script);
    void DoIOpen(zebScript* script);
    void DoIAmAllIn(zebScript* script);
    void DoICall(zebScript* script);
    void DoICallLastRound(zebScript* script);
    void DoICallLow(zebScript* script);
    void DoICallToSeeNextWidowCard(zebScript* script);
    void DoICallWithFullWidow(zebScript* script);
    void DoICallToSeeFlop(zebScript* script);
    void DoIRaiseWithLowHand(zebScript* script);
    void DoIRaiseWithGoodHand(zebScript* script);
    void DoIRaiseWithBadHand(zebScript* script);
    void DoIGotGoodCatch(zebScript* script);
    void DoYouGotGoodCatch(zebScript* script);
    void DoITake1(zebScript* script);
    void DoIStandPat(zebScript* script);
    void DoYouTake1(zebScript* script);
    void DoYouStandPat(zebScript* script);
    void DoIWin(zebScript* script);
    void DoIWinWithoutShowdown(zebScript* script);
    void DoIWinWithGoodHand(zebScript* script);
    void DoIWinSmallPot(zebScript* script);
    void DoIWinLargePot(zebScript* script);
    void DoIWinItAll(zebScript* script);
    void DoYouWin(zebScript* script);
    void DoYouWinWithoutShowdown(zebScript* script);
    void DoYouWinWithGoodHand(zebScript* script);
    void DoYouWinSmallPot(zebScript* script);
    void DoYouWinLargePot(zebScript* script);
    void DoYouWinItAll(zebScript* script);
    void DoILost(zebScript* script);
    void DoILostWithGoodHand(zebScript* script);
    void DoILostWithRunt(zebScript* script);
    void DoWeTied(zebScript* script);
    void DoWeSplit(zebScript* script);
    void DoIWonTournament(zebScript* script);
    void DoILostTournament(zebScript* script);
    void DoYouWonTournament(zebScript* script);
    void DoYouLostTournament(zebScript* script);
    void DoIAmWinningTheTournament(zebScript* script);
    void SayIAdvance(zebScript* script);
    void SayIDoNotAdvance(zebScript* script);
    void SayYouAdvance(zebScript* script);
    void SayYouDoNotAdvance(zebScript* script);
    void SayIWinTournament(zebScript* script);
    void SayYouWinTournament(zebScript* script);
    void SayIWillAdvance(zebScript* script);
    void SayYouWillAdvance(zebScript* script);
    void SayWeAreClose(zebScript* script);
    void SayIAmAhead(zebScript* script);
    void SayYouAreAhead(zebScript* script);
    void SayIAmBehind(zebScript* script);
    void SayYouAreBehind(zebScript* script);
    void SayStakesGoingUp(zebScript* script);
    void SayYouAreWatching(zebScript* script);
    void SayIAmBankrupt(zebScript* script);
    void SayYouAreBankrupt(zebScript* script);
    // Moments with no line of their own: the script goes on at once.
    void DoIBet(zebScript* script);
    void DoIBetFinalRound(zebScript* script);
    void DoITake4or5(zebScript* script);
    void DoYouTake4or5(zebScript* script);
    void DoDeclareHigh(zebScript* script);
    void DoDeclareLow(zebScript* script);
    void DoDeclareHighLow(zebScript* script);
    // Home-game moments nobody has recorded lines for: logged, then on at once.
    void DoIWillMatchBaseballPot(zebScript* script);
    void DoIWontMatchBaseballPot(zebScript* script);
    void DoIWillTakeAnotherBaseballCard(zebScript* script);
    void DoIWillTakeSuitSplit(zebScript* script);
    void DoIWinBothWaysWithSuitSplit(zebScript* script);
    void DoISeeTheBitch(zebScript* script);
    void DoIOpenJacksOrBetter(zebScript* script);
    void DoIMoanAboutJacksOrBetterRedeal(zebScript* script);
    void DoICommentAboutPassedTrash(zebScript* script);

    // Draw family state, written by the draw scripts.
    int32_t nCardsDrawn = 0;
    int32_t bVoluntaryBetBeforeDraw = 0;
    int32_t bOpenedPot = 0;

    // ---- The draw family's decisions (five-card draw and lowball) --------------------------------
    int GetCardsDrawn() const override;
    bool GetOpenedPot() const override;
    double GetDrawWinWithoutShowdownRatio(short seat, short players) const;
    double GetLowballWinWithoutShowdownRatio(short seat, short players) const;

private:
    struct Marker {
        zebView* view = nullptr;
        std::unique_ptr<zebWatch> watch;
    };

    CasinoPlayer* ShellPlayer();
    // Table talk: one situation, or one of two by a random(2).
    void Talk(zebScript* script, int situation, double attitudeRatio);
    void TalkEither(zebScript* script, int first, int second, double attitudeRatio);
    void SayNothing(zebScript* script, bool unrecorded);
    // Where the tags go, from the anchor and the character's plaque now.
    SeatTagPlaces TagPlaces();
    // At the human's seat: tells the table he won the hand, the high or the low.
    void NoteHumanWon(int which);
    // A marker of the array, made hidden in the plane when missing.
    static void MakeMarker(Marker& marker, int view, int priority);
    static zebView* LiveMarker(Marker& marker);
    static void DeleteMarker(Marker& marker);
    int SortKey(Card* card);
    PokerHand ConvertList(zebList* list, PokerCard (PokerPlayer::*convert)(Card*));
    // The card of deal position `position`, null past the list's end.
    static Card* CardAtDealPosition(zebList* list, int position);
    // The deal position of a stud hand's first up card (asserts a stud game).
    int FirstUpPosition();
    // Where the card of list index i lies when the hand is laid out.
    void LayOutCard(Card* card, int i, int size);
    int ChangeBank(int dollars);
    void FreeCardLists();

    // What the personality learns of this seat and its table.
    bool IsHumanSeat() const override { return playerType_ == HUMAN; }
    int CharacterTournamentLevel() const override;
    bool TournamentStrategy(int level, PokerTournamentStrategyInfo& info) const override;
    PokerMoodStanding MoodStanding() const override;

    PokerTableView& table_;
    int32_t playerNumber_;
    std::unique_ptr<zebList> hand_;
    std::unique_ptr<zebList> handSecondRow_;
    int32_t anchorX_ = 0;
    int32_t anchorY_ = 0;
    std::array<Marker, MAX_TAGS> highHandMarkers_;
    std::array<Marker, MAX_TAGS> lowHandMarkers_;
    std::array<Marker, MAX_HOLE_TAGS> holeCardMarkers_;
    std::unique_ptr<PokerSeatTags> tags_;
    int32_t netWin_ = 0;
    int32_t handsPlayed_ = 0;
    int32_t playerType_ = EMPTY;
    int32_t status_ = ACTIVE;
    int32_t potIndex_ = -1;
    int32_t dealer_ = 0;
    int32_t seat_ = 1;
    std::unique_ptr<PokerMemory> memory_;
};
