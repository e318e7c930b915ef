#pragma once
// The program's help page: one self-contained HTML file in the pack's
// folder, which the Help menu opens outside the program.

#include <string>

inline constexpr const char* kHelpPage = "help.html";

std::string HelpPageText();
// Writes the page into `folder` (beside its place, then renamed over it).
void WriteHelpPage(const std::string& folder);
