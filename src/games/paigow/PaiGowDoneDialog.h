#pragma once
// The prompt after the human picked two low cards: the results prompt's
// dialog with its own text. Continue takes the split; the check box turns
// the prompt off (the split is then taken at the second card).

#include "casino/dialogs/FinishedViewingResultsDialog.h"

class PaiGowDoneDialog : public FinishedViewingResultsDialog {
public:
    void Init() override;
    // Continue: the room's DoneWithHand with the check box's state.
    void DoClick(int id) override;
};
