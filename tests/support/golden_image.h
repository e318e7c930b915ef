#pragma once
// Golden pictures: a frame buffer compared with a stored TGA, pixel by
// pixel. With CASINO_REGENERATE_GOLDEN set the picture is stored instead
// (look at it before committing it).

#include <string>

class FrameBuffer;

// "" when the frame equals the golden picture; otherwise what differs, and
// the frame is kept as "<name>.actual.tga" in the system's temporary folder.
std::string CompareFrameWithGolden(FrameBuffer* frame, const std::string& goldenPath);

// The frame of the application's headless main window; null without one.
FrameBuffer* HeadlessMainFrame();
