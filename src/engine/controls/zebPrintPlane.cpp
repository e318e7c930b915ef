/*
 * Sizes the print canvas to the plane, paints the background white and shows the plane.
 */
#include "engine/controls/zebPrintPlane.h"

#include "engine/core/zebShell.h"
#include "platform/pixels/PrintCanvas.h"

zebPrintPlane::zebPrintPlane(int width, int height)
    : zebPlane(false, ZEBMainPlane(), width, height) {
    UseOwnWindow(new PrintCanvas(width, height));
    SetBackgroundColor(255, 255, 255);
    Show();
}
