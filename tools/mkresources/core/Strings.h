#pragma once
// The string tables: UTF-8 text files "<number>.txt" under assets/strings,
// checked line by line and stored as "TXT " resources in Windows-1252.
//
// A line is blank, a comment ("#" or "//" first), or "KEY value" with the
// key and its value on the same line (a value of "~" shows nothing).

#include <string>
#include <utility>
#include <vector>

#include "mkresources/core/Pack.h"

struct StringTable {
    int number = 0;
    std::vector<uint8_t> text;  // Windows-1252, as stored
    std::vector<std::pair<std::string, std::string>> pairs;
};

// Every table of the folder, by number; throws on a file or line that
// breaks the rules above, and on a key that two tables (or lines) share.
std::vector<StringTable> ReadStringTables(const std::string& folder);

// UTF-8 to Windows-1252; throws on text that has no Windows-1252 form.
std::string ToWindows1252(const std::string& utf8);

void AddStrings(Pack& pack, const std::vector<StringTable>& tables);
