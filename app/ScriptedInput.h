#pragma once
// Plays a script's input steps into the event queue as the SDL layer would
// have: through an input view of its own and SDL's keyboard pairing, given
// the SDL keycodes, modifier states and texts that SDL reports for the same
// presses. So a step makes exactly the entries the real keys and buttons
// make: the pointer moves before a click, modifier pseudo-keys around a
// key, the typed character with the key.

#include "InputScript.h"
#include "platform/app/InputView.h"
#include "platform/linux/SdlKeys.h"

class ScriptedInput {
public:
    explicit ScriptedInput(EventQueue& queue = TheEventQueue());

    // Queues the entries of one pointer, key or text step (others make none).
    void Play(const InputStep& step);

private:
    // The pointer is always over an active game; the cursor is only a flag.
    class Host : public InputHost {
    public:
        bool GameIsActive() override { return true; }
        bool SystemCursorVisible() override { return visible_; }
        void ShowSystemCursor() override { visible_ = true; }
        void HideSystemCursor() override { visible_ = false; }

    private:
        bool visible_ = true;
    };

    void Key(const InputStep& step, float time);

    Host host_;
    InputView view_;
    SdlKeyboard keyboard_;
};
