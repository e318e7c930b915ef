#pragma once
// The settings dialog and its children: background, tab ears, quadrant
// buttons, check box, slider ruler and thumb, biography and face-maker keys.

#include "mkresources/core/Pack.h"

void AddSettingsDialogViews(Pack& pack);
