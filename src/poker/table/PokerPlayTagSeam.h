#pragma once
// Where the executors show a seat's play tag: the seat's tag once the seat
// tags are in, nothing before.

#include <cstdint>

class PokerPlayer;

void ShowSeatPlayTag(PokerPlayer& seat, int code, int64_t dollars);
