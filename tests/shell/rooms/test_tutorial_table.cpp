// The tutorial table's queries and the topic buttons' styles, without a
// scene.

#include <gtest/gtest.h>

#include <vector>

#include "shell/rooms/TutorialButton.h"
#include "shell/rooms/TutorialTable.h"

namespace {

// Checks the row table's lookups and the style choice of topic buttons as plain functions, with no
// room or player. The sample's topic ids 5, 7 and 9 differ from their indexes 0, 1 and 2, so an
// answer that mixes up the two cannot pass.
std::vector<TutorialRow> ThreeTopics() {
    return {
        {5, 0, kTutorialSay, 1, 0},  {5, 1, kTutorialStep, 0, 0},   // topic index 0
        {7, 10, kTutorialSay, 2, 0}, {7, 10, kTutorialWait, 0, 0}, {7, 11, kTutorialStep, 0, 0},
        {9, 20, kTutorialNothing, 0, 0},  // the last row: never playable
        {0, 0, 0, 0, 0},
    };
}

}  // namespace

TEST(TutorialTableTest, QueriesOverTopicsAndRows) {
    std::vector<TutorialRow> rows = ThreeTopics();
    // The table works on the vector's own storage, so rows must outlive it and must not be resized
    // meanwhile.
    TutorialTable t(rows.data());
    EXPECT_EQ(t.CountTopics(), 3);
    EXPECT_EQ(t.GetTopicIDFromTopicIndex(0), 5);
    EXPECT_EQ(t.GetTopicIDFromTopicIndex(2), 9);
    // Past the last topic the id is 0, which no real topic uses, while the row lookup below
    // answers -1 because 0 is a valid row.
    EXPECT_EQ(t.GetTopicIDFromTopicIndex(3), 0);
    EXPECT_EQ(t.CountTopicItems(5), 2);
    EXPECT_EQ(t.CountTopicItems(7), 3);
    EXPECT_EQ(t.CountTopicItems(9), 0);  // followed by the terminator
    EXPECT_EQ(t.FirstRowOfTopic(1), 2);
    EXPECT_EQ(t.FirstRowOfTopic(3), -1);
    EXPECT_EQ(t.GetTopicForState(10), 7);
    EXPECT_EQ(t.GetTopicForState(99), 0);
    // A row is playable only when another real row follows: row 4 has row 5 after it, row 5 has
    // the terminator.
    EXPECT_TRUE(t.IsPlayable(4));
    EXPECT_FALSE(t.IsPlayable(5));
    EXPECT_FALSE(t.IsPlayable(6));

    struct Case {
        int row, topic, item;
    };
    // Topic index 1 starts at row 2, so row 4 is its item 4 - 2 = 2.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{2, 1, 0}, Case{4, 1, 2}, Case{5, 2, 0}}) {
        int topic = -1, item = -1;
        t.GetTopicAndTopicItemIndex(c.row, &topic, &item);
        EXPECT_EQ(topic, c.topic) << c.row;
        EXPECT_EQ(item, c.item) << c.row;
    }
    for (TutorialRow& r : rows) r.tick = 77;
    t.ClearTicks();
    // Stops short of the terminator, whose tick is not part of what is checked.
    for (size_t r = 0; r + 1 < rows.size(); ++r) EXPECT_EQ(rows[r].tick, 0) << r;
}

TEST(TutorialTableTest, EmptyAndMissingTablesAnswerSafely) {
    TutorialRow end{0, 0, 0, 0, 0};
    // A null pointer and a lone terminator must give the same answers.
    for (TutorialRow* rows : {static_cast<TutorialRow*>(nullptr), &end}) {
        TutorialTable t(rows);
        EXPECT_EQ(t.CountTopics(), 0);
        EXPECT_EQ(t.GetTopicIDFromTopicIndex(0), 0);
        EXPECT_EQ(t.FirstRowOfTopic(0), -1);
        EXPECT_FALSE(t.IsPlayable(0));
        t.ClearTicks();
    }
}

TEST(TutorialTableTest, TheFourTopicStyles) {
    struct Case {
        const char* what;
        int state, mine, current, style, font;
    };
    // In the normal state a topic below the current one gets style 3, the same one 1 and a later
    // one 0. Pressed and highlighted share style 2 and differ only in the font, and a current
    // topic of -1 leaves the button plain.
    const Case cases[] = {
        {"a topic already passed", zebButton::kNormal, 1, 3, 3, 97},
        {"a topic still to come", zebButton::kNormal, 3, 1, 0, 94},
        {"the current topic", zebButton::kNormal, 2, 2, 1, 95},
        {"nothing playable", zebButton::kNormal, 0, -1, 0, 94},
        {"pressed", zebButton::kPressed, 2, 2, 2, 94},
        {"lit", zebButton::kHighlighted, 2, 0, 2, 96},
        {"disabled", zebButton::kDisabled, 0, 2, 0, 94},
    };
    for (const Case& c : cases) {
        int style = -1, font = -1;
        TutorialButton::StyleFor(c.state, c.mine, c.current, &style, &font);
        EXPECT_EQ(style, c.style) << c.what;
        EXPECT_EQ(font, c.font) << c.what;
    }
}
