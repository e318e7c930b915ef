#pragma once
// What the poker seats say: the eagerness of a talk level, the situation of
// the human's spoken action, and where a seat's speech requests go (the
// shell's speech decision; a test may record them instead). The talk
// operations themselves are members of PokerPlayer.

#include "cards/ChosenLineInfo.h"

class zebScript;

// Eagerness (attitude ratio) of DoTalking's levels: 2 0.75, 3 1.0, 4 0.25,
// 5 0.125, any other 0.5.
double PokerTalkLevelRatio(short level);

// The situation of the human's spoken action code (0 fold, 1 check, 2 bet,
// 3 call, 4 raise); a fold says the casino's own or the shared line by
// `foldDraw` (0 or 1). NO_SITUATION for any other code.
SituationNumber PokerHumanActionSituation(int action, int foldDraw);

// Receives every speech request a seat makes. The default hands it to the
// shell, or cues `script` after `ticks` when there is no shell.
class PokerSpeechSink {
public:
    virtual ~PokerSpeechSink() = default;
    virtual void Say(ChosenLineInfo& request, zebScript* script, int ticks) = 0;
};

// Null puts the shell back.
void SetPokerSpeechSink(PokerSpeechSink* sink);
PokerSpeechSink& GetPokerSpeechSink();
