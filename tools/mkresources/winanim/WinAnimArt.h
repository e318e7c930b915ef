#pragma once
// The win celebrations' sprites (2400003-2400093) and sounds (8001-8041).

#include "mkresources/core/FontLibrary.h"
#include "mkresources/core/Pack.h"

// The generic celebrations: a burst, two name plaques, a marquee, fireworks,
// a coin fountain and a confetti blast (WinAnimGenericArt.cpp).
void AddWinAnimGenericViews(Pack& pack, FontLibrary& fonts);
// The neon sign, the target, the stage and the dancing cow (WinAnimStageArt.cpp).
void AddWinAnimStageViews(Pack& pack, FontLibrary& fonts);
// The biplane with its banner (WinAnimBiplaneArt.cpp).
void AddWinAnimBiplaneViews(Pack& pack, FontLibrary& fonts);
// The juggling seal, the sceptre and the carnival (WinAnimCircusArt.cpp).
void AddWinAnimCircusViews(Pack& pack, FontLibrary& fonts);
// Balloons, poppers and falling streamers (WinAnimPartyArt.cpp).
void AddWinAnimPartyViews(Pack& pack, FontLibrary& fonts);
// Fanfares, applause, claps, the engine's drone, pops (WinAnimSounds.cpp).
void AddWinAnimSounds(Pack& pack);
