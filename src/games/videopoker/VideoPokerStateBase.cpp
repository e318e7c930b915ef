/*
 * Plays a hand in stages: bets, first deal, choice of holds, draw, payout and back to no hand.
 * Deal acts by dealStage, DealNewCards takes the cards from the deck, and they are revealed by a
 * script or at once through CompleteDealAtOnce; FinishDeal then moves the stage on. While
 * dealAnimating is set, new bets and deals are refused. The decided amounts are worked out on
 * copies of hand and deck, so DecidedPayCredits must keep step with SettleOnLeaving.
 */
#include "games/videopoker/VideoPokerStateBase.h"

#include <algorithm>

#include "casino/money/CasinoSeam.h"
#include "engine/core/zebScript.h"
#include "games/videopoker/VideoPokerPay.h"
#include "platform/base/DebugLog.h"

namespace {
constexpr int kMachineSoundPriority = 5;
}  // namespace

VideoPokerStateBase::VideoPokerStateBase(std::unique_ptr<VideoPokerAI> advice, VideoPokerDisplay& screen,
                                         VideoPokerRoomSeam& host)
    : display(screen), room(host), ai(std::move(advice)) {}

VideoPokerStateBase::~VideoPokerStateBase() {
    // The script may outlive the machine it refers to, so it is detached first.
    if (dealScript) dealScript->Detach();
}

int VideoPokerStateBase::GetMachineType() { return TheCasinoSeam().GetCurrentMachineId(); }

bool VideoPokerStateBase::MachineUsesJokers() { return VideoPokerMachineUsesJokers(GetMachineType()); }

bool VideoPokerStateBase::MachineTypeTakesBets() {
    const int type = GetMachineType();
    if (IsVideoPokerMachineType(type)) return true;
    DebugString("Video poker machine type %d has no pay table; no bet taken\n", type);
    return false;
}

bool VideoPokerStateBase::CanChangeBet() { return dealStage == kVideoPokerNoHand && !dealAnimating; }

bool VideoPokerStateBase::CanAddToBet() {
    return CanChangeBet() && creditsBet < GetMaxCreditsCanBetForThisMachine() && MachineTypeTakesBets();
}

// One credit on each of numBets hands is the smallest bet. The bank counts only when the meter
// falls short: with one bet at 25 cents, an empty meter and 10 cents in the bank, 15 cents are
// missing.
int64_t VideoPokerStateBase::CentsShortOfOneBet() {
    const int64_t cost = GetMoneyFromCredits(numBets).Cents();
    const int64_t meter = GetMoneyFromCredits(credits).Cents();
    if (meter >= cost) return 0;
    const int64_t have = meter + GetBank().Cents();
    return std::max<int64_t>(0, cost - have);
}

bool VideoPokerStateBase::PlayerCanBet() { return GetCentValueOfOneCredit() > 0 && CentsShortOfOneBet() == 0; }

// A bet already placed or any credit on the meter means the player isn't out of money, even if
// neither would cover another full bet.
bool VideoPokerStateBase::PlayerIsOutOfMoney() { return credits == 0 && creditsBet == 0 && !PlayerCanBet(); }

void VideoPokerStateBase::PlaySound(int sound) { TheCasinoSeam().PlaySound(sound, kMachineSoundPriority); }

void VideoPokerStateBase::CashOutWithSound() {
    CashOut();
    PlaySound(kVideoPokerCashOutSound);
}

void VideoPokerStateBase::ClickedThisCard(CardValue card) {
    if (!ChoosingHolds()) return;
    hand.ToggleHold(card);
    ShowHoldsChanged();
}

// The sound comes after both checks, so an empty place or a click outside the choice of holds
// stays silent. ClickedThisCard is virtual and may add its own sound.
void VideoPokerStateBase::SelectCard(int place) {
    const CardValue card = hand.GetCardAtPlace(place);
    if (card == kNoCard || !ChoosingHolds()) return;
    PlaySelectSound();
    ClickedThisCard(card);
}

void VideoPokerStateBase::HoldTheAdvice() {
    if (!ChoosingHolds()) return;
    // Starts from no holds, so the result is exactly the advice and not a mix with the player's
    // choice.
    hand.DiscardAll();
    for (int e = 0; e < kVideoPokerCards; ++e) {
        const int position = ai->GetHoldIndex(e);
        // The first index outside the hand ends the list: 0, 3, -1 holds the first and fourth
        // cards.
        if (position < 0 || position >= kVideoPokerCards) break;
        hand.HoldCard(hand.Cards()[position]);
    }
    ShowHoldsChanged();
}

bool VideoPokerStateBase::IsOnlyOnePairHeld() {
    const CardValue* held = hand.Held();
    CardValue pair[2];
    int n = 0;
    for (int i = 0; i < kVideoPokerCards; ++i) {
        if (held[i] == kNoCard) continue;
        // A third held card fails at once, which also keeps pair[] within its two entries.
        if (n == 2) return false;
        pair[n++] = held[i];
    }
    return n == 2 && GetRank(pair[0]) == GetRank(pair[1]);
}

namespace {
// Natural cards of different ranks within a span of five (an ace counts high),
// all of one suit when asked.
bool NaturalRunWithinFive(const CardValue* cards, int n, bool flush) {
    // Equal ranks have to be refused separately: 5, 5, 6, 7 has a span of only 2 and would pass
    // the test below.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (GetRank(cards[i]) == GetRank(cards[j])) return false;
    int low = 99;
    int high = 0;
    for (int i = 0; i < n; ++i) {
        low = std::min(low, GetRank(cards[i]));
        high = std::max(high, GetRank(cards[i]));
        if (flush && GetSuit(cards[i]) != GetSuit(cards[0])) return false;
    }
    // 5, 6, 8, 9 differ by 4 and fit in one straight; 5, 6, 8, 10 differ by 5 and don't.
    return high - low <= 4;
}
}  // namespace

// Needs exactly four held cards, none of them wild on this machine; flush also asks for a single
// suit.
bool VideoPokerStateBase::IsFourToStraightHeld(bool flush) {
    const int type = GetMachineType();
    CardValue natural[kVideoPokerCards];
    int n = 0;
    for (int i = 0; i < kVideoPokerCards; ++i) {
        const CardValue c = hand.Held()[i];
        if (c == kNoCard) continue;
        if (GetVideoPokerRankWild(type, c) == kVideoPokerWildRank) return false;
        natural[n++] = c;
    }
    return n == 4 && NaturalRunWithinFive(natural, n, flush);
}

bool VideoPokerStateBase::IsFourToWildStraightHeld(bool flush) {
    const int type = GetMachineType();
    CardValue natural[kVideoPokerCards];
    int n = 0;
    int wild = 0;
    for (int i = 0; i < kVideoPokerCards; ++i) {
        const CardValue c = hand.Held()[i];
        if (c == kNoCard) continue;
        if (GetVideoPokerRankWild(type, c) == kVideoPokerWildRank)
            ++wild;
        else
            natural[n++] = c;
    }
    // One wild card stands in for the fourth, so three naturals are enough: 5, 7, 9 and a wild
    // card pass.
    return wild == 1 && n == 3 && NaturalRunWithinFive(natural, n, flush);
}

bool VideoPokerStateBase::DidPlayerMakeTheSuggestedPlay() {
    // These strategies accept any hold of the right shape, not just the advised cards, so another
    // pair of equal rank also counts as followed.
    switch (ai->GetHandStrategy()) {
        case VP_ONEPAIR: return IsOnlyOnePairHeld();
        case VP_FOURTOS: return IsFourToStraightHeld(false);
        case VP_FOURTOSF: return IsFourToStraightHeld(true);
        case VP_FOURTOSWILD: return IsFourToWildStraightHeld(false);
        case VP_FOURTOWILDSF: return IsFourToWildStraightHeld(true);
        default: break;
    }
    int advised = 0;
    bool onAdvised[kVideoPokerCards] = {};
    for (int e = 0; e < kVideoPokerCards; ++e) {
        const int position = ai->GetHoldIndex(e);
        if (position < 0 || position >= kVideoPokerCards) continue;
        ++advised;
        onAdvised[position] = true;
    }
    // Equal counts, plus the check that each held card is an advised one, make the two sets match.
    // With positions 0 and 1 advised, holding 0 and 2 passes the count but fails below.
    if (hand.GetNumHeld() != advised) return false;
    for (int i = 0; i < kVideoPokerCards; ++i) {
        const CardValue c = hand.Held()[i];
        if (c == kNoCard) continue;
        bool found = false;
        for (int p = 0; p < kVideoPokerCards; ++p) found |= onAdvised[p] && hand.Cards()[p] == c;
        if (!found) return false;
    }
    return true;
}

void VideoPokerStateBase::Shuffle() {
    // The machine word may have changed since the last hand: the deck follows it.
    const int type = GetMachineType();
    // An unknown machine type falls back to the plain 52-card deck, so there is always something
    // to shuffle; Deal still refuses to play it.
    const DeckType wanted = IsVideoPokerMachineType(type) ? GetVideoPokerDeckType(type) : DECK_52_ACE_HIGH;
    if (deck.GetDeckType() != wanted || deck.GetNumCards() == 0) deck.Init(wanted);
    ShuffleVideoPokerDeck(deck, random);
}

void VideoPokerStateBase::Init() {
    Shuffle();
    dealStage = kVideoPokerNoHand;
    hand.Clear();
    followedAdvice = true;
    evaluatingPreview = false;
    topHandDealt = false;
    room.ShowTutorialPage(kVideoPokerTutorialBetween);
    room.EnableMenuItem(kVideoPokerHintItem, false);
}

// Shows a sample hand for which nothing is paid. evaluatingPreview must stay set until
// DetermineResultOfHand returns, because it makes the payout use a multiplier of 1 and keeps the
// win off the meter.
void VideoPokerStateBase::InitialDeal() {
    Shuffle();
    evaluatingPreview = true;
    // Set to the drawing stage so that GetHandValueIndex doesn't work out a strategy for cards
    // nobody will hold.
    dealStage = kVideoPokerDrawing;
    hand.Clear();
    for (int place = 0; place < kVideoPokerCards; ++place) {
        const CardValue card = deck.GetTopCard();
        display.ShowCard(card, place);
        hand.PlaceCard(card, place);
    }
    DetermineResultOfHand();
    evaluatingPreview = false;
    Shuffle();
}

void VideoPokerStateBase::Deal() {
    if (dealAnimating) return;
    if (dealStage == kVideoPokerNoHand) {
        // Nothing is dealt without a bet on a machine that pays.
        if (creditsBet == 0 || !IsVideoPokerMachineType(GetMachineType())) return;
        EnableHoldControls();
        topHandDealt = false;
        followedAdvice = true;
        Shuffle();
        hand.Clear();
        StartExtraHands();
    } else if (dealStage == kVideoPokerChoosingHolds) {
        EnableHoldControls();
        DrawExtraHands();
        // In practice mode the first draw against the advice is turned back: the holds are cleared
        // and the strategy shown. followedAdvice is then false, so the next press draws whatever
        // is held, until a new hand sets it again.
        if (room.IsPracticeMode() && followedAdvice) {
            followedAdvice = DidPlayerMakeTheSuggestedPlay();
            if (!followedAdvice) {
                hand.DiscardAll();
                ShowHoldsChanged();
                room.ShowStrategy();
                return;
            }
        }
        room.EnableMenuItem(kVideoPokerHintItem, false);
    } else {
        return;
    }
    DealNewCards();
}

void VideoPokerStateBase::DealNewCards() {
    display.ShowPreDeal();
    // A bit mask of the places that got a new card: places 0 and 3 give 1 + 8 = 9. Only those are
    // hidden and later revealed; held cards stay in view.
    placesToReveal = hand.DealFrom(deck);
    for (int place = 0; place < kVideoPokerCards; ++place)
        if (placesToReveal & (1u << place)) display.HideCard(place);
    StartDealScript();
}

void VideoPokerStateBase::StartDealScript() {
    skipAnimation = false;
    zebScript* owner = room.GetRoomScript();
    // Without a script to host the animation the whole deal, including any payout, is finished
    // before this returns.
    if (!owner) {
        CompleteDealAtOnce();
        return;
    }
    dealScript = new VideoPokerDealScript(*this);
    dealAnimating = true;
    owner->SetScript(dealScript);
}

void VideoPokerStateBase::RequestSkip() {
    skipAnimation = true;
    if (dealScript) dealScript->SetTicks(0);
}

// The bit is cleared on first reveal, so a second call for the same place does nothing. This lets
// CompleteDealAtOnce run through every place after a script has shown some of them.
void VideoPokerStateBase::RevealPlace(int place) {
    if (!(placesToReveal & (1u << place))) return;
    placesToReveal &= ~(1u << place);
    display.ShowCard(hand.GetCardAtPlace(place), place);
}

void VideoPokerStateBase::SetDealAnimating(bool on) {
    dealAnimating = on;
    if (!on) dealScript = nullptr;
}

void VideoPokerStateBase::DealScriptGone() {
    // Replaced before it ended: the cards still go out and the hand goes on.
    dealScript = nullptr;
    CompleteDealAtOnce();
}

void VideoPokerStateBase::DropDealScript() {
    VideoPokerDealScript* script = dealScript;
    // The pointer is cleared and the script detached before the owner's slot is touched. The slot
    // is emptied only if it still holds this script, so one that has replaced it is left alone.
    dealScript = nullptr;
    if (!script) return;
    script->Detach();
    zebScript* owner = room.GetRoomScript();
    if (owner && owner->GetScript() == script) owner->SetScript(nullptr);
}

void VideoPokerStateBase::CompleteDealAtOnce() {
    DropDealScript();
    dealAnimating = true;
    for (int place = 0; place < kVideoPokerCards; ++place) RevealPlace(place);
    // Cleared before FinishDeal, so the steps it triggers find the machine no longer dealing.
    dealAnimating = false;
    FinishDeal();
}

void VideoPokerStateBase::FinishDeal() {
    placesToReveal = 0;
    // The first deal goes from no hand to choosing holds, the draw from there to drawing. The
    // stage constants must stay in that order and one apart.
    ++dealStage;
    if (dealStage == kVideoPokerChoosingHolds) {
        // Comes before ShowAdvice, because it also works out the strategy from which the advice
        // text is taken.
        GetHandValueIndex();
        room.ShowTutorialPage(kVideoPokerTutorialHolding);
        room.ShowAdvice(ai->GetAdviceStringId());
        room.EnableMenuItem(kVideoPokerHintItem, true);
        EnableHoldControls();
    } else if (dealStage == kVideoPokerDrawing) {
        DetermineResultOfHand();
        room.ShowTutorialPage(kVideoPokerTutorialBetween);
        room.EnableMenuItem(kVideoPokerHintItem, false);
    } else {
        dealStage = kVideoPokerNoHand;
    }
}

int VideoPokerStateBase::GetHandValueIndex() {
    const int type = GetMachineType();
    const int index = ai->GetBestHand(type, hand.Cards());
    // Index 0 is remembered in topHandDealt until the next hand starts.
    if (index == 0) topHandDealt = true;
    display.ShowAfterDeal();
    if (dealStage == kVideoPokerChoosingHolds) ai->GetBestStrategy(type, hand.Cards());
    return index;
}

int VideoPokerStateBase::GetFinalPayout(int index) {
    // The payout depends on creditsBet, so it has to be worked out before the bet is cleared.
    const int multiplier = evaluatingPreview ? 1 : creditsBet;
    return GetVideoPokerPayout(GetMachineType(), index, multiplier);
}

void VideoPokerStateBase::DetermineResultOfHand() {
    const int index = GetHandValueIndex();
    // Added up while creditsBet still holds the bet; it is set to 0 only after the win is on the
    // meter.
    const int total = GetFinalPayout(index) + PayExtraHands();
    display.ShowResult(total);
    dealStage = kVideoPokerNoHand;
    if (!evaluatingPreview) SetCredits(static_cast<int64_t>(credits) + total);
    creditsBet = 0;
    // Widened to 64 bits so that a large meter can't overflow the product. A meter worth exactly
    // the limit stays; one above it is cashed out.
    if (static_cast<int64_t>(credits) * GetDollarValueOfOneCredit() > kVideoPokerForcedCashOutDollars) {
        CashOutWithSound();
        display.ShowInitial();
    }
    AfterHandPaid();
    display.ShowInitial();
    if (!evaluatingPreview && room.IsAttractMode()) room.ContinueAttract();
}

// Brings the machine to a state with no hand and no bet. An unfinished deal is completed first,
// which may itself pay the hand or leave holds to choose; in the latter case the draw is played
// with the current holds.
void VideoPokerStateBase::SettleOnLeaving() {
    if (dealAnimating) CompleteDealAtOnce();
    if (dealStage == kVideoPokerChoosingHolds) {
        DrawExtraHands();
        DealNewCards();
        // The room is going: the draw shows at once.
        if (dealAnimating) CompleteDealAtOnce();
        return;
    }
    if (dealStage == kVideoPokerNoHand && creditsBet > 0) {
        // creditsBet is per hand, so it is multiplied back: 3 credits on each of 4 hands return
        // 12.
        SetCredits(static_cast<int64_t>(credits) + static_cast<int64_t>(creditsBet) * numBets);
        creditsBet = 0;
        display.ShowInitial();
    }
}

MachineRoundPhase VideoPokerStateBase::GetRoundPhase() {
    if (HandDealt()) return MachineRoundPhase::OutcomeDecided;
    return creditsBet > 0 ? MachineRoundPhase::BetWithoutOutcome : MachineRoundPhase::NothingBet;
}

int64_t VideoPokerStateBase::DecidedStakeCredits() {
    return HandDealt() ? static_cast<int64_t>(creditsBet) * std::max(numBets, 1) : 0;
}

// The stake is taken out once a hand is dealt, so it isn't counted twice: with 100 on the meter,
// nothing owed and 5 bet, this is 105 before the deal and 100 after, while DecidedStakeCredits
// goes from 0 to 5.
Money VideoPokerStateBase::GetMoneyWithoutOutcome() {
    const int64_t bet = static_cast<int64_t>(creditsBet) * std::max(numBets, 1) - DecidedStakeCredits();
    return GetMoneyFromCredits(static_cast<int64_t>(credits) + owedCredits + bet);
}

int64_t VideoPokerStateBase::DecidedPayCredits() {
    if (!HandDealt()) return 0;
    // As SettleOnLeaving plays it, on copies: a draw already dealt is the
    // hand; otherwise the draw takes the holds (none while the first cards
    // still go out) and the next cards of the deck.
    VideoPokerDealtHand drawn = hand;
    int extra = 0;
    // The stage moves on only in FinishDeal, so a running deal at the holds stage is the draw, and
    // hand already has its final cards.
    if (dealAnimating && dealStage == kVideoPokerChoosingHolds) {
        extra = PayExtraHands();
    } else {
        CardValue heldAtPlace[kVideoPokerCards];
        for (int p = 0; p < kVideoPokerCards; ++p) {
            const CardValue c = hand.GetCardAtPlace(p);
            heldAtPlace[p] = dealStage == kVideoPokerChoosingHolds && hand.IsCardHeld(c) ? c : kNoCard;
        }
        extra = PayExtraHandsDrawnWith(heldAtPlace);
        if (dealStage != kVideoPokerChoosingHolds) drawn.DiscardAll();
        // Drawing from a copy leaves the real deck where it was, so the draw played later gets the
        // same cards.
        LogicalDeck rest = deck;
        drawn.DealFrom(rest);
    }
    CardValue cards[kVideoPokerCards];
    for (int i = 0; i < kVideoPokerCards; ++i) cards[i] = drawn.Cards()[i];
    return static_cast<int64_t>(GetFinalPayout(EvaluateVideoPokerHand(GetMachineType(), cards))) + extra;
}

void VideoPokerStateBase::DoClick(int button) {
    // The range test relies on bet max being the first button value and insert money the last.
    if (button < kVideoPokerBetMax || button > kVideoPokerInsertMoney || !AcceptsButton(button)) return;
    // Sounds before the checks below, so a button that turns out to do nothing is still heard.
    if (button != kVideoPokerInsertMoney) PlaySound(GetButtonSound());
    switch (button) {
        case kVideoPokerBetMax:
            if (!CanAddToBet()) return;
            BetMaxCredits();
            display.ShowBetIncrease();
            // Bet max deals straight away, while bet one deals only when the bet reaches the
            // machine's limit.
            if (creditsBet > 0) Deal();
            break;
        case kVideoPokerBetOne:
            if (!CanAddToBet()) return;
            BetOneCredit();
            display.ShowBetIncrease();
            if (creditsBet >= GetMaxCreditsCanBetForThisMachine()) Deal();
            break;
        case kVideoPokerDiscardAll:
        case kVideoPokerHoldAll:
            if (!ChoosingHolds()) return;
            if (button == kVideoPokerHoldAll)
                hand.HoldAll();
            else
                hand.DiscardAll();
            ShowHoldsChanged();
            break;
        case kVideoPokerDealDraw:
            Deal();
            break;
        case kVideoPokerCashOut:
            if (!CanChangeBet()) return;
            CashOutWithSound();
            display.ShowInitial();
            AfterCashOut();
            break;
        case kVideoPokerInsertMoney:
            BeforeInsertMoney();
            if (PlayerIsOutOfMoney())
                room.ShowOutOfMoneyDialog();
            else
                room.ShowCreditDialog();
            break;
        default:
            break;
    }
}
