#pragma once
// The pick-one-of-nine bonus board: nine face-down tiles over the machine,
// three picks (an extra-pick tile keeps them, the end tile ends them). The
// machine's picks decide every prize; the board shows them: a tile's reveal
// plays, then its prize is credited, and 360 ticks after the last one the
// machine comes back.

#include "engine/core/zebCycle.h"
#include "engine/core/zebScript.h"
#include "games/videoslots/MLVSlotTables.h"

class MLVSlotDisplay;
class MLVSlotState;
class OneOfNinePicks;
class zebPlane;

// A forward-to-end cycle that cues its script at the last cel, then hides
// the prop `ticks` later (cueing the script again) and ends.
class zebCycleForwardWithHide : public zebCycleForwardToEnd {
public:
    zebCycleForwardWithHide(int ticks, zebScript* script);
    void Doit() override;
    void CycleDone() override;

private:
    int32_t hideTicks_;
    int32_t hideTime_ = 0;
    bool armed_ = false;
};

class MLVSlotBonusGame {
public:
    virtual ~MLVSlotBonusGame() = default;
    // A new board for machines 3234001-3234005, else null.
    static MLVSlotBonusGame* create(int machineId);

    virtual void Start(int machineId) {}
    // Ends the bonus once its game-over time has passed (the bonus deletes itself).
    virtual void Doit();
    virtual bool DoCommand(int) { return false; }

    void setDisplay(MLVSlotDisplay* display) { display_ = display; }
    void setModel(MLVSlotState* model) { model_ = model; }

protected:
    MLVSlotBonusGame();
    virtual bool IsOver() const = 0;
    virtual void Finish() {}

    MLVSlotDisplay* display_ = nullptr;
    MLVSlotState* model_ = nullptr;
    zebPlane* plane_;
};

class OneOfNine : public MLVSlotBonusGame {
public:
    static constexpr int kBoardId = 100;
    static constexpr int kFirstTileId = 101;
    static constexpr int kLastCommand = 201;
    static constexpr int kCounterId = 202;
    static constexpr int kRevealCycleTicks = 20;

    OneOfNine() = default;
    ~OneOfNine() override;

    void Start(int machineId) override;
    bool DoCommand(int cmd) override;
    // A reveal has played: its prize is credited.
    void HandleWin(const OneOfNineWinEntry* entry);
    void updateCounters();

    const OneOfNineBoardSpec& Board() const { return *board_; }
    OneOfNinePicks* Picks() const { return picks_; }

    class OneOfNineScript : public zebScript {
    public:
        OneOfNineScript(OneOfNine* game, const OneOfNineWinEntry* entry) : game_(game), entry_(entry) {}
        void HandleStateChange() override;

    private:
        OneOfNine* game_;
        const OneOfNineWinEntry* entry_;
    };

protected:
    bool IsOver() const override;
    void Finish() override;

private:
    const OneOfNineBoardSpec* board_ = nullptr;
    OneOfNinePicks* picks_ = nullptr;
};
