#include "games/baccarat/BaccaratAI.h"

#include <algorithm>
#include <iterator>

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "engine/core/zebGlue.h"
#include "platform/base/DebugLog.h"

namespace {
constexpr int kBaccaratFirstCharacter = 19;
constexpr int kBaccaratCharacterMultipliers[] = {8, 10, 2, 1, 5, 5, 8, 4, 6, 10};
constexpr int kBaccaratTieAbove = 89;
constexpr int kBaccaratBankerAbove = 49;
}  // namespace

int BaccaratCharMultiplier(int cid) {
    const int index = cid - kBaccaratFirstCharacter;
    if (index < 0 || index >= static_cast<int>(std::size(kBaccaratCharacterMultipliers))) return 1;
    return kBaccaratCharacterMultipliers[index];
}

int BaccaratAIStake(int min, int max, int bank, int streak, int multiplier, int a, int b, int c) {
    const double raised = static_cast<double>(min) * (a + 1) * (multiplier / (b + 1));
    const double lowered = static_cast<double>(streak) * min * (multiplier / std::max(c, 1));
    const double sum = raised + lowered;
    // Truncated toward zero, within what an int holds before the limits apply.
    long long bet = static_cast<long long>(std::clamp(sum, -2.0e9, 2.0e9));
    bet = std::min<long long>(bet, max);
    bet = std::min<long long>(bet, bank);
    bet = std::max<long long>(bet, min);
    return static_cast<int>(bet);
}

BaccaratBetKind BaccaratAIBetKind(int first, int second) {
    if (first > kBaccaratTieAbove) return kBaccaratTieBet;
    return second > kBaccaratBankerAbove ? kBaccaratBankerBet : kBaccaratPlayerBet;
}

BaccaratBetKind BaccaratAI::ChooseBetKind() {
    const int first = random(0, 100);
    if (first > kBaccaratTieAbove) return kBaccaratTieBet;
    const int second = random(0, 100);
    return BaccaratAIBetKind(first, second);
}

int BaccaratAI::GetCharMultiplier(int seat) const {
    CasinoPlayer* p = state_.GetPlayer(seat);
    return p ? BaccaratCharMultiplier(p->GetAIID()) : 1;
}

int BaccaratAI::GetBet(int seat) const {
    CasinoPlayer* p = state_.GetPlayer(seat);
    if (!p) return 0;
    const int min = TheCasinoSeam().GetMinDollarBet();
    const int max = TheCasinoSeam().GetMaxDollarBet();
    const int bank = p->GetBankDollars();
    if (min > bank) OSAssertNamed("bank >= minBet");
    int streak = p->streak;
    // A long losing run would drive the stake far under the minimum.
    if (streak < -4) streak = -(random(5) + 1);
    // Each draw in its own statement: their order is the policy.
    const int a = random(5);
    const int b = random(5);
    const int c = random(5) + 1;
    return BaccaratAIStake(min, max, bank, streak, GetCharMultiplier(seat), a, b, c);
}
