/*
 * Turns the frame into opaque RGBA pixels, row by row, and encodes them once as TGA. Those bytes
 * are stored when regenerating, or left for viewing after a mismatch. The comparison itself runs
 * on decoded pixels, and the outcome comes back as text, empty for success.
 */
#include "support/golden_image.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/HeadlessWindow.h"
#include "platform/pixels/FrameBuffer.h"
#include "platform/pixels/Tga.h"
#include "support/golden_file.h"
#include "support/golden_switch.h"

std::string CompareFrameWithGolden(FrameBuffer* frame, const std::string& goldenPath) {
    if (!frame) return "no frame";
    const int width = frame->GetWidth(), height = frame->GetHeight();
    std::vector<RGBA> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            TEX_PIXEL p = *frame->PixelAt(x, y);
            pixels.push_back(RGBA{p.red, p.green, p.blue, 255});
        }
    const std::vector<uint8_t> encoded = EncodeTGA32(pixels.data(), width, height);
    auto write = [&encoded](const std::filesystem::path& path) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(encoded.data()), static_cast<std::streamsize>(encoded.size()));
        return static_cast<bool>(out);
    };
    const std::filesystem::path golden(goldenPath);
    // Returns before any stored picture is read, so a golden that does not exist yet is no error
    // here.
    if (RegenerateGoldenImages()) return WriteGoldenPicture(golden, encoded) ? "" : "cannot write " + goldenPath;
    std::vector<uint8_t> stored;
    if (!ReadGoldenPicture(golden, &stored))
        return "no golden image " + goldenPath + " (run with CASINO_REGENERATE_GOLDEN=1)";
    int w = 0, h = 0;
    std::vector<RGBA> expected;
    if (!loadImage(stored.data(), stored.size(), &w, &h, &expected, "golden image"))
        return "unreadable golden image " + goldenPath;
    // Index i names the same pixel in both lists only when the sizes match: 4x2 and 2x4 both hold
    // 8 pixels.
    if (w != width || h != height) return "golden image is " + std::to_string(w) + "x" + std::to_string(h);
    int differing = 0;
    for (size_t i = 0; i < pixels.size(); ++i)
        if (pixels[i].red != expected[i].red || pixels[i].green != expected[i].green ||
            pixels[i].blue != expected[i].blue)
            ++differing;
    if (differing == 0) return "";
    // The stem drops folder and extension, so "golden/table.tga" becomes "table.actual.tga".
    const std::filesystem::path actual =
        std::filesystem::temp_directory_path() / (golden.stem().string() + ".actual.tga");
    write(actual);
    return std::to_string(differing) + " pixels differ from " + goldenPath + "; see " + actual.string();
}

FrameBuffer* HeadlessMainFrame() {
    // The cast gives null for a missing main window as well as for one of another kind.
    auto* window = pApp ? dynamic_cast<HeadlessWindow*>(pApp->mainWindow) : nullptr;
    return window ? window->GetFrameBuffer() : nullptr;
}
