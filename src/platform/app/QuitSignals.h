#pragma once
// SIGTERM, SIGINT and SIGHUP (a closed terminal) end a run the way the
// game's own quit does, with a display or without one; a SIGHUP ignored
// when the run starts (nohup) stays ignored. The handler only records the
// signal; the application's main loop takes it from there (AppDelegate). A
// second one ends the process at once, from the handler, as a kill would.

// Installs the handlers, keeping the ones they replace.
void InstallQuitSignalHandlers();
// Puts the replaced handlers back.
void RestoreQuitSignalHandlers();
// The quit signal received since the last call, or 0.
int TakeQuitSignal();
