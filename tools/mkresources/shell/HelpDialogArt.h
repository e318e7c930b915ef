#pragma once
// Art of the help dialogs: getting started (background, the tests'
// product's players and settings pictures, the rules picture), the setup
// wizard's background, the legend's frame, the tests' legend pages
// and page arrows, and the statistics page's panels.

#include "mkresources/core/FontLibrary.h"
#include "mkresources/core/Pack.h"

void AddHelpDialogViews(Pack& pack, FontLibrary& fonts);
