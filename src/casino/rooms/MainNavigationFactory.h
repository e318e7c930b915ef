#pragma once
// Builds the casino's main navigation screen (room 3200000). The product
// shell calls it from MakeProductRoom; the screen's own sources define it.

class CasinoRoom;

CasinoRoom* MakeMainNavigationRoom();
