#pragma once
// Big Raise's round flow on the stud table's: its line events (0 a
// computer seat keeps its ante, 1 keeps both, 2 a seat's result, 3 the
// tournament, 4 the opening, 5 bets closed), the decision the human makes
// without the dialog (no big raise, or a king or ace up), the all-in
// choice only on a pair, the community cards after the decisions, and a
// winning bonus shown one step before its seat is paid.

#include <functional>
#include <memory>

#include "games/studtable/flow/StudGame.h"

class BigRaiseAI;
class BigRaiseState;

enum BigRaiseLine : int {
    kBigRaiseLineAnte = 0,
    kBigRaiseLineAllIn = 1,
    kBigRaiseLineResult = 2,
    kBigRaiseLineTournament = 3,
    kBigRaiseLineOpening = 4,
    kBigRaiseLineBetsClosed = 5,
};

class BigRaiseGame : public StudGame {
public:
    BigRaiseGame(BigRaiseState& state, StudStage& stage);
    ~BigRaiseGame() override;

    BigRaiseAI& AI() { return *ai_; }
    // Deals the community cards and cues when they are out; without one
    // they land at once.
    void SetCommunityDealer(std::function<void()> dealer) { communityDealer_ = std::move(dealer); }
    // The community cards are on the table: the hands may be named.
    void CommunityDealt();
    bool ChoiceOffered(int seat, int choice) override;

protected:
    void GetComputerBets(int seat, Money amounts[]) override;
    int ComputerBetKindAt(int i) const override;
    int GetComputerDecision(int seat) override;
    int GetAdvice(int seat) override;
    std::string GetStrategyText(int seat, int choice) override;
    std::string GetCurrentHandText(int seat) override;
    bool HumanDecisionLine(int choice, ChosenLineInfo& line) override;
    StudSpeech RevealSpeech() override { return {}; }
    bool AnnouncementQuery(int seat) override;
    StudSpeech OtherSpeech(int event, int speaker) override;
    int OpeningDealerBase() override { return 170000; }
    int BetsClosedDealerBase() override { return 170006; }
    void RevealDealerHand() override;
    int AutomaticHumanChoice(int seat) override;

private:
    BigRaiseState& brState_;
    std::unique_ptr<BigRaiseAI> ai_;
    std::function<void()> communityDealer_;
};
