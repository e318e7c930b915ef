#include <cstdint>

#include "engine/core/zebGlue.h"
#include "poker/ai/personality/PokerPersonality.h"
#include "poker/ai/core/PokerRandomSum.h"
#include "poker/ai/personality/PokerPersonalityContext.h"

namespace {

// A tournament seat's mood from its standing: a leader with a lead of many
// big bets per remaining stretch of hands plays steadier (1); a seat behind by
// many plays looser (2) or bolder still (3).
short MoodFromStanding(const PokerMoodStanding& s) {
    const long gapBets = s.gap / s.bigBet;
    const int16_t handsLeft = static_cast<int16_t>(s.handsLeft);
    const long half = handsLeft > 0 ? handsLeft / 2 : 0;
    const long d = half + 1;
    if (s.place == 1) return (-gapBets) / d > PokerRandomSum(5, 5) ? 1 : 0;
    const long g = gapBets / d;
    if (g > PokerRandomSum(7, 5)) return random(3) != 0 ? 3 : 2;
    if (g <= PokerRandomSum(3, 3)) return 0;
    return random(3) == 0 ? 0 : 2;
}

}  // namespace

void PokerPersonality::EstablishMoodForHand() {
    const PokerMoodStanding standing = context_ ? context_->MoodStanding() : PokerMoodStanding{};
    // Without a big bet the standing cannot be measured in bets: play normally.
    if (!standing.inTournament || standing.bigBet <= 0) {
        mood_ = 0;
        return;
    }
    mood_ = MoodFromStanding(standing);
}
