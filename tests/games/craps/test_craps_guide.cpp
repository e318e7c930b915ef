// What the players' guide and the help page print of craps is what the
// table does: every pay against the ratio the table settles with on a roll
// that wins it, the field's numbers, the horn, the commissions, the place
// bets' rounding, the free odds and which bets work on the come-out roll.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "CrapsTestSupport.h"
#include "games/craps/CrapsSettings.h"
#include "support/guide_text.h"

namespace {

using namespace CrapsBetID;
using guide_text::Capture;

// A bet winning on a roll: its kind, the point and the two dice.
struct Win {
    int id, point, a, b;
};

// A pay as the guide and the help print it ("9 to 5"; the help's pattern
// empty when it does not print it) and the wins it stands for.
struct PrintedPay {
    const char* guide;
    const char* help;
    std::vector<Win> wins;
};

const std::vector<PrintedPay>& PrintedPays() {
    static const std::vector<PrintedPay> pays = {
        {R"(the pass line, don't pass, come and don't come (\d+ to \d+))",
         R"(The pass line, don't pass, come and don't come pay (\d+ to \d+))",
         {{passLine, 0, 4, 3},
          {passLine, 6, 3, 3},
          {dontPass, 0, 1, 2},
          {dontPass, 6, 3, 4},
          {come, 6, 5, 6},
          {dontCome, 6, 1, 1},
          {comePoint4 + 1, 6, 1, 4},
          {dontComePoint4 + 3, 6, 1, 6}}},
        {R"(pay the true odds: (\d+ to \d+) on 4 and 10)",
         R"(The free odds behind them pay (\d+ to \d+) on 4 and 10)",
         {{passOdds, 4, 2, 2}, {passOdds, 10, 4, 6}, {comeOdds4, 6, 1, 3}, {comeOdds4 + 5, 6, 5, 5}}},
        {R"(on 4 and 10, (\d+ to \d+) on 5 and 9, \d+ to \d+ on 6 and 8, and laid)",
         R"(pay \d+ to \d+ on 4 and 10, (\d+ to \d+) on 5 and 9 and \d+ to \d+ on 6 and 8 \(laid)",
         {{passOdds, 5, 1, 4}, {passOdds, 9, 3, 6}, {comeOdds4 + 1, 6, 2, 3}, {comeOdds4 + 4, 6, 4, 5}}},
        {R"(on 5 and 9, (\d+ to \d+) on 6 and 8, and laid)",
         R"(on 5 and 9 and (\d+ to \d+) on 6 and 8 \(laid)",
         {{passOdds, 6, 1, 5}, {passOdds, 8, 2, 6}, {comeOdds4 + 2, 5, 2, 4}, {comeOdds4 + 3, 5, 4, 4}}},
        {R"(laid behind don't pass and don't come (\d+ to \d+), )",
         R"(\(laid odds (\d+ to \d+), )",
         {{dontPassOdds, 4, 3, 4}, {dontPassOdds, 10, 1, 6}, {dontComeOdds4, 6, 2, 5}, {dontComeOdds4 + 5, 6, 3, 4}}},
        {R"(laid behind don't pass and don't come \d+ to \d+, (\d+ to \d+) and)",
         R"(\(laid odds \d+ to \d+, (\d+ to \d+) and)",
         {{dontPassOdds, 5, 3, 4},
          {dontPassOdds, 9, 1, 6},
          {dontComeOdds4 + 1, 6, 2, 5},
          {dontComeOdds4 + 4, 6, 3, 4}}},
        {R"(laid behind don't pass and don't come \d+ to \d+, \d+ to \d+ and (\d+ to \d+);)",
         R"(\(laid odds \d+ to \d+, \d+ to \d+ and (\d+ to \d+)\))",
         {{dontPassOdds, 6, 3, 4},
          {dontPassOdds, 8, 1, 6},
          {dontComeOdds4 + 2, 5, 2, 5},
          {dontComeOdds4 + 3, 5, 3, 4}}},
        {R"(Place bets pay (\d+ to \d+) on 4 and 10)",
         R"(Place bets pay (\d+ to \d+) on 4 and 10)",
         {{place4, 6, 1, 3}, {place4 + 5, 6, 4, 6}}},
        {R"(Place bets pay \d+ to \d+ on 4 and 10, (\d+ to \d+) on 5 and 9)",
         R"(Place bets pay \d+ to \d+ on 4 and 10, (\d+ to \d+) on 5 and 9)",
         {{place4 + 1, 6, 1, 4}, {place4 + 4, 6, 4, 5}}},
        {R"(on 5 and 9 and (\d+ to \d+) on 6 and 8, and stay up)",
         R"(on 5 and 9 and (\d+ to \d+) on 6 and 8; buy)",
         {{place4 + 2, 5, 1, 5}, {place4 + 3, 5, 2, 6}}},
        {R"(Buy bets pay the true odds \((\d+ to \d+), )", "", {{buy4, 6, 1, 3}, {buy4 + 5, 6, 4, 6}}},
        {R"(Buy bets pay the true odds \(\d+ to \d+, (\d+ to \d+), )", "", {{buy4 + 1, 6, 1, 4}, {buy4 + 4, 6, 4, 5}}},
        {R"(Buy bets pay the true odds \(\d+ to \d+, \d+ to \d+, (\d+ to \d+)\))",
         "",
         {{buy4 + 2, 5, 1, 5}, {buy4 + 3, 5, 2, 6}}},
        {R"(lay bets (\d+ to \d+), \d+ to \d+ and)", "", {{lay4, 6, 3, 4}, {lay4 + 5, 6, 1, 6}}},
        {R"(lay bets \d+ to \d+, (\d+ to \d+) and)", "", {{lay4 + 1, 6, 3, 4}, {lay4 + 4, 6, 1, 6}}},
        {R"(lay bets \d+ to \d+, \d+ to \d+ and (\d+ to \d+) for)", "", {{lay4 + 2, 5, 3, 4}, {lay4 + 3, 5, 1, 6}}},
        {R"(The field pays (\d+ to \d+) on)",
         R"(The field pays (\d+ to \d+), and)",
         {{field, 0, 1, 2}, {field, 0, 2, 2}, {field, 0, 4, 5}, {field, 0, 4, 6}, {field, 0, 5, 6}}},
        {R"(The field pays \d+ to \d+ on [\d, and]+ and (\d+ to \d+) on 2 and 12)",
         R"(The field pays \d+ to \d+, and (\d+ to \d+) on 2 and 12)",
         {{field, 0, 1, 1}, {field, 6, 6, 6}}},
        {R"(big 6 and big 8 (\d+ to \d+))", R"(big 6 and big 8 (\d+ to \d+))", {{big6, 0, 2, 4}, {big8, 5, 3, 5}}},
        {R"(hard 6 and hard 8 (\d+ to \d+))",
         R"(hard 6 and hard 8 (\d+ to \d+))",
         {{hard4 + 1, 0, 3, 3}, {hard4 + 2, 0, 4, 4}}},
        {R"(hard 4 and hard 10 (\d+ to \d+))",
         R"(hard 4 and hard 10 (\d+ to \d+))",
         {{hard4, 0, 2, 2}, {hard10, 6, 5, 5}}},
        {R"(any seven (\d+ to \d+))", R"(any seven (\d+ to \d+))", {{anySeven, 0, 3, 4}}},
        {R"(any craps (\d+ to \d+))",
         R"(any craps (\d+ to \d+))",
         {{anyCraps, 0, 1, 1}, {anyCraps, 0, 1, 2}, {anyCraps, 6, 6, 6}}},
        {R"(three and eleven (\d+ to \d+))", R"(three and eleven (\d+ to \d+))", {{three, 0, 1, 2}, {eleven, 0, 5, 6}}},
        {R"(two and twelve (\d+ to \d+))", R"(two and twelve (\d+ to \d+))", {{two, 0, 1, 1}, {twelve, 0, 6, 6}}},
    };
    return pays;
}

std::string CrapsGuideText() { return guide_text::GuideSection(guide_text::PlayersGuide(), "Craps"); }
std::string CrapsHelpText() { return guide_text::HelpPart(guide_text::HelpPage(), "craps"); }

class CrapsGuide : public CrapsFixture {
protected:
    void Roll(const Win& w) {
        state.point = w.point;
        Dice(w.a, w.b);
    }
    // "N to D" of the bet on the roll, as the table settles it.
    std::string PaysOn(const Win& w) {
        Roll(w);
        return std::to_string(state.GetNumerator(w.id)) + " to " + std::to_string(state.GetDenominator(w.id));
    }
};

TEST_F(CrapsGuide, EveryPrintedPayIsTheTables) {
    const std::string guide = CrapsGuideText(), help = CrapsHelpText();
    ASSERT_FALSE(guide.empty());
    ASSERT_FALSE(help.empty());
    for (const PrintedPay& pay : PrintedPays()) {
        const std::string inGuide = Capture(guide, pay.guide);
        EXPECT_FALSE(inGuide.empty()) << "the guide lacks " << pay.guide;
        const std::string inHelp = *pay.help ? Capture(help, pay.help) : std::string();
        EXPECT_TRUE(!*pay.help || !inHelp.empty()) << "the help lacks " << pay.help;
        for (const Win& w : pay.wins) {
            SCOPED_TRACE(testing::Message() << "bet " << w.id << " point " << w.point << " dice " << w.a << "+" << w.b);
            Roll(w);
            ASSERT_EQ(kCrapsWin, state.ResolveBet(w.id));
            if (!inGuide.empty()) {
                EXPECT_EQ(inGuide, PaysOn(w)) << pay.guide;
            }
            if (!inHelp.empty()) {
                EXPECT_EQ(inHelp, PaysOn(w)) << pay.help;
            }
        }
    }
}

// The field's numbers at 1 to 1 and the two at 2 to 1 are all it wins on.
TEST_F(CrapsGuide, TheFieldWinsOnThePrintedNumbers) {
    const std::string numbers =
        Capture(CrapsGuideText(), R"(The field pays \d+ to \d+ on ([\d, and]+) and \d+ to \d+ on 2)");
    ASSERT_FALSE(numbers.empty());
    std::vector<int> wins = {2, 12};
    std::string digits;
    for (char c : numbers + " ") {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits += c;
        } else if (!digits.empty()) {
            wins.push_back(std::stoi(digits));
            digits.clear();
        }
    }
    for (int total = 2; total <= 12; ++total) {
        Dice(total / 2, total - total / 2);
        const bool printed = std::find(wins.begin(), wins.end(), total) != wins.end();
        EXPECT_EQ(printed ? kCrapsWin : kCrapsLose, state.ResolveBet(field)) << total;
    }
}

class CrapsGuideMoney : public CrapsGuide {
protected:
    void SetUp() override {
        CrapsGuide::SetUp();
        kim = &Human(0, M(1000));
        Current(0);
    }
    CasinoPlayer* kim = nullptr;
};

// The horn's examples, settled as the table settles them.
TEST_F(CrapsGuideMoney, TheHornReturnsWhatTheGuideSays) {
    const std::string guide = CrapsGuideText();
    const std::string stake = Capture(guide, R"(\(a \$(\d+) horn returns \$\d+ on a 12)");
    ASSERT_FALSE(stake.empty());
    const struct {
        const char* back;
        int a, b;
    } rolls[] = {{R"(horn returns \$(\d+) on a 12)", 6, 6}, {R"(horn returns \$\d+ on a 12, \$(\d+) on an 11)", 5, 6}};
    for (const auto& roll : rolls) {
        const std::string back = Capture(guide, roll.back);
        ASSERT_FALSE(back.empty()) << roll.back;
        kim->SetBank(M(1000));
        Dice(roll.a, roll.b);
        Stake(0, horn, M(std::stoi(stake)));
        Spot(horn).Payout(0, state.ResolveBet(horn));
        EXPECT_EQ(M(1000 + std::stoi(back)), kim->GetBank()) << roll.a + roll.b;
        state.ClearAllBets(0);
    }
}

// A buy bet's commission is the printed share of the stake, a lay bet's of
// its win, and taking a lay bet down gives it back.
TEST_F(CrapsGuideMoney, CommissionsAreThePrintedShare) {
    const std::string guide = CrapsGuideText();
    const std::string onStake = Capture(guide, R"(for a commission of (\d+) % of the stake)");
    const std::string onWin = Capture(guide, R"(for (\d+) % of the win)");
    const std::string inHelp = Capture(CrapsHelpText(), R"(buy bets pay the true odds for a (\d+)% commission)");
    ASSERT_FALSE(onStake.empty());
    ASSERT_FALSE(onWin.empty());
    EXPECT_EQ(inHelp, onStake);
    state.point = 5;
    kim->betToBePlaced = M(20);
    Money none{0, 0};
    Spot(buy4).AddToBet(none, 0, true);
    EXPECT_EQ(M(1000) - M(20) - MoneyFromCents(2000 * std::stoi(onStake) / 100), kim->GetBank());
    kim->SetBank(M(1000));
    Spot(lay4).AddToBet(none, 0, true);  // wins $10 on $20
    EXPECT_EQ(M(1000) - M(20) - MoneyFromCents(1000 * std::stoi(onWin) / 100), kim->GetBank());
    Money off{-5, 0};
    Spot(lay4).AddToBet(off, 0, true);
    EXPECT_EQ(M(1000), kim->GetBank());
}

// Your place bet goes down in whole multiples of the printed amounts.
TEST_F(CrapsGuideMoney, PlaceBetsAreRoundedAsPrinted) {
    const std::string guide = CrapsGuideText();
    const std::string five = Capture(guide, R"(rounded up to whole \$(\d+), or \$\d+ on 6 and 8)");
    const std::string six = Capture(guide, R"(rounded up to whole \$\d+, or \$(\d+) on 6 and 8)");
    ASSERT_FALSE(five.empty());
    ASSERT_FALSE(six.empty());
    state.point = 9;
    kim->betToBePlaced = M(7);
    Money none{0, 0};
    for (int id : {place4, place4 + 1, place4 + 4, place4 + 5}) {
        Spot(id).AddToBet(none, 0, true);
        EXPECT_EQ(M(std::stoi(five) * 2), Spot(id).GetStake(0)) << id;  // $7 asked
    }
    for (int id : {place4 + 2, place4 + 3}) {
        Spot(id).AddToBet(none, 0, true);
        EXPECT_EQ(M(std::stoi(six) * 2), Spot(id).GetStake(0)) << id;
    }
}

// The Free Odds setting's choices, and the tournament's.
TEST_F(CrapsGuide, FreeOddsAreThePrintedMultiples) {
    const std::string choices = Capture(CrapsGuideText(), R"(the Free Odds setting allows ([\d, or]+) times the bet)");
    const std::string tournament = Capture(CrapsGuideText(), R"(times the bet \((\d+) in a tournament\))");
    ASSERT_FALSE(choices.empty());
    std::string printed;
    for (int choice = 0; choice < 5; ++choice) {
        printed += std::to_string(CrapsFreeOddsMultiple(choice));
        printed += choice < 3 ? ", " : choice == 3 ? " or " : "";
    }
    EXPECT_EQ(choices, printed);
    seam.inTournament = true;
    state.SetFreeOdds(4);
    EXPECT_EQ(std::to_string(state.GetFreeOdds()), tournament);
}

// On the come-out roll place bets are off and come odds come back, unless
// all bets are working (never in a tournament); the big 6 and 8, the
// hardways, buy and lay bets and the come points work.
TEST_F(CrapsGuide, WhatWorksOnTheComeOutRoll) {
    const std::string guide = guide_text::Flat(CrapsGuideText()), help = guide_text::Flat(CrapsHelpText());
    EXPECT_NE(guide.find("On a come-out roll the place bets are off (they neither win nor lose) and the odds on "
                         "come and don't come points are handed back on a 7 or their number, unless All bets "
                         "working is ticked in the settings (never in a tournament). The big 6 and 8 and the "
                         "hardways stay working on the come-out roll, as do buy and lay bets and the come and "
                         "don't come points."),
              std::string::npos);
    EXPECT_NE(help.find("On the come-out roll place bets are off, while the big 6 and 8 and the hardways stay "
                        "working."),
              std::string::npos);
    state.point = 0;
    AllBetsWorking(false);
    const Win offOrBack[] = {{place4 + 2, 0, 2, 4},
                             {place4 + 2, 0, 3, 4},
                             {comeOdds4 + 2, 0, 1, 5},
                             {comeOdds4 + 2, 0, 2, 5},
                             {dontComeOdds4, 0, 1, 3}};
    for (const Win& w : offOrBack) {
        Roll(w);
        EXPECT_EQ(IsPlaceBet(w.id) ? kCrapsNoDecision : kCrapsReturned, state.ResolveBet(w.id)) << w.id;
    }
    const Win working[] = {{big6, 0, 2, 4}, {big8, 0, 3, 5},     {hard4 + 1, 0, 3, 3},  {hard10, 0, 5, 5},
                           {buy4, 0, 1, 3}, {lay4 + 2, 0, 3, 4}, {comePoint4, 0, 2, 2}, {dontComePoint4 + 1, 0, 3, 4}};
    for (const Win& w : working) {
        Roll(w);
        EXPECT_EQ(kCrapsWin, state.ResolveBet(w.id)) << w.id;
    }
    AllBetsWorking(true);
    Roll({place4 + 2, 0, 2, 4});
    EXPECT_EQ(kCrapsWin, state.ResolveBet(place4 + 2));
    Roll({comeOdds4 + 2, 0, 2, 5});
    EXPECT_EQ(kCrapsLose, state.ResolveBet(comeOdds4 + 2));
    seam.inTournament = true;
    EXPECT_FALSE(state.MakeAllBetsActive());
}

}  // namespace
