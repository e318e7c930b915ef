#pragma once
// The modifier keys of the input entry being dispatched. The window's event
// pump sets them before it hands an entry to the engine, so the engine's
// entry points see the keys as they were when that input happened.

struct InputModifiers {
    bool shift = false;
    bool control = false;
    bool command = false;
};

void SetCurrentInputModifiers(const InputModifiers& modifiers);
const InputModifiers& CurrentInputModifiers();

bool ShiftKeyDown();
bool ControlKeyDown();
// The Command key (Alt on this host's keyboards).
bool MenuKeyDown();
