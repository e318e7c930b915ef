#pragma once
// The base of every dialog in which a human's look is picked (sign-in,
// human settings, the face maker's load dialog): premade shadow figures or
// saved face-maker faces, chosen with two radio buttons and shown one at a
// time in a picture list; a button to the face maker, one that deletes the
// shown face, and (with player comments) a voice list with a sample
// button. Derived dialogs place the controls through the layout getters (0
// leaves a control out) and hear about choices through the hooks.

#include <cstdint>

#include "cards/CharacterIDs.h"
#include "engine/controls/zebDialog.h"

class FacePictureScroll;

class FaceChoiceDialog : public zebDialogBox {
public:
    enum : int {
        kFaceMakerButton = 90,
        kVoiceSampleButton = 91,
        kVoiceList = 92,
        kPremadeRadio = 95,
        kFaceMakerRadio = 96,
        kPictureList = 98,
        kDeleteFaceButton = 99,
        kNameText = 2,
    };
    static constexpr int kVoiceMenu = 5007;
    static constexpr int kFirstVoiceItem = 100031;
    static constexpr int kDefaultVoiceItem = kFirstVoiceItem + HUMAN_VOICE_MALE_1;

    FaceChoiceDialog();
    ~FaceChoiceDialog() override;

    void Init() override;
    // Shows the plane and the list; with no saved faces the premade choice.
    virtual void Show();

    // ---- layout (0 leaves the control out) ----
    virtual int GetFacemakerButtonView() { return 3200239; }
    virtual int GetFacemakerButtonX() { return 0; }
    virtual int GetFacemakerButtonY() { return 0; }
    virtual int GetFacemakerButtonCharacterSpacingDelta() { return 0; }
    virtual int GetFacemakerBoxWidth() { return 0; }
    virtual int GetFacemakerBoxHeight() { return 0; }
    virtual int GetFacemakerBoxX() { return 0; }
    virtual int GetFacemakerBoxY() { return 0; }
    virtual int GetDeleteFaceButtonX() { return 0; }
    virtual int GetDeleteFaceButtonY() { return 0; }
    virtual int GetFaceTypeRadioButtonsX() { return 0; }
    virtual int GetFaceTypeRadioButtonsY() { return 0; }
    virtual int GetFaceTypeRadioButtonsDY() { return 0; }
    virtual int GetFaceScrollBoxX() { return 0; }
    virtual int GetFaceScrollBoxY() { return 0; }
    virtual int GetVoiceSampleButtonX() { return 0; }
    virtual int GetVoiceSampleButtonY() { return 0; }

    // ---- hooks ----
    // True when a player file other than this dialog's names the face.
    virtual bool AnotherPlayerHasThisFace(const char* face);
    virtual void PictureScrollItemSelected(int index, const char* face) {}
    virtual void FaceSelected(char type, char shadow, const char* face) {}
    virtual bool UpdatePlayerInfo() { return true; }
    virtual void FaceDeleted(const char* face) {}
    virtual void AllFacesDeleted() {}

    // Shows a player's look: type 3 a saved face (the first one when the
    // face is not listed), type 2 a premade figure.
    void ShowPlayerPicture(char type, char shadow, const char* face, bool setButtons);
    void SetVoice(CIDEnum voice);
    bool IsFacemakerFaceSelected();
    void DoClick(int id) override;
    void SelectedStateChanged(int id) override;
    void HandleMenuItemSelection(int item, int menu) override;
    // A face the face maker just saved joins the list and is shown.
    void AddFaceToScroll(const char* face);
    void DeleteFace();
    void DeleteFaceFromScroll(const char* face);
    // Drops listed faces whose files have gone.
    void CheckForDeletedFaces();
    void PossiblyShowDeleteFacesButton();

    FacePictureScroll* GetPictureList() const { return pictureList_; }
    bool IsPremadeShown() const { return premadeShown_ != 0; }
    int GetFaceIndex() const { return faceIndex_; }
    int GetPremadeIndex() const { return premadeIndex_; }
    bool HasVoiceControls();

    // Set by the picture list.
    void SetFaceIndex(int index) { faceIndex_ = index; }
    void SetPremadeIndex(int index) { premadeIndex_ = index; }

protected:
    void SelectTypeButton(int id);

    FacePictureScroll* pictureList_ = nullptr;
    int32_t selecting_ = 0;
    int32_t premadeShown_ = 1;
    // Up to 1,000 saved faces: wider than a byte.
    int32_t faceIndex_ = 0;
    int32_t premadeIndex_ = 0;
    int32_t emptyReported_ = 0;
};

// The sign-in and human-settings dialogs, when open, are face choice
// dialogs that the face maker tells about saved faces and shows again when
// it closes. Their classes register how to find them; null: not open.
using FindFaceChoiceDialog = FaceChoiceDialog* (*)();
void SetSignInFaceChoiceFinder(FindFaceChoiceDialog find);
void SetHumanSettingsFaceChoiceFinder(FindFaceChoiceDialog find);
FaceChoiceDialog* OpenSignInFaceChoice();
FaceChoiceDialog* OpenHumanSettingsFaceChoice();
