/*
 * Fills a format only after its conversions have been matched with typed arguments, so a bad text
 * cannot make printf read an argument that was never passed. Parse cuts the format into pieces,
 * Fits compares them with the arguments, and FillOne then gives snprintf one rebuilt conversion
 * and one value at a time. FormatText adds the lookup by key, while FormatFits makes the same
 * check without filling. The only state kept between calls is the set of names already logged,
 * guarded by a mutex.
 */
#include "shell/TextFormat.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <vector>

#include "engine/text/zebStrings.h"
#include "platform/base/DebugLog.h"

namespace {

// One conversion of a format: the text before it and its own spec, rebuilt
// from the parts we accept ("%-08.2f" and the like, without length letters).
struct Piece {
    std::string literal;
    // The conversion letter is kept apart, so that FillOne can put "ll" in front of it.
    std::string spec;  // empty for the literal after the last conversion
    FormatArg::Kind kind = FormatArg::Kind::Integer;
    char conversion = 0;
};

// Splits the format; false for anything we do not fill.
bool Parse(const char* format, std::vector<Piece>& pieces) {
    // "Score %5d of %s" becomes three pieces: "Score " with "%5" and 'd', " of " with "%" and 's',
    // and an empty literal to close.
    Piece current;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            current.literal += *p;
            continue;
        }
        ++p;
        // A doubled sign is plain text and takes no argument: "%d%%" needs just one.
        if (*p == '%') {
            current.literal += '%';
            continue;
        }
        std::string spec = "%";
        while (*p && std::strchr("-+ #0", *p)) spec += *p++;
        while (*p >= '0' && *p <= '9') spec += *p++;
        if (*p == '.') {
            spec += *p++;
            while (*p >= '0' && *p <= '9') spec += *p++;
        }
        // Length letters say nothing we need: every argument is widened.
        while (*p && std::strchr("hlLqjzt", *p)) ++p;
        // The '%' is counted too, so flags, width and precision may take eleven characters
        // together.
        if (spec.size() > 12) return false;  // absurd widths
        // For a '%' at the end this is the terminator. The default case returns at once, before
        // the loop could step past it.
        char c = *p;
        switch (c) {
        case 'd': case 'i': case 'u': case 'x': case 'X': case 'o': case 'c':
            current.kind = FormatArg::Kind::Integer;
            break;
        case 'f': case 'F': case 'e': case 'E': case 'g': case 'G':
            current.kind = FormatArg::Kind::Real;
            break;
        case 's':
            current.kind = FormatArg::Kind::Text;
            break;
        default:  // '*', 'n', 'p', a '%' at the end, anything else
            return false;
        }
        current.conversion = c;
        current.spec = spec;
        pieces.push_back(std::move(current));
        current = Piece{};
    }
    // Pushed even when empty, so there is always one piece more than there are conversions. Fits
    // and FormatChecked both count on that.
    pieces.push_back(std::move(current));
    return true;
}

bool Fits(const std::vector<Piece>& pieces, std::span<const FormatArg> args) {
    if (pieces.size() - 1 != args.size()) return false;
    auto arg = args.begin();
    // Kinds must match exactly: an integer given to "%f" is refused, not converted.
    for (size_t i = 0; i + 1 < pieces.size(); ++i, ++arg)
        if (pieces[i].kind != arg->GetKind()) return false;
    return true;
}

// The caller must have run Fits first, since the kind is taken from the piece and not checked
// against the argument.
std::string FillOne(const Piece& piece, const FormatArg& arg) {
    char out[512];
    switch (piece.kind) {
    case FormatArg::Kind::Integer: {
        std::string spec = piece.spec;
        if (piece.conversion == 'c') {
            spec += 'c';
            // "%c" takes an int, so the stored long long has to be narrowed before it is passed.
            std::snprintf(out, sizeof out, spec.c_str(), static_cast<int>(arg.Integer()));
        } else {
            // The value is passed as a long long and the spec must say so: "%05d" is filled as
            // "%05lld".
            spec += "ll";
            spec += piece.conversion;
            std::snprintf(out, sizeof out, spec.c_str(), arg.Integer());
        }
        return out;
    }
    case FormatArg::Kind::Real:
        std::snprintf(out, sizeof out, (piece.spec + piece.conversion).c_str(), arg.Real());
        return out;
    case FormatArg::Kind::Text: {
        // Texts may be longer than any buffer: only pad or cut through printf
        // when a width or precision asks for it.
        if (piece.spec == "%") return arg.Text();
        std::vector<char> buffer(arg.Text().size() + 512);
        std::snprintf(buffer.data(), buffer.size(), (piece.spec + 's').c_str(), arg.Text().c_str());
        return buffer.data();
    }
    }
    return {};
}

std::mutex logMutex;
std::set<std::string> logged;

void LogOnce(const char* name, const char* format, size_t count) {
    std::lock_guard<std::mutex> lock(logMutex);
    std::string key = name ? name : "";
    // A failed insert means the name was logged before. Null names share the entry of the empty
    // name.
    if (!logged.insert(key).second) return;
    DebugString("Text \"%s\" (\"%.200s\") does not fit its %d argument(s); showing its key\n", key.c_str(),
                format ? format : "", static_cast<int>(count));
}

}  // namespace

bool FormatFits(const char* format, std::initializer_list<FormatArg> args) {
    std::vector<Piece> pieces;
    return format && Parse(format, pieces) && Fits(pieces, std::span<const FormatArg>(args.begin(), args.size()));
}

std::string FormatChecked(const char* format, std::span<const FormatArg> args, const char* name,
                          const std::string& fallback) {
    std::vector<Piece> pieces;
    // The whole format is checked before any output is built, so a caller gets a full text or the
    // fallback, never a half-filled one.
    if (!format || !Parse(format, pieces) || !Fits(pieces, args)) {
        LogOnce(name, format, args.size());
        return fallback;
    }
    std::string out;
    auto arg = args.begin();
    for (size_t i = 0; i < pieces.size(); ++i) {
        out += pieces[i].literal;
        if (i + 1 < pieces.size()) out += FillOne(pieces[i], *arg++);
    }
    return out;
}

std::string FormatText(const char* key, std::initializer_list<FormatArg> args) {
    const char* name = key ? key : "";
    // The key serves as log name and as fallback: if the text is "%d of %d" and one argument is
    // given, the key itself is returned.
    return FormatChecked(GSS(name), args, name, name);
}

void ResetFormatLogForTests() {
    std::lock_guard<std::mutex> lock(logMutex);
    logged.clear();
}
