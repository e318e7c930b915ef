#include "casino/dialogs/CasinoHallOfFameDialog.h"

#include <string>

#include "casino/money/HallOfFame.h"
#include "cards/CharacterIDs.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebView.h"
#include "engine/text/zebText.h"
#include "platform/base/DebugLog.h"
#include "shell/Money.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/TextFormat.h"
#include "shell/figures/Character.h"
#include "shell/figures/FaceMakerFace.h"

namespace {

constexpr int kHofPlaqueYs[HOF_NUM_RECORDS] = {10, 10, 104, 104, 198, 198, 292, 292, 386, 386};
constexpr int kHofPortraitYs[HOF_NUM_RECORDS] = {12, 12, 106, 106, 200, 200, 294, 294, 388, 388};
constexpr int kHofLeftPlaqueX = 103;
constexpr int kHofRightPlaqueX = 424;
constexpr int kHofLeftTextX = 122;
constexpr int kHofRightTextX = 443;
constexpr int kHofLeftPortraitX = 12;
constexpr int kHofRightPortraitX = 333;
constexpr int kHofTextWidth = 180;
constexpr int kHofTextHeight = 15;
constexpr int kHofTextPriority = 2;
constexpr int kHofTextJustification = 48;  // centred both ways
constexpr int kHofLineFont = 31;
constexpr int kHofGameFont = 68;
constexpr int kHofDateFont = 47;
// Without a game line the name and value move down into its room.
constexpr int kHofNoGameDrop = 6;
constexpr int kHofLowerShadowPriority = 20;
constexpr int kHofUpperShadowPriority = 40;
constexpr int kHofFacePriority = 2;
constexpr int kHofCharacterPriority = 5;

bool HofCategoryIsRight(int category) { return category % 2 != 0; }

}  // namespace

int CasinoHallOfFameDialog::PlaqueY(int category) { return kHofPlaqueYs[category]; }
int CasinoHallOfFameDialog::PortraitX(int category) {
    return HofCategoryIsRight(category) ? kHofRightPortraitX : kHofLeftPortraitX;
}
int CasinoHallOfFameDialog::PortraitY(int category) { return kHofPortraitYs[category]; }

CasinoHallOfFameDialog::CasinoHallOfFameDialog(HallOfFame& owner) : zebDialogBox(true, nullptr), owner_(&owner) {
    Shell* s = TheShell();
    for (auto& p : players) {
        p.reset(s ? s->MakeProductPlayer() : new Player);
        p->SetAIShadow(-1);
    }
}

CasinoHallOfFameDialog::~CasinoHallOfFameDialog() {
    for (FaceMakerFace*& face : faces) {
        delete face;
        face = nullptr;
    }
    for (auto& p : players) {
        if (!p) continue;
        p->DeleteCharacter();
        p->ClearSettings();
        p.reset();
    }
    if (owner_) owner_->ForgetHallOfFameDialog(this);
}

FaceMakerFace* CasinoHallOfFameDialog::GetFace(int category) const {
    return category >= 0 && category < HOF_NUM_RECORDS ? faces[category] : nullptr;
}

zebView* CasinoHallOfFameDialog::GetShadowView(int category, bool upper) const {
    if (category < 0 || category >= HOF_NUM_RECORDS) return nullptr;
    return upper ? upperShadowViews[category] : shadowViews[category];
}

Player* CasinoHallOfFameDialog::GetPortraitPlayer(int category) const {
    return category >= 0 && category < HOF_NUM_RECORDS ? players[category].get() : nullptr;
}

void CasinoHallOfFameDialog::Init() {
    if (owner_) owner_->ValidateRecords();
    SetBackgroundView(kBackgroundView, 0);
    AddView(nullptr, 1, kWallView, 0, 0, 1, 0, 255, false);
    AddView(nullptr, 2, kFramesView, 0, 0, 200, 0, 255, false);
    for (int i = 0; i < HOF_NUM_RECORDS; ++i) AddPlaque(i);
}

void CasinoHallOfFameDialog::AddPlaque(int i) {
    if (i < 0 || i >= HOF_NUM_RECORDS || !owner_) return;
    const HallOfFameRecord* found = owner_->GetRecord(i);
    if (!found) return;
    const HallOfFameRecord& record = *found;
    const int y = PlaqueY(i);
    const int x = HofCategoryIsRight(i) ? kHofRightPlaqueX : kHofLeftPlaqueX;
    const int textX = HofCategoryIsRight(i) ? kHofRightTextX : kHofLeftTextX;
    const bool withGame = record.gameRecorded != 0;
    const int drop = withGame ? 0 : kHofNoGameDrop;

    AddView(nullptr, i + 2, kPlaqueView, x, y - 16, 1, 0, 255, false);
    auto line = [&](int id, const char* words, int font, int top) {
        AddText(nullptr, id, words, font, kHofTextWidth, kHofTextHeight, textX, top, kHofTextPriority,
                kHofTextJustification, -1);
    };
    line(10 * i + 100, HallOfFame::GetCategoryName(i), kHofLineFont, y + 5);
    line(10 * i + 101, record.name, kHofLineFont, y + 21 + drop);
    std::string value;
    if (HallOfFame::GetCategoryType(i) == HOF_TYPE_MONEY) {
        char buffer[32];
        value = MoneyToString(record.amount, buffer, true, true, true);
        // The best session is its best moment, not where it ended: said so.
        if (i == HOF_RECORD_BEST_SESSION)
            value = FormatString("SID_CASINO_HOF_SESSIONPEAK_FORMAT", MoneyToString(record.amount, buffer, true, true, false));
    } else {
        value = FormatString("%d", record.count);
    }
    line(10 * i + 102, value.c_str(), kHofLineFont, y + 35 + drop);
    if (withGame) line(10 * i + 103, owner_->GetGameName(i).c_str(), kHofGameFont, y + 50);
    line(10 * i + 104, record.date, kHofDateFont, y + 65);
    AddPortrait(i, record);
}

void CasinoHallOfFameDialog::AddPortrait(int i, const HallOfFameRecord& record) {
    const int px = PortraitX(i);
    const int py = PortraitY(i);
    if (record.hasFace == 0) {
        AddComputerPortrait(i, record);
    } else if (record.shadowView >= 0) {
        shadowViews[i] = AddView(nullptr, 10 * i + 103, record.shadowView, px, py, kHofLowerShadowPriority, 0, 255,
                                 false);
        upperShadowViews[i] = AddView(nullptr, 10 * i + 104, record.shadowView, px, py, kHofUpperShadowPriority, 0,
                                      255, false);
    } else if (!faces[i]) {
        faces[i] = new FaceMakerFace;
        faces[i]->Init(this, nullptr);
        faces[i]->Posn(px, py);
        faces[i]->SetPri(kHofFacePriority);
    }
}

void CasinoHallOfFameDialog::AddComputerPortrait(int i, const HallOfFameRecord& record) {
    // A number from the file that names no computer character shows no
    // portrait rather than a figure that does not exist.
    if (record.character < 0 || record.character >= kNumComputerCharacters) {
        DebugString("Hall of fame: record %d names no computer character (%d)\n", i, record.character);
        return;
    }
    Player& p = *players[i];
    p.Init(-1, PLAYER_EMPTY);
    p.GetCommonSettings().type = PLAYER_AI;
    p.SetAIShadow(record.extra);
    p.SetFaceFileName("");
    p.InitCharacter(static_cast<CIDEnum>(record.character), this, false, false, false);
    if (Character* figure = p.GetCharacter()) {
        figure->Posn(PortraitX(i), PortraitY(i));
        figure->SetPri(kHofCharacterPriority);
        figure->Show(false, 0);
    }
}

void CasinoHallOfFameDialog::Show() {
    ShowFaces();
    zebPlane::Show();
}

void CasinoHallOfFameDialog::ShowFaces() {
    if (!owner_) return;
    for (int i = 0; i < HOF_NUM_RECORDS; ++i) {
        const HallOfFameRecord* record = owner_->GetRecord(i);
        if (!record || record->hasFace == 0) continue;
        if (shadowViews[i] && upperShadowViews[i]) {
            // The lower copy is the figure's body, which a shadow figure
            // keeps on its last cel (the cels before it are heads).
            shadowViews[i]->SetCel(shadowViews[i]->LastCel());
            upperShadowViews[i]->SetCel(0);
            shadowViews[i]->Show();
            upperShadowViews[i]->Show();
        } else if (faces[i]) {
            faces[i]->SetFaceInfo(record->face);
            faces[i]->Show();
        }
    }
}

void CasinoHallOfFameDialog::HandleEvent(zebEvent& event) {
    if (event.IsClaimed() || IsHidden()) return;
    if (event.type == kEventMouseDown || (event.type == kEventKeyPress && event.keyCode == kKeyEscape)) closeFlag = 1;
    if (!closeFlag) return;
    for (auto& p : players)
        if (p && p->GetCharacter()) p->DeleteCharacter();
    if (owner_)
        owner_->DeleteHallOfFameDialog();
    else
        Delete();
}
