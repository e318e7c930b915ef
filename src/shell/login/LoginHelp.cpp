#include "shell/login/LoginHelp.h"

#include <cstring>

#include "engine/controls/zebButton.h"
#include "engine/controls/zebDropList.h"
#include "engine/controls/zebListBox.h"
#include "engine/controls/zebRadioButton.h"
#include "engine/core/zebEvent.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "shell/Shell.h"
#include "shell/facemaker/FacePictureScroll.h"
#include "shell/login/LoginDialog.h"

namespace {

bool OnShownFeature(zebFeature* f, zebEvent& event) { return f && !f->IsHidden() && f->OnMe(event); }

}  // namespace

const char* LoginHelpGroupBox::HelpKeyAt(zebEvent& event) {
    LoginDialog* d = owner_;
    if (!d) return nullptr;
    struct ButtonHelp {
        int id;
        const char* key;
    };
    const ButtonHelp first[] = {{0, "SID_SHELL_LOGINROLLOVER_OK"}, {1, nullptr}, {2, "SID_SHELL_LOGINROLLOVER_NEW"},
                                {3, "SID_SHELL_LOGINROLLOVER_DELETE"}, {FaceChoiceDialog::kFaceMakerButton, "SID_SHELL_LOGINROLLOVER_FACEMAKER"},
                                {4, "SID_SHELL_LOGINROLLOVER_CREDITS"}, {5, "SID_SHELL_LOGINROLLOVER_HELP"}};
    for (const ButtonHelp& b : first) {
        zebButton* button = d->GetButton(b.id);
        if (!OnShownFeature(button, event)) continue;
        if (b.key) return b.key;
        const char* label = button->GetText();
        return label && std::strcmp(label, GSS("SID_GENERIC_QUIT")) == 0 ? "SID_SHELL_LOGINROLLOVER_QUIT"
                                                                         : "SID_SHELL_LOGINROLLOVER_CANCEL";
    }
    if (OnShownFeature(d->GetPictureList(), event)) {
        if (d->GetPictureList()->Faces().LeftOutSilentFaces() && d->IsFacemakerFaceSelected())
            return "SID_SHELL_FACEMAKER_FILTERED_NONTALKING";
        return TheShell() && TheShell()->ProductHasPlayerCommentMode() ? "SID_SHELL_LOGINROLLOVER_PICTURE_TALKING"
                                                                       : "SID_SHELL_LOGINROLLOVER_PICTURE_NONTALKING";
    }
    if (OnShownFeature(d->GetRadioButton(FaceChoiceDialog::kPremadeRadio, 0), event))
        return "SID_SHELL_LOGINROLLOVER_STANDARD_FACES";
    if (OnShownFeature(d->GetRadioButton(FaceChoiceDialog::kFaceMakerRadio, 0), event))
        return "SID_SHELL_LOGINROLLOVER_CUSTOM_FACES";
    if (d->GetList() && OnShownFeature(d->GetList()->GetFrame(), event)) return "SID_SHELL_LOGINROLLOVER_LIST_BOX";
    if (OnShownFeature(d->GetButton(FaceChoiceDialog::kDeleteFaceButton), event)) return "SID_SHELL_LOGINROLLOVER_DELETE_FACE";
    // The voice controls are shut while a silhouette is shown: say why.
    const bool voices = d->IsFacemakerFaceSelected();
    if (OnShownFeature(d->GetButton(FaceChoiceDialog::kVoiceSampleButton), event))
        return voices ? "SID_SHELL_LOGINROLLOVER_VOICE_PREVIEW" : "SID_SHELL_LOGINROLLOVER_VOICE_SILHOUETTE";
    if (OnShownFeature(d->GetDropListButton(FaceChoiceDialog::kVoiceList), event))
        return voices ? "SID_SHELL_LOGINROLLOVER_VOICE_SELECTION" : "SID_SHELL_LOGINROLLOVER_VOICE_SILHOUETTE";
    return nullptr;
}

void LoginHelpGroupBox::HandleEvent(zebEvent& event) {
    if (!loginDialog) return;
    zebText* text = GetHelpText();
    if (const char* key = HelpKeyAt(event)) {
        if (text) text->SetText(GSS(key));
    } else if (event.type == kEventMouseMove && text) {
        text->SetText("");
    }
}
