#pragma once
// Source text with comments blanked out (newlines kept, so line numbers
// stay right); string and character literals are kept as they are. The
// text-key scans read only what the code really names.

#include <cstddef>
#include <string>

inline std::string SourceWithoutComments(const std::string& s) {
    std::string out = s;
    enum { Code, Line, Block, String, Char } state = Code;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        const char next = i + 1 < s.size() ? s[i + 1] : '\0';
        switch (state) {
            case Code:
                if (c == '/' && next == '/') state = Line, out[i] = ' ';
                else if (c == '/' && next == '*') state = Block, out[i] = ' ';
                else if (c == '"') state = String;
                else if (c == '\'') state = Char;
                break;
            case Line:
                if (c == '\n') state = Code;
                else out[i] = ' ';
                break;
            case Block:
                if (c == '*' && next == '/') {
                    out[i] = out[i + 1] = ' ';
                    ++i;
                    state = Code;
                } else if (c != '\n') {
                    out[i] = ' ';
                }
                break;
            case String:
            case Char:
                if (c == '\\') ++i;
                else if (c == (state == String ? '"' : '\'')) state = Code;
                break;
        }
    }
    return out;
}
