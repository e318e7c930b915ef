#pragma once
// What the video blackjack machine asks of its screen and of its room. The
// machine holds the game; the screen only shows it (asking the machine for
// every total, card and button state), and the room answers for the shell:
// the scripts' parent, dialogs, menu items, the tutorial panel and sounds.
// Without a screen or a room (tests, the odds tool) the machine plays the
// same games at once.

#include "cards/Card.h"

class zebScript;

class VideoBlackjackSeam {
public:
    virtual ~VideoBlackjackSeam() = default;

    // ---- Cards and totals -------------------------------------------------------------
    virtual void ClearHands() = 0;
    // Shows the card in the hand's slot and the hand's total (the dealer's
    // without the hole card while it holds two cards). A sideways card is a
    // double-down card.
    virtual void AddCard(CardValue card, int hand, int slot, bool faceUp, bool sideways) = 0;
    virtual void RemoveCard(int hand, int slot) = 0;
    // The hole card turns; the dealer's full total.
    virtual void ShowDealerHandFaceUp() = 0;
    // The two captions over the hands (the demonstration game).
    virtual void ShowPlayerAndDealerDetails() = 0;
    virtual void ShowSplitIndicator(int hand) = 0;
    virtual void HideSplitIndicator() = 0;

    // ---- The game's moments -------------------------------------------------------------
    // Deal pressed: totals, split indicator, result tags and game-over off,
    // bet buttons and the deal button off.
    virtual void ShowBeforeDeal() = 0;
    // The action buttons by the machine's tests: hit (PlayerCanHit), stand
    // (PlayerCanStand), double down (DoublePossible), split (SplitPossible).
    virtual void ShowAfterDeal() = 0;
    // The yes/no question replaces the action buttons and both meters.
    virtual void ShowInsurance() = 0;
    // The question and yes/no go; the meters come back.
    virtual void HideInsurance() = 0;
    // Hit, stand, double, split, yes and no hidden, then HideInsurance.
    virtual void ShowAfterStand() = 0;
    // Tutorial cleared (not in the demonstration game), actions hidden, the
    // results shown, game over lit.
    virtual void ShowAfterGame() = 0;
    // Hand 1 or 2's result tag and sound (a bust on split hand 1 at once).
    virtual void ShowPlayerHandResult(int hand) = 0;
    // A player blackjack lights the panel.
    virtual void FlashPanel() = 0;
    // A machine script started or ended: while one runs every touch button,
    // machine button and their menu commands are withdrawn (the machine
    // refuses them too); the machine shows the buttons afresh after.
    virtual void ShowScriptRunning(bool running) = 0;

    // ---- Meters and machine buttons -------------------------------------------------------
    // Bet and cash-out buttons, rules button, meters; the out-of-money
    // dialog when the player has nothing left.
    virtual void ShowInitial() = 0;
    virtual void ShowCredits() = 0;
    virtual void ShowBet() = 0;
    virtual void ShowBetIncrease() = 0;
    // The bill animation off; with a bet, the game-over, tags and panel stop.
    virtual void Show() = 0;
    virtual void FlashBillInsert(bool on) = 0;
    // The coins animation. The machine plays the cash-out sound itself: the
    // screen plays none.
    virtual void ShowCashOut() = 0;

    // ---- What the room asks ---------------------------------------------------------------------
    // Credits were bought.
    virtual void InsertBill() = 0;
    // The hint highlight over the recommended button.
    virtual void ShowHints() = 0;
    // Menu commands and keys press the touch buttons through these.
    virtual void ClickTouchButton(int id) = 0;
    virtual bool IsShowingTouchButton(int id) = 0;
};

// What the machine asks of its room.
class VideoBlackjackHost {
public:
    virtual ~VideoBlackjackHost() = default;
    // The script the machine's animations run under; null plays them at once.
    virtual zebScript* GetRoomScript() = 0;
    // Ticks per delay unit (the player's speed setting).
    virtual int GetSpeedTicks() = 0;
    virtual void PlaySound(int sound) = 0;
    virtual void ShowCreditDialog() = 0;
    virtual void ShowOutOfMoneyDialog() = 0;
    virtual void EnableMenuItem(int item, bool on) = 0;
    // The tutorial panel: a page of the game's table, one item's title and
    // text, one item's chart picture with the marker at (x, y), or empty.
    virtual void ShowTutorialPage(int page) = 0;
    virtual void SetTutorialText(int item, const char* title, const char* text) = 0;
    virtual void SetTutorialPicture(int item, int picture, int marker, int x, int y) = 0;
    virtual void ClearTutorial() = 0;
};
