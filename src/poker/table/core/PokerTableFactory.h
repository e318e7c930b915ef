#pragma once
// What the poker room and table take from the poker play code: the panels
// the human uses and the deal and play scripts of each family (0 draw,
// 1 stud, 2 hold'em). One factory is installed for the whole program; the
// default one makes the betting and deal panels and each family's scripts
// from the makers that family's play code registers; tests install
// factories of their own.

#include <memory>
#include <string>

class PokerGame;
class zebScript;

enum PokerFamily : int { kPokerDrawFamily = 0, kPokerStudFamily = 1, kPokerHoldemFamily = 2 };

// The pre-hand panel with the Deal button. Show() sets the table's stakes
// from the room's table limits (PokerGame::SetStakesFromMinimum) and shows
// it; its Deal button calls PreDeal and Deal, cues the room script and
// marks the hand dealt.
class PokerDealPanel {
public:
    virtual ~PokerDealPanel() = default;
    virtual void Init() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShowing() const = 0;
};

// The human's check-or-call (1), open-or-raise (2) and fold (3) panel.
class PokerActionPanel {
public:
    virtual ~PokerActionPanel() = default;
    virtual void Init() = 0;
    virtual void Posn(int x, int y) = 0;
    virtual void Hide() = 0;
    // Clicks the action's button when it exists and is enabled; false otherwise.
    virtual bool ClickAction(int action) = 0;
    // 1, 2 or 3, set by the play scripts.
    virtual int GetSuggestedAction() const = 0;
    // Shows the hint marker one pixel right of and below the action's
    // button (an unknown action: at (1, 1)).
    virtual void ShowHintMarker(int action) = 0;
    // The human's bet or raise amount as the no-limit panel shows it ("$1,250");
    // the executors parse it.
    virtual std::string GetBetAmountText() const = 0;
};

// The human's discard panel.
class PokerDiscardPanel {
public:
    virtual ~PokerDiscardPanel() = default;
    virtual void Init() = 0;
    virtual void Hide() = 0;
    // Each card button takes the play scripts' suggestion: discard or hold.
    virtual void ShowDiscardHint() = 0;
};

class PokerTableFactory {
public:
    virtual ~PokerTableFactory() = default;
    // Each may return null (the family is not playable yet). The factory
    // keeps the deal panel alive while its table lives; the room owns the
    // action and discard panels; a script goes to the script it is attached to.
    virtual PokerDealPanel* MakeDealPanel(PokerGame& table) = 0;
    virtual PokerActionPanel* MakeActionPanel(PokerGame& table) = 0;
    virtual PokerDiscardPanel* MakeDiscardPanel(PokerGame& table) = 0;
    virtual zebScript* MakeDealScript(PokerGame& table, int family) = 0;
    virtual zebScript* MakePlayScript(PokerGame& table, int family) = 0;
    // The table is going: a deal panel made for it goes too.
    virtual void TableClosing(PokerGame&) {}
};

PokerTableFactory& ThePokerTableFactory();
// Installs a factory (null puts the default back); returns the one it replaces.
std::unique_ptr<PokerTableFactory> SetPokerTableFactory(std::unique_ptr<PokerTableFactory> factory);

// The default factory's scripts of one family: each family's play code
// registers its makers; a family without them deals nothing.
using PokerScriptMaker = zebScript* (*)(PokerGame& table);
struct PokerFamilyScriptMakers {
    PokerScriptMaker makeDealScript = nullptr;
    PokerScriptMaker makePlayScript = nullptr;
};
void SetPokerFamilyScriptMakers(int family, PokerFamilyScriptMakers makers);
PokerFamilyScriptMakers GetPokerFamilyScriptMakers(int family);
