#include "ScriptedInput.h"

#include <vector>

#include "platform/app/EventEntry.h"

ScriptedInput::ScriptedInput(EventQueue& queue) : view_(host_, queue), keyboard_(view_) {
    view_.Attach(static_cast<float>(InputScript::kWidth), static_cast<float>(InputScript::kHeight));
}

void ScriptedInput::Play(const InputStep& step) {
    // Host events carry seconds; a step's are its tick's.
    float time = static_cast<float>(step.tick) / 60.0f;
    auto x = static_cast<float>(step.x), y = static_cast<float>(step.y);
    switch (step.kind) {
    case InputStep::kClick:
        view_.MouseButton(EventEntry::kMouseDown, x, y, time);
        view_.MouseButton(EventEntry::kMouseUp, x, y, time);
        break;
    case InputStep::kRightClick:
        view_.MouseButton(EventEntry::kRightMouseDown, x, y, time);
        view_.MouseButton(EventEntry::kRightMouseUp, x, y, time);
        break;
    case InputStep::kPress:
        view_.MouseButton(EventEntry::kMouseDown, x, y, time);
        break;
    case InputStep::kRelease:
        view_.MouseButton(EventEntry::kMouseUp, x, y, time);
        break;
    case InputStep::kMove:
        view_.UpdateMouse(x, y, false, time);
        break;
    case InputStep::kKey:
        Key(step, time);
        break;
    case InputStep::kText:
        // Text with no key of its own, as an input method sends it.
        keyboard_.TextInput(step.text.c_str(), time);
        break;
    case InputStep::kShot:
    case InputStep::kQuit:
    case InputStep::kSignal:
        break;
    }
}

void ScriptedInput::Key(const InputStep& step, float time) {
    // The modifier keys go down in this order and up in the reverse one;
    // SDL's modifier state already counts a modifier key in its own press
    // and no longer in its release.
    struct Held {
        bool on;
        const char* name;
        bool shift, control, alt;
    };
    const Held modifiers[] = {
        {step.control, "Left Ctrl", false, true, false},
        {step.shift, "Left Shift", true, false, false},
        {step.alt, "Left Alt", false, false, true},
    };
    bool shift = false, control = false, alt = false;
    auto state = [&] { return SdlModFor(shift, control, alt, false); };
    std::vector<const Held*> pressed;
    for (const Held& m : modifiers) {
        if (!m.on) continue;
        shift |= m.shift;
        control |= m.control;
        alt |= m.alt;
        keyboard_.KeyDown(SdlKeycodeFromName(m.name), state(), time);
        pressed.push_back(&m);
    }
    int32_t key = SdlKeycodeFromName(step.key.c_str());
    keyboard_.KeyDown(key, state(), time);
    if (!step.text.empty()) keyboard_.TextInput(step.text.c_str(), time);
    keyboard_.KeyUp(key, state(), time);
    for (auto it = pressed.rbegin(); it != pressed.rend(); ++it) {
        if ((*it)->shift) shift = false;
        if ((*it)->control) control = false;
        if ((*it)->alt) alt = false;
        keyboard_.KeyUp(SdlKeycodeFromName((*it)->name), state(), time);
    }
    keyboard_.Flush();
}
