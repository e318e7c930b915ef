/*
 * Shows the caret in state 0 and hides it in state 1, each state scheduling the other; a null text
 * is skipped.
 */
#include "engine/text/zebCaret.h"

#include "engine/text/zebText.h"

void CaretScript::HandleStateChange() {
    switch (GetState()) {
        case 0:
            if (text_) text_->DrawCaret(true);
            SetNextStateTicks(1, kBlinkTicks);
            break;
        case 1:
            if (text_) text_->DrawCaret(false);
            SetNextStateTicks(0, kBlinkTicks);
            break;
        default:
            break;
    }
}
