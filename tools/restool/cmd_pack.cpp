// restool pack OUT.prf FILE...: loose files named NUMBER.TYPE into a new PRF
// (version 2, little-endian). The archive is built beside OUT and renamed
// over it only when complete.

#include <cstdio>
#include <set>
#include <string>
#include <utility>

#include "Command.h"
#include "platform/resources/PRF.h"

namespace {

// Splits the base name at its first dot: "maps/100.TEX" gives number 100 and type "TEX", while
// "100.TEX.bak" leaves "TEX.bak", which is too long for a type and is refused.
bool ParseLooseName(const std::string& path, long* type, int* number) {
    size_t slash = path.find_last_of('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = base.find('.');
    if (dot == std::string::npos) return false;
    *type = RestoolParseType(base.substr(dot + 1));
    return *type != 0 && RestoolParseNumber(base.substr(0, dot), number);
}

int Pack(int argc, char** argv) {
    if (argc < 2) return RestoolUsage("pack");
    const std::string out = argv[1];
    std::set<std::pair<int, long>> seen;
    // Checks all the names before anything is created, so a bad argument leaves no temporary file
    // behind. It also lets the packing loop ignore the result of ParseLooseName.
    for (int i = 2; i < argc; ++i) {
        long type;
        int number;
        if (!ParseLooseName(argv[i], &type, &number))
            return RestoolFail("'%s' is not named NUMBER.TYPE (a positive number, a type of 1 to 4 characters)",
                               argv[i]);
        // The key is the parsed pair, not the path, so "a/5.TEX" and "b/005.TEX" clash.
        if (!seen.insert({number, type}).second) return RestoolFail("'%s' is packed twice", argv[i]);
    }

    const std::string temp = out + ".tmp";
    bool ok = true;
    {
        // The enclosing block destroys prf before the rename or remove below, so neither touches
        // the file while the archive object still exists.
        PRF prf;
        if (!prf.New(temp.c_str())) return RestoolFail("cannot create '%s'", temp.c_str());
        for (int i = 2; ok && i < argc; ++i) {
            long type;
            int number;
            ParseLooseName(argv[i], &type, &number);
            if (!prf.Add(argv[i], type, static_cast<unsigned long>(number), nullptr)) {
                RestoolFail("cannot add '%s'", argv[i]);
                // Ends the loop without returning, so control still reaches the removal of the
                // temporary file.
                ok = false;
            }
        }
    }
    // The temporary name is OUT plus a suffix, so both lie in the same directory. A failed pack
    // leaves an earlier OUT as it was.
    if (ok && std::rename(temp.c_str(), out.c_str()) != 0) {
        RestoolFail("cannot write '%s'", out.c_str());
        ok = false;
    }
    if (!ok) std::remove(temp.c_str());
    return ok ? 0 : 1;
}

RestoolCommandRegistrar reg("pack", "OUT.prf FILE...", "packs loose files named NUMBER.TYPE into a PRF archive",
                            Pack);

}  // namespace
