#pragma once
// Runs the whole program in-process: the stand-in product on the real
// start-up, with its main thread on a thread of the test (the in-memory
// window) or on the test's own thread (SDL's window).

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "AppRunner.h"
#include "StandInProduct.h"
#include "platform/EventQueue.h"
#include "platform/WindowController.h"
#include "support/temp_dir.h"

inline bool WaitFor(const std::function<bool()>& done, double seconds = 10.0) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Folders of one run: an empty resources folder and a user-data folder whose
// ini file asks for a window (tests never go full screen unasked).
struct ProgramFolders {
    ProgramFolders() {
        WriteTestFile(dir.Path("user/Casino.ini"), "[Settings]\nFullScreen=0\n");
        WriteTestFile(dir.Path("data/.keep"), "");
    }
    AppOptions Options(bool headless) const {
        AppOptions o;
        o.headless = headless;
        o.dataDir = dir.Path("data");
        o.userDir = dir.Path("user");
        return o;
    }
    TempDir dir{false};
};

// The stored pixel (bytes A, R, G, B) as R, G, B.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
inline Rgb PixelOf(const std::vector<uint32_t>& pixels, int width, int x, int y) {
    uint32_t v = pixels[static_cast<size_t>(y) * width + x];
    const auto* b = reinterpret_cast<const uint8_t*>(&v);
    return Rgb{b[1], b[2], b[3]};
}
inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// The first picture differences, for a readable failure.
inline std::string CompareOpaque(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int width) {
    if (a.size() != b.size()) return "sizes differ: " + std::to_string(a.size()) + " and " + std::to_string(b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        if ((a[i] & 0xFFFFFF00u) == (b[i] & 0xFFFFFF00u)) continue;  // alpha aside
        int x = static_cast<int>(i % width), y = static_cast<int>(i / width);
        Rgb pa = PixelOf(a, width, x, y), pb = PixelOf(b, width, x, y);
        return "first difference at " + std::to_string(x) + "," + std::to_string(y) + ": (" +
               std::to_string(pa.r) + "," + std::to_string(pa.g) + "," + std::to_string(pa.b) + ") against (" +
               std::to_string(pb.r) + "," + std::to_string(pb.g) + "," + std::to_string(pb.b) + ")";
    }
    return "";
}
