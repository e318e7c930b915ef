#include "shell/TextEscapes.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_set>

#include "platform/base/SysInfo.h"

namespace {

// Texts are drawn in Windows-1252, so the signs are its codes.
constexpr char kCopyrightSign = static_cast<char>(0xA9);
constexpr char kRegisteredSign = static_cast<char>(0xAE);
constexpr char kTradeMarkSign = static_cast<char>(0x99);

// Rewritten texts live here for the rest of the run: callers keep the
// pointers GSS gives them, and a text is only ever added once.
const char* Keep(std::string text) {
    static std::unordered_set<std::string> kept;
    return kept.insert(std::move(text)).first->c_str();
}

class Output {
public:
    void Put(char c) { text_ += c; }
    // `max` bounds a fixed-size field that may lack its terminator.
    void Put(const char* text, size_t max = SIZE_MAX) {
        for (size_t i = 0; text && i < max && text[i]; ++i) text_ += text[i];
    }
    std::string& Text() { return text_; }

private:
    std::string text_;
};

}  // namespace

const char* InternalMassageLocalString(const char* text, const char* currentGameName) {
    if (!text) return text;
    if (std::strcmp(text, "~") == 0) return "";
    if (!std::strpbrk(text, "%^|")) return text;

    Output out;
    bool substituted = false;
    for (const char* p = text; *p; ++p) {
        switch (*p) {
        case '^':
            out.Put(' ');
            substituted = true;
            break;
        case '|':
            out.Put('\n');
            substituted = true;
            break;
        case '%':
            if (p[1] == '\0') {
                out.Put('%');
                break;
            }
            ++p;
            switch (*p) {
            case 'p': out.Put(sysInfo.shortApplicationName, sizeof sysInfo.shortApplicationName); break;
            case 'P': out.Put(sysInfo.applicationName, sizeof sysInfo.applicationName); break;
            case 'g': out.Put(currentGameName); break;
            case 'k': out.Put(kCopyrightSign); break;
            case 'r': out.Put(kRegisteredSign); break;
            case 't': out.Put(kTradeMarkSign); break;
            default:
                // Not ours (a printf format, say): both characters stay.
                out.Put('%');
                out.Put(*p);
                continue;
            }
            substituted = true;
            break;
        default:
            out.Put(*p);
            break;
        }
    }
    return substituted ? Keep(std::move(out.Text())) : text;
}

const char* GetHotKeyStringID(int keyCode) {
    switch (keyCode) {
    case 1: return sysInfo.operatingSystemCode == 3 ? "SID_SHELL_APPLERETURN" : "SID_SHELL_ALTENTER";
    case 8: return "SID_SHELL_BACKSPACE";
    case 13: return "SID_SHELL_ENTER";
    case 27: return "SID_SHELL_ESC";
    case 32: return "SID_SHELL_SPACEBAR";
    default: return nullptr;
    }
}
