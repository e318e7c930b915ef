// The room's face maker pair: the piece lists are read each time the face
// maker opens, and the dialog owns them.

#include "cards/FaceMakerPieceList.h"
#include "engine/core/zebEntry.h"
#include "engine/text/zebStrings.h"
#include "shell/Shell.h"
#include "shell/TextFormat.h"
#include "shell/facemaker/FaceChoiceDialog.h"
#include "shell/facemaker/FaceMakerDialog.h"
#include "shell/facemaker/FacesFolder.h"
#include "shell/rooms/DialogSlot.h"
#include "shell/rooms/Room.h"

void Room::ShowFaceMaker(const char* faceFile) {
    std::unique_ptr<FMResourceManager> pieces = MakeFaceMakerResources(FacesFolder());
    if (!pieces || !pieces->IsValid()) {
        Shell* s = TheShell();
        const char* app = s ? s->GetApplicationName() : "";
        const std::string text = FormatString("SID_SHELL_MISSINGFACEMAKER_FORMAT", app);
        ZEBMessageBox(text.c_str(), app, 0);
        return;
    }
    if (!faceMakerDialog) {
        faceMakerDialog = new FaceMakerDialog(pieces.release(), faceFile);
        faceMakerDialog->Init();
    }
    faceMakerDialog->Show();
}

void Room::DeleteFaceMaker() {
    DeleteOnce(faceMakerDialog);
    if (FaceChoiceDialog* signIn = OpenSignInFaceChoice()) signIn->Show();
    if (FaceChoiceDialog* settings = OpenHumanSettingsFaceChoice()) settings->Show();
}
