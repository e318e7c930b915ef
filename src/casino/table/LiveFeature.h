#pragma once
// A table's pictures live in the plane's cast, which deletes them on its
// own when a room change empties it: each is kept with a watch, and one the
// plane already deleted reads as null and is never deleted twice.

#include <memory>

#include "engine/core/zebLifetime.h"

template <class T>
T* LiveFeature(T*& feature, std::unique_ptr<zebWatch>& watch) {
    if (feature && watch && watch->Alive()) return feature;
    feature = nullptr;
    watch.reset();
    return nullptr;
}

template <class T>
void KeepFeature(T*& slot, std::unique_ptr<zebWatch>& watch, T* feature) {
    slot = feature;
    watch = feature ? std::make_unique<zebWatch>(feature->Lifetime()) : nullptr;
}

template <class T>
void DeleteLiveFeature(T*& feature, std::unique_ptr<zebWatch>& watch) {
    T* live = LiveFeature(feature, watch);
    feature = nullptr;
    watch.reset();
    if (live) live->Hide();
    delete live;
}
