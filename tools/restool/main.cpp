// restool: packs, lists and extracts resource archives, and converts images
// for the resource pack. Run without arguments for the list of commands.

#include <algorithm>
#include <cstdio>
#include <vector>

#include "Command.h"
#include "platform/base/DebugLog.h"

int main(int argc, char** argv) {
    // The archive code explains its refusals through the debug log.
    SetDebugStringSink([](const char* text) { std::fputs(text, stderr); });
    if (argc >= 2) {
        for (const RestoolCommand& c : RestoolCommands())
            if (c.name == argv[1]) return c.run(argc - 1, argv + 1);
        RestoolFail("unknown command '%s'", argv[1]);
    }
    std::fputs("usage: restool COMMAND ARGS...\n", stderr);
    std::vector<RestoolCommand> commands = RestoolCommands();
    std::sort(commands.begin(), commands.end(),
              [](const RestoolCommand& a, const RestoolCommand& b) { return a.name < b.name; });
    for (const RestoolCommand& c : commands)
        std::fprintf(stderr, "  %s %s\n      %s\n", c.name.c_str(), c.arguments.c_str(), c.summary.c_str());
    return 1;
}
