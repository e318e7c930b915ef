#pragma once
// The face picker under the sign-in dialog, cut down to what sign-in needs:
// the two face-type radio buttons (95 shadow figures, 96 saved faces), a
// one-picture list (98) that steps through the shadow figures or the saved
// faces, and the name label (text 2). Its hooks and layout getters carry
// the names of the full face choice dialog, so the sign-in dialog can move
// onto that dialog without change; the face maker, face deletion and voice
// controls come with it.

#include <cstdint>
#include <memory>

#include "cards/CharacterIDs.h"
#include "cards/FaceSettings.h"
#include "engine/controls/zebDialog.h"
#include "engine/controls/zebScrollBox.h"

class Player;
class SignInFaceChoice;

// One picture at a time; showing an item selects it.
class SignInPictureList : public zebScrollBox {
public:
    explicit SignInPictureList(SignInFaceChoice* owner) : owner_(owner) {}
    int GetNumItems() override;
    int GetMaxVisibleItems() override { return 1; }
    // The selected item is the one shown, exactly (not where the thumb rounds to).
    void SelectItem(int index, bool makeVisible) override;
    void DisplayItem(int index, int row) override;
    void ItemSelected() override;

private:
    SignInFaceChoice* owner_;
};

class SignInFaceChoice : public zebDialogBox {
public:
    static constexpr int kPremadeButton = 95;
    static constexpr int kFaceMakerButton = 96;
    static constexpr int kFaceTypeGroup = 0;
    static constexpr int kNameLabel = 2;
    static constexpr int kPictureList = 98;
    static constexpr int kRadioView = 3200202;
    static constexpr int kPictureFrameView = 3200218;

    SignInFaceChoice();
    ~SignInFaceChoice() override;

    void Init() override;
    void SelectedStateChanged(int id) override;

    // ---- layout (0 leaves the control out) ----
    virtual int GetFaceTypeRadioButtonsX() { return 0; }
    virtual int GetFaceTypeRadioButtonsY() { return 0; }
    virtual int GetFaceTypeRadioButtonsDY() { return 0; }
    virtual int GetFaceScrollBoxX() { return 0; }
    virtual int GetFaceScrollBoxY() { return 0; }

    // ---- hooks ----
    virtual void PictureScrollItemSelected(int, const char*) {}
    virtual void FaceSelected(char, char, const char*) {}
    virtual bool UpdatePlayerInfo() { return true; }

    // Shows a look: a face-maker face not among the saved faces gives the
    // first saved face, and with none saved shadow figure 0.
    void ShowPlayerPicture(char type, char shadow, const char* face, bool setButtons);
    void SetVoice(CIDEnum) {}
    bool IsFacemakerFaceSelected();
    bool ShowsPremadeFigures() const { return premadeShown_ != 0; }
    FaceSettings& SavedFaces() { return faces_; }
    SignInPictureList* GetPictureList() const { return list_; }
    // Number of shadow figures offered now (the extra ones while unlocked).
    int NumShadowFigures() const;

    // The list's item `index` became the shown one.
    void PictureShown(int index);
    // The figure that shows the chosen look.
    Player* GetPreviewPlayer() const { return preview_.get(); }

protected:
    SignInPictureList* list_ = nullptr;  // owned by the plane
    std::unique_ptr<Player> preview_;    // its figure stands on this plane
    FaceSettings faces_;
    int32_t selecting_ = 0;
    int32_t premadeShown_ = 1;
    int8_t faceIndex_ = 0;
    int8_t premadeIndex_ = 0;
};
