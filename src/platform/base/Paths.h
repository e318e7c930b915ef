#pragma once
// The two folders the program lives in: the resource folder (the generated
// pack; read-only) and the user-data folder (ini file, players, saved games),
// which is the current directory once start-up has changed into it.

#include <string>

// The resource folder, always ending in "/"; "./" until the app sets it.
const char* resourcesPath();
// Sets the resource folder; "/" is appended when missing, empty means "./".
void SetResourcesPath(const char* path);

// The user-data folder, ending in "/": $XDG_DATA_HOME/casino/, else
// ~/.local/share/casino/, created on first use and remembered. "." (not
// remembered, so a later call tries again) when no home folder is known or
// the folder cannot be made.
const char* userDataPath();
// Uses `path` as the user-data folder from now on (created on first use);
// null or empty goes back to the default.
void SetUserDataPath(const char* path);
// Makes the user-data folder the current directory; logs and returns false
// on failure.
bool chdirToUserData();
// Forgets the remembered user-data folder (tests change the environment).
void ResetUserDataPathForTests();

// Creates every missing folder along `path`, outermost first; stops at the
// first one that cannot be made. True when the whole path exists as a folder.
bool CreatePathIfNeeded(const std::string& path);
