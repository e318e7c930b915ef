#pragma once
// The multi-hand machine's evaluation and advice: the single-hand code with
// the multi-hand rule lists and texts.

#include "games/videopoker/VideoPokerAI.h"

class VPMultiAI : public VideoPokerAI {
public:
    VPMultiAI() : VideoPokerAI(true) {}
};
