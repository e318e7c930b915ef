#pragma once
// The face maker's art: the package of face pieces with its piece lists,
// and the views of the face maker dialog.

#include "mkresources/core/FontLibrary.h"
#include "mkresources/core/Image.h"
#include "mkresources/core/Pack.h"

// Torsos, clothing, heads, eyes, hair, noses, mouths, brows, beards and
// glasses in their own package, with the piece lists that name them.
void AddFacePieces(Pack& pack);
// A face with no features in skin tone 0..3, and a plain stone-grey head
// on a neck: the backdrops of the face maker's previews, face-box sized.
Image BlankFace(int tone);
Image MannequinHead();
// The face maker dialog's background, buttons, tabs and slot frames.
void AddFaceMakerViews(Pack& pack, FontLibrary& fonts);
