#pragma once
// The computer players' craps bets: each character of the cast bets in its
// own style, everyone else plays the line. The round makes the seat current
// before it asks for the seat's bets.

class CrapsState;

class CrapsAI {
public:
    explicit CrapsAI(CrapsState& state) : state_(state) {}

    void PlaceBets(int seat);
    void MakeTheBet(int seat, int id, bool maxOdds);
    void MakeComeOddsBets(int seat);
    void MakeDontComeOddsBets(int seat);
    // Whole dollars; 0 when the bank does not cover the table minimum.
    int FigureBestBet(int seat);
    bool IsLastBettingRound();
    bool IsPlayerBehind(int seat);
    // Among the players not sitting out: the seat with the lowest bank under
    // a billion, the seat with the highest bank above 0; -1 for none.
    int FindBiggestOverallLoser();
    int FindBiggestOverallWinner();

private:
    CrapsState& state_;
};
