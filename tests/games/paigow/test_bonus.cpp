// Fortune bonus hands, the pay table and the envy bonus.

#include <fstream>
#include <set>
#include <sstream>

#include "PaiGowTestSupport.h"

using namespace paigowtest;

TEST(PaiGowBonus, HandsOnTheirEdges) {
    struct Row {
        const char* seven;
        int type;
    };
    const Row rows[] = {
        {"As Ks Qs Js Ts Kh Qh", PAIGOW_BONUS_ROYAL_PLUS_ROYAL_MATCH},
        {"As Ks Qs Js Ts Kh Qd", PAIGOW_BONUS_ROYAL_FLUSH},
        {"As Ks Qs Js Jo Kh Qh", PAIGOW_BONUS_ROYAL_FLUSH},      // joker royal: the joker is off-suit
        {"As Ks Qs Jo Ts 2h 3d", PAIGOW_BONUS_ROYAL_FLUSH},      // the joker as the jack
        {"Jo Ks Qs Js Ts 2h 3d", PAIGOW_BONUS_STRAIGHT_FLUSH},   // the joker as the ace
        {"As Jo Qs Js Ts 2h 3d", PAIGOW_BONUS_STRAIGHT_FLUSH},   // the joker as the king
        {"As Ks 6s 5s 4s 3s 2s", PAIGOW_BONUS_STRAIGHT_FLUSH},   // 2-6 beside the ace and king
        {"8s 9s Ts Js Qs Ks As", PAIGOW_BONUS_NATURAL_SEVEN_STRAIGHT_FLUSH},
        {"As 2s 3s 4s 5s 6s 7s", PAIGOW_BONUS_NATURAL_SEVEN_STRAIGHT_FLUSH},
        {"Jo 3s 4s 5s 6s 7s 8s", PAIGOW_BONUS_JOKER_SEVEN_STRAIGHT_FLUSH},  // six in a row and the joker
        {"Jo 2s 4s 5s 6s 7s 8s", PAIGOW_BONUS_JOKER_SEVEN_STRAIGHT_FLUSH},  // the joker as the three
        {"Jo 9s Ts Js Qs Ks As", PAIGOW_BONUS_JOKER_SEVEN_STRAIGHT_FLUSH},
        {"Jo Ac Ad Ah As Kd 2h", PAIGOW_BONUS_FIVE_ACES},
        {"9c 9d 9h 9s 5c 3d 2h", PAIGOW_BONUS_FOUR_OF_A_KIND},
        {"9c 9d 9h 5s 5c 3d 2h", PAIGOW_BONUS_FULL_HOUSE},
        {"9c 9d 9h 5s 5c 5d 2h", PAIGOW_BONUS_FULL_HOUSE},
        {"9h 9d 9c Kh 7h 6h 5h", PAIGOW_BONUS_FLUSH},            // a flush with three of a kind
        {"9c 9d 9h 8s 7c 6d 5h", PAIGOW_BONUS_THREE_OF_A_KIND},  // three of a kind with a straight
        {"9c 8d 7h 6s 5c Kd 2h", PAIGOW_BONUS_STRAIGHT},
        {"9c 9d 7h 7s 5c 5d 2h", PAIGOW_BONUS_THREE_PAIR},
        {"9c 9d 7h 7s 5c 4d 2h", PAIGOW_BONUS_NONE},
    };
    PaiGowAI ai(nullptr);
    for (const Row& r : rows) {
        const std::vector<CardValue> cards = Cards(r.seven);
        EXPECT_EQ(ai.GetBonusHandTypeOfCards(cards.data()), r.type) << r.seven;
    }
}

TEST(PaiGowBonus, PayTable) {
    const std::pair<int, int> fortune[] = {{28, 5000}, {29, 1000}, {30, 750}, {26, 250}, {31, 100}, {12, 50},
                                           {23, 20},   {20, 5},    {6, 4},    {4, 3},    {5, 2},    {3, 0},
                                           {-1, -1},   {0, -1},    {1, -1}};
    for (auto [type, pays] : fortune) EXPECT_EQ(PaiGowAI::GetFortunePayoutOfType(type), pays) << type;
    const std::pair<int, int> envy[] = {{28, 1000}, {29, 250}, {30, 100}, {26, 50}, {31, 25}, {12, 10}, {23, 5}, {20, 0}, {-1, 0}};
    for (auto [type, pays] : envy) EXPECT_EQ(PaiGowAI::GetEnvyBonusPayout(type), pays) << type;
}

TEST(PaiGowBonus, EnvyCountsOtherSeatsInTheGameOnly) {
    Table t;
    t.Deal("9c 9d 9h 5s 4c 3d 2h", 0);
    t.Deal("Kc Kd Kh Ks 4d 3s 2c", 1);  // four of a kind: 5
    t.Deal("8s 7s 6s 5s 4s Ah Qd", 2);  // straight flush: 10
    t.Deal("Jc Td 8h 6s 4h 3c 2s", 3);
    t.Deal("8h 9h Th Jh Qh Kh Ah", kPaiGowDealerSeat);  // the dealer never counts
    EXPECT_EQ(t.ai.GetEnvyBonus(0), 15);
    EXPECT_EQ(t.ai.GetEnvyBonus(1), 10);  // not its own hand
    t.table.SetInGame(2, false);
    EXPECT_EQ(t.ai.GetEnvyBonus(0), 5);
    EXPECT_EQ(t.ai.GetFortunePayout(1), 20);
}

TEST(PaiGowBonus, EnvySumsTheThreeOtherSeats) {
    // A table that deals the same natural seven-card straight flush to
    // every seat.
    class SameHand : public PaiGowFixedTable {
    public:
        CardValue GetPlayerCard(int seat, int i) const override { return PaiGowFixedTable::GetPlayerCard(0, i); }
    } table;
    const std::vector<CardValue> cards = Cards("8s 9s Ts Js Qs Ks As");
    table.SetHand(0, cards.data());
    PaiGowAI ai(&table);
    EXPECT_EQ(ai.GetEnvyBonus(0), 3000);
}

TEST(PaiGowTexts, EveryDescriptionHasItsThreeTexts) {
    std::set<std::string> keys;
    std::ifstream in(std::string(CASINO_SOURCE_DIR) + "/assets/strings/3504020.txt");
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') keys.insert(line.substr(0, line.find(' ')));
    for (int n = 0; n < kPaiGowDescriptions; ++n)
        for (const char* family : {"SID_PAIGOWPOKER_HAND", "SID_PAIGOWPOKER_RECOMMENDATION", "SID_PAIGOWPOKER_REASON"})
            EXPECT_TRUE(keys.count(family + std::to_string(n))) << family << n;
}
