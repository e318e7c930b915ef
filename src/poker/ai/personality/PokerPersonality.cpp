#include "poker/ai/personality/PokerPersonality.h"

#include "engine/core/zebGlue.h"
#include "poker/PokerAssert.h"
#include "poker/ai/personality/PokerPersonalityContext.h"

namespace {

// The primary strategies a seat is dealt, by strategy index 0-7.
constexpr int kPrimaryByIndex[8] = {1, 2, 4, 5, 6, 7, 9, 10};

// Every human seat plays (its hints are computed) as the seventh personality
// at the middle tournament level.
constexpr int kHumanIndex = 6;
constexpr int kHumanLevel = 2;

// Casino lowball: its raise threshold reads the flag the other way round.
constexpr int kCasinoLowballRules = 6;

}  // namespace

bool PokerPersonality::IsValidAsPrimaryStrategy(int n) { return n >= 1 && n <= 10 && n != 3 && n != 8; }

void PokerPersonality::SetPrimaryStrategy(int n) {
    PokerCheck(IsValidAsPrimaryStrategy(n), "IsValidAsPrimaryStrategy(n)");
    // A number no loader knows leaves the whole profile, its number included, as it was.
    if (n < 0 || n > 10) return;
    const short id = static_cast<short>(n);
    SetLimitStrategy(id);
    SetTxStrategy(id);
    SetOmStrategy(id);
    SetOmHiLoStrategy(id);
    Set7StudStrategy(id);
    Set7StudHiLoStrategy(id);
    SetDrawStrategy(id);
    SetLowballStrategy(id);
    Set5StudStrategy(id);
    SetCincinnatiStrategy(id);
    SetCrissCrossStrategy(id);
    primaryStrategy_ = n;
}

void PokerPersonality::SetSecondaryStrategy(int level) {
    secondaryStrategy_ = level == -1 ? 0 : level;
    InitSecondaryStrategy();
}

void PokerPersonality::InitSecondaryStrategy() {
    PokerTournamentStrategyInfo info;
    const bool hasLevel = secondaryStrategy_ >= 1 && secondaryStrategy_ <= 3;
    if (!hasLevel || !context_ || !context_->TournamentStrategy(secondaryStrategy_, info))
        info = PokerTournamentStrategyInfo{};
    thresholds_ = info;
    feelingLucky_ = 0;
}

void PokerPersonality::SetStrategy(int index, int level) {
    if (context_ && context_->IsHumanSeat()) {
        index = kHumanIndex;
        level = kHumanLevel;
    } else if (index > 7) {
        PokerCheck(false, "index <= 7");
        index = random(8);
    }
    int primary = 1;
    if (index >= 0 && index <= 7)
        primary = kPrimaryByIndex[index];
    else
        PokerCheck(false, "index >= 0");
    SetPrimaryStrategy(primary);
    secondaryStrategy_ = level == -1 ? 0 : level;
    InitSecondaryStrategy();
}

void PokerPersonality::SetStrategyInit() {
    int level = context_ ? context_->CharacterTournamentLevel() : 0;
    // A few characters play a level looser or tighter than their row says.
    if (level == 1) {
        if (random(1000) < 35) level = 0;
    } else if (level == 2) {
        if (random(1000) < 45) level = 3;
    }
    SetStrategy(random(8), level);
}

int32_t PokerPersonality::GetRaiseThreshold(bool flag, int gameRules) const {
    const bool lowball = gameRules == kCasinoLowballRules;
    return thresholds_.RaiseThreshold + (flag != lowball ? 9 : 0);
}

int32_t PokerPersonality::GetRaiseStrength(bool flag, int) const { return thresholds_.RaiseStrength + (flag ? 1 : 0); }
