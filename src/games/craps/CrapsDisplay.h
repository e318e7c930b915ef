#pragma once
// The craps table as the player sees it: the felt with its 76 bet areas,
// the chips on them with each seat's win, lose and buy or lay markers, the
// area highlights, the puck, the two dice and the big dice, the shooter's
// hand and marker, and the stickman who calls the rolls and sweeps the
// losing chips. It keeps no game state: every picture comes from the table
// state (the global crapsState).

#include <memory>

#include "casino/table/BetAreaDisplay.h"
#include "casino/table/CasinoDealer.h"
#include "engine/core/zebObject.h"
#include "engine/core/zebScript.h"
#include "engine/core/zebView.h"
#include "games/craps/CrapsBetTable.h"

class zebScript;

class CrapsBetArea : public BetAreaDisplay {
public:
    CrapsBetArea() = default;
    ~CrapsBetArea() override;

    void ShowChipStack(int seat, int spot) override;
    int GetChipView() override;
    int GetBetX(int seat, int spot) override;
    int GetBetY(int seat, int spot) override;
    int GetBetShiftY(int, int) override { return -2; }
    int GetBetTextX(int seat, int spot) override { return GetBetX(seat, spot) - 3; }
    int GetBetTextY(int seat, int spot) override { return GetBetY(seat, spot) - 15; }

    void ShowAreaHighlight();
    void HideAreaHighlight();
    void FlashAreaHighlight();
    // Code 1 won, 3 returned, 0 lost, -1 nothing.
    void ShowWinLoseMarker(int seat, int code);
    void HideWinLoseMarker(int seat);
    void HideBuyLayChip(int seat);

    int slot = 0;
    zebProp* highlight = nullptr;
    zebView* winLose[kCrapsSeats] = {};
    zebView* buyLay[kCrapsSeats] = {};

private:
    // The top of the seat's stack, or its place when no chip is drawn.
    void TopOfStack(int seat, int& x, int& y, int& pri);
};

// The stickman's voice and his sweep of the losing chips.
class CrapsStickMan : public CasinoDealer {
public:
    bool ShouldSaySomething() override;
    void CelChanged() override;
    // Logs the call, sets the script's next state unless -1, says a line of
    // the call's block; the script goes on when it ends.
    void Say(int call, zebScript* script, int cue);
    // Plays the sweep when some spot lost and animations are on; else
    // empties the losing spots and cues the script at once.
    void SweepLosingBets(zebScript* script);

private:
    bool swept_ = false;
};

// The shooter's hand: grabbed, shaken sideways and let go, it throws.
class CrapsHand : public zebProp {
public:
    void HandleLeftMouseDown(zebEvent& event) override;
    void HandleMouseMove(zebEvent& event) override;
    void HandleLeftMouseUp(zebEvent& event) override;
    void Show() override;
    void Hide() override;
    void Doit() override;
    void CelChanged() override;
    void ThrowDice();
    void MenuThrow();
    // The hand's cel for the pointer's x while shaking.
    static int ShakeCel(int x, int cel);

    int remindersLeft = 5;
    unsigned lastReminderTime = 0;
    int reminderOff = 0;
    int thrown = 0;

private:
    bool grabbed_ = false;
};

// The dice tumble, then rest; the round goes on when die 0 has landed.
class CrapsRollingDiceScript : public zebScript {
public:
    void HandleStateChange() override;
};

// The felt: over a buy or lay area it names the bet in a tag.
class CrapsTable : public zebView {
public:
    CrapsTable() = default;
    ~CrapsTable() override;

    void HandleMouseMove(zebEvent& event) override;
    // The tag of a buy (0-5) or lay (6-11) area; null before its first show.
    BetTag* GetBuyLayTag(int i);

private:
    void HideBuyLayTags();

    BetTag* tags_[12] = {};
    std::unique_ptr<zebWatch> tagWatches_[12];
};

class CrapsDisplay : public zebObject {
public:
    CrapsDisplay() = default;
    ~CrapsDisplay() override;

    void Init();
    void Show();
    void UpdateMenuItems();
    void ShowBet(int slot, int seat);
    CrapsBetArea* GetBetArea(int slot);
    CrapsStickMan* GetStickMan();
    CrapsHand* GetHand();

    void HideAllAreaHighlights();
    void FlashAreaHighlight(int id);
    void MovePuck(int total);
    // The puck on over the number, without a sound.
    void MovePuckOn(int total);
    void ShowShootersArm();
    void StartRollingDice();
    void ShowDisplayDice();
    void HideDisplayDice();
    zebView* GetPuck();
    CrapsTable* GetTable();
    zebView* GetBigDie(int die);
    zebProp* GetDie(int die);

    void ShowResultOnPlaque(int seat, zebScript* script);
    void FlipPlaques(zebScript* script);
    void SweepLosingBets(zebScript* script);
    void SweepWinningBets(zebScript* script);
    void SweepComeBets(zebScript* script);
    bool AreChipsMoving();
    void HideAllBetsExcept(int seat);
    void UnhideAllBets();

private:
    // Sends every chip of the seat's stack on the area to (x, y).
    void MoveChips(CrapsBetArea* area, int seat, int x, int y, zebScript* script);

    CrapsBetArea* areas[kCrapsSlots] = {};
    std::unique_ptr<zebWatch> areaWatches[kCrapsSlots];
    zebView* table = nullptr;
    std::unique_ptr<zebWatch> tableWatch;
    zebProp* dice[2] = {};
    std::unique_ptr<zebWatch> diceWatches[2];
    zebView* bigDice[2] = {};
    std::unique_ptr<zebWatch> bigDiceWatches[2];
    zebView* bigDiceBack = nullptr;
    std::unique_ptr<zebWatch> bigDiceBackWatch;
    zebView* puck = nullptr;
    std::unique_ptr<zebWatch> puckWatch;
    zebView* shooterMarker = nullptr;
    std::unique_ptr<zebWatch> shooterMarkerWatch;
    CrapsHand* hand = nullptr;
    std::unique_ptr<zebWatch> handWatch;
    CrapsStickMan* stickman = nullptr;
    std::unique_ptr<zebWatch> stickmanWatch;
};
