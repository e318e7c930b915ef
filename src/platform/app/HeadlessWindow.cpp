/*
 * Counts presentations and grows one rectangle to cover everything presented since the last reset.
 */
#include "platform/app/HeadlessWindow.h"

void HeadlessWindow::CopyToScreen(sRECT& r) {
    ++presentCount_;
    sUnionRect(&presented_, &presented_, &r);
}

void HeadlessWindow::ResetPresented() {
    presentCount_ = 0;
    presented_ = sRECT{};
}
