#include "casino/table/CasinoTutorialTitle.h"

#include "casino/table/CasinoTutorialDialog.h"
#include "engine/core/zebView.h"

namespace {

constexpr RGB kTutorialLineHighlight{125, 198, 238};

}  // namespace

CasinoTutorialTitle::CasinoTutorialTitle(int item) : item_(item) {}

CasinoTutorialTitle::~CasinoTutorialTitle() {
    delete arrow_;
    arrow_ = nullptr;
}

void CasinoTutorialTitle::Init() {
    zebText::Init();
    if (arrow_ || !plane_) return;
    arrow_ = new zebView;
    arrow_->SetPlane(plane_);
    arrow_->ParamInit(kArrowView, GetX() + GetWidth() - 6, GetY() + 4, kArrowPriority, -1);
}

void CasinoTutorialTitle::Hide() {
    zebText::Hide();
    if (arrow_) arrow_->Hide();
}

int CasinoTutorialTitle::PlainFont() const { return item_ < 2 ? 47 : 103; }

void CasinoTutorialTitle::Draw(bool highlighted) {
    auto* panel = dynamic_cast<CasinoTutorialDialog*>(plane_);
    const CasinoTutorialItem* item = panel ? panel->GetItem(item_) : nullptr;
    if (!item || item->title[0] == '\0') return;
    highlighted_ = highlighted;
    SetBackgroundColor(highlighted ? kTutorialLineHighlight : RGB{0, 0, 0});
    if (!highlighted && GetFontNumber() != PlainFont()) SetFont(PlainFont());
    SetPri(kLinePriority);
    if (!arrow_) return;
    arrow_->Posn(GetX() + GetWidth() - 6, GetY() + 4);
    arrow_->SetPri(kArrowPriority);
    if (IsNotHidden())
        arrow_->Show();
    else
        arrow_->Hide();
}
