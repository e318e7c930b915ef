#include "shell/figures/StockDisplay.h"

#include <algorithm>

#include "engine/core/zebPlane.h"
#include "platform/base/DebugLog.h"
#include "shell/figures/CardDisplay.h"

namespace {

struct StockStep {
    int dx, dy;
};
// Each card lies a little off the one under it, so the pile looks handled.
constexpr StockStep kStockSteps[13] = {{0, 0},  {-1, -1}, {1, 0},   {0, -1}, {-1, 1}, {1, 0}, {0, -1},
                                       {-1, 0}, {0, -1},  {1, 1},   {-1, -1}, {1, 0}, {-1, 0}};
constexpr int kNumStockSteps = 13;

}  // namespace

StockDisplay::StockDisplay(zebPlane* plane, int offset) : viewOffset(offset) {
    plane_ = plane;
    Init();
}

StockDisplay::~StockDisplay() {
    for (CardDisplay*& card : cards_) {
        delete card;
        card = nullptr;
    }
    for (zebView*& edge : edges_) {
        delete edge;
        edge = nullptr;
    }
}

void StockDisplay::Init() { zebProp::Init(); }

CardDisplay* StockDisplay::MakeCardDisplay(zebPlane* plane) { return new CardDisplay(0, plane); }

void StockDisplay::Show(int count, CardValue value) {
    // Past the arrays there is nowhere to keep a card.
    if (!OSAssert(count <= kMaxCards)) count = kMaxCards;
    count = std::max(count, 0);
    int dx = 0;
    int dy = 0;
    for (int i = 0; i < count; ++i) {
        dx += kStockSteps[i % kNumStockSteps].dx;
        dy += kStockSteps[i % kNumStockSteps].dy;
        if (!cards_[i]) {
            cards_[i] = MakeCardDisplay(plane_);
            if (cards_[i] && !cards_[i]->IsInitialised()) cards_[i]->Init();
        }
        if (CardDisplay* card = cards_[i]) {
            card->cardValue = value;
            card->viewOffset = viewOffset;
            card->SetPri(GetPri() + i + 1);
            card->Posn(GetX() + dx, GetY() + dy);
            card->Show();
        }
        if (!edges_[i]) {
            edges_[i] = new zebView;
            edges_[i]->SetPlane(plane_);
            edges_[i]->ParamInit(kEdgeView, 0, 0, GetPri(), -1);
        }
        edges_[i]->Posn(GetX() + dx - 2, GetY() + dy - 1);
        edges_[i]->ShowHide(i != 0);
    }
    for (int i = count; i < kMaxCards; ++i) {
        if (cards_[i]) cards_[i]->Hide();
        if (edges_[i]) edges_[i]->Hide();
    }
    zebActor::Show();
}

void StockDisplay::Hide() {
    for (CardDisplay* card : cards_)
        if (card) card->Hide();
    for (zebView* edge : edges_)
        if (edge) edge->Hide();
    zebActor::Hide();
}

void StockDisplay::Posn(int x, int y) {
    int dx = x - GetX();
    int dy = y - GetY();
    if (dx == 0 && dy == 0) return;
    zebActor::Posn(x, y);
    for (CardDisplay* card : cards_)
        if (card) card->Posn(card->GetX() + dx, card->GetY() + dy);
    for (zebView* edge : edges_)
        if (edge) edge->Posn(edge->GetX() + dx, edge->GetY() + dy);
}

bool StockDisplay::OnMe(zebEvent& event) {
    for (CardDisplay* card : cards_)
        if (card && card->OnMe(event)) return true;
    return false;
}

int StockDisplay::GetNumCardsShown() {
    for (int i = kMaxCards - 1; i >= 0; --i)
        if (cards_[i] && cards_[i]->IsNotHidden()) return i + 1;
    return 0;
}

CardDisplay* StockDisplay::GetTopCard() {
    int shown = GetNumCardsShown();
    if (shown > 0) return cards_[shown - 1];
    OSAssertNamed("false");
    return cards_[0];
}

int StockDisplay::GetTopX() {
    int shown = GetNumCardsShown();
    return shown > 0 ? cards_[shown - 1]->GetX() : GetX();
}

int StockDisplay::GetTopY() {
    int shown = GetNumCardsShown();
    return shown > 0 ? cards_[shown - 1]->GetY() : GetY();
}

int StockDisplay::GetNextTopX() {
    int shown = GetNumCardsShown();
    return GetX() + GetStackingOffsetX(shown > 0 ? shown + 1 : 1);
}

int StockDisplay::GetNextTopY() {
    int shown = GetNumCardsShown();
    return GetY() + GetStackingOffsetY(shown > 0 ? shown + 1 : 1);
}

int StockDisplay::GetStackingOffsetX(int n) {
    int sum = 0;
    for (int i = 0; i < n; ++i) sum += kStockSteps[i % kNumStockSteps].dx;
    return sum;
}

int StockDisplay::GetStackingOffsetY(int n) {
    int sum = 0;
    for (int i = 0; i < n; ++i) sum += kStockSteps[i % kNumStockSteps].dy;
    return sum;
}

void StockDisplay::HandleLeftMouseDown(zebEvent& event) {
    if (event.IsClaimed() || IsHidden() || !TimeForClickOnMe()) return;
    HandledMouseDown(event);
}

void StockDisplay::HandleLeftMouseUp(zebEvent& event) {
    if (IsLeftHeld() && TimeForClickOnMe()) {
        bool onACard = false;
        for (CardDisplay* card : cards_)
            if (card && card->IsNotHidden() && card->OnMeXY(event.x, event.y)) onACard = true;
        if (onACard) {
            event.Claim();
            HandleClick();
        }
    }
    HandledMouseUp(event);
}
