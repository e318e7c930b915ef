#pragma once
// The face maker's load dialog: the saved faces in a picture list, a
// delete button, Load and Cancel.

#include "shell/facemaker/FaceChoiceDialog.h"

class LoadFaceDialog : public FaceChoiceDialog {
public:
    enum : int { kLoadButton = 0, kCancelButton = 1 };
    static constexpr int kBackgroundView = 3200242;
    static constexpr int kLoadButtonView = 3200229;
    static constexpr int kCancelButtonView = 3200222;

    LoadFaceDialog() = default;
    ~LoadFaceDialog() override;

    int GetDeleteFaceButtonX() override { return 122; }
    int GetDeleteFaceButtonY() override { return 185; }
    int GetFaceScrollBoxX() override { return 85; }
    int GetFaceScrollBoxY() override { return 43; }

    void Init() override;
    void DoClick(int id) override;
    void FaceDeleted(const char* face) override;
    void AllFacesDeleted() override;
};

extern LoadFaceDialog* loadFaceDialog;
