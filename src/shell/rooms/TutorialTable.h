#pragma once
// A room's tutorial table: rows of five int32 ended by a row whose topic is
// 0, and the questions the player asks of it. Rows of one topic are
// consecutive; topics are numbered from 0 in table order.

#include <cstdint>

enum TutorialAction : int32_t {
    kTutorialNothing = 0,
    kTutorialDelay = 1,    // param: ticks of the tutorial to wait, at least 1
    kTutorialSay = 2,      // param: the line the tutor speaks
    kTutorialWait = 3,     // the player does the next row's action
    kTutorialStep = 4,     // the Next button flashes until pressed
    kTutorialAnimate = 5,  // the room plays the next row's action
};

struct TutorialRow {
    int32_t topic;   // non-zero; 0 ends the table
    int32_t state;   // the game state the row shows or leads to
    int32_t action;  // a TutorialAction
    int32_t param;
    int32_t tick;    // GetTickCount() when the row was last reached, 0 when cleared
};

// One place to highlight: kind 0 none, 1-3 the three rings.
struct TutorialHighlight {
    int32_t x;
    int32_t y;
    int32_t kind;
};

class TutorialTable {
public:
    explicit TutorialTable(TutorialRow* rows) : rows_(rows) {}

    TutorialRow* Rows() const { return rows_; }
    bool IsEnd(int row) const { return !rows_ || row < 0 || rows_[row].topic == 0; }
    // A row plays only when it and the row after it are real.
    bool IsPlayable(int row) const { return !IsEnd(row) && !IsEnd(row + 1); }

    int CountTopics() const;
    // The topic ID of topic index i; 0 (logged) past the end.
    int GetTopicIDFromTopicIndex(int index) const;
    // Rows of the topic that are followed by a real row.
    int CountTopicItems(int topicID) const;
    // The topic index of the row and how many rows of its topic precede it.
    void GetTopicAndTopicItemIndex(int row, int* topicIndex, int* itemInTopic) const;
    // The first row of topic index i; -1 when there is no such topic.
    int FirstRowOfTopic(int index) const;
    // The topic of the first row showing `state`; 0 (logged) when none does.
    int GetTopicForState(int state) const;
    void ClearTicks();

private:
    TutorialRow* rows_;
};
