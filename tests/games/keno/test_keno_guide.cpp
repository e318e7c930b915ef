// The keno figures the players' guide and the help print are the game's:
// the numbers a ticket marks, its games, the game numbers, the balls drawn,
// the draw intervals and the random marks the lists offer.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "asset_string_texts.h"
#include "games/keno/rules/KenoPayTable.h"
#include "games/keno/rules/KenoTicket.h"
#include "games/keno/tickets/KenoQuickPlayDialog.h"
#include "support/guide_text.h"

namespace {

using guide_text::Capture;
using guide_text::Captures;
using namespace keno;

TEST(KenoGuide, PrintedFiguresAreTheGames) {
    const std::string guide = guide_text::GuideSection(guide_text::PlayersGuide(), "Keno");
    const std::string help = guide_text::HelpPart(guide_text::HelpPage(), "keno");
    ASSERT_FALSE(guide.empty());
    const std::vector<std::string> ticket = {std::to_string(kKenoMaxSpotPicks), std::to_string(kKenoAllPicks),
                                             std::to_string(kKenoMaxTicketGames)};
    EXPECT_EQ(Captures(guide, R"(Mark up to (\d+) numbers \(or (\d+)\), choose the price and up to (\d+) games)"),
              ticket);
    EXPECT_EQ(Captures(help, R"(Mark up to (\d+) numbers \(or (\d+)\), choose the price and up to (\d+) games)"),
              ticket);
    EXPECT_EQ(Captures(guide, R"(numbered (\d+) to (\d+) and kept)"),
              (std::vector<std::string>{"1", std::to_string(kKenoMaxGames)}));
    EXPECT_EQ(Capture(guide, R"(releases the (\d+) balls one by one)"), std::to_string(kKenoNumbersDrawn));
    EXPECT_EQ(Capture(guide, R"(circles the (\d+) numbers drawn)"), std::to_string(kKenoNumbersDrawn));
    EXPECT_EQ(Capture(help, R"((\w+) numbers are drawn)"), "Twenty");
    EXPECT_EQ(kKenoNumbersDrawn, 20);
    EXPECT_EQ(Capture(guide, R"(one after another at once \(up to (\d+)\))"),
              std::to_string(KenoQuickPlayDialog::kMaxGames));

    // The lists' words: the intervals and the random marks.
    const std::map<std::string, std::string> texts = AssetStringTexts();
    const std::vector<std::string> intervals = Captures(guide, R"(every (\d+), (\d+) or (\d+) minutes of the host's)");
    ASSERT_EQ(intervals.size(), 3u);
    EXPECT_EQ(texts.at("SID_CASINO_MENU_KENO_2MIN"), "Every " + intervals[0] + " Minutes");
    EXPECT_EQ(texts.at("SID_CASINO_MENU_KENO_5MIN"), "Every " + intervals[1] + " Minutes");
    EXPECT_EQ(texts.at("SID_CASINO_MENU_KENO_10MIN"), "Every " + intervals[2] + " Minutes");
    EXPECT_EQ(Captures(guide, R"(its other list sets the draws to every (\d+), (\d+) or (\d+) minutes)"), intervals);
    const std::vector<std::string> marks =
        Captures(guide, R"(Its Mark list marks (\d+), (\d+) or (\d+) random numbers)");
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(texts.at("SID_CASINO_MENU_KENO_MARK_5"), marks[0] + " Random Numbers");
    EXPECT_EQ(texts.at("SID_CASINO_MENU_KENO_MARK_10"), marks[1] + " Random Numbers");
    EXPECT_EQ(texts.at("SID_CASINO_MENU_KENO_MARK_20"), marks[2] + " Random Numbers");
}

}  // namespace
