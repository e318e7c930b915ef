/*
 * Runs one discard choice for the current seat. Show() resets the card row, loads the faces from
 * the seat's hand, keeps its own copy of the suggested discards and switches the room's hint to
 * this panel. A hint request then ranks the cards, trims the suggestion to the row's limit and
 * writes the result into the row as marks. Row indices run opposite to hand positions, so code
 * crossing between them has to mirror the index. OK hands the room's hint back to the betting
 * action.
 */
#include "poker/table/panels/PokerDiscardDialog.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <string>

#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "casino/table/CasinoTutorialDialog.h"
#include "poker/players/PokerDisplayCard.h"
#include "engine/core/zebEvent.h"
#include "engine/text/zebStrings.h"
#include "poker/PokerAssert.h"
#include "poker/players/PokerPlayer.h"
#include "poker/table/panels/PokerBettingTutorial.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/room/PokerRoom.h"
#include "shell/Shell.h"
#include "shell/TextFormat.h"

namespace discard_panel {

constexpr int kOKX = 126;
constexpr int kOKY = 166;
constexpr int kTitleY = 3;
// Ranks count from 0 with the ace on top at 12, so lowball has to move it below rank 0 itself.
constexpr int kAceRank = 12;

const CasinoTutorialInfo& DiscardTutorialPage() {
    static constexpr PokerTutorialTip kTips[CasinoTutorialInfo::kMaxItems] = {
        {"SID_TUTORIAL_POKER_DISCARDING", "SID_POKER_DISCARDINSTRUCTIONS", 400},
        {"SID_TUTORIAL_STRATEGY", "SID_POKER_TUTORIAL_STRATEGY", 400},
        {"SID_TUTORIAL_POKER_HOTKEYS", "SID_POKER_DISCARD_HOTKEYS", 400},
        {"SID_TUTORIAL_PLAYERS", "SID_TUTORIAL_CHANGEPLAYER", 475},
        {"SID_TUTORIAL_CHANGEGAME", "SID_POKER_TUTORIAL_GAMESETUP", 475},
        {"SID_TUTORIAL_STATISTICS", "SID_TUTORIAL_STATISTICS_INSTRUCTIONS", 475},
        {nullptr, nullptr, 0},
        {nullptr, nullptr, 0},
        {nullptr, nullptr, 0},
        {"SID_TUTORIAL_PRACTICEMODE", "SID_TUTORIAL_PRACTICEMODEINSTRUCTIONS", 400},
        {"SID_TUTORIAL_HINTBUTTON", "SID_TUTORIAL_HINTINSTRUCTIONS", 400},
    };
    static const CasinoTutorialInfo page = MakePokerTutorialPage(kTips);
    return page;
}

bool Lowball(PokerGame& table) { return table.GetRuleSet().GetHighlowType() == PokerGameRuleSet::LOW; }

void SetHintKind(int kind) {
    if (roomPoker) roomPoker->SetHintKind(kind);
}

}  // namespace discard_panel

// With ranks {12, 3, 7, 3, 9}, the first four positions suggested and a limit of 2, five-card draw
// marks positions 1 and 3 (the threes), while lowball marks 2 and 1 (the seven, then the first
// three).
std::array<bool, 5> CappedDiscardHint(const std::array<bool, 5>& suggested, const std::array<int, 5>& ranks,
                                      int limit, bool lowball) {
    std::array<bool, 5> marked{};
    std::array<int, 5> order{};
    std::iota(order.begin(), order.end(), 0);
    // Least wanted first: low ranks in five-card draw, high ranks (ace low) in lowball.
    auto want = [&](int i) {
        // In lowball the ace becomes -1 and is negated to 1, above the 0 of the lowest other rank,
        // so it is the last card given up.
        const int rank = lowball && ranks[i] == discard_panel::kAceRank ? -1 : ranks[i];
        return lowball ? -rank : rank;
    };
    // The stable sort keeps equal ranks in hand order, so the same hand gives the same marks each
    // time.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return want(a) < want(b); });
    int taken = 0;
    for (int i : order) {
        // Cards outside the suggestion are passed over without using up the limit.
        if (!suggested[i] || taken >= limit) continue;
        marked[i] = true;
        ++taken;
    }
    return marked;
}

DiscardDialog::DiscardDialog(PokerGame& table) : ViewGroup(false, nullptr), table_(table) {}

void DiscardDialog::Init() {
    SetBackgroundView(kBackgroundView, 0);
    SetTitleText(GSS("SID_POKER_SELECTDISARDS"), kTitleFont, 0, discard_panel::kTitleY);
    ViewGroup::Init(kOK);
    row_.Build(*this, kButtons);
    if (GroupViewOKButton* ok = GetOKButton()) ok->Posn(discard_panel::kOKX, discard_panel::kOKY);
    Posn(kPanelX, kPanelY);
}

void DiscardDialog::Hide() { zebPlane::Hide(); }

void DiscardDialog::Show(int limit, const bool* suggested) {
    PokerCheck(limit >= 1, "nDiscardLimitIn >= 1");
    PokerCheck(limit <= 5, "nDiscardLimitIn <= 5");
    if (tutorialDialog) tutorialDialog->SetTutorialInfo(kPokerBettingTutorialItems, discard_panel::DiscardTutorialPage());
    row_.Reset(limit);
    // Clears the value left from an earlier showing, which the polling script could otherwise take
    // for a new click.
    SetButtonClicked(0);
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    zebList* hand = seat ? seat->GetHand() : nullptr;
    const int cards = hand ? hand->Size() : 0;
    PokerCheck(cards == kButtons, "hand of five cards");
    // Button 1 is row index 0 and takes hand position 4; button 5 is row index 4 and takes
    // position 0.
    for (int k = 1; k <= kButtons; ++k) {
        const int position = HandPositionOfButton(k);
        // Without a hand, cards is 0 and the position test fails first, so the null list is not
        // touched.
        auto* card = position < cards ? dynamic_cast<Card*>(hand->At(position)) : nullptr;
        CardButton* button = row_.GetButton(k - 1);
        if (!button) continue;
        // A card the hand does not have cannot be thrown: its button goes.
        if (!card) {
            button->Hide();
            button->Disable();
            continue;
        }
        row_.SetFace(k - 1, card->GetValue());
        button->Enable();
        button->Show();
    }
    zebPlane::Show();
    if (tutorialDialog) {
        char name[256] = "";
        if (Shell* shell = TheShell()) shell->GetAIName(static_cast<CIDEnum>(table_.GetTutorialCharacter()), name);
        tutorialDialog->ModifyTutorialText(kPokerTutorialHintGiverItem, nullptr,
                                           FormatString("SID_POKER_HINT_CHARACTERMOVE", name).c_str());
        tutorialDialog->ModifyTutorialText(kPokerTutorialInstructionsItem, nullptr, GSS("SID_POKER_DISCARDINSTRUCTIONS"));
        tutorialDialog->ModifyTutorialText(kPokerTutorialHintItem, nullptr, HandHintText().c_str());
    }
    // Cleared before the null test, so a missing suggestion cannot leave the previous hand's flags
    // in place.
    suggested_.fill(false);
    if (!suggested) {
        PokerCheck(false, "bDefault");
    } else {
        for (int i = 0; i < kButtons; ++i) suggested_[i] = suggested[i];
    }
    discard_panel::SetHintKind(PokerRoom::kDiscardHint);
}

std::string DiscardDialog::HandHintText() const {
    if (discard_panel::Lowball(table_)) return GSS("SID_POKER_HINT_LOW");
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    if (!seat) return GSS("SID_POKER_HINT_HIGHCARD");
    using V = PokerHandValue;
    const PokerHandValueCategory category =
        seat->GetLogicalHand().GetBestHandValue(true, true, true, true, false, false, false).GetCategory();
    const char* made = nullptr;
    // The comparison also takes in any category ordered above a straight flush; the lower ones are
    // matched one by one.
    if (category >= V::StraightFlush) made = "SID_POKER_HAND_STRAIGHTFLUSH";
    else if (category == V::FullHouse) made = "SID_POKER_HAND_FULLHOUSE";
    else if (category == V::Flush) made = "SID_POKER_HAND_FLUSH";
    else if (category == V::Straight) made = "SID_POKER_HAND_STRAIGHT";
    if (made) return FormatString("SID_POKER_HINT_GREATHAND_FORMAT", GSS(made));
    if (category == V::FourOfAKind) return GSS("SID_POKER_HINT_FOUROFAKIND");
    if (category == V::ThreeOfAKind) return GSS("SID_POKER_HINT_THREEOFAKIND");
    if (category == V::TwoPair) return GSS("SID_POKER_HINT_TWOPAIR");
    if (category == V::OnePair) return GSS("SID_POKER_HINT_ONEPAIR");
    return GSS("SID_POKER_HINT_HIGHCARD");
}

void DiscardDialog::ShowDiscardHint() {
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    zebList* hand = seat ? seat->GetHand() : nullptr;
    std::array<int, 5> ranks{};
    for (int i = 0; i < kButtons; ++i) {
        auto* card = hand && i < hand->Size() ? dynamic_cast<Card*>(hand->At(i)) : nullptr;
        ranks[i] = card && seat ? seat->ConvertToLogicalCard(card).GetRank().ucRank : 0;
    }
    // The ranks are gathered by hand position, the same indexing as suggested_, and a missing card
    // counts as rank 0.
    const std::array<bool, 5> marks =
        CappedDiscardHint(suggested_, ranks, row_.Limit(), discard_panel::Lowball(table_));
    // Writes false as well as true, so the hint replaces the marks the human had set. Position 4
    // goes to row index 0.
    for (int position = 0; position < kButtons; ++position) row_.SetMark(kButtons - 1 - position, marks[position]);
}

void DiscardDialog::HandleEvent(zebEvent& event) {
    if (event.IsClaimed() || IsHidden()) return;
    // Lowering the case accepts both "t" and "T". The cast is needed because tolower is undefined
    // for negative char values.
    if (event.type == kEventKeyPress && std::tolower(static_cast<unsigned char>(event.keyCode)) == 't') {
        if (epoProductRoom) epoProductRoom->ShowHint();
    }
    ViewGroup::HandleEvent(event);
}

void DiscardDialog::DoOKButton() {
    // The room's hint would otherwise still point at the discard choice once betting goes on.
    discard_panel::SetHintKind(PokerRoom::kActionHint);
    ViewGroup::DoOKButton();
}
