#pragma once
// The game's picture as a file: the frame buffer in memory and, when a
// window shows it, what the screen shows (read back from the render thread).

#include <cstdint>
#include <string>
#include <vector>

struct FramePicture {
    std::vector<uint32_t> frame;  // the frame buffer, pixels as stored, rows top-down
    std::vector<uint32_t> shown;  // read back from the screen; empty without one
    int width = 0;
    int height = 0;
};

// Game thread, between two passes.
FramePicture CaptureFramePicture();
// Writes what the screen showed when there was a screen, else the picture in
// memory, as a 32-bit TGA (atomically); false when there is no picture or
// the file cannot be written (logged).
bool WriteFramePicture(const FramePicture& picture, const std::string& path);
