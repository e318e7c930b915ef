#pragma once
// The picture list of a face choice dialog: one face at a time on a
// preview figure, scrolling through the premade shadow figures or the
// saved face-maker faces. Showing an item selects it.

#include <memory>

#include "cards/CharacterIDs.h"
#include "cards/FaceSettings.h"
#include "engine/controls/zebScrollBox.h"

class Character;
class FaceChoiceDialog;
class Player;

class FacePictureScroll : public zebScrollBox {
public:
    // The preview figure sits this far into the list's frame.
    static constexpr int kPreviewDX = 28;
    static constexpr int kPreviewDY = 24;

    explicit FacePictureScroll(FaceChoiceDialog* dialog);
    ~FacePictureScroll() override;

    // Makes the preview player on the dialog; call once the list is placed.
    void MakePreview();

    int GetNumItems() override;
    int GetMaxVisibleItems() override { return 1; }
    // Selects with notification.
    void SelectItem(int index, bool makeVisible = true) override;
    void DisplayItem(int index, int row) override;
    void ItemSelected() override;
    void Show() override;
    void Hide() override;

    // The selected saved face's file; null while premade figures are shown
    // or nothing is selected.
    const char* GetFaceFileName();
    CIDEnum GetVoice();
    void SetVoice(CIDEnum voice);
    void DeleteFace(int index);
    void CheckForDeletedFaces();

    FaceSettings& Faces() { return faces_; }
    Player* GetPreviewPlayer() const { return preview_; }
    Character* GetPreviewFigure() const { return figure_.get(); }

private:
    FaceChoiceDialog* dialog_;
    Player* preview_ = nullptr;  // owned
    std::unique_ptr<Character> figure_;  // the preview player's figure
    FaceSettings faces_;
};
