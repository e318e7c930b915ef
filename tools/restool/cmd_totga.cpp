// restool totga IN.tex LOOP CEL OUT.tga: one cel as a 32-bit top-down TGA of
// the cel's own size, transparent where the cel draws nothing.

#include <string>
#include <vector>

#include "Command.h"
#include "cmd_image_io.h"
#include "platform/base/AtomicFile.h"
#include "platform/pixels/TexConvert.h"

namespace {

bool ParseIndex(const char* text, int* out) {
    if (std::string(text) == "0") {
        *out = 0;
        return true;
    }
    return RestoolParseNumber(text, out);
}

int ToTga(int argc, char** argv) {
    if (argc != 5) return RestoolUsage("totga");
    int loop, cel;
    if (!ParseIndex(argv[2], &loop)) return RestoolFail("'%s' is not a loop number", argv[2]);
    if (!ParseIndex(argv[3], &cel)) return RestoolFail("'%s' is not a cel number", argv[3]);
    std::vector<uint8_t> tex;
    if (!ReadImageCommandInput(argv[1], &tex)) return RestoolFail("cannot read '%s'", argv[1]);
    std::vector<uint8_t> tga;
    std::string error;
    if (!TexCelToTga(tex.data(), tex.size(), loop, cel, &tga, &error))
        return RestoolFail("'%s': %s", argv[1], error.c_str());
    if (!WriteFileAtomically(argv[4], tga.data(), tga.size())) return RestoolFail("cannot write '%s'", argv[4]);
    return 0;
}

RestoolCommandRegistrar reg("totga", "IN.tex LOOP CEL OUT.tga",
                            "writes one cel of a TEX sprite as a 32-bit TGA of the cel's size", ToTga);

}  // namespace
