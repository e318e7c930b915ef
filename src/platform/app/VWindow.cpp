/*
 * Keeps a window's frame buffer and the list of rectangles that need repainting. Paint clips a
 * rectangle, queues it and merges the list; TruePaintDirty later empties the list, having the
 * offscreen handler redraw each rectangle before CopyToScreen passes it on. The list's nodes come
 * from a pool that, like the handler and the hatch step, is shared by all windows and has no lock,
 * so windows must not be used from several threads at once. saveScreenshot writes the frame buffer
 * out as a TGA file.
 */
#include "platform/app/VWindow.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "platform/base/DebugLog.h"
#include "platform/pixels/FrameBuffer.h"
#include "platform/base/SysInfo.h"
#include "platform/base/ByteWriter.h"
#include "platform/pixels/Tga.h"

namespace {

// ---- node pool ---------------------------------------------------------------

constexpr int kPoolBlock = 32;

// The link lies in the bytes of a freed VWindowRECT, so waiting nodes need no memory of their own.
struct FreeNode {
    FreeNode* next;
};

FreeNode* freeList = nullptr;
int blocksAllocated = 0;

OffscreenUpdateHandler offscreenHandler = nullptr;

int hatchStep = 0;

// Widened before multiplying: 50000 x 50000 is 2500000000, more than 32 signed bits hold.
int64_t Area(const sRECT& r) { return static_cast<int64_t>(r.right - r.left) * (r.bottom - r.top); }

}  // namespace

void* VWindowRECT::operator new(size_t size) {
    // An object of another size, such as a larger derived class, would not fit a pool node.
    // operator delete makes the same test, so memory returns to where it came from.
    if (size != sizeof(VWindowRECT)) return ::operator new(size);
    if (!freeList) {
        // One block of 32 nodes: the first is handed out, the other 31 wait
        // on the free list. Blocks are never given back.
        auto* block = static_cast<unsigned char*>(::operator new(sizeof(VWindowRECT) * kPoolBlock));
        ++blocksAllocated;
        // Linked from the back, so node 1 ends up at the head and nodes are handed out in address
        // order.
        for (int i = kPoolBlock - 1; i >= 1; --i) {
            auto* node = reinterpret_cast<FreeNode*>(block + i * sizeof(VWindowRECT));
            node->next = freeList;
            freeList = node;
        }
        return block;
    }
    FreeNode* node = freeList;
    freeList = node->next;
    return node;
}

void VWindowRECT::operator delete(void* p, size_t size) {
    if (!p) return;
    if (size != sizeof(VWindowRECT)) {
        ::operator delete(p);
        return;
    }
    auto* node = static_cast<FreeNode*>(p);
    node->next = freeList;
    freeList = node;
}

int VWindowRECT::BlocksAllocated() { return blocksAllocated; }

void SetOffscreenUpdateHandler(OffscreenUpdateHandler handler) { offscreenHandler = handler; }

void ResetDirtyRectHatchForTests() { hatchStep = 0; }
int LastDirtyRectHatchStep() { return hatchStep; }

// ---- window ------------------------------------------------------------------

VWindow::VWindow() = default;

VWindow::~VWindow() {
    UnPaintAll();
    delete frameBuffer_;
    frameBuffer_ = nullptr;
    delete[] title_;
}

// The same size keeps the existing frame buffer and its contents. A new size deletes it, so
// pointers to the old one end here, while rectangles already queued stay in the list.
void VWindow::MakeWindow(int width, int height) {
    if (clientRect_.left == 0 && clientRect_.top == 0 && clientRect_.right == width && clientRect_.bottom == height &&
        frameBuffer_)
        return;
    clientRect_ = sRECT{0, 0, width, height};
    activeRect_ = clientRect_;
    delete frameBuffer_;
    frameBuffer_ = new FrameBuffer(width, height, 4, true);
}

void VWindow::SetTitle(const char* title) {
    delete[] title_;
    title_ = nullptr;
    if (!title) return;
    size_t n = std::strlen(title);
    title_ = new char[n + 1];
    std::memcpy(title_, title, n + 1);
}

// Empty, reversed and fully outside rectangles are dropped, as is everything while the window is
// hidden. The caller's r is left unclipped; only the queued copy is cut.
void VWindow::AddRectToUpdateList(sRECT& r) {
    if (r.left >= r.right || r.top >= r.bottom || IsHidden()) return;
    // Nothing outside the client area is ever repainted: a shadow hanging
    // past the window's edge must not reach past the frame buffer.
    sRECT clipped;
    if (!sIntersectRect(&clipped, &r, &clientRect_)) return;
    updateList_.AddToEnd(new VWindowRECT(clipped));
}

void VWindow::Paint(sRECT& r) {
    int before = updateList_.Size();
    AddRectToUpdateList(r);
    // An unchanged size means the rectangle was dropped, so there is nothing new to merge.
    if (updateList_.Size() == before) return;
    MergeUpdateList();
}

void VWindow::MergeUpdateList() {
    // Merge any pair whose union wastes less than an eighth of their areas,
    // then start over, since the bigger rectangle may now swallow others.
    bool merged = true;
    while (merged) {
        merged = false;
        int count = updateList_.Size();
        for (int i = 0; i <= count - 2 && !merged; ++i) {
            auto* a = static_cast<VWindowRECT*>(updateList_.GetItem(i));
            for (int j = i + 1; j <= count - 1; ++j) {
                auto* b = static_cast<VWindowRECT*>(updateList_.GetItem(j));
                sRECT u;
                sUnionRect(&u, &a->rect, &b->rect);
                int64_t s = Area(a->rect) + Area(b->rect);
                // Two 100 x 100 squares side by side give s = 20000 and a limit of 22500. With a
                // gap of 20 between them the union is 22000 and they merge; with a gap of 30 it is
                // 23000 and they stay apart. Overlap counts twice in s, which favours merging.
                if (Area(u) < s + (s >> 3)) {
                    // The earlier node takes the union; as j is greater than i, removing j leaves
                    // a in place. Each merge shortens the list by one, so the outer loop ends.
                    a->rect = u;
                    updateList_.RemoveIndex(j);
                    delete b;
                    merged = true;
                    break;
                }
            }
        }
    }
    // Past this many rectangles, one repaint of the whole client area replaces them.
    if (updateList_.Size() > kCollapseCount) {
        UnPaintAll();
        updateList_.AddToEnd(new VWindowRECT(sRECT{0, 0, ClientWidth(), ClientHeight()}));
    }
}

int VWindow::TruePaintDirty() {
    if (updateList_.Size() == 0) return 0;
    PresentPassStarts();
    while (updateList_.Size() > 0) {
        auto* node = static_cast<VWindowRECT*>(updateList_.GetItem(0));
        // Taken off the list before the redraw, so a handler that calls Paint can't merge into or
        // delete this node. Whatever it queues is painted in the same pass.
        updateList_.RemoveIndex(0);
        sRECT r = node->rect;
        delete node;
        OffscreenUpdate(r);
        // A disabled window still redraws its frame buffer and empties its list; only the copy is
        // left out.
        if (enabled_) CopyToScreen(r);
    }
    PresentPassEnds();
    return 0;
}

// Pending rectangles are redrawn first so the frame buffer is current; r is then copied even if
// nothing in it was dirty, without being redrawn itself.
void VWindow::TruePaint(sRECT& r) {
    TruePaintDirty();
    if (enabled_) CopyToScreen(r);
}

void VWindow::ForceUpdate() {
    sRECT all{0, 0, ClientWidth(), ClientHeight()};
    TruePaint(all);
}

void VWindow::PaintAll() {
    sRECT all{0, 0, ClientWidth(), ClientHeight()};
    Paint(all);
}

void VWindow::UnPaintAll() {
    while (updateList_.Size() > 0) {
        Object* node = updateList_.GetItem(updateList_.Size() - 1);
        updateList_.RemoveIndex(updateList_.Size() - 1);
        delete node;
    }
}

sRECT VWindow::UpdateListRect(int i) const {
    auto* node = static_cast<VWindowRECT*>(updateList_.GetItem(i));
    return node ? node->rect : sRECT{};
}

void VWindow::OffscreenUpdate(sRECT& r) {
    sRECT clipped;
    // Clipped again, since a queued rectangle may date from before MakeWindow shrank the client
    // area.
    if (!sIntersectRect(&clipped, &r, &clientRect_)) return;
    // Wraps rather than overflowing in a long run: only the frame-rate
    // display reads it, and it resets it.
    sysInfo.offscreenUpdatePixels = static_cast<int32_t>(static_cast<uint32_t>(sysInfo.offscreenUpdatePixels) +
                                                         uint32_t(clipped.Width()) * uint32_t(clipped.Height()));
    if (offscreenHandler) offscreenHandler(this, clipped);
    // Comes after the handler, whose drawing would otherwise cover the lines.
    if (sysInfo.showDirtyRects) HatchDirtyRect(clipped);
}

void VWindow::HatchDirtyRect(const sRECT& r) {
    // The spacing runs 2, 3, up to 14 and back to 2, so successive repaints of one area look
    // different.
    hatchStep = (hatchStep + 1) % 15;
    if (hatchStep < 2) hatchStep = 2;
    if (!frameBuffer_) return;
    const RGBA red{255, 0, 0, 255};
    // Grows the rectangle by a pixel on each side within the frame buffer: a left edge of 10
    // becomes 9, while 0 stays 0.
    int x1 = r.left - 1 < 0 ? 0 : r.left - 1;
    int x2 = r.right + 1 < frameBuffer_->GetWidth() ? r.right + 1 : frameBuffer_->GetWidth();
    int yEnd = r.bottom + 1 < frameBuffer_->GetHeight() ? r.bottom + 1 : frameBuffer_->GetHeight();
    for (int y = r.top - 1 < 0 ? 0 : r.top - 1; y < yEnd; y += hatchStep)
        frameBuffer_->DrawHLine(x1, x2, y, red, kModeAlpha);
}

bool VWindow::saveScreenshot(const char* folder) {
    if (!frameBuffer_) return false;
    const char* dir = folder && *folder ? folder : (folder ? "." : "screenshots");
    // A folder that already exists will do; missing parent folders are not created.
    if (::mkdir(dir, 0755) != 0 && errno != EEXIST) return false;
    // dir is never empty here, since an empty folder became \".\", so the last-character index is
    // valid.
    const char* separator = dir[std::strlen(dir) - 1] == '/' ? "" : "/";

    int width = frameBuffer_->GetWidth();
    int height = frameBuffer_->GetHeight();
    // The TGA header stores each dimension in 16 bits.
    if (width > 0xFFFF || height > 0xFFFF) return false;
    TGAHeader header;
    header.imageType = 2;
    header.width = static_cast<uint16_t>(width);
    header.height = static_cast<uint16_t>(height);
    header.pixelDepth = 32;
    header.imageDescriptor = kTGATopDown;
    ByteWriter out(ByteOrder::Little);
    WriteTGAHeader(out, header);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // TGA keeps 32-bit pixels as blue, green, red, alpha; rows go out from y = 0, matching
            // kTGATopDown.
            const TEX_PIXEL& p = *frameBuffer_->PixelAt(x, y);
            out.U8(p.blue);
            out.U8(p.green);
            out.U8(p.red);
            out.U8(p.alpha);
        }
    }
    const std::vector<uint8_t>& bytes = out.Data();

    // Takes the first free name from screenshot000.tga to screenshot999.tga. A failed open,
    // whatever its cause, moves on to the next number.
    for (int n = 0; n < 1000; ++n) {
        char path[4096];
        if (std::snprintf(path, sizeof path, "%s%sscreenshot%03d.tga", dir, separator, n) >= static_cast<int>(sizeof path))
            return false;
        // "x": only a file that does not exist yet is created.
        FILE* f = std::fopen(path, "wbx");
        if (!f) continue;
        bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        // fclose stands first so the file is closed even after a short write; buffered data may
        // also fail only at this point.
        ok = std::fclose(f) == 0 && ok;
        if (!ok) DebugString("Screenshot %s could not be written.\n", path);
        return ok;
    }
    return false;
}
