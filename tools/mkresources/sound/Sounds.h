#pragma once
// The kit's sounds, synthesised here and encoded with libvorbisenc: a short
// click for buttons and the songs of one medley of the engine's table, each
// a loop that ends where it began.

#include <cstdint>
#include <vector>

#include "mkresources/core/Pack.h"

// Interleaved samples in -1..1 as an Ogg Vorbis stream. The stream's serial
// number is fixed, so equal samples give equal bytes.
std::vector<uint8_t> EncodeVorbis(const std::vector<float>& samples, int channels, long rate, float quality);

std::vector<float> SynthesiseClick(long rate);
// Clay chips dropped on a stack: a crisp clack and a smaller one as the
// top chip settles.
std::vector<float> SynthesiseChipClack(long rate);
// The craps dice rattling: a scatter of hard clicks fading over half a second.
std::vector<float> SynthesiseDiceRattle(long rate);
// Menus: the click of a chosen item and the tick of the pointer on one.
std::vector<float> SynthesiseMenuClick(long rate);
std::vector<float> SynthesiseMenuRollover(long rate);
// Part `part` (0, 1, 2) of the lounge medley, 3 the main screen's song, 4
// the credits' song: stereo, `seconds` long, with
// the tails of its last notes folded back over its start.
std::vector<float> SynthesiseSong(int part, long rate, double* seconds);

void AddSounds(Pack& pack);
// The slapstick reactions' sounds, 2300608 to 2300618 (RevengeSounds.cpp).
void AddRevengeSounds(Pack& pack);
// A card slid onto the felt (take 0, 1 or 2) and the shuffle's riffle, and
// both added to the pack (CardSounds.cpp).
std::vector<float> SynthesiseCardDeal(int take, long rate);
std::vector<float> SynthesiseShuffleRiffle(long rate);
void AddCardSounds(Pack& pack);
