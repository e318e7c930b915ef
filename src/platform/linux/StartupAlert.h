#pragma once
// An alert shown before the program's window exists (SDL's message box,
// which needs no started video): for a start that cannot go on.

// Shows `message` under `title` with an OK button and waits for it; false
// when no alert could be shown (no display).
bool ShowStartupAlert(const char* title, const char* message);
