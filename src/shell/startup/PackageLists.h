#pragma once
// The resource folders and packages the shell registers at start-up, as
// lists of names. Names that become file names are checked: no path
// separators, no "..", nothing empty.

#include <string>
#include <vector>

constexpr const char* kDefaultLanguageCode = "en";
constexpr const char* kDefaultStringPrfPrefix = "l8n-";
constexpr int kMaxLanguageCodeLength = 15;
constexpr int kNumPatchPackages = 10;

// A list of texts ended by an empty text, as the product hooks give them;
// null is an empty list.
using NameList = const char* const*;

// True for a bare file name: non-empty, no '/' or '\\', not "." or "..", no "..".
bool IsSafePackageName(const std::string& name);
// The language code when it is 1 to 15 letters, digits, '-' or '_'; else
// the default "en" (logged).
std::string ValidLanguageCode(const char* code);

// "./resource", "./", then the product's folders.
std::vector<std::string> ResourcePathList(NameList productPaths);
// The language packages: prefix + code + ".prf", ".zip", ".pod". An unsafe
// prefix gives the default one.
std::vector<std::string> StringPrfNames(const char* prefix, const char* languageCode);
// The product's packages, its own package, each game's packages, then
// patch1.prf to patch10.prf. Unsafe names are left out (logged).
std::vector<std::string> PrfList(NameList productNames, const char* productPrfFileName,
                                 const std::vector<NameList>& gameNames);
// Per character: the part of its name after the last space, + ".prf",
// ".zip", ".pod". The names should be fixed identifiers, not translated
// texts; unsafe names are left out (logged).
std::vector<std::string> CharacterPrfNames(const std::vector<std::string>& characterNames);
