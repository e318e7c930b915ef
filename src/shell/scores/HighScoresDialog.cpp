/*
 * Builds and shows the ten best scores of the current room's game, with a picture of the first
 * place's holder. InitHighScores must succeed first: it loads the records and creates the texts
 * hidden, and AddHolder picks the picture from the first record. Show then reveals everything at
 * once or in three steps. The numbers from NameTextID, ScoreTextID and PlaceTextID link a place to
 * its texts, and the shell's markers say which places get the fresh look.
 */
#include "shell/scores/HighScoresDialog.h"

#include <cstdio>
#include <string>

#include "engine/core/zebEntry.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "platform/base/DebugLog.h"
#include "shell/Player.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "shell/figures/Character.h"
#include "shell/figures/FaceMakerFace.h"
#include "shell/rooms/Room.h"

HighScoresDialog* hsDialog = nullptr;

namespace {

constexpr RGB kTopFrameColour{222, 255, 0};
constexpr RGB kFreshTopFrameColour{128, 216, 255};
constexpr RGB kFreshBand{250, 236, 180};
constexpr RGB kFreshBandEdge{240, 200, 90};
constexpr int kHolderX = 119, kHolderY = 74;

// Null without a shell, so callers need only one test for both the shell and the room.
RoomInterface* DisplayEntry() {
    Shell* s = TheShell();
    return s ? s->GetCurrentRoomInterface() : nullptr;
}

std::string ScoreText(int score) {
    char text[32] = {};
    // Without a room the text stays empty. The room has 32 bytes to write in, terminator included.
    if (RoomInterface* entry = DisplayEntry()) entry->FormatScoreString(score, text);
    return text;
}

}  // namespace

HighScoresDialog::HighScoresDialog() : zebDialogBox(false, nullptr) {}

HighScoresDialog::~HighScoresDialog() {
    if (holder_) {
        holder_->DeleteCharacter();
        holder_->ClearSettings();
    }
    // Another dialog may already stand in hsDialog, and that pointer must outlive this one.
    if (hsDialog == this) hsDialog = nullptr;
}

bool HighScoresDialog::InitHighScores() {
    Shell* s = TheShell();
    RoomInterface* entry = DisplayEntry();
    if (!s || !entry) return false;
    SetBackgroundView(kDisplayView, 0);
    AddView(nullptr, -1, kDisplayOverlayView, 0, 0, 5, 0, 255, false);
    AddText(nullptr, kTitleText, entry->GetHighScoreTitle(), 153, 599, 39, 0, 11, 5, 48, -1)->Hide();
    if (const char* sub = entry->GetHighScoreSubTitle())
        AddText(nullptr, kSubTitleText, sub, 150, 599, 25, 0, 46, 5, 48, -1)->Hide();
    // The name stops short of the score so a long one never runs into it.
    AddText(nullptr, NameTextID(0), "", 153, 160, 34, 226, 101, 4, 17, -1)->Hide();
    AddText(nullptr, ScoreTextID(0), "", 153, 249, 34, 226, 101, 4, 18, -1)->Hide();
    topFrame_ = AddRect(nullptr, -1, 393, 34, 103, 101, 2, kTopFrameColour, RGB{0, 0, 0});
    topFrame_->Hide();

    records_.assign(kHighScoresPerList, HighScoreItem{});
    // The list must be in before AddHolder and the text loop, which read records_. On failure the
    // player gets a message and the caller gets false, with the items made so far left in the
    // dialog.
    if (!s->GetCurrentHighScoreList(records_.data(), kHighScoresPerList)) {
        ZEBMessageBox(GSS("SID_SHELL_HIGHSCORES_FILENOTFOUND"), GSS("SID_GENERIC_ERROR"), 0);
        return false;
    }
    holderBackground_ = AddView(nullptr, -1, s->GetHighScorePlayerBackgroundView(), kHolderX, kHolderY, 6, 0, 255, false);
    holderBackground_->Hide();
    AddHolder();
    for (int p = 1; p < kHighScoresPerList; ++p) {
        // Rows are 24 pixels apart: the second place (p = 1) is at 162 and the tenth at 354.
        const int y = 138 + 24 * p;
        AddText(nullptr, NameTextID(p), "", 151, 295, 24, 166, y, 2, 17, -1)->Hide();
        AddText(nullptr, ScoreTextID(p), "", 151, 295, 24, 166, y, 2, 18, -1)->Hide();
        const std::string number = std::to_string(p + 1);
        AddText(nullptr, PlaceTextID(p), number.c_str(), 151, 37, 24, 118, y, 2, 18, -1)->Hide();  // room for "10"
    }
    for (int p = 0; p < kHighScoresPerList; ++p) {
        const HighScoreItem& r = records_[static_cast<size_t>(p)];
        GetTextItem(NameTextID(p))->SetTextToWidth(r.name);
        GetTextItem(ScoreTextID(p))->SetText(ScoreText(r.score).c_str());
    }
    // The places the last update filled.
    for (int m : s->highScoreMarkers) {
        if (m < 0 || m >= kHighScoresPerList) continue;
        const int font = m == 0 ? 155 : 154;
        GetTextItem(NameTextID(m))->SetFont(font);
        GetTextItem(ScoreTextID(m))->SetFont(font);
        // The first place has no number text, so PlaceTextID(0) must not be used here; that place
        // gets a new frame colour instead of a band.
        if (m > 0) {
            GetTextItem(PlaceTextID(m))->SetFont(154);
            // A lit band under the fresh entry, for its dark lettering.
            AddRect(nullptr, -1, 343, 24, 122, 138 + 24 * m, 1, kFreshBandEdge, kFreshBand);
        }
        if (m == 0) topFrame_->SetOutlineColor(kFreshTopFrameColour);
    }
    char click[128];
    std::snprintf(click, sizeof click, "%s ", GSS("SID_SHELL_HIGHSCORES_CLICKTOEND"));
    AddText(nullptr, kClickText, click, 139, 200, 20, 390, 380, 2, 18, -1)->Hide();
    if (const char* special = entry->GetHighScoreSpecialText())
        AddText(nullptr, kSpecialText, special, 139, 599, 25, 0, 46, 5, 48, -1)->Hide();
    return true;
}

// Makes at most one of the three holder pictures, by the kind of the first record; an unknown kind
// makes none. They share one position and priority 8, in front of the holder background at 6.
void HighScoresDialog::AddHolder() {
    Shell* s = TheShell();
    const HighScoreItem& top = records_[0];
    if (top.kind == kHighScoreShadow) {
        holderShadow_ = AddView(nullptr, -1, s->GetShadowViewNum(s->GetShadowIndexFromShadow(top.shadow), true), kHolderX,
                                kHolderY, 8, 0, 255, false);
        holderShadow_->Hide();
    } else if (top.kind == kHighScoreFace) {
        holderFace_ = std::make_unique<FaceMakerFace>();
        holderFace_->Init(this, nullptr);
        holderFace_->SetFaceInfo(top.face);
        holderFace_->Posn(kHolderX, kHolderY);
        holderFace_->SetPri(8);
    } else if (top.kind == kHighScoreCharacter && top.character >= 0 && top.character < kNumComputerCharacters) {
        holder_.reset(s->MakeProductPlayer());
        holder_->Init(-1, PLAYER_EMPTY);
        holder_->InitCharacter(static_cast<CIDEnum>(top.character), this, false, false, false);
        if (Character* figure = holder_->GetCharacter()) {
            figure->Posn(kHolderX, kHolderY);
            figure->SetPri(8);
            // Stays hidden until ShowHolder.
            figure->Hide(false);
        }
    }
}

// A pointer is null unless AddHolder made that picture, so these tests choose the one to show.
void HighScoresDialog::ShowHolder() {
    if (holderShadow_) {
        holderShadow_->SetCel(0);
        holderShadow_->Show();
    }
    if (holderFace_) holderFace_->Show();
    if (holder_ && holder_->GetCharacter()) holder_->GetCharacter()->Show(false, 0);
}

// Stepwise, part 1 shows the title, part 2 the first place and part 3 the others; another part
// shows only the plane itself.
void HighScoresDialog::Show(bool stepwise, int part) {
    zebPlane::Show();
    if (!stepwise) {
        ShowTitle();
        ShowHighScores(0);
        ShowHighScores(1);
        return;
    }
    if (part == 1) ShowTitle();
    if (part == 2) ShowHighScores(0);
    if (part == 3) ShowHighScores(1);
}

void HighScoresDialog::ShowTitle() {
    if (zebView* picture = GetBackgroundView()) picture->Show();
    for (int id : {kTitleText, kClickText})
        if (zebText* t = GetTextItem(id)) t->Show();
    // Subtitle and special text are both placed at y 46, so the special one shows only when there
    // is no subtitle.
    if (zebText* sub = GetTextItem(kSubTitleText))
        sub->Show();
    else if (zebText* special = GetTextItem(kSpecialText))
        special->Show();
}

void HighScoresDialog::ShowHighScores(int first) {
    Shell* s = TheShell();
    if (!s || !s->InAGameRoom(-1) || records_.empty()) return;
    if (topFrame_) topFrame_->Show();
    if (holderBackground_) holderBackground_->Show();
    // With first = 0 this covers place 0 alone; with first = 1, places 1 to 9.
    const int last = first == 0 ? 0 : kHighScoresPerList - 1;
    for (int p = first; p <= last; ++p) {
        for (int id : {NameTextID(p), ScoreTextID(p), p > 0 ? PlaceTextID(p) : -1})
            if (zebText* t = id >= 0 ? GetTextItem(id) : nullptr) t->Show();
    }
    ShowHolder();
}

// Some of these texts may not exist, such as the subtitle or the number of place 0, so each lookup
// is tested before use.
void HighScoresDialog::HideHighScores() {
    for (int p = 0; p < kHighScoresPerList; ++p)
        for (int id : {NameTextID(p), ScoreTextID(p), PlaceTextID(p)})
            if (zebText* t = GetTextItem(id)) t->Hide();
    for (int id : {kTitleText, kSubTitleText, kClickText, kSpecialText})
        if (zebText* t = GetTextItem(id)) t->Hide();
    if (topFrame_) topFrame_->Hide();
    if (holderBackground_) holderBackground_->Hide();
    if (holderShadow_) holderShadow_->Hide();
    if (holder_ && holder_->GetCharacter()) holder_->GetCharacter()->Hide(false);
    zebPlane::Hide();
}

void HighScoresDialog::Okay(zebEvent* event) {
    if (event) {
        RoomInterface* entry = DisplayEntry();
        // A room in attract mode with click-through leaves the event unclaimed, so that the click
        // can still be handled elsewhere; otherwise it is claimed here.
        const bool clickThrough = room && room->InAttractMode() && entry && entry->HasAttractModeClickThrough();
        if (!clickThrough) event->Claim();
    }
    // Comes last, as no member of this dialog may be touched once the room has deleted it.
    if (room) room->DeleteHighScoresDialog();
}
