#include "games/baccarat/BaccaratGlobals.h"

BaccaratRoom* baccaratRoom = nullptr;
BaccaratState* baccaratState = nullptr;
BaccaratGame* baccaratGame = nullptr;
BaccaratDisplay* baccaratDisplay = nullptr;
BaccaratAI* baccaratAI = nullptr;
