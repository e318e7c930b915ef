#pragma once
// The video blackjack machine on screen: the cabinet, the three hands with
// their totals, the bet and credit meters, result tags, the insurance
// question, the nine touch buttons and four machine buttons with their menu
// commands, the rules screen, the hint ring and the bill and cash-out
// animations. It owns no rules: it asks the machine for everything it
// shows and hands every click back to it.
//
// A button is usable when the game wants it, no machine script runs and the
// rules screen is down (the rules screen's back button the other way
// round), so the controls always come back as the game left them.

#include "games/videoblackjack/VideoBlackjackSeam.h"
#include "games/videoblackjack/VideoBlackjackTypes.h"
#include "games/videoblackjack/display/VideoBlackjackDisplayParts.h"

class VideoBlackjackState;
class zebButton;
class zebProp;
class zebRoom;
class zebView;

class VideoBlackjackDisplay : public VideoBlackjackSeam {
public:
    // `room` (may be null) takes the cabinet as its background.
    VideoBlackjackDisplay(VideoBlackjackHost& host, VideoBlackjackState& machine, zebRoom* room);
    ~VideoBlackjackDisplay() override;
    VideoBlackjackDisplay(const VideoBlackjackDisplay&) = delete;
    VideoBlackjackDisplay& operator=(const VideoBlackjackDisplay&) = delete;

    // Builds every part and shows the machine between games.
    void Init();

    // ---- VideoBlackjackSeam ----
    void ClearHands() override;
    void AddCard(CardValue card, int hand, int slot, bool faceUp, bool sideways) override;
    void RemoveCard(int hand, int slot) override;
    void ShowDealerHandFaceUp() override;
    void ShowPlayerAndDealerDetails() override;
    void ShowSplitIndicator(int hand) override;
    void HideSplitIndicator() override;
    void ShowBeforeDeal() override;
    void ShowAfterDeal() override;
    void ShowInsurance() override;
    void HideInsurance() override;
    void ShowAfterStand() override;
    void ShowAfterGame() override;
    void ShowPlayerHandResult(int hand) override;
    void FlashPanel() override;
    void ShowScriptRunning(bool running) override;
    void ShowInitial() override;
    void ShowCredits() override;
    void ShowBet() override;
    void ShowBetIncrease() override;
    void Show() override;
    void FlashBillInsert(bool on) override;
    void ShowCashOut() override;
    void InsertBill() override;
    void ShowHints() override;
    void ClickTouchButton(int id) override;
    bool IsShowingTouchButton(int id) override;

    void ShowRules();
    void HideRules();
    bool IsRulesUp() const { return rulesUp_; }

    // ---- What the screen shows (tests read it) ----
    bool IsMachineButtonEnabled(int button) const;
    zebButton* GetTouchButton(int id) const { return touch_[id]; }
    zebView* GetCard(int hand, int slot) const { return cards_[hand][slot]; }
    bool IsCardFaceUp(int hand, int slot) const { return cardFaceUp_[hand][slot]; }
    const VideoBlackjackScoreDisplay& GetScore(int hand) const { return scores_[hand]; }
    const VideoBlackjackTextDisplay& GetBetMeter() const { return betMeter_; }
    const VideoBlackjackTextDisplay& GetCreditsMeter() const { return creditsMeter_; }
    zebProp* GetResultTag(int hand) const { return tags_[hand]; }
    zebView* GetText(int i) const { return texts_[i]; }
    zebView* GetSplitIndicator() const { return splitIndicator_; }
    zebProp* GetPanel() const { return panel_; }
    zebView* GetRules() const { return rules_; }
    zebProp* GetGameOver() const { return gameOver_; }
    zebProp* GetBillInsert() const { return billInsert_; }
    zebView* GetHint() const { return hint_; }
    zebView* GetDenominationSign() const { return denomination_; }
    zebProp* GetBillAnimation() const { return billAnimation_; }
    zebProp* GetCashOutAnimation() const { return cashOutAnimation_; }

    // The text views: the player's and the dealer's captions, the insurance
    // question, and what insurance paid against a dealer blackjack.
    static constexpr int kPlayerCaptionText = 0;
    static constexpr int kDealerCaptionText = 1;
    static constexpr int kInsuranceText = 2;
    static constexpr int kInsurancePaidText = 3;

private:
    void MakeAnimations();
    void MakeScoresAndMeters();
    void MakeSigns();
    void MakeCards();
    void MakeResultTags();
    void AddMachineButtons();
    void AddTouchButtons();
    void AddText();

    bool DealingDemo() const;
    void PlaySound(int sound);
    void ShowScore(int hand, bool includeHoleCard);
    void ShowGameResult();
    void ShowDealerHandResult();
    void FlashGameResult(int hand);
    void FlashGameOver(bool on);
    void StopAnimation(zebProp* prop);
    void HideActions();

    // The controls: what the game wants, then what may be used now.
    void WantTouch(int id, bool on);
    void WantMachineButton(int button, bool on);
    void ApplyControls();
    bool TouchUsable(int id) const;
    bool MachineButtonUsable(int button) const;
    void TouchClicked(int id);

    VideoBlackjackHost& host_;
    VideoBlackjackState& machine_;
    zebRoom* room_;

    zebView* texts_[4] = {};
    zebProp* tags_[kVBHands] = {};
    zebView* denomination_ = nullptr;
    zebView* splitIndicator_ = nullptr;
    zebProp* panel_ = nullptr;
    zebView* rules_ = nullptr;
    zebProp* gameOver_ = nullptr;
    zebProp* billInsert_ = nullptr;
    zebView* hint_ = nullptr;
    VideoBlackjackScoreDisplay scores_[kVBHands];
    zebView* cards_[kVBHands][VB_MAX_CARDS_PER_HAND] = {};
    bool cardFaceUp_[kVBHands][VB_MAX_CARDS_PER_HAND] = {};
    CardValue shownCards_[kVBHands][VB_MAX_CARDS_PER_HAND] = {};
    VideoBlackjackTouchButton* touch_[kVBTouchButtons] = {};
    zebButton* machineButtons_[4] = {};
    VideoBlackjackTextDisplay betMeter_;
    VideoBlackjackTextDisplay creditsMeter_;
    zebProp* billAnimation_ = nullptr;
    zebProp* cashOutAnimation_ = nullptr;

    bool wantTouch_[kVBTouchButtons] = {};
    bool wantMachine_[4] = {};
    bool scriptRunning_ = false;
    bool rulesUp_ = false;
    bool built_ = false;
};
