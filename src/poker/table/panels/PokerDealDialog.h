#pragma once
// The panel between poker hands: the coming hand's bet sizes and the Deal
// button. Showing it sets the table's stakes from its minimum; Deal starts
// the hand at once (the panel reports no clicked value). In a tournament
// the panel says when the stakes rose and, once the human is out, offers
// Watch and Leave (PokerTournamentDealPanel.cpp).

#include <cstdint>

#include "casino/dialogs/ViewGroup.h"
#include "poker/table/core/PokerTableFactory.h"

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

class PokerTournamentLeaveButton : public zebButton {
public:
    explicit PokerTournamentLeaveButton(DealDialog& panel) : panel_(panel) {}
    void DoClick() override;

private:
    DealDialog& panel_;
};

class DealDialog : public ViewGroup, public PokerDealPanel {
public:
    static constexpr int kBackgroundView = 100024;
    static constexpr int kDealButtonView = 3200229;
    static constexpr int kTournamentBackgroundView = 3205115;
    static constexpr int kTournamentStripView = 3205117;
    static constexpr int kLeaveButtonView = 3200222;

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
    // Whether the last hand's cards are still shown at the table.
    bool HandLeftOnTheTable();
    // The whole panel in the middle of the table, or (beside) the Deal button
    // alone in a small box that leaves the last hand in view.
    void LayOutRegularDeal(bool beside);
    bool IsBesideTheHand() const { return besideTheHand_ != 0; }
    void InitTournamentDeal();
    void ShowTournamentDeal();
    // The whole tournament panel in the middle of the table, or (beside) a
    // strip on the rim with Deal or Watch, the round's bets and Leave, that
    // leaves the last hand in view.
    void LayOutTournamentDeal(bool beside);
    // Deal's place on the strip: where the ring tables' Deal waits on screen.
    int StripDealX() const;
    // Leave after the human's elimination: in round 3 the winner dialog
    // (exit 2), else the tournament ends for him (exit 4).
    void LeaveClicked();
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
    PokerTournamentLeaveButton* GetLeaveButton() const { return leave_; }
    zebText* GetStakesText() const { return stakesText_; }
    zebText* GetEarlyRoundText() const { return earlyRound_; }
    zebText* GetLaterRoundText() const { return laterRound_; }
    zebText* GetInfoText() const { return info_; }
    // The round's bets on the tournament strip.
    zebText* GetStripBetsText() const { return stripBets_; }

private:
    // The game's name on the panel's title (and a home game's line under it).
    void ShowGameTitle();

    PokerGame& table_;
    DealButton* deal_ = nullptr;
    zebText* titleLine_ = nullptr;
    zebText* earlyLate_ = nullptr;
    PokerTournamentLeaveButton* leave_ = nullptr;
    zebText* stakesText_ = nullptr;
    zebText* earlyRound_ = nullptr;
    zebText* laterRound_ = nullptr;
    zebText* info_ = nullptr;
    zebText* stripBets_ = nullptr;
    int32_t stakesRaised_ = 0;
    int32_t tournamentLayout_ = 0;
    int32_t besideTheHand_ = 0;
};
