/*
 * Places a rectangle on a page by turning screen pixels into device units and back, using scale
 * factors and a printable area that the derived class supplies. Scale sets the size, Align then
 * moves the result, and SimulateStretchBltToPage chains the two and divides by the same factors to
 * return to pixels. A missing factor or area surfaces as 0 from these methods.
 */
#include "platform/pixels/VPrintJob.h"

#include "platform/base/DebugLog.h"

namespace {

// Rounds a non-negative measure the way every conversion of the job does.
int Round(double v) { return static_cast<int>(v + 0.5); }

}  // namespace

bool VPrintJob::Factors(float* x, float* y) {
    *x = 0.0f;
    *y = 0.0f;
    // A zero factor would divide by zero on the way back to pixels.
    return GetScaleFactors(x, y) && *x > 0.0f && *y > 0.0f;
}

bool VPrintJob::PrintableArea(Area* area) {
    *area = Area{};
    return GetPrintableArea(&area->width, &area->height, &area->pageWidth, &area->pageHeight, &area->offsetX,
                            &area->offsetY);
}

// A printable width of 2400 units at 3 units per pixel gives 800.
int VPrintJob::GetPageWidth() {
    float fx, fy;
    Area area;
    if (!Factors(&fx, &fy) || !PrintableArea(&area)) return 0;
    return Round(area.width / fx);
}

int VPrintJob::GetPageHeight() {
    float fx, fy;
    Area area;
    if (!Factors(&fx, &fy) || !PrintableArea(&area)) return 0;
    return Round(area.height / fy);
}

int VPrintJob::Scale(sRECT* source, sRECT* dest, int mode) {
    if (!source || !dest) return 0;
    float fx, fy;
    if (!Factors(&fx, &fy)) return 0;
    const int w = source->Width();
    const int h = source->Height();
    switch (mode) {
        // The edges are rounded one by one, so rectangles that share an edge in pixels still share
        // it in device units.
        case kScaleEdges:
            *dest = sRECT{Round(dest->left * fx), Round(dest->top * fy), Round(dest->right * fx),
                          Round(dest->bottom * fy)};
            return 1;
        case kScaleFitPage: {
            Area area;
            if (w <= 0 || h <= 0 || !PrintableArea(&area)) return 0;
            double fw = static_cast<double>(area.width) / w;
            double fh = static_cast<double>(area.height) / h;
            // The smaller ratio makes both sides fit: a 500 x 500 source on a 2000 x 3000 area
            // gives 4 and 6, so it prints 2000 x 2000.
            double f = fw < fh ? fw : fh;
            dest->right = dest->left + Round(f * w);
            dest->bottom = dest->top + Round(f * h);
            return 1;
        }
        case kScaleActualSize: {
            int left = Round(dest->left * fx);
            int top = Round(dest->top * fy);
            *dest = sRECT{left, top, left + Round(w * fx), top + Round(h * fy)};
            return 1;
        }
        case kScaleKeepWidth: {
            if (w <= 0) return 0;
            int width = dest->Width();
            // The height follows the source's shape: width 200 from a 400 x 300 source gives 150.
            // It stays a double so that rounding waits for the device units.
            double height = static_cast<double>(width) * h / w;
            *dest = sRECT{Round(dest->left * fx), Round(dest->top * fy), Round((dest->left + width) * fx),
                          Round((dest->top + height) * fy)};
            return 1;
        }
        case kScaleKeepHeight: {
            if (h <= 0) return 0;
            int height = dest->Height();
            double width = static_cast<double>(height) * w / h;
            *dest = sRECT{Round(dest->left * fx), Round(dest->top * fy), Round((dest->left + width) * fx),
                          Round((dest->top + height) * fy)};
            return 1;
        }
        default:
            break;
    }
    // Catches the numbers below 10 without a case above, zero and negatives included.
    if (mode < kScalePercentBase) {
        OSAssertNamed("false");
        return 0;
    }
    // Mode 150 means 1.5, so 100 source pixels at 3 units per pixel become 450 units.
    double p = mode / 100.0;
    int left = Round(dest->left * fx);
    int top = Round(dest->top * fy);
    *dest = sRECT{left, top, left + Round(p * fx * w), top + Round(p * fy * h)};
    return 1;
}

int VPrintJob::Align(sRECT* dest, int flags) {
    if (!dest) return 0;
    Area area;
    if (!PrintableArea(&area)) return 0;
    const int w = dest->Width();
    const int h = dest->Height();
    // Keeps the size taken at the start. The flags run in turn and change one axis each, so a
    // later flag for the same axis wins: top with bottom ends at the bottom.
    auto moveTo = [dest, w, h](int left, int top) { *dest = sRECT{left, top, left + w, top + h}; };
    if (flags & kAlignTop) moveTo(dest->left, 0);
    if (flags & kAlignBottom) moveTo(dest->left, area.height - h);
    if (flags & kAlignLeft) moveTo(0, dest->top);
    if (flags & kAlignRight) moveTo(area.width - w, dest->top);
    // Centres on the page, not the printable area. Area 3000, page 3200, offset 80 and height 1000
    // give 1000 + 100 - 80 = 1020, which is 1100 from the page edge.
    if (flags & kCentreVertically)
        moveTo(dest->left, static_cast<int>(area.height / 2.0 - h / 2.0 + 0.5) +
                               static_cast<int>((area.pageHeight - area.height) / 2.0 + 0.5) - area.offsetY);
    if (flags & kCentreHorizontally)
        moveTo(static_cast<int>(area.width / 2.0 - w / 2.0 + 0.5) +
                   static_cast<int>((area.pageWidth - area.width) / 2.0 + 0.5) - area.offsetX,
               dest->top);
    return 1;
}

int VPrintJob::SimulateStretchBltToPage(sRECT* source, sRECT* dest, int mode, int flags) {
    sRECT scratch;
    if (!dest) dest = &scratch;
    // The order matters: Align needs the final size in device units.
    if (!Scale(source, dest, mode)) return 0;
    if (!Align(dest, flags)) return 0;
    float fx, fy;
    if (!Factors(&fx, &fy)) return 0;
    *dest = sRECT{Round(dest->left / fx), Round(dest->top / fy), Round(dest->right / fx), Round(dest->bottom / fy)};
    return 1;
}
