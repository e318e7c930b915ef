// restool totex IN.tga OUT.tex [MODE]: one cel from a 24- or 32-bit TGA
// through the TEX builder (mode 4 unless given).

#include <cstdlib>
#include <string>
#include <vector>

#include "Command.h"
#include "cmd_image_io.h"
#include "platform/base/AtomicFile.h"
#include "platform/pixels/TexConvert.h"

namespace {

int ToTex(int argc, char** argv) {
    if (argc != 3 && argc != 4) return RestoolUsage("totex");
    int mode = 4;
    if (argc == 4) {
        char* end = nullptr;
        long value = std::strtol(argv[3], &end, 10);
        // The test for empty text is needed because strtol would give 0 and leave end on the
        // terminator, making "" look like mode 0. "12x" stops at the x and is refused by *end; a
        // number too large for a long comes back as the limit and fails the range test.
        if (!*argv[3] || *end || value < 0 || value > 255) return RestoolFail("'%s' is not a mode (0 to 255)", argv[3]);
        mode = static_cast<int>(value);
    }
    std::vector<uint8_t> tga;
    if (!ReadImageCommandInput(argv[1], &tga)) return RestoolFail("cannot read '%s'", argv[1]);
    std::vector<uint8_t> tex;
    std::string error;
    // The conversion works from memory to memory, so a TGA that is refused leaves an existing OUT
    // untouched.
    if (!TgaToTex(tga.data(), tga.size(), mode, &tex, &error)) return RestoolFail("'%s': %s", argv[1], error.c_str());
    if (!WriteFileAtomically(argv[2], tex.data(), tex.size())) return RestoolFail("cannot write '%s'", argv[2]);
    return 0;
}

RestoolCommandRegistrar reg("totex", "IN.tga OUT.tex [MODE]",
                            "makes a one-cel TEX sprite from a 24- or 32-bit TGA (mode 4 unless given)", ToTex);

}  // namespace
