#pragma once
// The Four Card Poker room's singletons: each is null while the room does
// not exist. The room owns them and clears every pointer as it goes.

class FourCardPokerAI;
class FourCardPokerDiscardDialog;
class FourCardPokerDisplay;
class FourCardPokerGame;
class FourCardPokerRoom;
class FourCardPokerState;

extern FourCardPokerRoom* fourCardPokerRoom;
extern FourCardPokerState* fourCardPokerState;
extern FourCardPokerGame* fourCardPokerGame;
extern FourCardPokerDisplay* fourCardPokerDisplay;
extern FourCardPokerAI* fourCardPokerAI;
