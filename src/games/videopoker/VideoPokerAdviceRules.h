#pragma once
// The rule lists behind VideoPokerAI's advice.

class VideoPokerAI;

class VideoPokerAdviceRules {
public:
    // Fills the object's held places and code from its cards and value.
    static void Advise(VideoPokerAI& ai);
};
