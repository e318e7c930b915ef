/*
 * Supplies a small set of rules and flow answers that the shared stud code can run, with results
 * that can be worked out by hand. The state moves chips when a seat decides and again at
 * settlement, while the game answers the flow's questions about bets, choices and speech from
 * fixed values or from public fields a test sets. A fold settles its bets at once, whereas a
 * played hand waits for Payout.
 */
#pragma once
// A stud table game of the tests' own: three bets a seat (0 play, placed
// by the game; 1 ante, which buys the decision; 2 side bet), fold or play,
// and a seat wins when its first card outranks the dealer's. Its computer
// seats bet $10 on the ante and play.

#include <string>
#include <vector>

#include "cards/Card.h"
#include "games/studtable/flow/StudGame.h"
#include "games/studtable/rules/StudState.h"

inline const StudTableSetup& StudToySpec() {
    // StudTestProduct keeps a reference to its setup, so the object is static and outlives the
    // fixtures that pass it on.
    static const StudTableSetup spec = [] {
        StudTableSetup s;
        s.game = 15;
        s.saveName = "Toy";
        s.debugPrefix = "StudToy";
        s.decisionBet = 1;
        s.selfPlacedBet = 0;
        return s;
    }();
    return spec;
}

class StudToyState : public StudState {
public:
    explicit StudToyState(StudTable& table) : StudState(StudToySpec(), table) {}
    void ApplyDecision(int seat, int choice) override {
        if (choice == 1) {
            // Playing matches the ante: a seat with $500 that staked $10 has $480 left and $10 in
            // circle 0.
            Money ante = GetStake(seat, 1);
            GetBet(seat, 0).AddToBet(ante, 0, true);
            return;
        }
        SetFolded(seat, true);
        for (int k : {1, 2})
            if (PlacedBet(seat, k)) GetBet(seat, k).Payout(seat, kStudBetLoses);
        // The fold has already lost the ante and side bet, so the seat is marked finished instead
        // of waiting for Payout.
        if (CasinoPlayer* p = GetPlayer(seat)) p->bFinishedThisGame = 1;
    }
    std::vector<std::string>* log = nullptr;
    void Payout(int seat) override {
        if (log) log->push_back("payout " + std::to_string(seat));
        const int mine = GetRank(GetPlayerCard(seat, 0));
        const int dealer = GetRank(GetPlayerCard(kStudDealerSeat, 0));
        // One result covers all three circles: a 6 against the dealer's 5 wins, a 5 pushes and a 3
        // loses.
        const int result = mine > dealer ? kStudBetWins : mine == dealer ? kStudBetPush : kStudBetLoses;
        for (int k = 0; k < 3; ++k) GetBet(seat, k).Payout(seat, result);
    }
};

class StudToyGame : public StudGame {
public:
    static StudLineEvents Events() {
        StudLineEvents e;
        e.opening = 10;
        e.betsClosed = 11;
        e.reveal = 12;
        e.announcement = 13;
        e.result = 14;
        e.tournament = 15;
        // OtherSpeech gets these numbers back, so its 16 for fold and 17 for play must change with
        // them.
        e.decision[0] = 16;
        e.decision[1] = 17;
        return e;
    }
    StudToyGame(StudState& state, StudStage& stage) : StudGame(state, stage, Events()) {}

    int advice = 1;
    int computerChoice = 1;
    // No seat is -1, so nothing is announced until a test names a seat.
    int announceSeat = -1;
    std::vector<int> bettors;

protected:
    void GetComputerBets(int seat, Money amounts[]) override {
        bettors.push_back(seat);
        amounts[1] = Money{10, 0};
    }
    int GetComputerDecision(int) override { return computerChoice; }
    int GetAdvice(int) override { return advice; }
    std::string GetStrategyText(int, int choice) override { return "advice " + std::to_string(choice); }
    std::string GetCurrentHandText(int seat) override { return "hand of seat " + std::to_string(seat); }
    bool HumanDecisionLine(int, ChosenLineInfo&) override { return false; }
    StudSpeech RevealSpeech() override {
        StudSpeech s;
        s.kind = StudSpeech::kDealer;
        s.base = 300;
        return s;
    }
    bool AnnouncementQuery(int seat) override { return seat == announceSeat; }
    StudSpeech AnnouncementSpeech() override {
        StudSpeech s;
        s.kind = StudSpeech::kDealer;
        s.base = 400;
        return s;
    }
    StudSpeech OtherSpeech(int event, int speaker) override {
        StudSpeech s;
        if (event != 16 && event != 17) return s;
        s.kind = StudSpeech::kCharacter;
        s.line.seat = speaker;
        s.line.situation = event == 16 ? POKER_I_FOLD : THREE_CARD_POKER_I_WILL_PLAY;
        return s;
    }
    int OpeningDealerBase() override { return 100; }
    int BetsClosedDealerBase() override { return 200; }
};
