#pragma once
// The Caribbean Stud room's singletons: each is null while the room does
// not exist. The room owns them and clears every pointer as it goes.

class CaribbeanStudAI;
class CaribbeanStudDisplay;
class CaribbeanStudGame;
class CaribbeanStudRoom;
class CaribbeanStudState;

extern CaribbeanStudRoom* caribbeanStudRoom;
extern CaribbeanStudState* caribbeanStudState;
extern CaribbeanStudGame* caribbeanStudGame;
extern CaribbeanStudDisplay* caribbeanStudDisplay;
extern CaribbeanStudAI* caribbeanStudAI;
