#include "casino/table/CasinoTutorialInfoBox.h"

#include <cstring>

#include "casino/table/CasinoTutorialDialog.h"
#include "casino/table/CasinoTutorialTitle.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebRect.h"
#include "engine/core/zebShell.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "platform/base/DebugLog.h"
#include "platform/base/OSFunctions.h"

namespace {

constexpr int kInfoBoxTextFont = 35;
constexpr int kInfoBoxLineSpacing = 12;
// Height the text may use while the box sizes itself to it.
constexpr int kInfoBoxOpenHeight = 640;

// Dark blue and white edges around a pale face, outermost first.
constexpr RGB kInfoBoxFrameColours[CasinoTutorialInfoBox::kFrameRects] = {
    {49, 55, 112}, {255, 255, 255}, {49, 55, 112}, {255, 255, 255}, {49, 55, 112}, {230, 230, 255},
};

struct InfoBoxKeySwap {
    const char* key;
    const char* hostKey;
};

constexpr InfoBoxKeySwap kInfoBoxHostKeys[] = {
    {"SID_TUTORIAL_ADJUSTBET_INSTRUCTIONS", "SID_TUTORIAL_ADJUSTBET_INSTRUCTIONS_MAC"},
    {"SID_TUTORIAL_CHANGEPLAYER", "SID_TUTORIAL_CHANGEPLAYER_MAC"},
    {"SID_TUTORIAL_STATISTICS_INSTRUCTIONS", "SID_TUTORIAL_STATISTICS_INSTRUCTIONS_MAC"},
    {"SID_TUTORIAL_PLAYERS_INSTRUCTIONS", "SID_TUTORIAL_PLAYERS_INSTRUCTIONS_MAC"},
};

}  // namespace

CasinoTutorialInfoBox::CasinoTutorialInfoBox(CasinoTutorialDialog* panel)
    : zebPlane(false, ZEBMainPlane(), 640, 480), panel_(panel) {}

CasinoTutorialInfoBox::~CasinoTutorialInfoBox() {
    // The frame, text and pictures sit in the plane's lists and go with it.
    if (panel_) panel_->InfoBoxDeleted();
}

const char* CasinoTutorialInfoBox::HostVariantKey(const char* key) {
    if (!key) return "";
    for (const InfoBoxKeySwap& swap : kInfoBoxHostKeys)
        if (std::strcmp(key, swap.key) == 0) return swap.hostKey;
    return key;
}

void CasinoTutorialInfoBox::Init() {
    SetSize(50, 50);
    for (int k = 0; k < kFrameRects; ++k) {
        frame_[k] = AddRect(nullptr, -1, 10, 10, 0, 0, kFramePriority + k, kInfoBoxFrameColours[k],
                            kInfoBoxFrameColours[k]);
        frame_[k]->Hide();
    }
    text_ = AddText(nullptr, -1, "", kInfoBoxTextFont, 30, 30, 10, 6, kTextPriority, zebText::kDefaultJustification,
                    kInfoBoxLineSpacing);
    text_->Hide();
}

void CasinoTutorialInfoBox::Show(int item) {
    if (IsHidden() && OSIsApplicationInForeground()) zebPlane::Show();
    const CasinoTutorialItem* entry = panel_ ? panel_->GetItem(item) : nullptr;
    if (!entry || !text_) return;

    for (int i = 0; i < panel_->GetItemCount(); ++i)
        if (CasinoTutorialTitle* line = panel_->GetTitleLine(i)) line->Draw(i == item);

    shownItem_ = item;
    const bool fitToText = entry->height == -1;
    const int width = entry->width;
    int height = fitToText ? kInfoBoxOpenHeight : entry->height;
    SetSize(width, height);
    text_->SetWidth(width - 20);
    text_->SetHeight(fitToText ? kInfoBoxOpenHeight : height - 20);
    text_->SetPri(kTextPriority);
    text_->Posn(10, 6);

    if (const char* replaced = panel_->GetReplacedInfo(item))
        text_->SetText(replaced);
    else
        text_->SetText(GSS(HostVariantKey(entry->info)));
    text_->Show();
    const int textHeight = text_->GetMinHeight();
    if (fitToText) height = textHeight + 20;

    if (entry->pictureView != 0) {
        if (!picture_) picture_ = AddView(nullptr, -1, entry->pictureView, 0, 0, kPicturePriority, 0, 255, false);
        picture_->SetView(entry->pictureView);
        picture_->Posn(10, textHeight + 20);
        picture_->SetPri(kPicturePriority);
        picture_->Show();
        if (entry->overlayView != 0) {
            if (!overlay_) overlay_ = AddView(nullptr, -1, entry->overlayView, 0, 0, kOverlayPriority, 0, 255, false);
            overlay_->SetView(entry->overlayView);
            overlay_->Posn(10 + entry->overlayX, textHeight + entry->overlayY + 20);
            overlay_->SetPri(kOverlayPriority);
            overlay_->Show();
        } else if (overlay_) {
            overlay_->Hide();
        }
        if (fitToText) height = textHeight + picture_->GetHeight() + 30;
    } else {
        if (picture_) picture_->Hide();
        if (overlay_) overlay_->Hide();
    }
    if (fitToText) SetSize(width, height);

    for (int k = 0; k < kFrameRects; ++k) {
        zebRect* r = frame_[k];
        r->SetPri(kFramePriority + k);
        r->Posn((k + 2) / 2, (k + 2) / 2);
        r->SetSize(width - 1 - k, height - 1 - k);
        r->Show();
    }
    if (width > 640 || height > 480) {
        OSAssertNamed("false");
        DebugString("iWidth: %d, iHeight: %d\n", width, height);
    }
    MarkAsUpdated();
}

void CasinoTutorialInfoBox::Hide() {
    zebPlane::Hide();
    if (panel_)
        for (int i = 0; i < panel_->GetItemCount(); ++i)
            if (CasinoTutorialTitle* line = panel_->GetTitleLine(i)) line->Draw(false);
    shownItem_ = -1;
    for (zebRect* r : frame_)
        if (r) r->Hide();
    if (text_) text_->Hide();
    if (picture_) picture_->Hide();
    if (overlay_) overlay_->Hide();
}

bool CasinoTutorialInfoBox::MouseIsOnMe() const {
    if (IsHidden()) return false;
    const int x = GetCursorX();
    const int y = GetCursorY();
    return x >= 1 && x <= GetWidth() - 1 && y >= 1 && y <= GetHeight() - 1;
}

void CasinoTutorialInfoBox::HandleEvent(zebEvent& event) {
    if (event.type == kEventMouseDown && panel_) {
        // A click on the box puts it away, and ends a forced unfolding.
        panel_->Close();
        Hide();
        panel_->DrawContents();
    }
    zebPlane::HandleEvent(event);
}
