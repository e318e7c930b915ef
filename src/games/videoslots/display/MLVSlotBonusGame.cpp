/*
 * Runs the bonus board on the main plane, while the picks object lent by the model decides the
 * prizes. A click on a tile takes the next prize and replaces the tile with an animated reveal; at
 * its last cel the reveal's script has the prize credited, and the picture is hidden some ticks
 * later. Each tick the board asks whether the game-over time has passed, then ends the bonus in
 * the model, tells the display and deletes itself. The model and display must be set before the
 * board is started.
 */
#include "games/videoslots/display/MLVSlotBonusGame.h"

#include "engine/controls/zebButton.h"
#include "engine/core/zebGlue.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebShell.h"
#include "engine/core/zebView.h"
#include "games/videoslots/MLVSlotState.h"
#include "games/videoslots/OneOfNinePicks.h"
#include "games/videoslots/display/MLVSlotDisplay.h"

// ---- zebCycleForwardWithHide -----------------------------------------------------------------------

zebCycleForwardWithHide::zebCycleForwardWithHide(int ticks, zebScript* script)
    : zebCycleForwardToEnd(script), hideTicks_(ticks) {}

void zebCycleForwardWithHide::Doit() {
    if (!active_) return;
    if (armed_) {
        // The qualified call reaches the base class's ending; the override would return at once
        // because the cycle is armed.
        if (ZEBGameTime() >= hideTime_) zebCycle::CycleDone();
        return;
    }
    // A one-cel reveal is at its end at once.
    if (prop_->GetCel() >= target_) {
        CycleDone();
        return;
    }
    zebCycleForwardToEnd::Doit();
}

void zebCycleForwardWithHide::CycleDone() {
    // Reaching the last cel only arms the hide. A repeated call must not move the hide time: armed
    // at tick 500 with 60 hide ticks, it stays 560.
    if (armed_) return;
    armed_ = true;
    if (script_) script_->SetTicks(0);
    hideTime_ = ZEBGameTime() + hideTicks_;
    hideWhenDone_ = 1;
}

// ---- MLVSlotBonusGame ----------------------------------------------------------------------------------

MLVSlotBonusGame::MLVSlotBonusGame() : plane_(ZEBMainPlane()) {}

MLVSlotBonusGame* MLVSlotBonusGame::create(int machineId) {
    if (machineId < kMLVFirstMachine || machineId >= kMLVFirstMachine + kMLVMachineCount) return nullptr;
    return new OneOfNine;
}

void MLVSlotBonusGame::Doit() {
    // A board whose model gave it no picks also counts as over, so it closes on its first tick.
    if (!IsOver()) return;
    MLVSlotDisplay* display = display_;
    // The model's bonus ends before the display returns to the machine. The object is gone when
    // this method returns, so the caller must not use it again.
    Finish();
    if (display) display->doneSecondaryScreen();
    delete this;
}

// ---- OneOfNine ------------------------------------------------------------------------------------------------

OneOfNine::~OneOfNine() {
    if (!plane_) return;
    // The range covers the board, tiles and counter. A reveal takes over the id of its tile, so
    // each id is tried both as a button and as a view.
    for (int id = kBoardId; id <= kCounterId; ++id) {
        if (zebButton* b = plane_->GetButton(id)) plane_->DeleteButton(b, id);
        if (zebView* v = plane_->GetView(id)) plane_->DeleteView(v, id);
    }
}

void OneOfNine::Start(int machineId) {
    if (!model_) return;
    // The picks belong to the model; this class only borrows them and never deletes them.
    picks_ = model_->startBonus();
    board_ = picks_ ? &picks_->board() : &OneOfNineBoardFor(machineId);
    if (!plane_) return;
    plane_->AddView(new zebView, kBoardId, board_->boardView, 0, 0, kBoardId, board_->boardCel, 255, false)
        ->SetLoop(board_->boardLoop);
    plane_->AddView(new zebView, kCounterId, board_->countView, board_->countX, board_->countY, kCounterId,
                    board_->countCel, 255, false)
        ->SetLoop(board_->countLoop);
    for (int r = 0; r < board_->rows; ++r)
        for (int c = 0; c < board_->columns; ++c) {
            // Tiles are numbered row by row, and the id is also the command a click sends. With
            // three columns, row 2 and column 1 give 101 + 6 + 1 = 108.
            const int id = kFirstTileId + r * board_->columns + c;
            zebButton* tile = plane_->AddButton(new zebButton, id, board_->tileView, board_->firstTileX + c * board_->tileSpacingX,
                                                board_->firstTileY + r * board_->tileSpacingY, id, "", -1, -1, -1, -1, 0);
            if (!tile) continue;
            tile->SetButtonDefaultCels();
            tile->ClickSolidOnly(board_->tilesClickOnSolidPixels);
            // The face-down tiles differ in look.
            tile->SetLoop(tile->LastLoop() > 0 ? random(tile->LastLoop()) : 0);
        }
    updateCounters();
}

bool OneOfNine::DoCommand(int cmd) {
    if (cmd < kFirstTileId || cmd > kLastCommand || !picks_ || !picks_->canPick()) return false;
    zebButton* tile = plane_ ? plane_->GetButton(cmd) : nullptr;
    // A command in range without a button, such as a tile already opened, is swallowed before
    // pick() so that it costs no pick.
    if (!tile) return true;
    const OneOfNineWinEntry* entry = picks_->pick();
    if (!entry) return true;
    // Position and size are read now because the tile is deleted before the reveal is placed.
    const int tileX = tile->GetX(), tileY = tile->GetY();
    const int tileW = tile->GetWidth(), tileH = tile->GetHeight();
    tile->Hide();
    plane_->DeleteButton(tile, cmd);

    auto* reveal = new zebProp;
    plane_->AddViewAsProp(reveal, cmd, entry->view, 0, 0, cmd, nullptr, nullptr, entry->cel, 255, false);
    reveal->SetLoop(entry->loop);
    reveal->SetCel(entry->cel);
    // Loop and cel are set first, since the centring depends on the size of the picture shown. A
    // 60 wide reveal on an 80 wide tile at x 100 lands at 110.
    reveal->Posn(tileX + (tileW - reveal->GetWidth()) / 2, tileY + (tileH - reveal->GetHeight()) / 2);
    reveal->cycleSpeed = kRevealCycleTicks;
    auto* script = new OneOfNineScript(this, entry);
    reveal->SetScript(script);
    // The cycle cues the reveal's own script.
    reveal->SetCycle(new zebCycleForwardWithHide(board_->revealTicks, script));

    const int sound = entry->value == kOneOfNineEndsBonus ? board_->endSound : board_->pickSound;
    if (display_) display_->Host().PlaySound(sound, 5, 1, 0, 0);
    // The pick is already used up here, so the counter changes at the click, while the credits
    // wait for the reveal.
    updateCounters();
    return true;
}

void OneOfNine::OneOfNineScript::HandleStateChange() {
    switch (GetState()) {
    case 0:
        SetNextState(1);
        break;
    case 1:
        // State 1 is entered by the cue at the last cel, so the prize is credited before the
        // picture hides. The second cue, at the hide, leads to state 2, which does nothing.
        game_->HandleWin(entry_);
        SetNextState(2);
        break;
    default:
        break;
    }
}

void OneOfNine::HandleWin(const OneOfNineWinEntry* entry) {
    // This must read the same clock as IsOver(), which compares against the game-over time set
    // from it.
    if (picks_ && model_) picks_->handleWin(entry, *model_, display_ ? display_->NowTicks() : ZEBGameTime());
    if (display_) display_->UpdateFromModel();
}

void OneOfNine::updateCounters() {
    if (!plane_ || !picks_) return;
    // The counter's cels must follow one another by number of picks left: three picks show the cel
    // three after the base one.
    if (zebView* counter = plane_->GetView(kCounterId)) counter->SetCel(board_->countCel + picks_->picksLeft());
}

bool OneOfNine::IsOver() const { return !picks_ || picks_->isOver(display_ ? display_->NowTicks() : ZEBGameTime()); }

void OneOfNine::Finish() {
    if (model_) model_->endBonus();
    // The pointer is dropped with the bonus, and from here on IsOver() answers true.
    picks_ = nullptr;
}
