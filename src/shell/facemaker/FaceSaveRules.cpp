#include "shell/facemaker/FaceSaveRules.h"

namespace {
constexpr int kRandomFaceAction = 1000;
}

bool FaceNeedsSaving(bool ask, int action, const FaceSaveState& state) {
    if (!state.equalsSaved) return true;
    if (state.hasFileName) return false;
    // A new face nobody changed: the save button still saves it.
    if (!ask) return true;
    return !(action == kRandomFaceAction || !state.equalsRandom);
}
