#pragma once
// Caribbean Stud's round flow on the stud table's: its line events (0 a
// computer seat calls, 1 folds, 2 a seat's result, 3 the tournament, 4 the
// opening, 5 bets closed, 6 a dealer who does not qualify, 7 a royal flush
// with the coin in announced), the entry test of three table minimums, the
// computer players' coin, and the coins settled after every seat's ante
// and call.

#include <memory>

#include "games/studtable/flow/StudGame.h"

class CaribbeanStudAI;
class CaribbeanStudState;

enum CaribbeanStudLine : int {
    kCaribbeanStudLineCall = 0,
    kCaribbeanStudLineFold = 1,
    kCaribbeanStudLineResult = 2,
    kCaribbeanStudLineTournament = 3,
    kCaribbeanStudLineOpening = 4,
    kCaribbeanStudLineBetsClosed = 5,
    kCaribbeanStudLineNotQualified = 6,
    kCaribbeanStudLineJackpot = 7,
};

constexpr int kCaribbeanStudOpeningBase = 170000;
constexpr int kCaribbeanStudOtherOpeningBase = 170015;
constexpr int kCaribbeanStudBetsClosedBase = 170006;
constexpr int kCaribbeanStudNotQualifiedBase = 170018;
constexpr int kCaribbeanStudJackpotBase = 170021;

class CaribbeanStudGame : public StudGame {
public:
    CaribbeanStudGame(CaribbeanStudState& state, StudStage& stage);
    ~CaribbeanStudGame() override;

    CaribbeanStudAI& AI() { return *ai_; }
    // The coin of the seat settled; the jackpot sounds for a prize.
    void ResolvePlayerJackpotBet(int seat);

protected:
    void GetComputerBets(int seat, Money amounts[]) override;
    int GetComputerDecision(int seat) override;
    int GetAdvice(int seat) override;
    std::string GetStrategyText(int seat, int choice) override;
    std::string GetCurrentHandText(int seat) override;
    bool HumanDecisionLine(int choice, ChosenLineInfo& line) override;
    StudSpeech RevealSpeech() override;
    bool AnnouncementQuery(int seat) override;
    StudSpeech AnnouncementSpeech() override;
    StudResultSituations ResultSituations(int seat) override;
    StudSpeech OtherSpeech(int event, int speaker) override;
    // The human's coin slot opens with the finished-betting dialog.
    void PlaceBet(int seat) override;
    void AfterComputerBets(int seat) override;
    bool SettleSideStakeStep() override;
    int OpeningDealerBase() override;
    int BetsClosedDealerBase() override { return kCaribbeanStudBetsClosedBase; }

private:
    CaribbeanStudState& csState_;
    std::unique_ptr<CaribbeanStudAI> ai_;
};
