/*
 * Lifts an actor's priority for its flight: Init saves and replaces it, and MotionDone restores it
 * before the base class ends the motion.
 */
#include "poker/table/core/PokerCardMotion.h"

#include "engine/core/zebView.h"

CardMotion::CardMotion(zebScript* client) : zebMotion(client) {}

CardMotion::CardMotion(zebScript* client, int landingPriority)
    : zebMotion(client), priorityBefore_(landingPriority), landingGiven_(true) {}

void CardMotion::Init(zebActor* actor) {
    zebMotion::Init(actor);
    if (!actor) return;
    // Has to be read before SetPri below overwrites it.
    if (!landingGiven_) priorityBefore_ = actor->GetPri();
    actor->SetPri(kFlyingPriority);
}

void CardMotion::MotionDone() {
    // A second landing would cue the dealing script twice.
    if (landed_) return;
    landed_ = true;
    if (actor_) actor_->SetPri(priorityBefore_);
    zebMotion::MotionDone();
}
