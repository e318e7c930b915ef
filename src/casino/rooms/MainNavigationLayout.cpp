/*
 * Hands out button positions: cur() enters the first area on first use, next() steps down the
 * list, and the overlay variant bends x only in the copy it returns.
 */
#include "casino/rooms/MainNavigationLayout.h"

#include "engine/core/zebView.h"

void MainScreenLayoutManager::setItemSize(const ImageDescription& image) {
    zebView* view = new zebView;
    view->ParamInit(image.view, 0, 0, 0, -1);
    view->SetLoop(image.loop);
    view->SetCel(image.cel);
    itemWidth_ = view->GetWidth();
    itemHeight_ = view->GetHeight();
    delete view;
}

sPOINT MainScreenLayoutManager::cur() {
    if (!current_ && areas_) {
        current_ = areas_;
        x_ = current_->left;
        y_ = current_->top;
    }
    return sPOINT{x_, y_};
}

sPOINT MainScreenLayoutManager::next() {
    cur();
    y_ += itemHeight_;
    // With top 100, bottom 200 and height 40, items stand at 100 and 140; one at 180 would end at
    // 220, so it moves on.
    if (current_ && y_ + itemHeight_ > current_->bottom) {
        // The terminator (left < 0) is never stepped past.
        if (current_->left >= 0) ++current_;
        x_ = current_->left;
        y_ = current_->top;
    }
    return cur();
}

sPOINT SubScreenLayoutManager::cur() {
    sPOINT at = MainScreenLayoutManager::cur();
    const float d = static_cast<float>(245 - at.y);
    // At y 45 the shift is about 12 pixels; at 245 it is none.
    at.x = static_cast<int>(static_cast<float>(at.x) + 0.0003f * d * d);
    return at;
}
