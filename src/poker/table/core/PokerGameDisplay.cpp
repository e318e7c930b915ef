// The table's stakes, the pot as text and chip piles, the dealer button,
// the suit-split tag, the game's name and hint texts, and the action items
// of the room's menu.

#include <string>

#include "casino/money/CasinoSeam.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "casino/table/LiveFeature.h"
#include "engine/controls/zebMenu.h"
#include "engine/core/zebGlue.h"
#include "engine/core/zebRoom.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "poker/PokerAssert.h"
#include "poker/players/PokerDisplayCard.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/core/PokerStakes.h"
#include "shell/TextFormat.h"
#include "shell/figures/Character.h"

namespace {

constexpr int kTableTextFont = 56;
constexpr int kHintFont = 5;
// Each table text box starts at x 0 and spans this width with its text centred, so a text of any
// length is centred on x 320 and nothing has to be moved when the pot grows.
constexpr int kTableTextWidth = 640;
constexpr int kTableTextHeight = 20;
constexpr int kCentred = zebText::kJustCentreAcross | zebText::kJustCentreDown;
constexpr int kPotTextX = 0;
constexpr int kPotTextY = 180;
// Above every chip pile (their priorities run to 201), which land where the
// pot and the game's name are written.
constexpr int kPotTextPriority = PokerGame::MAX_CHIP_PILES_IN_POT + 50;
// The two hint lines lie 12 apart although their boxes are 20 high: the boxes overlap by 8, which
// closes up the small lines.
constexpr int kHintY[2] = {284, 296};
constexpr int kHintPriority = 5000;

constexpr int kDealerButtonView = 100007;
constexpr int kDealerButtonPriority = 490;
// Seats 2 to 5 sit on the right of their figure: the button goes past it.
constexpr int kDealerButtonShiftX = 80;
constexpr int kDealerButtonShiftY = 65;
constexpr int kSuitSplitTagView = 101001;
constexpr int kChipPileView = 100002;

// Where the pot's piles lie: hold'em tables keep the middle free for the board.
struct PileArea {
    // There is no bottom here: both areas share kPileAreaBottom.
    int left, top, right;
};
constexpr PileArea kHoldemPileArea{332, 140, 460};
// The other tables keep the felt left of the right-hand players' cards free.
constexpr PileArea kOtherPileArea{200, 170, 432};
constexpr int kPileAreaBottom = 295;
// Added after a height between the area's top and kPileAreaBottom has been chosen, so it moves the
// whole band down: hold'em's top of 140 becomes 160 on the table.
constexpr int kPileDropY = 20;

// The room's action items: check or call, open or raise, fold, and the
// tournament's extra item.
constexpr int kCheckOrCallItem = 3205022;
constexpr int kOpenOrRaiseItem = 3205023;
constexpr int kFoldItem = 3205024;
constexpr int kTournamentActionItem = 3205027;

// Made hidden: a text appears only once a Show method has given it its current wording. The caller
// must hand the result to Keep, which takes charge of deleting it.
zebText* MakeTableText(const char* text, int font, int y, int priority) {
    auto* t = new zebText;
    t->ParamInit(text, font, kTableTextWidth, kTableTextHeight, kPotTextX, y, priority, kCentred, -1);
    t->Hide();
    return t;
}

// The 0, 0 is no real place: the view stays hidden until the code that shows it has also
// positioned it.
zebView* MakeTableView(int view, int priority) {
    auto* v = new zebView;
    v->ParamInit(view, 0, 0, priority, -1);
    v->Hide();
    return v;
}

// The one way to reach a kept display. The result can be null, when nothing was kept or the
// feature has gone since, so callers test it before use and the getters below pass the null on.
template <class T>
T* Live(PokerKeptFeature<T>& kept) {
    return LiveFeature(kept.feature, kept.watch);
}

// Whatever was kept before is deleted first, so making the table's texts a second time replaces
// the old set and does not leave it behind.
template <class T>
void Keep(PokerKeptFeature<T>& kept, T* feature) {
    DeleteLiveFeature(kept.feature, kept.watch);
    KeepFeature(kept.feature, kept.watch, feature);
}

template <class T>
void Drop(PokerKeptFeature<T>& kept) {
    DeleteLiveFeature(kept.feature, kept.watch);
}

template <class T>
void HideKept(PokerKeptFeature<T>& kept) {
    if (T* f = Live(kept)) f->Hide();
}

// One item number can belong to several menu entries, so n counts up until the room has no further
// one and each entry found gets the label.
void NameMenuItem(int item, const char* key) {
    if (!ZEBroom) return;
    for (int n = 0;; ++n) {
        zebMenuItem* entry = ZEBroom->GetMenuItem(item, n);
        if (!entry) break;
        entry->SetText(zebMenu::StripMnemonic(GSS(key)).c_str());
    }
}

}  // namespace

// ---- The table's displays ------------------------------------------------------------------------

void PokerGame::MakeTableTexts() {
    Keep(potText_, MakeTableText("$0", kTableTextFont, kPotTextY, kPotTextPriority));
    // One text height below the pot: 180 + 20 puts the game's name at y 200.
    Keep(gameNameText_, MakeTableText("", kTableTextFont, kPotTextY + kTableTextHeight, kPotTextPriority));
    Keep(holdemHint1_, MakeTableText(GSS("SID_POKER_HOLDEM_HINT"), kHintFont, kHintY[0], kHintPriority));
    Keep(holdemHint2_, MakeTableText(GSS("SID_POKER_HOLDEM_HINT"), kHintFont, kHintY[1], kHintPriority));
    Keep(dealerButton_, MakeTableView(kDealerButtonView, kDealerButtonPriority));
    Keep(suitSplitTag_, MakeTableView(kSuitSplitTagView, kPotTextPriority));
}

void PokerGame::DeleteTableDisplays() {
    Drop(gameNameText_);
    Drop(dealerButton_);
    Drop(suitSplitTag_);
    Drop(holdemHint1_);
    Drop(holdemHint2_);
    Drop(potText_);
    // All slots are dropped, not just those in use: HidePotTag leaves hidden views in the slots
    // for the next pot.
    for (auto& pile : chipPiles_) Drop(pile);
    chipPilesInUse_ = 0;
}

zebText* PokerGame::GetPotText() const { return Live(potText_); }
zebText* PokerGame::GetGameNameText() const { return Live(gameNameText_); }
zebText* PokerGame::GetHoldemHintText(int i) const {
    if (i == 0) return Live(holdemHint1_);
    return i == 1 ? Live(holdemHint2_) : nullptr;
}
zebView* PokerGame::GetDealerButton() const { return Live(dealerButton_); }
zebView* PokerGame::GetSuitSplitTag() const { return Live(suitSplitTag_); }
// May return a hidden pile left from an earlier pot, or null for a slot where none was laid yet;
// an index out of range also gives null.
zebView* PokerGame::GetChipPile(int i) const {
    if (i < 0 || i >= MAX_CHIP_PILES_IN_POT) return nullptr;
    return Live(chipPiles_[static_cast<size_t>(i)]);
}

// ---- Stakes ------------------------------------------------------------------------------------------------

void PokerGame::SetCasinoPokerRoom(int room) {
    roomNumber_ = room;
    // Any earlier SetLowChipAmount is undone here, so the chip amount has to be set after the
    // room.
    chipValue_ = 1;
}

void PokerGame::SetStakesMultiplier(int multiplier) {
    PokerCheck(multiplier >= 1, "nMultiplierIn >= 1");
    PokerCheck(multiplier <= 4, "nMultiplierIn <= 4");
    stakesMultiplier_ = multiplier;
    // Passes the same room again, which puts the chip value back to 1: a low chip amount must be
    // set after the multiplier too.
    SetCasinoPokerRoom(roomNumber_);
}

void PokerGame::SetLowChipAmount(int dollars) {
    PokerCheck(dollars >= 1, "nAmount>=1");
    chipValue_ = dollars;
}

// The room's own limits come first, the casino's dollar bets serve when there is no room. Either
// pointer may be null if the caller wants just one limit.
void PokerGame::GetTableLimits(int* min, int* max) {
    int low = 0;
    int high = 0;
    if (epoProductRoom) {
        epoProductRoom->GetTableLimits(&low, &high);
    } else {
        low = TheCasinoSeam().GetMinDollarBet();
        high = TheCasinoSeam().GetMaxDollarBet();
    }
    if (min) *min = low;
    if (max) *max = high;
}

void PokerGame::SetStakesFromMinimum(int minimum) {
    // Whole-number halving rounds down: a minimum of 10 gives ante and blind 5, first bets 10 and
    // second bets 20, while a minimum of 5 gives ante and blind 2.
    ante_ = casinoBlind_ = minimum / 2;
    casinoFirst_ = limitMinimum_ = limitFirstMaximum_ = minimum;
    casinoSecond_ = limitSecondMaximum_ = 2 * minimum;
}

// ---- Pot display ----------------------------------------------------------------------------------------

void PokerGame::ShowPotText() {
    zebText* text = Live(potText_);
    if (!text) return;
    // The pot is counted in chips and shown in dollars. The key and the number of parts belong
    // together: the format string must take exactly as many values as the case below passes.
    const PokerPotText pot = ChoosePotText(thePot.GetTotalChipsInPot() * ChipValue());
    std::string shown;
    switch (pot.count) {
        case 3: shown = FormatString(pot.key, pot.parts[0], pot.parts[1], pot.parts[2]); break;
        case 2: shown = FormatString(pot.key, pot.parts[0], pot.parts[1]); break;
        default: shown = FormatString(pot.key, pot.parts[0]); break;
    }
    text->SetText(shown.c_str());
    text->Show();
}

void PokerGame::HidePotText() { HideKept(potText_); }

void PokerGame::ShowPotTag(int64_t dollars) {
    ShowPotText();
    // An amount below one dollar, or a table already full of piles, still refreshes the text above
    // but lays nothing.
    if (dollars >= 1 && chipPilesInUse_ < MAX_CHIP_PILES_IN_POT) AddNewPotChipPile(dollars);
}

void PokerGame::AddNewPotChipPile(int64_t dollars) {
    PokerCheck(chipPilesInUse_ < MAX_CHIP_PILES_IN_POT, "shChipPilesInUse<MAX_CHIP_PILES_IN_POT");
    PokerCheck(dollars > 0, "lDollarsInPile > 0L");
    // The denominations are worked out once, before the first pile is laid, so the count rising
    // inside the loop does not affect them. LayChipPile does not check its slot, so the list must
    // fit the slots still free.
    for (int pile : ChipPileDenominations(dollars, chipPilesInUse_)) LayChipPile(pile);
}

void PokerGame::LayChipPile(int denomination) {
    // Slots fill from 0 without gaps, so the count of piles in use is also the index of the next
    // free one.
    const int slot = chipPilesInUse_;
    const int cel = ChipPileCelBase(denomination) + random(3);
    PokerKeptFeature<zebView>& kept = chipPiles_[static_cast<size_t>(slot)];
    zebView* pile = Live(kept);
    if (!pile) {
        // The priority rises with the slot, 2 for the first pile, so a later pile lies over an
        // earlier one where they overlap.
        pile = MakeTableView(kChipPileView, slot + 2);
        KeepFeature(kept.feature, kept.watch, pile);
    } else {
        pile->SetView(kChipPileView);
        pile->SetPri(slot + 2);
    }
    // The cel goes in before the width and height are read, since the placement below depends on
    // the size of the picture shown.
    pile->SetCel(cel);
    const PileArea area = IsHoldemTable() ? kHoldemPileArea : kOtherPileArea;
    const int x = PlaceChipPile(area.left, area.right, pile->GetWidth());
    const int y = PlaceChipPile(area.top, kPileAreaBottom, pile->GetHeight()) + kPileDropY;
    pile->Posn(x, y);
    pile->Show();
    ++chipPilesInUse_;
}

void PokerGame::HidePotTag() {
    HidePotText();
    // The views are hidden and kept, and LayChipPile uses them again. The loop needs the old
    // count, so it is cleared last.
    for (int i = 0; i < chipPilesInUse_; ++i) HideKept(chipPiles_[static_cast<size_t>(i)]);
    chipPilesInUse_ = 0;
}

void PokerGame::MarkPotPaid() {
    potPaid_ = true;
    HidePotTag();
}

void PokerGame::MakePotChipNoise() { TheCasinoSeam().PlaySound(kChipSound, kChipSoundPriority); }

// ---- Indicators ------------------------------------------------------------------------------------------

void PokerGame::ShowDealerIndicator() {
    zebView* button = Live(dealerButton_);
    PokerPlayer* dealer = SeatOrNull(dealerSeat_);
    Character* character = dealer ? dealer->GetCharacter() : nullptr;
    if (!button || !character) return;
    // With the figure at 400, 100, seat 3 gets its button at 480, 165 and seat 1 at 400, 165.
    const bool rightOfFigure = dealerSeat_ >= 2 && dealerSeat_ <= 5;
    button->Posn(character->GetX() + (rightOfFigure ? kDealerButtonShiftX : 0),
                 character->GetY() + kDealerButtonShiftY);
    button->Show();
}

void PokerGame::HideDealerIndicator() { HideKept(dealerButton_); }

void PokerGame::ShowSuitSplitTag(int cardIndex) {
    // Zero means that no card is marked: the position and the tag stay as they were.
    if (cardIndex == 0) return;
    // The widow has four cards: a larger index would point past them.
    if (!PokerCheck(cardIndex > 0 && cardIndex <= 4, "nCardIndex <= 4")) return;
    // Stored before the tag is looked up, so the suit and the high or low half can be told even
    // when there is no tag to show.
    suitSplitPosition_ = cardIndex;
    zebView* tag = Live(suitSplitTag_);
    if (!tag || !theWidow_) return;
    // Over the marked card's corner, where the widow lays it.
    tag->Posn(theWidow_->CardPlaceX(cardIndex, false), theWidow_->GetAnchorY() - 7);
    tag->Show();
}

// Only the tag goes: suitSplitPosition_ keeps its value, and GetSuitSplitSuit and IsSuitSplitHigh
// still answer.
void PokerGame::HideSuitSplitTag() { HideKept(suitSplitTag_); }

namespace {

// The widow card the suit split marks: the p-th card dealt, the list
// holding the newest first. Null without a position or four widow cards.
Card* SuitSplitCard(PokerPlayer* widow, int position) {
    zebList* hand = widow ? widow->GetHand() : nullptr;
    // Both checks run before either can return, so a bad position and a wrong hand size are each
    // reported.
    const bool marked = PokerCheck(position > 0 && position <= 4, "suitSplitPosition > 0");
    const bool four = PokerCheck(hand && hand->Size() == 4, "theWidow->hand->Size() == 4");
    if (!marked || !four) return nullptr;
    // Position 1, the first card dealt, is At(3), and position 4, the newest, is At(0).
    return static_cast<Card*>(hand->At(4 - position));
}

}  // namespace

PokerCardSuit PokerGame::GetSuitSplitSuit() {
    static constexpr PokerCardSuit kSuitOfBlock[4] = {PokerCard::SpadesSuit, PokerCard::ClubsSuit,
                                                      PokerCard::DiamondsSuit, PokerCard::HeartsSuit};
    // Faces run in blocks of 13 per suit: 30 / 13 is 2, a diamond. The range test keeps the index
    // inside the table, and spades is also the answer when there is no card to read, so a caller
    // cannot tell the two apart.
    Card* card = SuitSplitCard(theWidow_.get(), suitSplitPosition_);
    if (!card || card->GetValue() < 0 || card->GetValue() >= kPokerCardFaces) return PokerCard::SpadesSuit;
    return kSuitOfBlock[card->GetValue() / 13];
}

bool PokerGame::IsSuitSplitHigh() {
    Card* card = SuitSplitCard(theWidow_.get(), suitSplitPosition_);
    if (!card || card->GetValue() < 0) return false;
    const int rank = card->GetValue() % 13;
    // Rank 0 is the ace and counts as high; otherwise high starts at rank 7, the eight. Face 20
    // has rank 7 and is high, face 32 has rank 6, a seven, and is low.
    return rank == 0 || rank > 6;
}

void PokerGame::ShowCurrentGameText() {
    zebText* text = Live(gameNameText_);
    if (!text) return;
    text->SetText(GSS(rules_.GetCurrentGameTextId()));
    text->Show();
}

void PokerGame::HideCurrentGameText() { HideKept(gameNameText_); }

void PokerGame::HideHoldemHintText() {
    HideKept(holdemHint1_);
    HideKept(holdemHint2_);
}

// ---- The action items ---------------------------------------------------------------------------------

void PokerGame::NameRoomMenuItem(int item, const char* key) { NameMenuItem(item, key); }

// Check and call share one menu item, so it carries the joint label until a player may act and
// then the one that applies. Items without a label of their own here give null, which must not
// reach NameMenuItem.
const char* PokerGame::GetActionItemLabel(int item) const {
    if (item == kCheckOrCallItem) {
        if (!actionsEnabled_) return "SID_POKER_CHECKORCALL";
        return checkNotCall_ ? "SID_POKER_CHECK" : "SID_POKER_CALL";
    }
    if (item == kOpenOrRaiseItem) return "SID_POKER_OPENORRAISE";
    return nullptr;
}

void PokerGame::EnableActionsMenu(bool enable, bool checkNotCall) {
    actionsEnabled_ = enable;
    // Cleared along with the actions, so no check is left over from an earlier turn. Both flags
    // must be set before the items are named below, as GetActionItemLabel reads them.
    checkNotCall_ = enable && checkNotCall;
    if (ZEBroom) {
        for (int item : {kCheckOrCallItem, kOpenOrRaiseItem, kFoldItem}) ZEBroom->RoomEnableMenuItem(item, enable);
        // Forfeit is no betting action: the Tournament Info dialog offers it
        // mid-hand too, so the menu keeps it open whoever is to act.
        if (InATournament()) ZEBroom->RoomEnableMenuItem(kTournamentActionItem, true);
    }
    NameMenuItem(kCheckOrCallItem, GetActionItemLabel(kCheckOrCallItem));
    // While actions are enabled, the open or raise item keeps whatever name it has; disabling them
    // brings the joint label back.
    if (!enable) NameMenuItem(kOpenOrRaiseItem, GetActionItemLabel(kOpenOrRaiseItem));
}
