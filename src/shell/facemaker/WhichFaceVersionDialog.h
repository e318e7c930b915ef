#pragma once
// Asked when the face maker saves a face that already has a file: the old
// and the new face side by side, and a choice between adding the new face
// as another file, updating the old file, or cancelling. After a save the
// face maker goes on with the action that led here.

#include <memory>

#include "engine/controls/zebDialog.h"

class FaceMakerFace;

class WhichFaceVersionDialog : public zebDialogBox {
public:
    enum : int { kAddButton = 0, kUpdateButton = 1, kCancelButton = 2 };
    static constexpr int kBackgroundView = 3200242;
    static constexpr int kButtonView = 3200222;
    static constexpr int kFrameView = 3200232;

    // `action`: the face maker button that asked (-1 the save button).
    explicit WhichFaceVersionDialog(int action);
    ~WhichFaceVersionDialog() override;

    void Init() override;
    void DoClick(int id) override;

    int GetAction() const { return action_; }
    FaceMakerFace* GetOldFace() const { return oldFace_.get(); }
    FaceMakerFace* GetNewFace() const { return newFace_.get(); }

private:
    int action_;
    std::unique_ptr<FaceMakerFace> oldFace_;
    std::unique_ptr<FaceMakerFace> newFace_;
};

extern WhichFaceVersionDialog* whichFaceVersionDialog;
