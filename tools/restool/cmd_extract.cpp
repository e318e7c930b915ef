// restool extract ARCHIVE TYPE NUMBER OUT: writes one entry's data.

#include <memory>
#include <string>

#include "Command.h"
#include "platform/base/AtomicFile.h"
#include "platform/resources/PRF.h"

namespace {

int Extract(int argc, char** argv) {
    if (argc != 5) return RestoolUsage("extract");
    long type = RestoolParseType(argv[2]);
    // RestoolParseType returns 0 for text it refuses, so 0 can stand for failure here.
    if (!type) return RestoolFail("'%s' is not a resource type", argv[2]);
    int number;
    if (!RestoolParseNumber(argv[3], &number)) return RestoolFail("'%s' is not a resource number", argv[3]);
    PRF prf;
    if (!prf.Open(argv[1], "rb")) {
        // Open can fail with the file itself opened. IsOpen tells the two cases apart, so a wrong
        // path is not reported as a damaged archive.
        if (!prf.IsOpen()) return RestoolFail("cannot open '%s'", argv[1]);
        return RestoolFail("'%s' is damaged: its header or directory does not fit the file", argv[1]);
    }
    // Asking first keeps an absent entry apart from one that is present but fails to load, which
    // gets the "damaged" message below.
    if (!prf.HasResource(type, static_cast<unsigned long>(number)))
        return RestoolFail("'%s' holds no resource %s %d", argv[1], argv[2], number);
    unsigned char* data = nullptr;
    int size = 0;
    if (!prf.Load(type, static_cast<unsigned long>(number), &data, &size))
        return RestoolFail("resource %s %d in '%s' is damaged", argv[2], number, argv[1]);
    // Takes over the array Load handed out, so it is freed on both the failed write and the normal
    // return.
    std::unique_ptr<unsigned char[]> owned(data);
    if (!WriteFileAtomically(argv[4], data, static_cast<size_t>(size)))
        return RestoolFail("cannot write '%s'", argv[4]);
    return 0;
}

RestoolCommandRegistrar reg("extract", "ARCHIVE TYPE NUMBER OUT", "writes the data of one archive entry to OUT",
                            Extract);

}  // namespace
