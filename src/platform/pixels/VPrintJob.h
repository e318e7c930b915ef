#pragma once
// A print job places rectangles of a window's picture on a page, scaled and
// aligned. The portable part does the arithmetic between screen pixels and
// device units; a platform with printing implements the pure operations.
// No platform here prints, so the application makes no job.

#include "platform/base/Geometry.h"
#include "platform/base/Object.h"

class VWindow;

class VPrintJob : public Object {
public:
    // Scaling modes of Scale and SimulateStretchBltToPage; 10 and above is a
    // percentage.
    enum ScaleMode { kScaleEdges = 1, kScaleFitPage = 2, kScaleActualSize = 3, kScaleKeepWidth = 4,
                     kScaleKeepHeight = 5, kScalePercentBase = 10 };
    // Alignment flags of Align, applied in this order.
    enum AlignFlags { kAlignTop = 1, kAlignBottom = 2, kAlignLeft = 4, kAlignRight = 8, kCentreVertically = 16,
                      kCentreHorizontally = 32 };

    VPrintJob() = default;
    ~VPrintJob() override = default;

    virtual int StartDocument(const char*, int) { return 0; }
    virtual int StartPage() { return 0; }
    virtual int EndPage() { return 0; }
    virtual int EndDocument() { return 0; }
    // Prints `source` of the window's frame buffer onto `dest` of the page.
    virtual int PrintRect(VWindow* window, sRECT* source, sRECT* dest, int mode, int flags) = 0;
    // The page in screen pixels; 0 when the printable area cannot be had.
    virtual int GetPageWidth();
    virtual int GetPageHeight();
    // Sets dest (device units) from the source's size; 1, or 0 for an
    // unknown mode or a size it cannot scale.
    virtual int Scale(sRECT* source, sRECT* dest, int mode);
    // Moves dest on the printable area by the flags; 1, or 0 without an area.
    virtual int Align(sRECT* dest, int flags);
    // Device units per screen pixel, across and down; false when unknown.
    virtual bool GetScaleFactors(float* x, float* y) = 0;
    // Printable width and height, page width and height, and the printable
    // area's offset on the page, all in device units; false when unknown.
    virtual bool GetPrintableArea(int* width, int* height, int* pageWidth, int* pageHeight, int* offsetX,
                                  int* offsetY) = 0;
    virtual int AbortDocument() = 0;

    // Scale, then Align, then dest back in screen pixels (a null dest uses a
    // zero rectangle); 1, or 0 when a step failed.
    int SimulateStretchBltToPage(sRECT* source, sRECT* dest, int mode, int flags);

private:
    struct Area {
        int width, height, pageWidth, pageHeight, offsetX, offsetY;
    };
    bool Factors(float* x, float* y);
    bool PrintableArea(Area* area);
};
