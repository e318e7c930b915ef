#pragma once
// The baccarat room's singletons: each is null while the room does not
// exist. The room owns the state, the round flow, the table display and the
// computer players, and clears every pointer as it goes.

class BaccaratAI;
class BaccaratDisplay;
class BaccaratGame;
class BaccaratRoom;
class BaccaratState;

extern BaccaratRoom* baccaratRoom;
extern BaccaratState* baccaratState;
extern BaccaratGame* baccaratGame;
extern BaccaratDisplay* baccaratDisplay;
extern BaccaratAI* baccaratAI;
