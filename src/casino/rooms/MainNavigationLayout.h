#pragma once
// Button positions for the casino's main screen: items fill a list of
// areas downwards, one item height apart, and move to the next area when
// the next item would cross an area's bottom. Only an area's left, top and
// bottom count. Once the list's terminator (left < 0) is reached it is
// never passed, so every further item gets the terminator's corner.

#include <cstdint>

#include "casino/rooms/MainNavigationTables.h"
#include "platform/base/Geometry.h"

class MainScreenLayoutManager {
public:
    MainScreenLayoutManager() = default;

    void setAreaList(const sRECT* areas) {
        areas_ = areas;
        current_ = nullptr;
    }
    void setItemSize(const sPOINT& size) {
        itemWidth_ = size.x;
        itemHeight_ = size.y;
    }
    // Measures the picture's cel with a temporary view.
    void setItemSize(const ImageDescription& image);

    // The position of the item to place now.
    virtual sPOINT cur();
    // Steps to the next place and returns it.
    sPOINT next();

    int itemWidth() const { return itemWidth_; }
    int itemHeight() const { return itemHeight_; }

protected:
    const sRECT* areas_ = nullptr;
    const sRECT* current_ = nullptr;
    int32_t x_ = 0;
    int32_t y_ = 0;
    int32_t itemWidth_ = 1;
    int32_t itemHeight_ = 1;
};

// A layout whose positions bend right towards the top, so an overlay's
// buttons follow the curve of its frame: x + 0.0003 * (245 - y)^2.
// Layouts live on the stack and are never deleted through the base.
class SubScreenLayoutManager : public MainScreenLayoutManager {
public:
    sPOINT cur() override;
};
