#pragma once
// What the video poker machines ask of their screens and of their room. The
// machines hold the game; these interfaces only show it, play its sounds and
// answer the room's questions, so the machines run without a window.

#include "cards/Card.h"

class zebScript;

class VideoPokerDisplay {
public:
    virtual ~VideoPokerDisplay() = default;
    // A card face up at a screen place (0-4, left to right).
    virtual void ShowCard(CardValue card, int place) = 0;
    // A new card waits face down at its place until the deal shows it.
    virtual void HideCard(int place) = 0;
    // Holds, the winning pay row and the buttons after a deal or a hold change.
    virtual void ShowAfterDeal() = 0;
    // Machine buttons and hold items off while the cards go out.
    virtual void ShowPreDeal() = 0;
    virtual void ShowBetIncrease() = 0;
    // Bet, cash-out and insert buttons for the next hand.
    virtual void ShowInitial() = 0;
    // The hand's win, in credits (the preview's at one credit, silently).
    virtual void ShowResult(int payout) = 0;
};

// The multi-hand screen adds the grid of extra hands and its own buttons.
class VPMultiDisplay : public VideoPokerDisplay {
public:
    virtual void EnableHoldAllButton(bool on) = 0;
    virtual void EnableDealButton(bool on) = 0;
    virtual void ShowCashOut() = 0;
    virtual void FlashBillInsert() = 0;
    // The extra hands, those of the last hand played when `lastGame` is set.
    virtual void UpdateHands(bool lastGame) = 0;
    // The number of hands changed.
    virtual void UpdateNumHands() = 0;
};

// Menu items the machines switch.
constexpr int kVideoPokerHintItem = 5009;
constexpr int kVideoPokerFirstHoldItem = 3208002;

// Tutorial pages: 0 between hands, 1 while the player chooses holds.
constexpr int kVideoPokerTutorialBetween = 0;
constexpr int kVideoPokerTutorialHolding = 1;

class VideoPokerRoomSeam {
public:
    virtual ~VideoPokerRoomSeam() = default;
    virtual bool IsPracticeMode() = 0;
    // The shell plays by itself (the attract loop).
    virtual bool IsAttractMode() = 0;
    virtual void ShowCreditDialog() = 0;
    virtual void ShowOutOfMoneyDialog() = 0;
    virtual void EnableMenuItem(int item, bool on) = 0;
    virtual void ShowTutorialPage(int page) = 0;
    // The advice's text key as the strategy line of the tutorial.
    virtual void ShowAdvice(const char* textKey) = 0;
    // The tutorial panel opens at its strategy (a refused practice draw).
    virtual void ShowStrategy() = 0;
    // The script the deal animation runs under; null deals at once.
    virtual zebScript* GetRoomScript() = 0;
    // Ticks between two dealt cards.
    virtual int GetDealDelayTicks() = 0;
    // The self-play goes on with its next hand.
    virtual void ContinueAttract() = 0;
};
