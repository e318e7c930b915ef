#pragma once
// The Three Card Poker room's singletons: each is null while the room does
// not exist. The room owns them and clears every pointer as it goes.

class ThreeCardPokerAI;
class ThreeCardPokerDisplay;
class ThreeCardPokerGame;
class ThreeCardPokerRoom;
class ThreeCardPokerState;

extern ThreeCardPokerRoom* threeCardPokerRoom;
extern ThreeCardPokerState* threeCardPokerState;
extern ThreeCardPokerGame* threeCardPokerGame;
extern ThreeCardPokerDisplay* threeCardPokerDisplay;
extern ThreeCardPokerAI* threeCardPokerAI;
