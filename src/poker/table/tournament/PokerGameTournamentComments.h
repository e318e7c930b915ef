#pragma once
// The tournament's spoken comments after a hand, each a sub-script of the
// room script that cues it when the last line is over: after a plain hand
// nothing is said; at the end of a round each of the seven seats is asked in
// turn; at the end of the tournament the winner (or a regular for the human).

#include <cstdint>

#include "engine/core/zebScript.h"

class PokerTournamentComment_EndOfHandScript : public zebScript {
public:
    void ChangeState(int state) override;
};

class PokerTournamentComment_EndOfRoundScript : public zebScript {
public:
    void ChangeState(int state) override;

private:
    int32_t counter_ = 0;
};

class PokerTournamentComment_EndOfTournamentScript : public zebScript {
public:
    void ChangeState(int state) override;
};

// The comment script of a situation (1 end of round, 3 end of hand, 4 end of
// the tournament); null for any other.
zebScript* MakePokerTournamentCommentScript(int situation);
