// The pays the players' guide and the help print for Pai Gow are the
// table's: the banker's commission and the Fortune bet's lowest and highest
// pays and its push.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/paigow/PaiGowAI.h"
#include "games/paigow/PaiGowState.h"
#include "support/guide_text.h"

namespace {

TEST(PaiGowGuide, PrintedPaysAreTheTables) {
    const std::string guide =
        guide_text::GuideSection(guide_text::PlayersGuide(), "Pai Gow Poker and Fortune Pai Gow Poker");
    const std::string help = guide_text::HelpPart(guide_text::HelpPage(), "paigow");
    const std::string share =
        guide_text::Capture(guide, R"(Beating both of the banker's hands wins (\d+) % of the stake)");
    const std::string commission = guide_text::Capture(help, R"(to win \(less a (\d+)% commission\))");
    ASSERT_FALSE(share.empty());
    ASSERT_FALSE(commission.empty());
    EXPECT_EQ(PaiGowCommissioned(Money{100, 0}), (Money{std::stoi(share), 0}));
    EXPECT_EQ(PaiGowCommissioned(Money{100, 0}), (Money{100 - std::stoi(commission), 0}));
    EXPECT_EQ(guide_text::Capture(guide, R"(A human banker pays winners the full stake and takes (\d+) % of losers')"),
              share);

    const std::vector<std::string> fortune[] = {
        guide_text::Captures(guide, R"(a push for three pair, (\d+) to 1 for a straight up to ([\d,]+) to 1 for a )"
                                    R"(natural seven-card straight flush)"),
        guide_text::Captures(help, R"(from (\d+) to 1 for a straight up to ([\d,]+) to 1 for a natural seven-card )"
                                   R"(straight flush; three pair is a push)")};
    for (const std::vector<std::string>& pays : fortune) {
        ASSERT_EQ(pays.size(), 2u);
        EXPECT_EQ(guide_text::Number(pays[0]), PaiGowAI::GetFortunePayoutOfType(PAIGOW_BONUS_STRAIGHT));
        EXPECT_EQ(guide_text::Number(pays[1]),
                  PaiGowAI::GetFortunePayoutOfType(PAIGOW_BONUS_NATURAL_SEVEN_STRAIGHT_FLUSH));
    }
    EXPECT_EQ(PaiGowAI::GetFortunePayoutOfType(PAIGOW_BONUS_THREE_PAIR), 0);  // the push
    // The straight is the least that pays, the natural the most.
    for (int type = 0; type < 40; ++type) {
        const int pays = PaiGowAI::GetFortunePayoutOfType(type);
        if (pays <= 0) continue;
        EXPECT_GE(pays, PaiGowAI::GetFortunePayoutOfType(PAIGOW_BONUS_STRAIGHT)) << type;
        EXPECT_LE(pays, PaiGowAI::GetFortunePayoutOfType(PAIGOW_BONUS_NATURAL_SEVEN_STRAIGHT_FLUSH)) << type;
    }
}

}  // namespace
