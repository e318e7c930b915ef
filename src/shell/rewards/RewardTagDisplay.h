/*
 * Declares the tag, its parts and the script that opens and closes it, with the layout, view and
 * sound numbers they use. The button, the script and the trigger box each take the tag's pointer
 * when they are built, and the tag holds pointers to its button and trigger box, so the pieces can
 * reach each other through the tag. Whether an animation is running is a single flag in the tag,
 * set from outside through SetAnimating. The pointers to the parts start as null, and a getter
 * called before they are set returns null.
 */
#pragma once
// The rewards tag of a game room: a tab that opens and closes with an
// animation, shows the host's balance and the last four triggers earned,
// and carries a button with a periodic glint. Made only in a product with
// rewards; it sits inside the 640 x 480 scene's lower right.

#include <array>

#include "engine/controls/zebButton.h"
#include "engine/core/zebScript.h"
#include "engine/core/zebView.h"

class RewardTagDisplay;
class zebText;

namespace rewardtag {
// The tag's top-left corner; every part's picture is drawn from there.
inline constexpr int kX = 321;
inline constexpr int kY = 428;
inline constexpr int kBalanceX = kX, kBalanceY = kY + 33;
inline constexpr int kLinesX = kX + 112;
inline constexpr int LineY(int line) { return kY + 33 - 11 * line; }
inline constexpr int kOpenView = 2600000;
inline constexpr int kButtonOpenView = 2600001, kButtonClosedView = 2600002;
inline constexpr int kGlintOpenView = 2600003, kGlintClosedView = 2600004;
inline constexpr int kBackdropView = 2600005;
inline constexpr int kTriggerBoxView = 2600006;
inline constexpr int kHighlightView = 2600007;
inline constexpr int kOpeningView = 2600008, kClosingView = 2600009;
// Sounds are numbered apart from views: 2600000 is both kOpenView and kEarnedSound, so a number
// alone does not tell which kind it is.
inline constexpr int kEarnedSound = 2600000, kOpenSound = 2600001, kCloseSound = 2600002, kClickSound = 2600003;
}  // namespace rewardtag

class RewardsOpenButton : public zebButton {
public:
    explicit RewardsOpenButton(RewardTagDisplay* tag) : tag_(tag) {}
    ~RewardsOpenButton() override;
    void InitOpenButton();
    void Show() override;
    void Hide() override;
    void Doit();
    void DoClick() override;
    zebProp* GetGlint() const { return glint_; }
    int GetCountdown() const { return countdown_; }

private:
    RewardTagDisplay* tag_;
    zebProp* glint_ = nullptr;
    int countdown_ = 0;
};

class RewardsOpenTagScript : public zebScript {
public:
    RewardsOpenTagScript(bool opening, RewardTagDisplay* tag);
    ~RewardsOpenTagScript() override;
    void HandleStateChange() override;

private:
    // Fixed at construction: one script class covers both directions, and a script object keeps
    // its direction for life.
    bool opening_;
    RewardTagDisplay* tag_;
};

class RewardsTriggerTextBox : public zebView {
public:
    explicit RewardsTriggerTextBox(RewardTagDisplay* tag) : tag_(tag) {}
    ~RewardsTriggerTextBox() override;
    void InitTriggerTextBox();
    bool ShouldHandleEvent(zebEvent& event) override;
    void HandleMouseMove(zebEvent& event) override;
    // Takes an argument and so does not override a Show() without one; calling Show() with no
    // argument on this type does not compile.
    void Show(bool expanded);
    void Hide() override;
    void AddStringToTriggerList(int id);
    const char* GetLine(int line) const;

private:
    RewardTagDisplay* tag_;
    // Four slots, null at first; a valid index is 0 to 3.
    std::array<zebText*, 4> lines_{};
};

class RewardTagDisplay : public zebProp {
public:
    ~RewardTagDisplay() override;
    void InitTagDisplay();
    bool ShouldHandleEvent(zebEvent& event) override;
    void HandleLeftMouseUp(zebEvent& event) override;
    void HandleMouseMove(zebEvent& event) override;
    void Doit() override;
    void Hide() override;
    void Show() override;
    void OpenTag(bool opening);
    void AddStringToTriggerList(int id);
    bool IsShowingEarnRewardAnimation() const { return false; }
    void SetShowingEarnRewardAnimation(bool);

    bool IsAnimating() const { return animating_; }
    void SetAnimating(bool on) { animating_ = on; }
    RewardsOpenButton* GetButton() const { return button_; }
    RewardsTriggerTextBox* GetTriggerBox() const { return triggerBox_; }
    zebText* GetBalanceText() const { return balance_; }
    zebView* GetHighlight() const { return highlight_; }

private:
    bool animating_ = false;
    RewardsOpenButton* button_ = nullptr;
    zebText* balance_ = nullptr;
    zebView* backdrop_ = nullptr;
    RewardsTriggerTextBox* triggerBox_ = nullptr;
    zebView* highlight_ = nullptr;
};

void PlayRewardTagSound(int id);
