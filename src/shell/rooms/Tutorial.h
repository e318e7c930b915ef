#pragma once
// The tutorial player: steps through the room's tutorial table row by row,
// has the room show or animate game states and its tutor speak, rings
// places on the table, and offers a bar of topic buttons with Next, Back,
// Pause and End and a progress bar along the bottom of the scene. The room
// makes it (Room::StartTutorial), ticks it from its script and ends it.

#include <cstdint>

#include "shell/rooms/TutorialTable.h"

class Room;
class TutorialButton;
class zebProp;
class zebRect;
class zebView;

class Tutorial {
public:
    static constexpr int kMaxTopics = 6;
    static constexpr int kControls = 4;
    static constexpr int kHighlights = 10;
    // The bar along the bottom of the 640 x 480 scene.
    static constexpr int kBarLeft = 4;
    static constexpr int kBarTop = 455;
    static constexpr int kBarWidth = 630;
    static constexpr int kBarHeight = 21;
    static constexpr int kProgressLeft = 5;
    static constexpr int kProgressTop = 456;
    static constexpr int kProgressHeight = 19;
    // Rows reached this recently are skipped by Back.
    static constexpr uint32_t kBackSkipMs = 2000;
    static constexpr int kBackgroundView = 2300700;
    static constexpr int kFrameView = 2300701;
    static constexpr int kControlViews = 2300710;
    static constexpr int kControlFlashViews = 2300720;
    static constexpr int kRingViews = 3400020;

    explicit Tutorial(Room* room);
    ~Tutorial();
    Tutorial(const Tutorial&) = delete;
    Tutorial& operator=(const Tutorial&) = delete;

    // Shows the current row and runs its action.
    void Tick();
    void StepForward();
    void StepBackward();
    void Pause(bool on);
    void GotoTopic(int topicIndex);
    // Leaves through the room, which ends (and later deletes) the player.
    void EndTutorial();
    void PlayerInitiatedExpectedAction();
    void PlayerDidExpectedAction() {}
    void ClearClickTimers();
    // Hides everything and gives the room its background back: the player
    // is done, though a click it is handling may still be on the stack.
    void Retire();

    // ---- queries ----
    int CountTopics() const { return table_.CountTopics(); }
    int GetTopicIDFromTopicIndex(int i) const { return table_.GetTopicIDFromTopicIndex(i); }
    int CountTopicItems(int topicID) const { return table_.CountTopicItems(topicID); }
    void GetTopicAndTopicItemIndex(int row, int* topicIndex, int* itemInTopic) const {
        table_.GetTopicAndTopicItemIndex(row, topicIndex, itemInTopic);
    }
    int GetTopicForTutorialState(int state) const { return table_.GetTopicForState(state); }
    TutorialRow* GetCurrentAction() const;
    int GetCurrentTopicID() const;
    int GetCurrentState() const;
    // The topic index of the current row, -1 when it is not playable.
    int GetCurrentTopicIndex() const;

    int GetItemIndex() const { return itemIndex_; }
    bool IsPaused() const { return paused_ != 0; }
    int GetDelayCount() const { return delayCount_; }
    int GetTopicWidth() const { return topicWidth_; }
    int GetNumTopicButtons() const { return topicCount_; }
    TutorialButton* GetTopicButton(int i) const { return i >= 0 && i < kMaxTopics ? topicButtons_[i] : nullptr; }
    TutorialButton* GetControlButton(int id) const;
    zebProp* GetControlFlash(int id) const;
    zebRect* GetProgressBar() const { return progressBar_; }
    zebProp* GetHighlight(int i) const { return i >= 0 && i < kHighlights ? highlights_[i] : nullptr; }
    Room* GetRoom() const { return room_; }

    // Flashes control `id` (100-103) alone; 0 only stops every flash.
    void FlashControlHighlight(int id);
    void UpdateHighlights();

private:
    bool Busy() const;
    void NextRow() { ++itemIndex_; }
    void MakeTopicButtons();
    void MakeControls();
    void MakeHighlights();
    void SetProgress(int width);
    void RunAction(TutorialRow& row);
    // Logs a next row that is not of the same topic in another state.
    void CheckNextRowLeadsOn(const char* action) const;

    Room* room_;
    TutorialTable table_;
    int32_t topicWidth_ = kBarWidth;
    int32_t topicCount_ = 0;
    int32_t itemIndex_ = 0;
    int32_t savedBackground_ = 0;
    int32_t paused_ = 0;
    int32_t delayCount_ = 0;
    zebView* frame_ = nullptr;
    zebRect* progressBar_ = nullptr;
    TutorialButton* topicButtons_[kMaxTopics] = {};
    TutorialButton* controlButtons_[kControls] = {};
    zebProp* controlFlash_[kControls] = {};
    zebProp* highlights_[kHighlights] = {};
};
