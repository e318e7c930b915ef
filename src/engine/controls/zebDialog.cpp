#include "engine/controls/zebDialog.h"

#include "engine/core/zebEvent.h"
#include "engine/core/zebRect.h"
#include "engine/core/zebShell.h"
#include "engine/text/zebText.h"

namespace {

zebPlane* MainPlaneOr(zebPlane* parent) {
    if (parent) return parent;
    return ZEBMainPlane();
}

RGB OutlineColour(int which) {
    int r = 0, g = 0, b = 0;
    if (ZEBshell) {
        if (which == 1)
            ZEBshell->GetRGBGroupBoxOutline1(&r, &g, &b);
        else
            ZEBshell->GetRGBGroupBoxOutline2(&r, &g, &b);
    }
    return RGB{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
}

}  // namespace

zebDialogBox::zebDialogBox(bool modal, zebPlane* parent) : zebPlane(modal, MainPlaneOr(parent), 640, 480) {}

zebDialogBox::~zebDialogBox() {
    delete title_;
    title_ = nullptr;
}

void zebDialogBox::HandleEvent(zebEvent& event) {
    // The dialog may be deleted by what the event sets off.
    const bool capture = captureAllEvents_ != 0;
    zebPlane::HandleEvent(event);
    if (capture) event.Claim();
}

void zebDialogBox::Center(short dx, short dy) {
    zebPlane* main = ZEBMainPlane();
    const int mainWidth = main ? main->GetWidth() : 640;
    const int mainHeight = main ? main->GetHeight() : 480;
    int width = GetWidthWithoutShadow();
    int height = GetHeightWithoutShadow();
    // Without a picture there is no shadow to leave out.
    if (width <= 0 || height <= 0) {
        width = GetWidth();
        height = GetHeight();
    }
    Posn((mainWidth - width) / 2 + dx, (mainHeight - height) / 2 + dy);
    if (title_) title_->SetWidth(GetWidth());
}

void zebDialogBox::SetTitleText(const char* text, int font, int x, int y) {
    if (!title_) title_ = new zebText;
    title_->SetPlane(this);
    title_->ParamInit(text, font, GetWidth() - 20, 20, x + 7, y + 3, kTitlePriority, kTitleJustification, -1);
    title_->Show();
}

void zebDialogBox::AddHorizontalDoubleLine(int x, int y, int length) {
    AddRect(nullptr, -1, length, 1, x, y, kLinePriority, OutlineColour(1), RGB{0, 0, 0});
    AddRect(nullptr, -1, length, 1, x + 1, y + 1, kLinePriority, OutlineColour(2), RGB{0, 0, 0});
}

void zebDialogBox::AddVerticalDoubleLine(int x, int y, int length) {
    AddRect(nullptr, -1, 1, length, x, y, kLinePriority, OutlineColour(1), RGB{0, 0, 0});
    AddRect(nullptr, -1, 1, length, x + 1, y, kLinePriority, OutlineColour(2), RGB{0, 0, 0});
}
