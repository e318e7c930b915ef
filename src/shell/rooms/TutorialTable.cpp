/*
 * Answers questions about a tutorial table by scanning its rows from the top down to the end row,
 * so nothing is cached and a null table counts as empty. A new topic begins wherever a row's topic
 * differs from that of the row before.
 */
#include "shell/rooms/TutorialTable.h"

#include "platform/base/DebugLog.h"

int TutorialTable::CountTopics() const {
    int count = 0;
    for (int row = 0; !IsEnd(row); ++row)
        if (row == 0 || rows_[row].topic != rows_[row - 1].topic) ++count;
    return count;
}

int TutorialTable::FirstRowOfTopic(int index) const {
    if (index < 0) return -1;
    int topic = -1;
    for (int row = 0; !IsEnd(row); ++row) {
        if (row == 0 || rows_[row].topic != rows_[row - 1].topic) ++topic;
        if (topic == index) return row;
    }
    return -1;
}

int TutorialTable::GetTopicIDFromTopicIndex(int index) const {
    const int row = FirstRowOfTopic(index);
    if (row < 0) {
        DebugString("Tutorial: no topic %d\n", index);
        return 0;
    }
    return rows_[row].topic;
}

// In a table of topics 7, 7, 9, topic 9 has no items, because its only row is followed by the end
// row.
int TutorialTable::CountTopicItems(int topicID) const {
    int count = 0;
    for (int row = 0; !IsEnd(row); ++row)
        if (rows_[row].topic == topicID && IsPlayable(row)) ++count;
    return count;
}

// With topics 7, 7, 9, row 1 gives topic index 0 and item 1, and row 2 gives 1 and 0. A row past
// the end gives the position of the last real row; an empty table gives 0 and 0.
void TutorialTable::GetTopicAndTopicItemIndex(int row, int* topicIndex, int* itemInTopic) const {
    int topic = -1;
    int item = 0;
    for (int r = 0; !IsEnd(r) && r <= row; ++r) {
        if (r == 0 || rows_[r].topic != rows_[r - 1].topic) {
            ++topic;
            item = 0;
        } else {
            ++item;
        }
    }
    if (topicIndex) *topicIndex = topic < 0 ? 0 : topic;
    if (itemInTopic) *itemInTopic = item;
}

int TutorialTable::GetTopicForState(int state) const {
    for (int row = 0; !IsEnd(row); ++row)
        if (rows_[row].state == state) return rows_[row].topic;
    DebugString("Tutorial: no row shows state %d\n", state);
    return 0;
}

void TutorialTable::ClearTicks() {
    for (int row = 0; !IsEnd(row); ++row) rows_[row].tick = 0;
}
