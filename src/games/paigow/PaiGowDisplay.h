#pragma once
// The Pai Gow table on the stud display: seven-card hands, the main and
// Fortune circles of each seat and the dealer's deal, laid out per table,
// with the table's own tokens: the count to the first hand dealt, the
// banker's token, the hint arrows over the house way's two cards and, at
// the Fortune table, each seat's envy light; and the note that tells the
// human how to set the hand.

#include <memory>

#include "games/studtable/display/StudDisplay.h"

class PaiGowState;
class PaiGowHandPrompt;

constexpr int kPaiGowFirstHandMarkerView = 2018;
constexpr int kPaiGowBankerMarkerView = 2019;
constexpr int kPaiGowHintMarkerView = 101001;
constexpr int kPaiGowEnvyLightView = 110013;
// The WIN / LOSE badges, shared with the other tables.
constexpr int kPaiGowResultView = 5042;
constexpr int kPaiGowResultWonCel = 0;
constexpr int kPaiGowResultLostCel = 1;

class PaiGowDisplay : public StudDisplay {
public:
    PaiGowDisplay(PaiGowState& state, StudGame& game);
    ~PaiGowDisplay() override;

    // The stud table, then the first-hand token (shown), the banker's
    // (hidden until a banker is offered) and the Fortune table's lights.
    void Init() override;
    // The stud table, then the tokens, the lights and the hint arrows.
    void Show() override;

    // A set hand lies as split: its five high cards in hand order, then
    // the higher low card and the other.
    CardValue GetSortedCardToShow(int seat, int i);
    // 0 before a first hand is drawn; else 1 to 5, counted round the table
    // from the banker when a player banks.
    int FirstHandMarkerCel() const;
    // The banker token's cel for a seat (0 to 3, or the dealer 4); -1 else.
    static int BankerMarkerCel(int seat);
    // Shows the banker's token on the seat offered the bank; -1 hides it.
    void ShowBankerMarker(int seat);
    void HideHint();
    // A settled hand's two badges, WIN or LOSE on its high and its low
    // hand; an unsettled hand (and the banker's) has none.
    void ShowHandResults(int seat);
    // True once the seat's hand has been settled against the banker.
    bool HandSettled(int seat) const;
    // The note on how to set the hand: up while the human sets it and has
    // fewer than two cards picked (the done dialog then takes its place).
    void ShowHandPrompt();
    // Null while none is up.
    PaiGowHandPrompt* GetHandPrompt() const { return prompt_; }

    zebView* GetFirstHandMarker();
    zebView* GetBankerMarker();
    // Null away from the Fortune table.
    zebView* GetEnvyLight(int seat);
    // Null while no hint shows.
    zebView* GetHintMarker(int which);
    // which 0 the high hand's badge, 1 the low hand's; null while unsettled.
    zebView* GetHandResultMarker(int seat, int which);

protected:
    // The hands carry no labels: the split shows in how the cards lie.
    std::string HandLabel(int) override { return {}; }
    // A low card lies below the row: picked while the human sets the hand,
    // and as the last two cards of every set hand.
    int CardRaise(int seat, int i) override;
    CardValue CardToShow(int seat, int i) override { return GetSortedCardToShow(seat, i); }

private:
    void ShowHint();

    PaiGowState& pgState_;
    zebView* firstHand_ = nullptr;
    zebView* banker_ = nullptr;
    zebView* envy_[4] = {};
    zebView* hints_[2] = {};
    zebView* results_[5][2] = {};
    PaiGowHandPrompt* prompt_ = nullptr;
    std::unique_ptr<zebWatch> watches_[18];
};
