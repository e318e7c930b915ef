#pragma once
// A picture of the multi-hand screen: owned by the screen, but the plane's
// cast deletes it on its own when a room change empties the plane, so it is
// kept with a watch and never deleted twice.

#include <memory>

#include "casino/table/LiveFeature.h"
#include "engine/core/zebPlane.h"

template <class T>
class VPMultiOwned {
public:
    VPMultiOwned() = default;
    ~VPMultiOwned() { Delete(); }
    VPMultiOwned(const VPMultiOwned&) = delete;
    VPMultiOwned& operator=(const VPMultiOwned&) = delete;

    // Null once the plane deleted it.
    T* Get() { return LiveFeature(feature_, watch_); }
    T* operator->() { return Get(); }
    explicit operator bool() { return Get() != nullptr; }
    void Keep(T* feature) {
        Delete();
        KeepFeature(feature_, watch_, feature);
    }
    void Delete() {
        // A button the plane added stays on its lists until taken off them.
        if (T* live = Get())
            if (zebPlane* plane = live->GetPlane()) plane->RemoveFeature(live, -1);
        DeleteLiveFeature(feature_, watch_);
    }

private:
    T* feature_ = nullptr;
    std::unique_ptr<zebWatch> watch_;
};
