#pragma once
// The Big Raise room's singletons: each is null while the room does not
// exist. The room owns them and clears every pointer as it goes.

class BigRaiseAI;
class BigRaiseDisplay;
class BigRaiseGame;
class BigRaiseRoom;
class BigRaiseState;

extern BigRaiseRoom* bigRaiseRoom;
extern BigRaiseState* bigRaiseState;
extern BigRaiseGame* bigRaiseGame;
extern BigRaiseDisplay* bigRaiseDisplay;
extern BigRaiseAI* bigRaiseAI;
