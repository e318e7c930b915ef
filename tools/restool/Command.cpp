/*
 * Holds the command table, which registrars fill during static initialisation and main searches
 * afterwards, along with the error, usage and argument parsing helpers the commands share. The
 * parsers signal bad text by returning 0 or false and print nothing, so the caller words the
 * message.
 */
#include "Command.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "platform/resources/ResourceType.h"

std::vector<RestoolCommand>& RestoolCommands() {
    // A function-local static is built on first use, so a registrar in another file can push into
    // it whatever order the files are initialised in. A namespace-scope vector might not be
    // constructed yet.
    static std::vector<RestoolCommand> commands;
    return commands;
}

RestoolCommandRegistrar::RestoolCommandRegistrar(const char* name, const char* arguments, const char* summary,
                                                 RestoolCommandFunction run) {
    RestoolCommands().push_back({name, arguments, summary, run});
}

int RestoolFail(const char* format, ...) {
    std::fputs("restool: ", stderr);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
    return 1;
}

int RestoolUsage(const char* command) {
    for (const RestoolCommand& c : RestoolCommands())
        if (c.name == command) std::fprintf(stderr, "usage: restool %s %s\n", c.name.c_str(), c.arguments.c_str());
    return 1;
}

long RestoolParseType(const std::string& text) {
    if (text.empty() || text.size() > 4) return 0;
    for (char c : text)
        if (c < 0x21 || c > 0x7E || c == '.' || c == '/') return 0;
    return ResourceTypeFromText(text.c_str());
}

bool RestoolParseNumber(const std::string& text, int* number) {
    // Ten digits is the length of 2147483647, the largest value accepted. Longer text is refused
    // even when it is zero-padded, while "007" passes as 7.
    if (text.empty() || text.size() > 10) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    errno = 0;
    long long value = std::strtoll(text.c_str(), nullptr, 10);
    // Ten digits can still exceed an int: 2147483648 fits the long long and is refused here,
    // before the cast could change it. Zero is refused too.
    if (errno || value <= 0 || value > 0x7FFFFFFF) return false;
    *number = static_cast<int>(value);
    return true;
}
