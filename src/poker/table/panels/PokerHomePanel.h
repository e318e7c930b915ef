#pragma once
// The human's four choices in the stud home games, each on a grouped panel
// in the discard panel's look: match the baseball pot or fold; pass three
// of his seven cards; discard two and choose the order in which the kept
// five are turned up; declare high or low. The stud play script shows the
// panel with its own decision's answer as the suggestion (the hint, "T" or
// the Hint item, applies it) and polls Answer() until the human has chosen.
//
// The card panels show hand position 6 under the leftmost card (key "1")
// and position 0 under the rightmost (key "7"), as the discard panel does.

#include <array>
#include <cstdint>
#include <string>

#include "casino/dialogs/ViewGroup.h"
#include "poker/table/panels/PokerHomeChoice.h"
#include "poker/table/core/PokerTableFactory.h"

class PokerGame;
class zebText;
class zebView;

class PokerHomePanel;

// A card of a card panel, or one of a choice panel's two buttons.
class PokerHomePanelButton : public zebButton {
public:
    PokerHomePanelButton(PokerHomePanel& panel, int index) : panel_(panel), index_(index) {}
    void DoClick() override;

private:
    PokerHomePanel& panel_;
    int32_t index_;
};

class PokerHomePanel : public ViewGroup, public PokerDiscardPanel {
public:
    static constexpr int kCardPanelView = 100016;
    static constexpr int kChoicePanelView = 100017;
    static constexpr int kPassMarkerView = 100018;
    // Cels 0-4: the turn numbers 1 to 5.
    static constexpr int kTurnBadgeView = 100019;
    static constexpr int kCardButtonView = 100001;
    static constexpr int kDiscardMarkerView = 101000;
    static constexpr int kChoiceButtonView = 3200222;
    static constexpr int kHintMarkerView = 5016;
    static constexpr int kCards = PokerHomeChoice::kCards;
    // Clicked values: a choice button's, and a card's (its button number 1-7).
    static constexpr int kFirstChoice = 101;
    static constexpr int kSecondChoice = 102;

    PokerHomePanel(PokerGame& table, PokerHomePanelKind kind);
    ~PokerHomePanel() override;
    PokerHomePanel(const PokerHomePanel&) = delete;
    PokerHomePanel& operator=(const PokerHomePanel&) = delete;

    // ---- PokerDiscardPanel (the room's hint reaches the panel through it) ---------------------
    void Init() override;
    void Hide() override;
    // Applies the suggestion.
    void ShowDiscardHint() override;

    using ViewGroup::Init;
    PokerHomePanelKind GetKind() const { return kind_; }
    // Sets the panel up for the table's current seat and shows it.
    void Show(const PokerHomeChoice& suggestion);
    // True while the panel waits for the human.
    bool IsAsking() const { return asking_; }
    // The human's answer once he has given it (the panel then hides); false before.
    bool Answer(PokerHomeChoice& answer);
    void HandleEvent(zebEvent& event) override;
    void DoOKButton() override;

    // ---- What the buttons do (tests press them too) --------------------------------------------
    // Card button `index` (0 leftmost): passes or keeps it; in the discard
    // panel gives it the next turn number, or takes its number back.
    void CardClicked(int index);
    // Choice button 0 (match, high) or 1 (fold, low): the answer.
    void ChoiceClicked(int index);

    // ---- What tests read ----------------------------------------------------------------------
    static int HandPositionOfButton(int index) { return kCards - 1 - index; }
    bool IsCardMarked(int index) const { return index >= 0 && index < kCards && marked_[index]; }
    // 1 to 5, or 0 for a card not numbered yet.
    int TurnOfCard(int index) const { return index >= 0 && index < kCards ? turn_[index] : 0; }
    PokerHomePanelButton* GetCardButton(int index) const;
    PokerHomePanelButton* GetChoiceButton(int index) const;
    zebText* GetCardLabel(int index) const;
    zebText* GetMessage() const { return message_; }
    zebView* GetHintMarker() const { return hintMarker_; }
    const PokerHomeChoice& Suggestion() const { return suggestion_; }
    bool IsCardPanel() const { return kind_ == PokerHomePanelKind::kPass || kind_ == PokerHomePanelKind::kDiscard; }

private:
    void BuildCards();
    void BuildChoices();
    void ShowCards();
    void ShowChoices();
    // Labels, markers, badges and the OK button after any change.
    void Refresh();
    int Marked() const;
    int Numbered() const;
    bool Complete() const;
    std::string MessageText() const;
    void TellTutorial();
    void Finish(int clicked);

    PokerGame& table_;
    PokerHomePanelKind kind_;
    PokerHomeChoice suggestion_;
    bool asking_ = false;
    std::array<PokerHomePanelButton*, kCards> cards_{};
    std::array<zebText*, kCards> labels_{};
    std::array<zebView*, kCards> markers_{};
    std::array<zebView*, kCards> badges_{};
    std::array<bool, kCards> marked_{};
    std::array<int, kCards> turn_{};
    std::array<PokerHomePanelButton*, 2> choices_{};
    zebText* message_ = nullptr;
    zebView* hintMarker_ = nullptr;
};
