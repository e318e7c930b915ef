#pragma once
// The single-hand video poker machine's views: the modern cabinet (pay
// tables 80017-80021, frame, cards, held badge, lights, buttons and bill
// slot in 3208010-3208026) and the older one (80003-80030, backdrop
// 3208000, cards 3208001), and its sounds.

#include "mkresources/core/FontLibrary.h"
#include "mkresources/core/Pack.h"

void AddVideoPokerViews(Pack& pack, FontLibrary& fonts);
void AddVideoPokerSounds(Pack& pack);
