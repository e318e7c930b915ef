#pragma once
// The face maker's small dialogs: the panel of the load and versions
// dialogs and the frame a saved face is shown in.

#include "mkresources/core/Pack.h"

void AddFaceDialogViews(Pack& pack);
