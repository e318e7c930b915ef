// The dealer's poses played over the table, frame by frame, as PNG strips:
// each frame is the table with the resting dealer and both halves' current
// cels laid on it, the way the room shows them.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

#include "mkresources/tables/BlackjackDealerArt.h"
#include "mkresources/core/Canvas.h"
#include "mkresources/core/Preview.h"
#include "platform/pixels/Tex.h"

namespace {

using namespace blackjackdealer;

// A stand-in table when the pack has none: a wall, the far edge, felt.
Image StandInTable() {
    Canvas c(640, 480);
    cairo_rectangle(c.cr(), 0, 0, 640, static_cast<int>(kTableLipTop) + 5);
    c.SetVerticalGradient(0, static_cast<int>(kTableLipTop) + 5, {Colour{40, 30, 44}, Colour{70, 50, 60}});
    c.Fill();
    cairo_rectangle(c.cr(), 0, static_cast<int>(kTableLipTop) + 5, 640, 480 - static_cast<int>(kTableLipTop) + 5);
    c.SetVerticalGradient(static_cast<int>(kTableLipTop) + 5, 480, {Colour{14, 86, 50}, Colour{24, 120, 70}});
    c.Fill();
    cairo_save(c.cr());
    cairo_rectangle(c.cr(), 0, 0, 640, kTableLipTop);
    cairo_clip(c.cr());
    DrawBlackjackDealerAtRest(c);
    cairo_restore(c.cr());
    return c.ToImage();
}

}  // namespace

void WriteBlackjackDealerPreview(const Pack& pack, const std::string& folder) {
    std::filesystem::create_directories(folder);
    std::map<int, std::vector<PlacedCel>> views;
    Image table;
    for (const Pack::Entry& e : pack.Entries()) {
        if (e.type != kResTEX) continue;
        if (e.number >= kRestToReadyLeft && e.number <= kMarkerRight) views[e.number] = DecodePlacedCels(e);
        if (e.number == 5005) table = DecodeCels(e).at(0);
    }
    // Without a table in the pack, a "5005.TEX" put in the preview folder
    // (extracted from another pack) stands in, else a plain one.
    if (table.width != 640) {
        std::ifstream file(folder + "/5005.TEX", std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (!bytes.empty()) table = DecodeCels(Pack::Entry{Pack::Kind::Loose, "", kResTEX, 5005, bytes}).at(0);
    }
    if (table.width != 640) table = StandInTable();
    struct Pose {
        const char* name;
        int left, right;
        int x, y, w, h;  // the part of the table shown
    };
    const Pose poses[] = {
        {"rest-to-ready", kRestToReadyLeft, kRestToReadyRight, 230, 0, 150, 90},
        {"back-to-ready", kBackToReadyLeft, kBackToReadyRight, 200, 0, 220, 110},
        {"deal-seat0", kDealLeft, kDealRight[0], 200, 0, 260, 300},
        {"deal-seat1", kDealLeft, kDealRight[1], 150, 0, 300, 300},
        {"deal-seat2", kDealLeft, kDealRight[2], 200, 0, 380, 240},
        {"deal-seat3", kDealLeft, kDealRight[3], 40, 0, 420, 240},
        {"deal-dealer", kDealLeft, kDealRight[4], 200, 0, 240, 140},
        {"ready-to-rest", kReadyToRestLeft, kReadyToRestRight, 200, 0, 200, 110},
        {"marker", kMarkerLeft, kMarkerRight, 200, 0, 280, 150},
    };
    for (const Pose& pose : poses) {
        const auto& left = views.at(pose.left);
        const auto& right = views.at(pose.right);
        const size_t frames = std::max(left.size(), right.size());
        Image strip(static_cast<int>(frames) * (pose.w + 4), pose.h);
        for (size_t f = 0; f < frames; ++f) {
            Image screen = table;
            const auto& l = left[std::min(f, left.size() - 1)];
            const auto& r = right[std::min(f, right.size() - 1)];
            // While dealing, the body is laid over the arm.
            const bool dealing = pose.left == kDealLeft;
            if (dealing) CompositeOver(screen, r.image, r.x, r.y);
            CompositeOver(screen, l.image, l.x, l.y);
            if (!dealing) CompositeOver(screen, r.image, r.x, r.y);
            for (int y = 0; y < pose.h; ++y)
                for (int x = 0; x < pose.w; ++x)
                    strip.At(static_cast<int>(f) * (pose.w + 4) + x, y) = screen.At(pose.x + x, pose.y + y);
        }
        WritePreviewPng(strip, folder + "/dealer-" + pose.name + ".png", pose.h < 200 ? 3 : 1);
    }
}
