#pragma once
// Small pieces the kit's dialogs share, in their navy, ivory and gold: the
// white well a list or field sits in, the navy strip that heads it, a navy
// plate with a gold rim, and a dialog with a navy tab for its help title.

#include "mkresources/core/Canvas.h"
#include "mkresources/core/Image.h"

// A recessed white well with a soft shade along its top (and, with
// leftShade, its left) edge.
void DrawRecessedWell(Canvas& c, double x, double y, double w, double h, double radius, bool leftShade);

// A navy strip h high with a gold rule under it: the header of a framed
// control, where its white label sits. Its round foot hides under the well.
void DrawHeaderStrip(Canvas& c, double x, double y, double w, double h);

// A navy plate on the half pixel, rimmed in gold.
void DrawNavyPlate(Canvas& c, double x, double y, double w, double h, double radius);

// The plain dialog background with a navy tab at (tabX, tabY) behind the
// help box's title.
Image DrawDialogWithHelpTab(int width, int height, double tabX, double tabY);
