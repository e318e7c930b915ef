// The settings dialog's players tab: one quadrant per seat with the seat's
// figure, name and buttons, rebuilt from the working copies after every
// change.

#include <cstring>
#include <string>

#include "engine/controls/zebButton.h"
#include "engine/controls/zebCheckBox.h"
#include "engine/controls/zebDropList.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebRect.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "platform/base/DebugLog.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/TextFormat.h"
#include "shell/figures/Character.h"
#include "shell/figures/CharacterPart.h"
#include "shell/figures/FaceMakerFace.h"
#include "shell/rooms/Room.h"
#include "shell/settings/SettingsDialog.h"

namespace {

constexpr int kPlayersSmallButtonView = 3200200;
constexpr int kPlayersSeatButtonView = 3200222;
constexpr int kPlayersSeatDropListView = 3200209;
constexpr int kPlayersPreferredView = 3200201;
constexpr int kPlayersFrameView = 3200232;
constexpr int kPlayersFirstPageView = 3200259;
constexpr int kPlayersSecondPageView = 3200260;
constexpr RGB kPlayersLineDark{120, 124, 161};
constexpr RGB kPlayersLineLight{255, 255, 255};

}  // namespace

void SettingsDialog::PutOnPlayersTab(zebFeature* feature) {
    if (zebTab* tab = GetPlayersTab()) tab->AddToTab(feature);
}

bool SettingsDialog::IsHumanSignedIn(const char* name) {
    if (!name) return false;
    for (auto& copy : seatCopies_)
        if (copy && copy->IsHuman() && std::strcmp(copy->GetName(), name) == 0) return true;
    return false;
}

int SettingsDialog::GetNumPlayersOnTab() {
    int n = 0;
    for (int seat = 0; seat < GetNumSeats(); ++seat)
        if (GetSeatCopy(seat)->GetCommonSettings().type != PLAYER_EMPTY) ++n;
    return n;
}

bool SettingsDialog::IsAIOnPlayersTab(int character) {
    for (int seat = 0; seat < GetNumSeats(); ++seat) {
        Player* copy = GetSeatCopy(seat);
        if (copy->GetCommonSettings().type == PLAYER_AI && copy->GetAIID() == character) return true;
    }
    return false;
}

bool SettingsDialog::OkToAddAIPlayer(int character) {
    Shell* s = TheShell();
    Player* current = GetSeatCopy(currentSeat_);
    if (current && current->GetCommonSettings().type == PLAYER_AI && current->GetAIID() == character) return false;
    if (!s || s->AllowMultipleAIInstances() || !IsAIOnPlayersTab(character)) return true;
    const std::string text = FormatString("SID_SHELL_ALREADYINGAME_FORMAT", s->GetAIName(character));
    ZEBMessageBox(text.c_str(), GSS("SID_SHELL_ALREADYINGAME_TITLE"), 0);
    return false;
}

int SettingsDialog::GetDropListMenuType() {
    if (counts_.aiSeats == 0) return 5004;
    if (counts_.maxHumans == 1) return 5005;
    return 5003;
}

void SettingsDialog::AddCharacterToTab(Character* character, int tab) {
    zebTab* page = GetTab(tab, kTabGroup);
    if (!character || !page) return;
    page->AddToTab(character->GetHead());
    page->AddToTab(character->GetBody());
    const Player* player = character->GetPlayer();
    FaceMakerFace* face = character->GetFace();
    if (face && player && player->GetCommonSettings().type == PLAYER_HUMAN_FACE)
        for (int i = 0; i < FaceMakerFace::kNumParts; ++i) page->AddToTab(face->GetPart(i));
}

void SettingsDialog::RemoveCharacterFromTab(Character* character, int tab) {
    zebTab* page = GetTab(tab, kTabGroup);
    if (!character || !page) return;
    page->RemoveFromTab(character->GetHead());
    page->RemoveFromTab(character->GetBody());
    if (FaceMakerFace* face = character->GetFace())
        for (int i = 0; i < FaceMakerFace::kNumParts; ++i) page->RemoveFromTab(face->GetPart(i));
}

void SettingsDialog::DeleteSeatFigure(int seat) {
    Player* copy = GetSeatCopy(seat);
    if (!copy || !copy->GetCharacter()) return;
    RemoveCharacterFromTab(copy->GetCharacter(), kPlayersTab);
    copy->DeleteCharacter();
}

zebFeature* SettingsDialog::FindSeatControl(int seat) {
    const int id = kSeatControl + seat;
    if (zebDropListButton* list = GetDropListButton(id)) return list;
    return GetButton(id);
}

void SettingsDialog::SetSeatControlLabel(int seat, const char* key) {
    const int id = kSeatControl + seat;
    if (zebDropListButton* list = GetDropListButton(id)) {
        if (list->GetLabel())
            list->SetText(GSS(key));
        else
            list->AddText(GSS(key), 31, -1, -1, -1, 0, 0);
    } else if (zebButton* button = GetButton(id)) {
        button->SetText(GSS(key));
    }
}

void SettingsDialog::InitPlayersTab() {
    Shell* s = TheShell();
    if (counts_.max > kMaxSeats) OSAssertNamed("GetMaxPlayers() <= SETTINGS_DIALOG_SETTINGS_PLAYER_DL_COUNT");
    const bool withCharacters = s && s->GetNumAICharacters() > 0;
    for (int seat = 0; seat < GetNumSeats(); ++seat) {
        const sPOINT at = GetSeatPosition(seat);
        const int id = kSeatControl + seat;
        if (withCharacters)
            PutOnPlayersTab(AddDropListButton(nullptr, id, kPlayersSeatDropListView, at.x + 105, at.y, 1,
                                              GetDropListMenuType(), false, "", -1, -1, -1, -1));
        else
            PutOnPlayersTab(AddButton(nullptr, id, kPlayersSeatButtonView, at.x + (seat == 0 ? 105 : 158), at.y, 1, "",
                                      72, 75, 74, -1, 0));
        PutOnPlayersTab(AddText(nullptr, seat, "", 31, 105, 15, at.x + 2, at.y + 87, 2, 5, -1));
    }
    if (zebFeature* host = FindSeatControl(0))
        if (auto* b = dynamic_cast<zebButton*>(host)) b->Disable();
    if (GetNumSeats() > kSeatsPerPage) {
        // Previous (the first page's arrow) on the left, next on its right.
        PutOnPlayersTab(AddButton(nullptr, kFirstPageButton, kPlayersFirstPageView, 5, 376, 1, "", -1, -1, -1, -1, 0));
        PutOnPlayersTab(AddButton(nullptr, kSecondPageButton, kPlayersSecondPageView, 40, 376, 1, "", -1, -1, -1, -1, 0));
        if (zebButton* b = GetButton(kFirstPageButton)) b->Disable();
        // The page buttons stand in the help line's corner: its words start
        // after them.
        if (zebButton* b = GetButton(kSecondPageButton); b && helpLine_) {
            constexpr int kGap = 6;
            const int right = helpLine_->GetX() + helpLine_->GetWidth();
            const int x = b->GetX() + b->GetWidth() + kGap;
            helpLine_->SetWidth(right - x);
            helpLine_->Posn(x, helpLine_->GetY());
        }
    }
    PutOnPlayersTab(AddRect(nullptr, -1, 1, 305, 260, 64, 3, kPlayersLineDark, kPlayersLineDark));
    PutOnPlayersTab(AddRect(nullptr, -1, 1, 305, 261, 65, 1, kPlayersLineLight, kPlayersLineLight));
    if (GetNumSeats() > 2) {
        PutOnPlayersTab(AddRect(nullptr, -1, 500, 1, 9, 209, 4, kPlayersLineDark, kPlayersLineDark));
        PutOnPlayersTab(AddRect(nullptr, -1, 500, 1, 10, 210, 2, kPlayersLineLight, kPlayersLineLight));
    }
    UpdatePlayerInfo();
}

void SettingsDialog::DeleteSeatControls(int seat, bool withFigure) {
    if (withFigure) DeleteSeatFigure(seat);
    for (int first : {kClearButton, kFaceButton, kBioButton})
        if (zebButton* b = GetButton(first + seat)) DeleteButton(b, first + seat);
    if (zebCheckBox* box = GetCheckBox(kPreferredBox + seat)) DeleteCheckBox(box, kPreferredBox + seat);
    if (zebView* frame = GetView(seat)) DeleteView(frame, seat);
}

void SettingsDialog::UpdateSeat(int seat) {
    Player* copy = GetSeatCopy(seat);
    const sPOINT at = GetSeatPosition(seat);
    const int x = at.x, y = at.y;
    const int type = copy->GetCommonSettings().type;
    if (copy->IsHuman()) {
        if (!GetButton(kFaceButton + seat))
            PutOnPlayersTab(AddButton(nullptr, kFaceButton + seat, kPlayersSmallButtonView, seat == 0 ? x + 105 : x + 178,
                                      y + 30, 1, GSS("SID_SHELL_FACE"), 72, 75, 74, -1, 0));
        if (zebButton* b = GetButton(kBioButton + seat)) DeleteButton(b, kBioButton + seat);
        if (zebCheckBox* box = GetCheckBox(kPreferredBox + seat)) DeleteCheckBox(box, kPreferredBox + seat);
    } else if (type == PLAYER_AI) {
        if (copy->GetAIShadow() == -1) {
            if (!GetButton(kBioButton + seat))
                PutOnPlayersTab(AddButton(nullptr, kBioButton + seat, kPlayersSmallButtonView, x + 178, y + 30, 1,
                                          GSS("SID_SHELL_BIO_ELLIPSIS"), 72, 75, 74, -1, 0));
        } else if (zebButton* b = GetButton(kBioButton + seat)) {
            DeleteButton(b, kBioButton + seat);
        }
        if (zebButton* b = GetButton(kFaceButton + seat)) DeleteButton(b, kFaceButton + seat);
        if (!GetCheckBox(kPreferredBox + seat))
            PutOnPlayersTab(AddCheckBox(nullptr, kPreferredBox + seat, kPlayersPreferredView, x, y + 110, 1,
                                        GSS("SID_SHELL_PREFERREDPLAYER"), 31, 69, 66, -1, 20, 0));
    }
    if (type == PLAYER_EMPTY) {
        SetTextItemText(seat, "");
        SetSeatControlLabel(seat, "SID_SHELL_ADD");
        DeleteSeatControls(seat, false);
        UpdatePlayerInfo(seat);
        return;
    }
    if (!GetView(seat)) PutOnPlayersTab(AddView(nullptr, seat, kPlayersFrameView, x - 1, y - 1, 1, 0, 255, false));
    copy->InitCharacter(copy->GetAIID(), this, false, false, false);
    if (Character* figure = copy->GetCharacter()) {
        AddCharacterToTab(figure, kPlayersTab);
        figure->Show(false, 0);
        figure->Posn(x, y);
        figure->SetPri(5);
        zebTab* players = GetPlayersTab();
        if (players && !players->IsSelected()) figure->Hide(false);
    }
    if (zebText* name = GetTextItem(seat)) {
        name->SetText(copy->GetName());
        name->Posn(x + 2, y + 87);
    }
    SetSeatControlLabel(seat, "SID_SHELL_REPLACE");
    if (zebCheckBox* box = GetCheckBox(kPreferredBox + seat)) {
        Player* host = GetSeatCopy(0);
        // Quietly: the check box's own notice would reach the room as a change.
        const bool favourite = host && !host->IsEmpty() && host->IsFavoriteAI(copy->GetAIID());
        if (favourite != box->IsSelected()) {
            if (favourite)
                box->zebCheckBox::Select();
            else
                box->zebCheckBox::Unselect();
        }
    }
    if (GetNumPlayersOnTab() > counts_.min && seat != 0) {
        if (!GetButton(kClearButton + seat))
            PutOnPlayersTab(AddButton(nullptr, kClearButton + seat, kPlayersSmallButtonView, x + 105, y + 30, 1,
                                      GSS("SID_SHELL_CLEAR"), 72, 75, 74, -1, 0));
    } else if (zebButton* b = GetButton(kClearButton + seat)) {
        DeleteButton(b, kClearButton + seat);
    }
    UpdatePlayerInfo(seat);
}

void SettingsDialog::UpdatePlayerInfo() {
    Room* r = room;
    const int seats = GetNumSeats();
    for (int seat = 0; seat < static_cast<int>(seatCopies_.size()); ++seat) DeleteSeatFigure(seat);
    if (r && r->WantPlayersArrayCompressed() && seats > 0) {
        std::vector<Player*> order;
        for (int seat = 0; seat < seats; ++seat) order.push_back(seatCopies_[static_cast<size_t>(seat)].release());
        Room::CompressArrayOfPlayers(order.data(), seats);
        for (int seat = 0; seat < seats; ++seat) seatCopies_[static_cast<size_t>(seat)].reset(order[static_cast<size_t>(seat)]);
    }
    for (int seat = 0; seat < seats; ++seat) UpdateSeat(seat);

    if (seats > kSeatsPerPage) {
        const bool paging = GetNumPlayersOnTab() > 3;
        // Without the page buttons the first page must be the one shown.
        if (!paging && page_ != 0) {
            page_ = 0;
            if (zebButton* b = GetButton(kFirstPageButton)) b->Disable();
            if (zebButton* b = GetButton(kSecondPageButton)) b->Enable();
        }
        zebTab* players = GetPlayersTab();
        const bool tabShown = !players || players->IsSelected();
        for (int id : {kFirstPageButton, kSecondPageButton})
            if (zebButton* b = GetButton(id)) {
                if (paging && tabShown)
                    b->Show();
                else
                    b->Hide();
            }
        for (int seat = 0; seat < seats; ++seat) {
            zebFeature* control = FindSeatControl(seat);
            if (seat / kSeatsPerPage == page_) {
                if (control && tabShown) control->Show();
                continue;
            }
            DeleteExtraPlayerInfo(seat);
            if (control) control->Hide();
            SetTextItemText(seat, "");
            DeleteSeatControls(seat, true);
        }
    }
    const bool noClearing = r && r->DontAllowPlayerClearingInSettingsDialog();
    const bool noChanges = r && r->DontAllowPlayerChangesInSettingsDialog();
    for (int seat = 0; seat < seats; ++seat) {
        if (noClearing || noChanges)
            if (zebButton* b = GetButton(kClearButton + seat)) b->Disable();
        if (noChanges)
            if (auto* control = dynamic_cast<zebButton*>(FindSeatControl(seat))) control->Disable();
    }
    if (r) {
        r->UpdateSettingsDialogPlayersTab(GetPlayersTab(), this, kHookTag);
        r->SettingsDialogHandlePlayerUpdate();
    }
}

void SettingsDialog::ClearPlayer(int seat) {
    Player* copy = GetSeatCopy(seat);
    if (!copy) return;
    DeleteSeatFigure(seat);
    copy->Init(seat, PLAYER_EMPTY);
    if (room) room->SettingsDialogHandlePlayerCleared(seat);
}

void SettingsDialog::CopyLookToNamesakes(int seat) {
    Player* from = GetSeatCopy(seat);
    if (!from || !from->IsHuman()) return;
    for (int other = 0; other < static_cast<int>(seatCopies_.size()); ++other) {
        Player* copy = GetSeatCopy(other);
        if (other == seat || !copy->IsHuman() || std::strcmp(copy->GetName(), from->GetName()) != 0) continue;
        GameSettings& look = copy->GetCommonSettings();
        look.type = from->GetCommonSettings().type;
        look.shadow = from->GetCommonSettings().shadow;
        copy->SetFaceFileName(from->GetFaceFileName());
    }
}

void SettingsDialog::AddHumanPlayer(const char* fileName, char type, char shadow, const char* face) {
    const int seat = currentSeat_;
    Player* copy = GetSeatCopy(seat);
    if (!OSAssert(copy != nullptr) || !fileName) return;
    DeleteSeatFigure(seat);
    if (!copy->IsEmpty()) ClearPlayer(seat);
    if (!copy->LoadSettingsFromFile(fileName)) {
        DebugString("Could not seat the profile in %s\n", fileName);
        currentSeat_ = -1;
        UpdatePlayerInfo();
        return;
    }
    copy->SetSeat(seat);
    GameSettings& look = copy->GetCommonSettings();
    look.type = type;
    look.shadow = shadow;
    copy->SetFaceFileName(face ? face : "");
    copy->SaveSettingsToFile();
    AddHumanPlayerEx(seat);
    CopyLookToNamesakes(seat);
    currentSeat_ = -1;
    UpdatePlayerInfo();
}
