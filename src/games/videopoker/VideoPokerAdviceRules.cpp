// The rule lists behind VideoPokerAI's advice.

#include "games/videopoker/VideoPokerAdviceRules.h"

#include "games/videopoker/VideoPokerAI.h"

void VideoPokerAdviceRules::Advise(VideoPokerAI& ai) {
    for (int8_t& entry : ai.holdIndex) entry = -1;
    ai.handStrategy = VP_GARBAGE;
}
