#pragma once
// What the table's tournament files share: the shell's state words of the
// running tournament and the host's player.

#include "casino/shell/CasinoShell.h"

class CasinoPlayer;
class PokerPlayer;

namespace poker_tournament {

// The shell's state words, null without a casino shell.
CasinoStateWords* Words();
// The tournament (0-7) and buy-in index (0-4) the shell keeps, 0 when unset.
int TournamentIndex();
int BuyInIndex();
// Whether the human's tournament session runs.
bool SessionRuns();
void SetSession(bool on);
// Shell player 0, the human.
CasinoPlayer* Human();
// The casino player of a poker seat, null for none.
CasinoPlayer* SeatPlayer(PokerPlayer* seat);

}  // namespace poker_tournament
