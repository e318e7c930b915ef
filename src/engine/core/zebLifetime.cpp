#include "engine/core/zebLifetime.h"

zebWatched::~zebWatched() {
    for (zebWatch* w = watches_; w; w = w->next_) w->watched_ = nullptr;
}

zebWatch::zebWatch(zebWatched& w) : watched_(&w), next_(w.watches_) { w.watches_ = this; }

zebWatch::~zebWatch() {
    if (!watched_) return;
    // Watches are usually released in reverse order, so this is the head.
    zebWatch** link = &watched_->watches_;
    while (*link && *link != this) link = &(*link)->next_;
    if (*link) *link = next_;
}
