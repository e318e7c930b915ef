// The human's hold'em hint: the lines each board gives in Texas hold'em and
// Omaha, the pre-flop texts, the line break after line 1 and Omaha
// high-low's low line.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "AnalysisTestSupport.h"
#include "poker/table/holdem/PokerHoldemScriptHints.h"

namespace {

using namespace pokertest;

// Each key stands for its text, so the tests read which texts were chosen.
const char* FormatText(const char* key) {
    return std::string(key) == "SID_POKER_LOWHAND_POSSIBLE_FORMAT" ? "best low %s" : key;
}

TEST(HoldemHints, TextsByGameAndBoard) {
    const struct {
        PokerHoldemGame game;
        const char* widow;
        const char* text;
    } cases[] = {
        // Before the flop, whatever the game.
        {PokerHoldemGame::kTexas, "", "SID_POKER_PREFLOP"},
        {PokerHoldemGame::kOmaha, "", "SID_POKER_PREFLOP_OMAHAHOLDEM"},
        {PokerHoldemGame::kOmahaHighLow, "", "SID_POKER_PREFLOP_OMAHAHOLDEM"},
        // Index 70: line 2 is empty, the line break stays.
        {PokerHoldemGame::kTexas, "2c 4d 7h 9s Qc", "SID_POKER_HINT_SHAREDCARDSSID_POKER_NOSTRAIGHTSORFLUSHES\n"},
        {PokerHoldemGame::kOmaha, "2c 4d 7h 9s Qc", "SID_POKER_HINT_SHAREDCARDSSID_POKER_NOSTRAIGHTSORFLUSHES\n"},
        // Omaha high: nothing after the break.
        {PokerHoldemGame::kOmaha, "Ah Ad 7c", "SID_POKER_HINT_SHAREDCARDSSID_POKER_FOUROFAKINDORFULLHOUSEPOSSIBLE\n"},
        // Omaha high-low's low line: three low ranks print the best low, strength card first.
        {PokerHoldemGame::kOmahaHighLow, "2c 5d 7h", "SID_POKER_HINT_SHAREDCARDSSID_POKER_STRAIGHTDEVELOPING\nbest low 7532A"},
        {PokerHoldemGame::kOmahaHighLow, "2c 5d Kh", "SID_POKER_HINT_SHAREDCARDSSID_POKER_STRAIGHTDEVELOPING\nSID_POKER_LOWHAND_NEEDS1MORE"},
        {PokerHoldemGame::kOmahaHighLow, "2c Jd Kh", "SID_POKER_HINT_SHAREDCARDSSID_POKER_STRAIGHTDEVELOPING\nSID_POKER_LOWHAND_NEEDS2MORE"},
        {PokerHoldemGame::kOmahaHighLow, "Tc Jd Kh", "SID_POKER_HINT_SHAREDCARDSSID_POKER_STRAIGHTPOSSIBLE\nSID_POKER_LOWHAND_NOTPOSSIBLE"},
        {PokerHoldemGame::kOmahaHighLow, "2c 5d Kh Qs", "SID_POKER_HINT_SHAREDCARDSSID_POKER_STRAIGHTDEVELOPING\nSID_POKER_LOWHAND_NEEDS1MORE"},
        {PokerHoldemGame::kOmahaHighLow, "2c Jd Kh Qs", "SID_POKER_HINT_SHAREDCARDSSID_POKER_STRAIGHTPOSSIBLE\nSID_POKER_LOWHAND_NOTPOSSIBLE"},
        {PokerHoldemGame::kOmahaHighLow, "2c 5d Kh Qs Js", "SID_POKER_HINT_SHAREDCARDSSID_POKER_STRAIGHTPOSSIBLE\nSID_POKER_LOWHAND_NOTPOSSIBLE"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HoldemHintText(c.game, Hand(c.widow), FormatText), c.text) << c.widow;
    }
}

// Every flop gives each game a first line, and no row's straight-flush
// test disagrees with the board's class; each key has an English text.
TEST(HoldemHints, EveryFlopHasALineWithAText) {
    std::set<std::string> keys;
    AssertLog log;
    ForEachHand(3, [&](const PokerHand& widow) {
        for (PokerHoldemGame game : {PokerHoldemGame::kTexas, PokerHoldemGame::kOmaha}) {
            const PokerHoldemHintKeys k = HoldemHintKeys(game, widow);
            EXPECT_FALSE(k.line1.empty());
            keys.insert(k.line1);
            if (!k.line2.empty()) keys.insert(k.line2);
        }
    });
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    std::ifstream in(std::string(CASINO_SOURCE_DIR) + "/assets/strings/3205000.txt");
    std::stringstream all;
    all << in.rdbuf();
    for (const char* more : {"SID_POKER_PREFLOP", "SID_POKER_PREFLOP_OMAHAHOLDEM", "SID_POKER_HINT_SHAREDCARDS",
                             "SID_POKER_LOWHAND_POSSIBLE_FORMAT", "SID_POKER_LOWHAND_NEEDS1MORE",
                             "SID_POKER_LOWHAND_NEEDS2MORE", "SID_POKER_LOWHAND_NOTPOSSIBLE"})
        keys.insert(more);
    for (const std::string& key : keys) EXPECT_NE(all.str().find("\n" + key + " "), std::string::npos) << key;
}

}  // namespace
