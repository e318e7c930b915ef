#pragma once
// The Royal Match room's singletons: each is null while the room does not
// exist. While it does, blackjack's globals name the same objects, so the
// blackjack table's display, scripts and panels serve it unchanged.

class RoyalMatchAI;
class RoyalMatchDisplay;
class RoyalMatchGame;
class RoyalMatchRoom;
class RoyalMatchState;

extern RoyalMatchRoom* royalMatchRoom;
extern RoyalMatchState* royalMatchState;
extern RoyalMatchGame* royalMatchGame;
extern RoyalMatchDisplay* royalMatchDisplay;
extern RoyalMatchAI* royalMatchAI;
