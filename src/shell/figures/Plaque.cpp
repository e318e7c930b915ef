#include "shell/figures/Plaque.h"

#include <cstring>

#include "engine/core/zebPlane.h"
#include "engine/core/zebRect.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "platform/base/DebugLog.h"
#include "platform/base/OSFunctions.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/figures/Character.h"
#include "shell/rooms/Room.h"

namespace {

constexpr int kPlaqueTextHeight = 16;
constexpr int kPlaqueTextJust = 48;  // centred across and down
constexpr int kPlaqueTagY = 35;
// Tag x offsets from the plate by the number of tags.
constexpr int kPlaqueTagX[Plaque::kMaxTags][Plaque::kMaxTags] = {{51, 0, 0}, {42, 60, 0}, {33, 51, 69}};

constexpr int kPlaqueHelpPri = 1000;
constexpr RGB kPlaqueHelpColour{252, 248, 199};

zebText* NewPlaqueText(zebPlane* plane, int font, int width) {
    auto* text = new zebText;
    text->SetPlane(plane);
    text->ParamInit("", font, width, kPlaqueTextHeight, 0, 0, 1, kPlaqueTextJust, -1);
    return text;
}

}  // namespace

Plaque::Plaque(Character* character, zebPlane* plane) : character_(character) {
    plane_ = plane;
    ClickSolidOnly(true);
}

Plaque::~Plaque() {
    ClearPlaqueTags();
}

void Plaque::Init() {
    zebProp::Init();
    SetView(room ? room->GetGamePlaqueView(false) : 0);
    flashOn_ = 0;
    const int nameFont = room ? room->GetGamePlaqueNameFont() : 31;
    const int scoreFont = room ? room->GetGamePlaqueScoreFont() : 31;
    const int width = room ? room->GetGamePlaqueTextWidth(GetWidth()) : GetWidth() - 12;
    nameText_.Reset(NewPlaqueText(plane_, nameFont, width));
    scoreText_.Reset(NewPlaqueText(plane_, scoreFont, width));
    indicator_.Reset(new zebView);
    indicator_->SetPlane(plane_);
    indicator_->Init();
}

void Plaque::SetPri(int priority) {
    zebProp::SetPri(priority);
    if (nameText_) nameText_->SetPri(priority + 2);
    if (scoreText_) scoreText_->SetPri(priority + 3);
    if (indicator_) indicator_->SetPri(priority + 4);
}

void Plaque::Hide() {
    zebProp::Hide();
    if (nameText_) nameText_->Hide();
    if (scoreText_) scoreText_->Hide();
    if (indicator_) indicator_->Hide();
}

void Plaque::Show(int view) {
    const int roomView = room ? room->GetGamePlaqueView(flashOn_ != 0) : 0;
    if (view == 0 && roomView == 0) {
        Hide();
        return;
    }
    SetView(view != 0 ? view : roomView);
    zebProp::Show();
    if (!nameText_ || !scoreText_) return;
    if (nameText_->GetWidth() <= 0 && room) nameText_->SetWidth(room->GetGamePlaqueTextWidth(GetWidth()));
    if (scoreText_->GetWidth() <= 0 && room) scoreText_->SetWidth(room->GetGamePlaqueScoreTextWidth(GetWidth()));
    Player* player = character_ ? character_->GetPlayer() : nullptr;
    nameText_->SetTextToWidth(player ? player->GetCommonSettings().name : "");
    const char* shown = nameText_->GetText();
    if (!shown || !*shown) nameText_->SetText(GSS("SID_SHELL_OPENSEAT"));
    nameText_->SetJust(kPlaqueTextJust);
    scoreText_->SetJust(kPlaqueTextJust);
    nameText_->Show();
    scoreText_->Show();
    ShowPlaqueTags();

    Shell* shell = TheShell();
    if (!indicator_) return;
    if (view != 0 || !shell || !shell->InAGameRoom(-1) || !room) {
        indicator_->Hide();
        return;
    }
    int cel = 0, dy = 0, insetLeft = 0, insetRight = 0;
    const int indicatorView =
        room->GetGamePieceIndicatorView(shell->GetCurrentRoomNum(), player, &cel, &dy, &insetLeft, &insetRight);
    if (indicatorView == 0) {
        indicator_->Hide();
        return;
    }
    indicator_->SetView(indicatorView);
    indicator_->SetCel(cel);
    const int planeWidth = plane_ ? plane_->GetWidth() : 640;
    const bool leftHalf = GetX() + GetWidth() / 2 < planeWidth / 2;
    const int x = leftHalf ? GetX() + GetWidth() - indicator_->GetWidth() - insetRight : GetX() + insetLeft;
    indicator_->Posn(x, GetY() + dy - indicator_->GetHeight());
    indicator_->Show();
    indicator_->SetAlpha(flashOn_ ? 64 : 255);
}

void Plaque::Doit() {
    zebProp::Doit();
    Shell* shell = TheShell();
    if (!shell || !room || !shell->InAGameRoom(-1) || IsHidden()) return;
    if (room->WhoseTurn() == character_) {
        const uint32_t now = GetTickCount();
        if (now - lastFlip_ >= static_cast<uint32_t>(shell->GetPlaqueFlashTicks())) {
            lastFlip_ = now;
            flashOn_ = !flashOn_;
            Show(0);
        }
    } else if (flashOn_) {
        flashOn_ = 0;
        Show(0);
    }
}

void Plaque::HandleLeftMouseDown(zebEvent& event) {
    HandledMouseDown(event);
    event.Claim();
}

void Plaque::HandleLeftMouseUp(zebEvent& event) {
    HandledMouseUp(event);
    event.Claim();
    if (room) room->HandleMouseUpOnPlaque(event, character_ ? character_->GetPlayer() : nullptr);
}

PlaqueTag* Plaque::GetTag(int slot) const {
    return slot >= 0 && slot < kMaxTags ? tags_[static_cast<size_t>(slot)] : nullptr;
}

int Plaque::AddPlaqueTag(int view, int cel, const char* helpText) {
    for (int slot = 0; slot < kMaxTags; ++slot) {
        PlaqueTag*& tag = tags_[static_cast<size_t>(slot)];
        if (tag) {
            if (tag->GetView() == view) return -1;
            continue;
        }
        tag = new PlaqueTag(this);
        tag->InitTag(view, helpText);
        tag->SetCel(cel);
        ShowPlaqueTags();
        return slot;
    }
    OSAssertNamed("false");
    return -1;
}

void Plaque::RemovePlaqueTags(int view) {
    for (PlaqueTag*& tag : tags_)
        if (tag && tag->GetView() == view) {
            delete tag;
            tag = nullptr;
            return;
        }
}

void Plaque::ClearPlaqueTags() {
    for (PlaqueTag*& tag : tags_) {
        delete tag;
        tag = nullptr;
    }
}

void Plaque::ShowPlaqueTags() {
    int count = 0;
    for (PlaqueTag* tag : tags_)
        if (tag) ++count;
    if (count == 0) return;
    const int* offsets = kPlaqueTagX[count - 1];
    int placed = 0;
    for (PlaqueTag* tag : tags_) {
        if (!tag) continue;
        tag->Posn(GetX() + offsets[placed++], GetY() + kPlaqueTagY);
        tag->Show();
        --count;
    }
    if (count != 0) OSAssertNamed("count == 0");
}

PlaqueTag::PlaqueTag(Plaque* plaque) : plaque_(plaque) {}

PlaqueTag::~PlaqueTag() {
    delete helpBox_;
    delete helpText_;
}

void PlaqueTag::InitTag(int view, const char* helpText) {
    SetPlane(plaque_ ? plaque_->GetPlane() : nullptr);
    ParamInit(view, 0, 0, plaque_ ? plaque_->GetPri() + 5 : 5, -1);
    if (!helpText) return;
    helpBox_ = new zebRect;
    helpBox_->SetPlane(plane_);
    helpBox_->ParamInit(0, 0, 0, 0, kPlaqueHelpPri, -1);
    helpBox_->SetInnerColor(kPlaqueHelpColour);
    helpText_ = new zebText;
    helpText_->SetPlane(plane_);
    helpText_->ParamInit(helpText, 4, 0, 0, 0, 0, 4, kPlaqueTextJust, -1);
}

void PlaqueTag::Show() { zebView::Show(); }

void PlaqueTag::Hide() {
    zebView::Hide();
    HideHelp();
}

void PlaqueTag::HideHelp() {
    if (helpBox_) helpBox_->Hide();
    if (helpText_) helpText_->Hide();
}

void PlaqueTag::HandleMouseMove(zebEvent& event) {
    if (!helpText_) return;
    if (OnMe(event) && IsVisible())
        ShowHelp();
    else
        HideHelp();
}

void PlaqueTag::ShowHelp() {
    if (!helpBox_ || !helpText_) return;
    Character* character = plaque_ ? plaque_->GetCharacter() : nullptr;
    const int x0 = character ? character->GetX() : 0;
    const int y0 = character ? character->GetY() : 0;
    const bool east = character && character->IsFacingEast();
    const int dx = east ? 95 : -135;
    const int dy = 25;
    const char* text = helpText_->GetText();
    const int height = HelpHeight(text ? static_cast<int>(std::strlen(text)) : 0);
    const int bx = x0 + dx;
    const int by = y0 + dy - height + 70;
    helpBox_->SetSize(kHelpWidth, height);
    helpBox_->Posn(bx, by);
    helpBox_->SetPri(kPlaqueHelpPri);
    helpBox_->Show();
    helpText_->SetWidth(kHelpWidth - 6);
    helpText_->SetHeight(height - 7);
    helpText_->Posn(bx + 3, by + 4);
    helpText_->SetPri(kPlaqueHelpPri + 1);
    helpText_->Show();
}
