/*
 * Chooses which seam the casino code talks to and gives the built-in one its longer answers, which
 * look things up in maps and vectors that a test fills.
 */
#include "casino/money/NullCasinoSeam.h"

#include "casino/shell/ProgressivePools.h"

#include "casino/money/CasinoPlayer.h"
#include "shell/ShadowTable.h"

namespace {
CasinoSeam* installedSeam = nullptr;
}  // namespace

CasinoSeam& TheCasinoSeam() {
    // Made on first use and kept until the program ends, so there is a seam even when none is
    // installed.
    static NullCasinoSeam builtIn;
    return installedSeam ? *installedSeam : builtIn;
}

// The seam is not owned: it must outlive its installation, and null goes back to the built-in one.
void SetCasinoSeam(CasinoSeam* seam) { installedSeam = seam; }

CasinoPlayer* NullCasinoSeam::GetPlayer(int seat) {
    if (seat < 0 || seat >= static_cast<int>(seats.size())) return nullptr;
    return seats[static_cast<size_t>(seat)];
}

// Adds to the caller's total and leaves it alone for a seat without an entry.
void NullCasinoSeam::GetTotalBet(int seat, Money& total) {
    auto it = tableMoney.find(seat);
    if (it != tableMoney.end()) total = total + it->second;
}

void NullCasinoSeam::SetInitialBankForPlayer(CasinoPlayer& player) {
    if (giveInitialBank) player.SetBank(initialBank);
}

int NullCasinoSeam::ShowMessage(const char* textKey, const char* captionKey, int flags) {
    messages.push_back({textKey ? textKey : "", captionKey ? captionKey : "", flags});
    return flags == kMessageFlagsYesNo ? messageAnswer : kMessageOK;
}

const char* NullCasinoSeam::GetGameName(int room) {
    auto it = gameNames.find(room);
    // The pointer lasts only until the entry is changed or removed.
    return it == gameNames.end() ? nullptr : it->second.c_str();
}

bool NullCasinoSeam::LoadFace(const char* faceFile, FACEINFO& out) {
    auto it = faces.find(faceFile ? faceFile : "");
    if (it == faces.end()) return false;
    out = it->second;
    return true;
}

int NullCasinoSeam::GetShadowViewNum(int shadow, bool facingEast) { return ::GetShadowViewNum(shadow, facingEast); }

NullCasinoSeam::NullCasinoSeam() {
    for (int pool = 0; pool < kNumProgressivePools; ++pool) pools[pool] = ProgressivePoolStart(pool);
}

// A key that gives a negative pool changes nothing.
void NullCasinoSeam::SetProgressiveJackpot(int key) {
    const int pool = ProgressivePoolOfKey(key);
    if (pool >= 0) pools[pool] = ProgressivePoolStart(pool);
}
