// The course of a video blackjack game: the deal, the insurance question,
// the player's hands, the dealer's play and the settlement, each command
// taken only when the game is at a point that allows it.

#include "games/videoblackjack/VideoBlackjackState.h"

#include "platform/base/DebugLog.h"

// ---- Cards ---------------------------------------------------------------------------------------

void VideoBlackjackState::AddCard(int hand, CardValue card, bool up, bool sideways) {
    // The hand's size doubles as the index of its next free slot. That holds only while the cards
    // fill the slots from 0 without a gap: with cards in slots 0 and 2, the next one would land on
    // slot 2. The hand number itself must be valid.
    const int slot = GetHandSize(hand);
    if (slot < 0 || slot >= VB_MAX_CARDS_PER_HAND) {
        OSAssertNamed("(0<=i) && (i<VB_MAX_CARDS_PER_HAND )");
        return;
    }
    hands[hand][slot] = card;
    faceUp[hand][slot] = up;
    // Deal reads this count to decide whether the deck is reshuffled before the next game.
    ++cardsDealt;
    Screen().AddCard(card, hand, slot, up, sideways);
}

void VideoBlackjackState::DealCard(int hand, bool up, bool sideways) {
    // A game uses at most 18 cards and reshuffles after 29: the deck cannot
    // run dry, but a dry deck reshuffles rather than deal a blank.
    if (deck.IsEmpty()) {
        DebugString("Video blackjack: the deck ran out; reshuffled\n");
        Shuffle();
    }
    AddCard(hand, deck.GetTopCard(), up, sideways);
}

// The later cards do not move up, so a hand that is to receive more cards may lose only its last
// one. An empty slot gives kNoCard and leaves the screen alone.
CardValue VideoBlackjackState::RemoveCard(int hand, int slot) {
    const CardValue card = GetCard(hand, slot);
    if (card == kNoCard) return kNoCard;
    hands[hand][slot] = kNoCard;
    faceUp[hand][slot] = false;
    Screen().RemoveCard(hand, slot);
    return card;
}

void VideoBlackjackState::TurnHoleCard() {
    faceUp[VB_DEALER_HAND][0] = GetCard(VB_DEALER_HAND, 0) != kNoCard;
    Screen().ShowDealerHandFaceUp();
}

// ---- Commands ------------------------------------------------------------------------------------------

bool VideoBlackjackState::CanDeal() {
    // A settled game may still have gameInProgress set, so either a game not begun or a settled
    // one allows the deal.
    return creditsBet > 0 && !IsScriptRunning() && (!gameInProgress || gameSettled);
}

bool VideoBlackjackState::CanAct() {
    // While the insurance question is open, hit, stand, double and split are all refused; only
    // PlayerWantsInsurance gets through.
    return gameInProgress && !gameSettled && !IsScriptRunning() && !insuranceQuestionOpen &&
           (currentHand == VB_PLAYER_HAND1 || currentHand == VB_PLAYER_HAND2);
}

void VideoBlackjackState::Deal() {
    if (!CanDeal()) return;
    ClearGameFlags();
    gameInProgress = true;
    gameSettled = false;
    // The whole bet starts on the first hand; DoSplit and DoDouble add to the stakes later.
    handBet[VB_PLAYER_HAND1] = creditsBet;
    Screen().ShowBeforeDeal();
    // The regular reshuffle happens here, between games, so it never changes the deck under a hand
    // in play.
    if (cardsDealt > kVBReshuffleAfter) Shuffle();
    // The hands must be empty before the script starts, since AddCard puts each card behind those
    // already there.
    EmptyHands();
    Screen().ClearHands();
    StartScript(VBScriptKind::Deal);
}

void VideoBlackjackState::Hit() {
    if (CanAct() && PlayerCanHit()) DoHit();
}

void VideoBlackjackState::Stand() {
    if (CanAct() && PlayerCanStand()) DoStand();
}

void VideoBlackjackState::Double() {
    if (CanAct() && PlayerCanDouble()) DoDouble();
}

void VideoBlackjackState::Split() {
    if (CanAct() && PlayerCanSplit()) DoSplit();
}

void VideoBlackjackState::PlayerWantsInsurance(bool yes) {
    if (insuranceQuestionOpen && !IsScriptRunning() && gameInProgress && !gameSettled) AnswerInsurance(yes);
}

// ---- The game's steps -------------------------------------------------------------------------------------

void VideoBlackjackState::DoAfterInitialDeal() {
    AfterCards();
    // AfterCards may decline the insurance itself and so finish the game inside AnswerInsurance;
    // going on would finish it a second time.
    if (gameSettled) return;
    // A dealer's blackjack with an ace up is not settled here: it waits for the insurance answer,
    // and AnswerInsurance then ends the game.
    if (InstantBlackjack(VB_DEALER_HAND) && !VBCardIsAce(GetUpCard())) {
        TurnHoleCard();
        FinishGame();
    } else if (InstantBlackjack(VB_PLAYER_HAND1)) {
        // Settled without waiting for an insurance answer.
        TurnHoleCard();
        Screen().FlashPanel();
        FinishGame();
    } else if (VideoBlackjackHost* h = Host()) {
        h->EnableMenuItem(kVBItemHint, !insuranceQuestionOpen);
    }
}

void VideoBlackjackState::AfterCards() {
    UpdateTutorialText();
    bool cannotAfford = false;
    if (ShouldOfferInsurance(cannotAfford)) {
        insuranceQuestionOpen = true;
        Screen().ShowInsurance();
        return;
    }
    if (cannotAfford) {
        // Declined for the player: the credits never pay for insurance.
        AnswerInsurance(false);
        return;
    }
    Screen().ShowAfterDeal();
}

bool VideoBlackjackState::ShouldOfferInsurance(bool& cannotAfford) {
    cannotAfford = false;
    if (insuranceOffered || gameSettled) return false;
    if (GetHandSize(VB_PLAYER_HAND1) > 2 || GetHandSize(VB_PLAYER_HAND2) > 2) return false;
    if (GetHandSize(VB_DEALER_HAND) != 2 || !VBCardIsAce(GetUpCard())) return false;
    // Set even when the player cannot pay, so the offer comes once. AnswerInsurance calls
    // AfterCards again, and without this mark the two would call each other without end.
    insuranceOffered = true;
    if (CanAffordInsuranceBet()) return true;
    cannotAfford = true;
    return false;
}

void VideoBlackjackState::AnswerInsurance(bool yes) {
    insuranceQuestionOpen = false;
    insured = false;
    // The price is checked again because the bank may have changed while the question was open.
    if (yes && CanAffordInsuranceBet()) {
        insurancePaid = GetInsuranceBetAmount();
        // Both fields are negated because the parts of a Money sum share one sign: $2.50 leaves
        // the bank as {-2, -50}.
        AddToPlayersBank(Money{-insurancePaid.dollars, -insurancePaid.cents});
        insured = true;
    }
    Screen().HideInsurance();
    AfterCards();
    if (gameSettled) return;
    if (InstantBlackjack(VB_DEALER_HAND)) {
        TurnHoleCard();
        FinishGame();
    } else if (VideoBlackjackHost* h = Host()) {
        h->EnableMenuItem(kVBItemHint, true);
    }
}

void VideoBlackjackState::DoHit() {
    DealCard(currentHand, true);
    AfterCards();
    // A bust ends the hand and 21 stands by itself; any lower total leaves the hand current for
    // the next command.
    if (Busted(currentHand))
        HandleBustedHand();
    else if (GetScore(currentHand) == 21)
        DoStand();
}

void VideoBlackjackState::DoStand() {
    Screen().ShowAfterStand();
    AdvanceHand();
}

void VideoBlackjackState::DoDouble() {
    const int stake = handBet[currentHand];
    PayStakeAgain(stake);
    // The bet shows every stake on the table: one more for this hand.
    creditsBet += stake;
    Screen().ShowBet();
    Screen().ShowCredits();
    // Keeps creditsBet equal to the sum of the hands' stakes. After a split of 5 the bet is 10;
    // doubling the first hand makes its stake 10 and the bet 15.
    handBet[currentHand] = 2 * stake;
    DealCard(currentHand, true, true);
    AfterCards();
    if (Busted(currentHand))
        HandleBustedHand();
    else
        AdvanceHand();
}

void VideoBlackjackState::DoSplit() {
    const int stake = handBet[VB_PLAYER_HAND1];
    PayStakeAgain(stake);
    creditsBet += stake;
    Screen().ShowBet();
    Screen().ShowCredits();
    // From here on InstantBlackjack refuses the player's two-card 21s, and the second hand counts
    // in the results and the payout.
    isSplit = true;
    handBet[VB_PLAYER_HAND2] = stake;
    Screen().ShowSplitIndicator(VB_PLAYER_HAND1);
    // Nothing acts on half-split hands.
    Screen().ShowAfterStand();
    StartScript(VBScriptKind::Split);
}

void VideoBlackjackState::AdvanceHand() {
    if (currentHand == VB_PLAYER_HAND1 && isSplit) {
        currentHand = VB_PLAYER_HAND2;
        Screen().ShowSplitIndicator(VB_PLAYER_HAND2);
        // The second hand draws only when its turn comes. If this card makes 21, DoStand leads
        // back into this method with the second hand current, and the dealer's script starts.
        DealCard(VB_PLAYER_HAND2, true);
        AfterCards();
        if (GetScore(VB_PLAYER_HAND2) == 21) DoStand();
        return;
    }
    Screen().HideSplitIndicator();
    Screen().ShowAfterStand();
    currentHand = 0;
    if (VideoBlackjackHost* h = Host()) h->EnableMenuItem(kVBItemHint, false);
    StartScript(VBScriptKind::Dealer);
}

void VideoBlackjackState::HandleBustedHand() {
    if (!Busted(currentHand)) OSAssertNamed("Busted(currentHand)");
    if (currentHand == VB_PLAYER_HAND1 && isSplit) {
        // Shown at once, because the second hand still has to be played before the game is
        // settled.
        Screen().ShowPlayerHandResult(VB_PLAYER_HAND1);
        AdvanceHand();
        return;
    }
    // The first hand is not bust, so its result still depends on the dealer, who must play
    // although the second hand is lost.
    if (currentHand == VB_PLAYER_HAND2 && GetScore(VB_PLAYER_HAND1) < 22) {
        AdvanceHand();
        return;
    }
    // Every hand is bust: the dealer only turns the hole card.
    Screen().ShowAfterStand();
    currentHand = 0;
    if (VideoBlackjackHost* h = Host()) h->EnableMenuItem(kVBItemHint, false);
    StartScript(VBScriptKind::HoleCard);
}
