#include "shell/settings/HumanSettingsDialog.h"

#include <utility>

#include "cards/FaceFiles.h"
#include "engine/text/zebStrings.h"
#include "platform/base/SysInfo.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/TextFormat.h"
#include "shell/figures/FaceMakerFace.h"
#include "shell/settings/SettingsDialog.h"

HumanSettingsDialog* humanSettingsDialog = nullptr;

namespace {

FaceChoiceDialog* FindOpenHumanSettingsDialog() { return humanSettingsDialog; }

}  // namespace

HumanSettingsDialog::HumanSettingsDialog(int seat, char type, char shadow, std::string faceFile)
    : seat_(seat), type_(type), shadow_(shadow), faceFile_(std::move(faceFile)) {
    // The face maker hands saved faces to the open dialog and shows it again.
    SetHumanSettingsFaceChoiceFinder(FindOpenHumanSettingsDialog);
}

HumanSettingsDialog::~HumanSettingsDialog() {
    if (humanSettingsDialog == this) humanSettingsDialog = nullptr;
}

void HumanSettingsDialog::Init() {
    SetBackgroundView(kBackgroundView, 0);
    FaceChoiceDialog::Init();
    // The name on the players tab: a human just added there is not seated yet.
    Shell* s = TheShell();
    Player* copy = settingsDialog ? settingsDialog->GetSeatCopy(seat_) : nullptr;
    const char* name = copy ? copy->GetName() : s ? s->GetPlayerName(seat_) : "";
    const std::string title = FormatString("SID_SHELL_YOUR_FACE_FORMAT", name ? name : "");
    AddText(nullptr, 0, title.c_str(), 73, 322, 25, 3, 3, 1, 18, -1);
    AddHorizontalDoubleLine(3, 218, 329);
    AddButton(nullptr, 0, 3200229, 80, 225, 1, GSS("SID_GENERIC_OK"), 72, 75, 74, -1, 13);
    AddButton(nullptr, 1, 3200222, 170, 225, 1, GSS("SID_GENERIC_CANCEL"), 72, 75, 74, -1, 27);
    if (type_ == PLAYER_HUMAN_FACE && FaceFileThereButUnreadable(sysInfo.faceMakerFolder, faceFile_.c_str())) {
        // A face whose file does not load shows as the silhouette the run
        // shows, and stays chosen until another is picked.
        const std::string face = faceFile_;
        const char shadow = shadow_;
        ShowPlayerPicture(PLAYER_HUMAN_SHADOW, 0, "", true);
        type_ = PLAYER_HUMAN_FACE;
        shadow_ = shadow;
        faceFile_ = face;
        return;
    }
    ShowPlayerPicture(type_, shadow_, faceFile_.c_str(), true);
    SetVoice(FaceMakerFace::GetVoice(faceFile_.c_str()));
}

void HumanSettingsDialog::FaceSelected(char type, char shadow, const char* face) {
    type_ = type;
    if (type == PLAYER_HUMAN_SHADOW) shadow_ = shadow;
}

void HumanSettingsDialog::PictureScrollItemSelected(int index, const char* face) {
    // The picker reports a switch of face kind only through here: the kind
    // shown is the kind chosen.
    type_ = IsPremadeShown() ? PLAYER_HUMAN_SHADOW : PLAYER_HUMAN_FACE;
    if (type_ != PLAYER_HUMAN_SHADOW)
        faceFile_ = face ? face : "";
    else
        shadow_ = static_cast<char>(index);
}

void HumanSettingsDialog::DoClick(int id) {
    FaceChoiceDialog::DoClick(id);
    SettingsDialog* owner = settingsDialog;
    if (id == 0) {
        if (owner)
            owner->DeleteHumanSettingsDialog(type_, shadow_, faceFile_.c_str());
        else
            Delete();
    } else if (id == 1) {
        if (owner)
            owner->DeleteHumanSettingsDialog(-1, -1, "");
        else
            Delete();
    }
}
