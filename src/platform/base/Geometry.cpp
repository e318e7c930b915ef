/*
 * Intersects, joins, subtracts, clips and shrinks rectangles. Subtraction and paired clipping both
 * build on sIntersectRect. Intersections and unions are complete before out is written, so out may
 * be one of the inputs.
 */
#include "platform/base/Geometry.h"

#include <algorithm>

int sIntersectRect(sRECT* out, const sRECT* a, const sRECT* b) {
    sRECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
            std::min(a->bottom, b->bottom)};
    if (r.IsEmpty()) {
        *out = sRECT{};
        return 0;
    }
    *out = r;
    return 1;
}

int sIntersectLine(sRECT* out, const sRECT* a, const sRECT* b) {
    sRECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
            std::min(a->bottom, b->bottom)};
    // Strictly less, so a horizontal line's box with top equal to bottom still counts.
    if (r.right < r.left || r.bottom < r.top) {
        *out = sRECT{};
        return 0;
    }
    *out = r;
    return 1;
}

void sUnionRect(sRECT* out, const sRECT* a, const sRECT* b) {
    if (a->IsEmpty()) {
        *out = *b;
        return;
    }
    if (b->IsEmpty()) {
        *out = *a;
        return;
    }
    *out = sRECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                 std::max(a->bottom, b->bottom)};
}

int sRemoveRect(const sRECT& a, const sRECT& b, sRECT* pieces) {
    sRECT common;
    if (!sIntersectRect(&common, &a, &b)) return 0;
    int n = 0;
    // The side bands cover only the shared rows while top and bottom take a's full width, so
    // pieces never overlap. For a = 0,0,10,10 and b = 2,3,6,12 the pieces are 0,0,10,3, then
    // 0,3,2,10, then 6,3,10,10, with no bottom band.
    int midTop = std::max(a.top, b.top);
    int midBottom = std::min(a.bottom, b.bottom);
    if (a.top < b.top) pieces[n++] = sRECT{a.left, a.top, a.right, b.top};
    if (a.left < b.left) pieces[n++] = sRECT{a.left, midTop, b.left, midBottom};
    if (a.right > b.right) pieces[n++] = sRECT{b.right, midTop, a.right, midBottom};
    if (a.bottom > b.bottom) pieces[n++] = sRECT{a.left, b.bottom, a.right, a.bottom};
    return n;
}

int sClipSomeRects(sRECT& dst, const sRECT& dstBounds, sRECT& src, const sRECT& srcBounds) {
    sRECT i;
    if (sIntersectRect(&i, &srcBounds, &src)) {
        // With src running from -2 to 8 and bounds starting at 0, both left edges move right by 2.
        dst.left += i.left - src.left;
        dst.top += i.top - src.top;
        dst.right += i.right - src.right;
        dst.bottom += i.bottom - src.bottom;
        src = i;
        sRECT j;
        if (sIntersectRect(&j, &dstBounds, &dst)) {
            // Clipping dst may cut further, and these moves are carried back to src so that the
            // sizes stay equal.
            src.left += j.left - dst.left;
            src.top += j.top - dst.top;
            src.right += j.right - dst.right;
            src.bottom += j.bottom - dst.bottom;
            dst = j;
            return 1;
        }
    }
    dst = sRECT{};
    src = sRECT{};
    return 0;
}

void sContractRect(sRECT* r, const sRECT& origin, int factor, bool scalePosition) {
    if (factor <= 1) return;
    // The size is taken before left and top move, since right and bottom are rebuilt from it.
    int w = r->right - r->left;
    int h = r->bottom - r->top;
    if (scalePosition) {
        r->left = origin.left + (r->left - origin.left) / factor;
        r->top = origin.top + (r->top - origin.top) / factor;
    }
    // Rounds up so that a partly covered pixel is kept: width 7 at factor 2 gives 3 + 1 = 4.
    r->right = r->left + w / factor + (w % factor != 0 ? 1 : 0);
    r->bottom = r->top + h / factor + (h % factor != 0 ? 1 : 0);
}
