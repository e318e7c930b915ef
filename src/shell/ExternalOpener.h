#pragma once
// Addresses and help pages leave the program through one opener: by default
// "xdg-open" started with an argument vector (never a shell), and never in a
// run without a display. Only http and https addresses are opened; tests
// install an opener of their own.

#include <functional>
#include <string>

// True for "http://" or "https://" followed by at least one character and
// no control characters or blanks.
bool IsWebAddress(const std::string& address);

using ExternalOpener = std::function<bool(const std::string& target)>;
// Null restores the default opener.
void SetExternalOpener(ExternalOpener opener);
// A web address through the opener; false for anything else.
bool OpenWebAddress(const std::string& address);
// A local file (the help page) through the opener; false when it is missing.
bool OpenLocalFile(const std::string& path);
