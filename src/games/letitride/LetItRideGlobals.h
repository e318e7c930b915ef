#pragma once
// The Let It Ride room's singletons: each is null while the room does not
// exist. The room owns them and clears every pointer as it goes.

class LetItRideAI;
class LetItRideDisplay;
class LetItRideGame;
class LetItRideRoom;
class LetItRideState;

extern LetItRideRoom* letItRideRoom;
extern LetItRideState* letItRideState;
extern LetItRideGame* letItRideGame;
extern LetItRideDisplay* letItRideDisplay;
extern LetItRideAI* letItRideAI;
