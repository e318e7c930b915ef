// Every seeded odds simulation draws from a generator of its own: running
// one leaves the game's generator where it was, and its figures follow its
// seed alone, wherever the game's stream stands.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/zebGlue.h"
#include "games/bigraise/BigRaiseOdds.h"
#include "games/blackjack/flow/BlackjackOdds.h"
#include "games/caribbeanstud/CaribbeanStudOdds.h"
#include "games/fourcardpoker/FourCardPokerOdds.h"
#include "games/horseracing/HorseRacingOdds.h"
#include "games/paigow/PaiGowOdds.h"
#include "games/paigow/PaiGowTableOdds.h"
#include "games/roulette/RouletteOdds.h"
#include "games/royalmatch/RoyalMatchOdds.h"
#include "games/videoblackjack/VideoBlackjackSim.h"
#include "games/videopoker/VPMultiSim.h"
#include "platform/base/OSRandom.h"
#include "poker/ai/equity/PokerArenaLedger.h"

namespace {

BlackjackOddsRules StripRules() {
    BlackjackOddsRules rules;
    std::string error;
    ParseBlackjackRules("strip", rules, error);
    return rules;
}

}  // namespace

TEST(OddsSimulationStreams, EachSimulationDrawsFromItsOwnGenerator) {
    const struct {
        const char* name;
        std::function<double()> run;  // a few rounds at seed 5: one figure
    } simulations[] = {
        {"horse racing", [] { return SimulateHorseRacing(20, 5)[0].returnPercent; }},
        {"pai gow", [] { return SimulatePaiGowMainBet(300, 5, true).returnPercent; }},
        {"pai gow at the table", [] { return SimulatePaiGowMainBetAtTable(300, 5, true).returnPercent; }},
        {"pai gow banker", [] { return SimulatePaiGowBanker(100, 5).returnPercent; }},
        {"roulette", [] { return SimulateRouletteTable(20, 5).returnPercent; }},
        {"blackjack", [] { return SimulateBlackjackMainBet(StripRules(), 300, 5).returnPercent; }},
        {"royal match", [] { return SimulateRoyalMatchMainBet(StripRules(), 300, 5).returnPercent; }},
        {"royal match side bonus", [] { return SimulateRoyalMatchSideBonus(StripRules(), 30, 5).returnPercent; }},
        {"caribbean stud", [] { return SimulateCaribbeanStudAnteCall(300, 5).returnPercent; }},
        {"big raise", [] { return SimulateBigRaiseAnteRaise(300, 5, 3).returnPercent; }},
        {"four card poker", [] { return SimulateFourCardPokerAntePlay(300, 5).returnPercent; }},
        {"video blackjack", [] { return SimulateVideoBlackjack(0, VBSimPolicy::Chart, 300, 5).returnPercent; }},
        {"multi-hand video poker", [] { return SimulateVPMulti(0, 5, 60, 5).returnPercent; }},
        {"poker arena decks", [] { return double(MakePokerArenaDecks(5, 3)[2][7]); }},
    };
    for (const auto& simulation : simulations) {
        TheRandomGenerator().Seed(11);
        const double figure = simulation.run();
        OSRandom untouched(11);
        bool same = true;
        for (int i = 0; i < 8 && same; ++i) same = TheRandomGenerator().GetRandom() == untouched.GetRandom();
        EXPECT_TRUE(same) << simulation.name << " moved the game's generator";
        // The game's stream elsewhere: the same figure.
        TheRandomGenerator().Seed(987654);
        EXPECT_EQ(simulation.run(), figure) << simulation.name;
    }
}
