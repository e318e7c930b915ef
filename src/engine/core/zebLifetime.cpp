#include "engine/core/zebLifetime.h"

zebWatched::~zebWatched() {
    for (zebWatch* w = watches_; w; w = w->next_) w->watched_ = nullptr;
}

// A watch lives on its caller's stack and stays in the watched object's list
// only until its destructor takes it out (or the object clears it), which
// GCC does not follow through an inlined constructor.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
zebWatch::zebWatch(zebWatched& w) : watched_(&w), next_(w.watches_) { w.watches_ = this; }
#pragma GCC diagnostic pop

zebWatch::~zebWatch() {
    if (!watched_) return;
    // Watches are usually released in reverse order, so this is the head.
    zebWatch** link = &watched_->watches_;
    while (*link && *link != this) link = &(*link)->next_;
    if (*link) *link = next_;
}
