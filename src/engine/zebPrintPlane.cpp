#include "engine/zebPrintPlane.h"

#include "engine/zebShell.h"
#include "platform/PrintCanvas.h"

zebPrintPlane::zebPrintPlane(int width, int height)
    : zebPlane(false, ZEBshell ? ZEBshell->GetMainPlane() : nullptr, width, height) {
    UseOwnWindow(new PrintCanvas(width, height));
    SetBackgroundColor(255, 255, 255);
    Show();
}
