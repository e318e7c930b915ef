#pragma once
// The craps room's singletons: each is null while the room does not exist.

class CrapsAI;
class CrapsDisplay;
class CrapsGame;
class CrapsRoom;
class CrapsState;

extern CrapsRoom* crapsRoom;
extern CrapsState* crapsState;
extern CrapsGame* crapsGame;
extern CrapsDisplay* crapsDisplay;
extern CrapsAI* crapsAI;
