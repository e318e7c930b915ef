// restool list ARCHIVE: one line per entry in the archive's sorted order:
// type (without trailing blanks), number and size in bytes.

#include <cstdio>
#include <string>
#include <vector>

#include "Command.h"
#include "platform/resources/PRF.h"

namespace {

int List(int argc, char** argv) {
    if (argc != 2) return RestoolUsage("list");
    PRF prf;
    if (!prf.Open(argv[1], "rb")) {
        // A file that did open but was refused goes on to the "damaged" message; one that could
        // not be opened stops here.
        if (!prf.IsOpen()) return RestoolFail("cannot open '%s'", argv[1]);
        return RestoolFail("'%s' is damaged: its header or directory does not fit the file", argv[1]);
    }
    // Tested before the loop, so an archive with unreadable entries gives an error instead of a
    // list that silently lacks them.
    if (prf.GetBadEntryCount() > 0)
        return RestoolFail("'%s' is damaged: %d entries cannot be read", argv[1], prf.GetBadEntryCount());

    // Lines are gathered first and printed after the loop. If the last entry turns out to have a
    // negative size, the command fails with nothing on standard output, so a script does not
    // mistake half a list for a whole one.
    std::vector<std::string> lines;
    for (int i = 0; i < prf.GetNumEntries(); ++i) {
        ResourceType type;
        unsigned long number;
        prf.GetIndexedResource(i, &type, &number);
        if (type == 0) continue;  // the placeholder every new PRF begins with
        int size = prf.GetIndexedResourceSize(i);
        if (size < 0)
            return RestoolFail("'%s' is damaged: resource %s %d cannot be read", argv[1],
                               ResourceTypeText(type, true).c_str(), static_cast<int>(number));
        lines.push_back(ResourceTypeText(type, true) + " " + std::to_string(static_cast<int>(number)) + " " +
                        std::to_string(size));
    }
    for (const std::string& line : lines) std::printf("%s\n", line.c_str());
    // Standard output may be buffered, so a write error such as a full disk can first show up at
    // this flush, which then makes the exit status 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

RestoolCommandRegistrar reg("list", "ARCHIVE", "lists the entries of a PRF, ZIP or POD archive", List);

}  // namespace
