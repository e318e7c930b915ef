#pragma once
// The human's discard panel in five-card draw and lowball: his five cards
// as buttons, the last card of his hand under button 1 (key "1") and the
// first under button 5, each held or marked for discarding up to a limit;
// OK ends the choice. The draw play script shows it with the limit and the
// cards the computer's own discard logic would throw, polls its clicked
// value (1 to 5 report a toggle, OK's value ends the choice) and reads the
// marks. The hint ("T" or the Hint item) marks the suggestion.

#include <array>

#include "casino/dialogs/CardMarkRow.h"
#include "casino/dialogs/ViewGroup.h"
#include "poker/table/core/PokerTableFactory.h"

class PokerGame;

class DiscardDialog : public ViewGroup, public PokerDiscardPanel {
public:
    static constexpr int kBackgroundView = 100011;
    static constexpr int kButtons = CardMarkRow::kMaxCards;
    static constexpr int kTitleFont = 73;
    // Where the panel sits on the poker table.
    static constexpr int kPanelX = 152;
    static constexpr int kPanelY = 161;

    explicit DiscardDialog(PokerGame& table);

    // ---- PokerDiscardPanel -------------------------------------------------------------------
    void Init() override;
    void Hide() override;
    void ShowDiscardHint() override;

    using ViewGroup::Init;
    // Shows the current seat's hand with at most `limit` marks (1 to 5; any
    // other value is logged and used) and the suggestion, five flags by
    // hand position (null: logged, nothing suggested).
    void Show(int limit, const bool* suggested);
    void HandleEvent(zebEvent& event) override;
    void DoOKButton() override;

    // Card button k (1 to 5) shows hand position 5 - k.
    static int HandPositionOfButton(int k) { return kButtons - k; }
    // Whether the card at hand position `position` is marked.
    bool IsPositionMarked(int position) const { return row_.IsMarked(kButtons - 1 - position); }
    const CardMarkRow& Row() const { return row_; }
    CardMarkRow& Row() { return row_; }
    bool IsSuggested(int position) const { return position >= 0 && position < kButtons && suggested_[position]; }
    // The tutorial's hand hint for the current seat's hand.
    std::string HandHintText() const;

private:
    PokerGame& table_;
    CardMarkRow row_;
    std::array<bool, kButtons> suggested_{};
};

// Which of the suggested hand positions the hint marks: all of them when
// they fit the limit, else the least wanted: the lowest ranks first in
// five-card draw, the highest first in lowball (the ace low).
std::array<bool, 5> CappedDiscardHint(const std::array<bool, 5>& suggested, const std::array<int, 5>& ranks,
                                      int limit, bool lowball);
