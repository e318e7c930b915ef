#pragma once
// The stickman's calls: each names one situation at the table and owns a
// block of recorded lines (first line, count). Which call fits a roll, a
// phase or a pause is chosen here; the stickman says it.

class CrapsState;

enum CrapsCall : int {
    kCrapsDoRegularBanter,
    kCrapsDoComeBetWinner,
    kCrapsDoFieldBetWinner,
    kCrapsDoBigSixWinner,
    kCrapsDoBigEightWinner,
    kCrapsDoHardWayWinner,
    kCrapsDoPlaceBetWinner,
    kCrapsDoNaturalSeven,
    kCrapsDoNaturalEleven,
    kCrapsDoHotRollBanter,
    kCrapsDoPassLineWinner,
    kCrapsDoNewShooterBanter,
    kCrapsDoSevenOut,
    kCrapsDoDiceOut,
    kCrapsDoRollTwo,
    kCrapsDoTwoLoser,
    kCrapsDoRollThree,
    kCrapsDoThreeLoser,
    kCrapsDoRollTwelve,
    kCrapsDoTwelveLoser,
    kCrapsDoComeBoxLoser,
    kCrapsDoRollFour,
    kCrapsDoPointIsFour,
    kCrapsDoWantFour,
    kCrapsDoHardFour,
    kCrapsDoRollFive,
    kCrapsDoPointIsFive,
    kCrapsDoWantFive,
    kCrapsDoRollSix,
    kCrapsDoPointIsSix,
    kCrapsDoWantSix,
    kCrapsDoHardSix,
    kCrapsDoRollEight,
    kCrapsDoPointIsEight,
    kCrapsDoWantEight,
    kCrapsDoHardEight,
    kCrapsDoRollNine,
    kCrapsDoPointIsNine,
    kCrapsDoWantNine,
    kCrapsDoRollTen,
    kCrapsDoPointIsTen,
    kCrapsDoWantTen,
    kCrapsDoHardTen,
    kCrapsDoRollEleven,
    kCrapsDoAnyCrapsWinner,
    kCrapsDoElevenWinner,
    kCrapsDoCrapsTwoWinner,
    kCrapsDoCrapsTwelveWinner,
    kCrapsDoCrapsThreeWinner,
    kCrapsDoBigRedWinner,
    kCrapsDoWrongSevenWinner,
    kCrapsDoBuyBetWinner,
    kCrapsDoLayBetWinner,
    kCrapsDoDontPassWinner,
    kCrapsDoDontComeWinner,
    kCrapsDoWrongTwoWinner,
    kCrapsDoWrongThreeWinner,
    kCrapsDoPayWinner,
    kCrapsDoPayWinners,
    kCrapsDoOddsReturned,
    kCrapsDoHornBetWinner,
    kCrapsDoSameShooterBanter,
    kCrapsCallCount
};

struct CrapsCallInfo {
    const char* name;  // without its leading "Do"
    int firstLine;
    int lines;
};

extern const CrapsCallInfo crapsCalls[kCrapsCallCount];

// The call of a come-out roll's total, -1 for a total no die pair makes.
int CrapsComeOutRollCall(int total);
// The call of a point roll: hard ways by `hardWay`, the low craps numbers
// as a come-box loss while someone holds a come bet.
int CrapsPointRollCall(int total, bool hardWay, bool anyComeBet);
// While the dice roll: the want call of the point, or dice out.
int CrapsRollingDiceCall(int point);
// The number call of the state's last roll.
int CrapsCallTheNumber(CrapsState& state);
// The banter variant for the state's moment.
int CrapsBanterCall(CrapsState& state);

// One entry of a winning-line table: a winner test and its call.
struct CrapsWinningLines {
    bool (CrapsState::*test)();
    int call;
};
constexpr int kCrapsTierOneCount = 8;
constexpr int kCrapsTierTwoCount = 19;
extern const CrapsWinningLines tierOneWins[kCrapsTierOneCount];
extern const CrapsWinningLines tierTwoWins[kCrapsTierTwoCount];
