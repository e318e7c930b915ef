/*
 * Keeps one file-wide copy of the modifier state, which the key queries read until the next set.
 */
#include "platform/app/WindowInput.h"

namespace {
InputModifiers current;
}

void SetCurrentInputModifiers(const InputModifiers& modifiers) { current = modifiers; }
const InputModifiers& CurrentInputModifiers() { return current; }

bool ShiftKeyDown() { return current.shift; }
bool ControlKeyDown() { return current.control; }
bool MenuKeyDown() { return current.command; }
