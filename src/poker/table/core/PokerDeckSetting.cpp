#include "poker/table/core/PokerDeckSetting.h"

#include <algorithm>
#include <mutex>

#include "platform/app/Application.h"
#include "platform/base/DebugLog.h"
#include "platform/base/IniFile.h"
#include "platform/base/IniWrites.h"
#include "poker/PokerCardText.h"
#include "poker/players/PokerDisplayCard.h"

bool ReadPokerDeckSetting(const std::string& text, std::vector<int>& topFaces, std::string& error) {
    topFaces.clear();
    std::vector<PokerCard> cards;
    if (!ParsePokerCards(text, cards, error)) return false;
    if (static_cast<int>(cards.size()) > kPokerCardFaces) {
        error = "more cards than a deck";
        return false;
    }
    for (PokerCard card : cards) topFaces.push_back(PokerTableFaceOf(card));
    return true;
}

std::vector<int> StackOnTop(const std::vector<int>& topFaces, const std::vector<int>& shuffled) {
    std::vector<int> order = topFaces;
    for (int face : shuffled)
        if (std::find(topFaces.begin(), topFaces.end(), face) == topFaces.end()) order.push_back(face);
    return order;
}

std::string CurrentPokerDeckSetting() {
    if (!pApp || !pApp->iniFile) return {};
    // Room for every card with blanks, and more, so an overlong value reads
    // as too many cards rather than as a deck cut short.
    char value[512] = "";
    pApp->iniFile->ReadString(kPokerDeckKey, "", value, sizeof value);
    return value;
}

namespace {

// The setting as read for the current ini object, kept until the settings
// are written or a table starts: every hand's shuffle asks for it, and a
// read looks at the file on disk.
struct KeptSetting {
    const VIniFile* ini = nullptr;
    unsigned long writes = 0;
    bool kept = false;
    std::string value;
};
std::mutex keptLock;
KeptSetting kept;

std::string KeptPokerDeckSetting() {
    const VIniFile* ini = pApp ? pApp->iniFile : nullptr;
    const unsigned long writes = IniWritesSoFar();
    {
        std::lock_guard<std::mutex> hold(keptLock);
        if (kept.kept && kept.ini == ini && kept.writes == writes) return kept.value;
    }
    std::string value = CurrentPokerDeckSetting();
    std::lock_guard<std::mutex> hold(keptLock);
    kept = KeptSetting{ini, writes, true, value};
    return value;
}

}  // namespace

void ForgetPokerDeckSetting() {
    std::lock_guard<std::mutex> hold(keptLock);
    kept.kept = false;
}

std::vector<int> PokerDeckOrderFromSettings(const std::vector<int>& shuffled) {
    const std::string value = KeptPokerDeckSetting();
    if (value.find_first_not_of(" \t") == std::string::npos) return {};
    std::vector<int> top;
    std::string error;
    if (ReadPokerDeckSetting(value, top, error)) return StackOnTop(top, shuffled);
    // Once per value: every hand would otherwise repeat it.
    static std::string reported;
    if (value != reported) {
        DebugString("Poker: %s= ignored, %s\n", kPokerDeckKey, error.c_str());
        reported = value;
    }
    return {};
}
