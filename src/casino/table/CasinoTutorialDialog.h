#pragma once
// The tutorial panel: a small floating panel shown in tutorial mode. Folded
// it is a title bar; with the pointer on it it unfolds into the tips of the
// current phase, and pointing at a tip opens the info box beside it. It
// also carries the Hint button, the practice-mode check box and a close box
// that turns tutorial mode off. One at a time, in `tutorialDialog`, made by
// the game room (ShowHideTutorial) and deleted with it.

#include <cstdint>
#include <string>

#include "casino/table/CasinoTutorialInfo.h"
#include "engine/controls/zebDialog.h"
#include "platform/base/Geometry.h"

class CasinoTutorialInfoBox;
class CasinoTutorialTitle;
class zebRect;
class zebView;
class zebEvent;

class CasinoTutorialDialog : public zebDialogBox {
public:
    // Control identifiers of the panel.
    static constexpr int kHintButton = 0;
    static constexpr int kPracticeCheckBox = 1;
    static constexpr int kCloseButton = 2;
    static constexpr int kPageTitleText = 0;

    static constexpr int kHintMenuItem = 5009;
    static constexpr int kBackgroundView = 1227;
    // The cream well behind the practice box and its dark label, shown
    // only with the box.
    static constexpr int kPracticeWellView = 1226;
    // The band at the top that drags the panel.
    static constexpr int kTitleBandHeight = 33;

    CasinoTutorialDialog();
    ~CasinoTutorialDialog() override;

    void Init() override;
    void HandleEvent(zebEvent& event) override;
    void Doit() override;
    void DoClick(int id) override;
    void SelectedStateChanged(int id) override;

    // Takes items 0 to n-1 of the page (n at most 11) and the page's header.
    void SetTutorialInfo(int n, const CasinoTutorialInfo& page);
    void ClearTutorialInfo();
    // Live advice for item i: a non-empty title replaces its line, a
    // non-empty info its box text (both already translated). i >= n: nothing.
    void ModifyTutorialText(int i, const char* title, const char* info);
    void ModifyTutorialPicture(int i, int view, int overlayView, sPOINT offset);
    // Unfolds the panel with the strategy tip's box open until the pointer,
    // a click or a key closes it.
    void ShowStrategy();
    // Ends the forced unfolding; the panel stays shown.
    void Close();
    // A panel that opens on a click stays folded under a resting pointer
    // (on a machine, where it would unfold over the cards and buttons).
    void SetOpensOnClick(bool on) { opensOnClick_ = on; }
    bool OpensOnClick() const { return opensOnClick_; }
    // Hides the panel, its title lines and the info box.
    void Hide();
    bool IsExpanded() const { return open_ != 0 || forcedOpen_ != 0; }
    void DrawContents();
    void PossiblyEnableHintMenu();

    // ---- what the lines, the info box and tests read ----
    int GetItemCount() const { return count_; }
    const CasinoTutorialItem* GetItem(int i) const;
    // The replacement texts, or null when the item keeps its own.
    const char* GetReplacedTitle(int i) const;
    const char* GetReplacedInfo(int i) const;
    const CasinoTutorialInfo& GetPageHeader() const { return header_; }
    CasinoTutorialTitle* GetTitleLine(int i) const;
    CasinoTutorialInfoBox* GetInfoBox() const { return infoBox_; }
    bool IsOpen() const { return open_ != 0; }
    bool IsForcedOpen() const { return forcedOpen_ != 0; }
    // Background cel of the panel's current look: 0 folded, else the
    // unfolded height's cel.
    int GetBackgroundCel() const { return backgroundCel_; }
    zebView* GetPracticeWell() const { return practiceWell_; }
    // The info box tells the panel it is gone.
    void InfoBoxDeleted() { infoBox_ = nullptr; }

private:
    struct Entry {
        CasinoTutorialItem item{};
        int32_t titleReplaced = 0;
        int32_t infoReplaced = 0;
        std::string title;
        std::string info;
    };

    // Sets the panel's picture for `cel`; a missing picture leaves a bar
    // of the drawn size.
    void SetBackgroundCel(int cel);
    // Hides the info box, then deletes the page's lines and entries.
    void DeleteLines();
    bool HasTitledPage() const;
    bool InTutorialMode() const;
    // Hides the info box, places it beside `line` at `y` in the panel and
    // shows item `item`.
    void OpenInfoBesideLine(int item, int lineY);
    // A panel placed low (in a machine's menu bar) opens upward so its tips
    // stay on the screen, and goes back down as it folds.
    void KeepUnfoldedPanelOnScreen(bool unfolded);
    // Unfolding would have to move the panel up to keep it on the screen.
    bool WouldLiftToUnfold() const;

    int32_t open_ = 0;
    int32_t forcedOpen_ = 0;
    int32_t backgroundCel_ = 0;
    int liftedBy_ = 0;
    // A mouse button went down on the panel and is not up yet.
    bool pressed_ = false;
    bool opensOnClick_ = false;
    // Where on the screen the button went down, and whether the pointer has
    // left that spot since: a release without moving is a click.
    sPOINT pressedAt_{};
    bool movedSincePress_ = false;
    CasinoTutorialInfo header_{};
    Entry* entries_ = nullptr;
    int32_t count_ = 0;
    CasinoTutorialTitle** titles_ = nullptr;
    CasinoTutorialInfoBox* infoBox_ = nullptr;
    zebRect* dividers_[2] = {};
    zebView* practiceWell_ = nullptr;
};

extern CasinoTutorialDialog* tutorialDialog;
