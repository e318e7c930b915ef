#pragma once
// The full-screen high-score display: the current list's title, its top
// entry framed beside the holder's figure, places 2 to 10 below, the fresh
// entries of the last update lit. It lies over the room without taking its
// input; a mouse-down in the room closes it. One exists at a time (the
// global `hsDialog`).

#include <array>
#include <memory>
#include <vector>

#include "engine/controls/zebDialog.h"
#include "shell/scores/HighScoreItem.h"

class FaceMakerFace;
class Player;
class zebEvent;
class zebRect;
class zebText;
class zebView;

class HighScoresDialog : public zebDialogBox {
public:
    static constexpr int kDisplayView = 2505000;
    static constexpr int kDisplayOverlayView = 2505001;
    enum : int { kTitleText = 1, kSubTitleText = 2, kClickText = 3, kSpecialText = 4 };
    static int NameTextID(int place) { return 100 + place; }
    static int ScoreTextID(int place) { return 200 + place; }
    static int PlaceTextID(int place) { return 300 + place; }

    HighScoresDialog();
    ~HighScoresDialog() override;

    // Builds the display from the current list; false (after a message)
    // when the list's file cannot be read.
    bool InitHighScores();
    void Show(bool stepwise, int part);
    void ShowTitle();
    // Places `first` to 9 (0: the top entry only).
    void ShowHighScores(int first);
    void HideHighScores();
    // Closes the display; an event is claimed unless attract mode lets
    // clicks through to the game.
    void Okay(zebEvent* event);

    const std::vector<HighScoreItem>& Records() const { return records_; }
    zebRect* GetTopFrame() const { return topFrame_; }

private:
    void AddHolder();
    void ShowHolder();

    std::vector<HighScoreItem> records_;
    zebRect* topFrame_ = nullptr;
    zebView* holderBackground_ = nullptr;
    zebView* holderShadow_ = nullptr;
    std::unique_ptr<Player> holder_;
    std::unique_ptr<FaceMakerFace> holderFace_;
};

extern HighScoresDialog* hsDialog;
