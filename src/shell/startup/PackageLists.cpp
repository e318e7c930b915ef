/*
 * Builds the ordered name lists for resource folders, language packages, product and game
 * packages, and character packages. The public functions share two helpers: one copies a hook's
 * list, checking the names if asked, and one adds the three archive endings to a stem. Bad input
 * is logged and then skipped or replaced by a default, so a caller gets a usable list without
 * handling errors.
 */
#include "shell/startup/PackageLists.h"

#include <cctype>
#include <cstring>

#include "platform/base/DebugLog.h"

namespace {

// Hook lists end with an empty text; a list this long has lost its end.
constexpr int kMaxListLength = 1000;

// Stops at a null entry, an empty text or the length limit. A refused name is skipped and does not
// end the list, so the names after it still count.
void AppendList(std::vector<std::string>& out, NameList list, bool checkNames) {
    if (!list) return;
    for (int i = 0; i < kMaxListLength && list[i] && list[i][0]; ++i) {
        if (checkNames && !IsSafePackageName(list[i])) {
            DebugString("Package name \"%s\" refused\n", list[i]);
            continue;
        }
        out.emplace_back(list[i]);
    }
}

void AppendArchives(std::vector<std::string>& out, const std::string& stem) {
    for (const char* ext : {"prf", "zip", "pod"}) out.push_back(stem + "." + ext);
}

}  // namespace

// Two dots are refused anywhere, so "a..b" fails too. The cast matters where char is signed: bytes
// from 128 up would otherwise be negative and count as control characters.
bool IsSafePackageName(const std::string& name) {
    if (name.empty() || name == "." || name.find("..") != std::string::npos) return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 32) return false;
    return true;
}

std::string ValidLanguageCode(const char* code) {
    size_t length = code ? std::strlen(code) : 0;
    // The length is checked first, so null, empty and 16-character codes skip the loop. The
    // unsigned char is needed because isalnum is undefined for negative values.
    bool good = length >= 1 && length <= static_cast<size_t>(kMaxLanguageCodeLength);
    for (size_t i = 0; good && i < length; ++i) {
        unsigned char c = static_cast<unsigned char>(code[i]);
        good = std::isalnum(c) || c == '-' || c == '_';
    }
    if (good) return code;
    DebugString("Language code \"%.32s\" refused; using \"%s\"\n", code ? code : "", kDefaultLanguageCode);
    return kDefaultLanguageCode;
}

std::vector<std::string> ResourcePathList(NameList productPaths) {
    std::vector<std::string> paths = {"./resource", "./"};
    // Unchecked, since these are folders and may hold the separators that a package name may not.
    AppendList(paths, productPaths, false);
    return paths;
}

std::vector<std::string> StringPrfNames(const char* prefix, const char* languageCode) {
    std::string stem = (prefix && IsSafePackageName(prefix)) ? prefix : kDefaultStringPrfPrefix;
    stem += ValidLanguageCode(languageCode);
    std::vector<std::string> names;
    AppendArchives(names, stem);
    return names;
}

std::vector<std::string> PrfList(NameList productNames, const char* productPrfFileName,
                                 const std::vector<NameList>& gameNames) {
    std::vector<std::string> names;
    AppendList(names, productNames, true);
    if (productPrfFileName) {
        // Wrapped as a list with its own end mark, so the single name passes the same check as the
        // others.
        const char* single[] = {productPrfFileName, ""};
        AppendList(names, single, true);
    }
    for (NameList game : gameNames) AppendList(names, game, true);
    for (int n = 1; n <= kNumPatchPackages; ++n) names.push_back("patch" + std::to_string(n) + ".prf");
    return names;
}

std::vector<std::string> CharacterPrfNames(const std::vector<std::string>& characterNames) {
    std::vector<std::string> names;
    for (const std::string& name : characterNames) {
        // "Big Bob" gives the stem "Bob", and a name without a space is used whole. A trailing
        // space leaves an empty stem, which is refused below.
        size_t space = name.find_last_of(' ');
        std::string stem = space == std::string::npos ? name : name.substr(space + 1);
        if (!IsSafePackageName(stem)) {
            DebugString("Character package name \"%s\" refused\n", stem.c_str());
            continue;
        }
        AppendArchives(names, stem);
    }
    return names;
}
