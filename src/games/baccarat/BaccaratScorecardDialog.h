#pragma once
// A seat's score card for the current shoe: the shoe number, the hands
// played, bet on, won and lost, and a grid of 99 hands, 19 rows at a time,
// scrolled with a bar. The middle column follows the banker's wins and the
// right one the player's, each counting that side's wins so far; a hand
// the seat sat out is circled, one it won is in bold, a tie is marked in
// both columns. The room owns the dialog and closes it on its button.

#include <cstdint>

#include "casino/table/KenoScrollBox.h"
#include "engine/controls/zebDialog.h"

struct BaccaratScoreCard;

constexpr int kBaccaratScoreCardView = 3216014;
constexpr int kBaccaratScoreCardCircleView = 3216016;
constexpr int kBaccaratScoreCardHeadingsView = 3216017;
constexpr int kBaccaratScoreCardRows = 19;

class ScoreCardScroller : public KenoScrollBox {
public:
    ScoreCardScroller() : KenoScrollBox(0) {}

    int GetNumItems() override { return 99; }
    int GetMaxVisibleItems() override { return kBaccaratScoreCardRows; }
    // The list's own refresh, then the room's open card shows hand `top` on.
    void DoRefresh(int top) override;
};

class BaccaratScorecardDialog : public zebDialogBox {
public:
    // `seat` 0 to 3; the card shown is that seat's (BaccaratState::GetScoreCard).
    explicit BaccaratScorecardDialog(int seat);
    ~BaccaratScorecardDialog() override;

    void Init() override;
    // Any button closes the card through the room.
    void DoClick(int id) override;

    void InitScroller();
    // Fills the counters and the grid from hand `first` (0 to 98).
    void UpdateGrid(int first);
    void SetGridItem(int id, int value, bool emphasised);
    void SetGridItem(int id, const char* text, bool emphasised);
    void CircleItem(int id);
    void HideCircle(int id);

    int GetSeat() const { return seat; }
    ScoreCardScroller* GetScroller() const { return scroller; }
    // The page that holds the card's last recorded hand: 0, 19, ... 95.
    static int FirstRowForHands(int hands);

private:
    ScoreCardScroller* scroller = nullptr;
    int32_t seat = 0;
};
