#pragma once
// Face-maker pieces made for the tests, with known cel counts, sizes and
// offsets, put in the application's resource cache so faces find them.

#include "cards/FaceInfo.h"

// Piece numbers; a piece of k parts uses views n .. n + k - 1.
constexpr int kTestTorso = 9300000;            // 5 cels, 100 x 40 at (0, 44)
constexpr int kTestClothing = 9300100;
constexpr int kTestHead = 9300200;             // views h .. h + 3 (jaw), 5 cels, 60 x 70 at (20, 10)
constexpr int kTestEye = 9300300;              // 5, 5 and 1 cels at x 5, 15 and 10
constexpr int kTestHair = 9300400;
constexpr int kTestNose = 9300500;             // 1 cel each, 10 x 10 at (45, 40)
constexpr int kTestMouth = 9300600;            // 15, 15 and 1 cels
constexpr int kTestBrow = 9300700;             // 3 cels each
constexpr int kTestBeard = 9300800;            // 15 cels
constexpr int kTestGlasses = 9300900;          // 1 cel
constexpr int kTestGlassesAnimated = 9301000;  // 4 cels

// Adds every test piece; needs the application's default resource manager.
void AddFaceTestPieces();
// A record using every test piece, skin tone 2, no offsets.
FACEINFO FullTestFace();
