#pragma once
// The panel between poker hands: the coming hand's bet sizes and the Deal
// button. Showing it sets the table's stakes from its minimum; Deal starts
// the hand at once (the panel reports no clicked value). The tournament
// layout comes with the tournaments: in a tournament the regular one shows.

#include <cstdint>

#include "casino/dialogs/ViewGroup.h"
#include "poker/table/PokerTableFactory.h"

class DealDialog;
class PokerGame;
class zebText;

class DealButton : public zebButton {
public:
    explicit DealButton(DealDialog& panel) : panel_(panel) {}
    void DoClick() override;

private:
    DealDialog& panel_;
};

class DealDialog : public ViewGroup, public PokerDealPanel {
public:
    static constexpr int kBackgroundView = 100015;
    static constexpr int kDealButtonView = 3200229;

    explicit DealDialog(PokerGame& table);
    ~DealDialog() override;

    // ---- PokerDealPanel ------------------------------------------------------------------------
    void Init() override;
    void Show() override;
    void Hide() override { zebPlane::Hide(); }
    bool IsShowing() const override { return !IsHidden(); }

    using ViewGroup::Init;
    void InitRegularDeal();
    void ShowRegularDeal();
    void SetStakesRaised(bool raised) { stakesRaised_ = raised ? 1 : 0; }
    bool GetStakesRaised() const { return stakesRaised_ != 0; }

    // The Deal button: with one player in the game nothing happens. The hand
    // is counted, the panel and menus hidden and the room script cued only
    // once the table has a deal script running; otherwise the panel stays
    // up and the failure is logged. True when a hand started.
    bool DealClicked();

    DealButton* GetDealButton() const { return deal_; }
    zebText* GetTitleLine() const { return titleLine_; }
    zebText* GetEarlyLateText() const { return earlyLate_; }

private:
    PokerGame& table_;
    DealButton* deal_ = nullptr;
    zebText* titleLine_ = nullptr;
    zebText* earlyLate_ = nullptr;
    int32_t stakesRaised_ = 0;
};
