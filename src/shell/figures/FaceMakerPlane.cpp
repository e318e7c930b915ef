#include "shell/figures/FaceMakerPlane.h"

namespace {
zebPlane* faceMakerDialogPlane = nullptr;
}  // namespace

void SetFaceMakerDialogPlane(zebPlane* plane) { faceMakerDialogPlane = plane; }
zebPlane* GetFaceMakerDialogPlane() { return faceMakerDialogPlane; }
