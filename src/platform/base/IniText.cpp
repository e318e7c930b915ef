/*
 * Reads and edits ini text held in memory, working on views of the caller's text, so a found value
 * points into that text and lasts no longer than it does. Reading rests on LineReader, which cuts
 * the text into lines; small predicates then classify each line. FindSection gives the position
 * where a section's body starts and FindEntry goes on from there. WithEntry runs one reader
 * through both steps and builds a new string from the untouched pieces around the entry.
 */
#include "platform/base/IniText.h"

#include <algorithm>
#include <cstring>

namespace ini {

namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EndsInLineEnd(std::string_view text) { return !text.empty() && IsLineEnd(text.back()); }

void AppendEntry(std::string& out, std::string_view key, std::string_view value) {
    out.append(key);
    out += '=';
    out.append(value);
    out += '\n';
}

}  // namespace

bool LineReader::Next(Line& line) {
    if (pos_ >= text_.size()) return false;
    size_t start = pos_;
    size_t end = start;
    while (end < text_.size() && end - start < kMaxLineLength && !IsLineEnd(text_[end])) ++end;
    // The run of line ends after a line is swallowed whole below, so an empty line can only come
    // up where reading starts on a line end. The position then stays put, and another call returns
    // false again.
    if (end == start) return false;
    // A line cut at the length limit has no line end to skip, so next equals end and the run goes
    // on as another line: 300 characters read as lines of 260 and 40.
    size_t next = end;
    while (next < text_.size() && IsLineEnd(text_[next])) ++next;
    pos_ = next;
    std::string_view body = text_.substr(start, end - start);
    size_t firstNonBlank = body.find_first_not_of(' ');
    line.start = start;
    line.next = next;
    line.text = firstNonBlank == std::string_view::npos ? std::string_view() : body.substr(firstNonBlank);
    return true;
}

bool NamesMatch(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    return true;
}

bool IsComment(std::string_view line) { return !line.empty() && line[0] == ';'; }

bool StartsSection(std::string_view line) { return !line.empty() && line[0] == '['; }

bool SectionHeaderName(std::string_view line, std::string_view& name) {
    if (!StartsSection(line)) return false;
    size_t close = line.find(']');
    if (close == std::string_view::npos) return false;
    name = line.substr(1, close - 1);
    return true;
}

bool ParseEntry(std::string_view line, std::string_view& key, std::string_view& value) {
    std::string_view unused;
    if (IsComment(line) || SectionHeaderName(line, unused)) return false;
    size_t equals = line.find('=');
    if (equals == std::string_view::npos) return false;
    key = line.substr(0, equals);
    while (!key.empty() && key.back() == ' ') key.remove_suffix(1);
    // Only the first "=" splits: "a = b = c" gives the key "a" and the value "b = c". Trailing
    // blanks of the value are kept.
    value = line.substr(equals + 1);
    size_t firstNonBlank = value.find_first_not_of(' ');
    value = firstNonBlank == std::string_view::npos ? std::string_view() : value.substr(firstNonBlank);
    return true;
}

size_t FindSection(std::string_view text, std::string_view section, size_t from) {
    LineReader reader(text, from);
    Line line;
    std::string_view name;
    while (reader.Next(line))
        if (SectionHeaderName(line.text, name) && NamesMatch(name, section)) return line.next;
    return kNotFound;
}

bool FindEntry(std::string_view text, size_t bodyStart, std::string_view key, std::string_view& value) {
    LineReader reader(text, bodyStart);
    Line line;
    std::string_view lineKey;
    std::string_view lineValue;
    while (reader.Next(line)) {
        if (IsComment(line.text)) continue;
        // Checked before ParseEntry, since "[x=1" without a "]" is no header and would otherwise
        // read as an entry with the key "[x".
        if (StartsSection(line.text)) return false;
        if (ParseEntry(line.text, lineKey, lineValue) && NamesMatch(lineKey, key)) {
            value = lineValue;
            return true;
        }
    }
    return false;
}

bool LookUp(std::string_view text, std::string_view section, std::string_view key, std::string_view& value) {
    size_t body = FindSection(text, section);
    return body != kNotFound && FindEntry(text, body, key, value);
}

void CopyValue(std::string_view value, char* out, int size) {
    if (!out || size <= 0) return;
    size_t n = std::min(value.size(), static_cast<size_t>(size - 1));
    if (n) std::memcpy(out, value.data(), n);  // an empty value may have no data at all
    out[n] = '\0';
}

std::string WithEntry(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value) {
    std::string out;
    // The 8 covers the punctuation: a new section adds at most 6 bytes, namely a line end, "[",
    // "]", a line end, "=" and a line end.
    out.reserve(text.size() + section.size() + key.size() + value.size() + 8);
    LineReader reader(text);
    Line line;
    std::string_view name;
    size_t copied = 0;  // text[0, copied) goes out unchanged
    bool found = false;
    while (reader.Next(line)) {
        copied = line.next;
        if (SectionHeaderName(line.text, name) && NamesMatch(name, section)) {
            found = true;
            break;
        }
    }
    if (!found) {
        // Text that could not be read as lines (it starts with a line end)
        // stays after the new section.
        out.append(text.substr(0, copied));
        if (copied > 0 && !EndsInLineEnd(out)) out += '\n';
        out += '[';
        out.append(section);
        out += "]\n";
        AppendEntry(out, key, value);
        out.append(text.substr(copied));
        return out;
    }
    std::string_view lineKey;
    std::string_view lineValue;
    // From here copied is the end of the last line kept before the entry, and rest the start of
    // what follows it. With the lines "[s]", "a=1" and "b=2", each ended by LF, and the key a,
    // copied stays 4 and rest becomes 8, so bytes 4 to 7 drop out.
    size_t rest = text.size();  // where the untouched tail starts
    bool placed = false;
    while (reader.Next(line)) {
        if (!IsComment(line.text) && StartsSection(line.text)) {
            rest = line.start;  // the new entry goes before the next section
            placed = true;
            break;
        }
        if (ParseEntry(line.text, lineKey, lineValue) && NamesMatch(lineKey, key)) {
            rest = line.next;  // the old entry line is replaced whole
            placed = true;
            break;
        }
        copied = line.next;
    }
    out.append(text.substr(0, placed ? std::min(copied, rest) : copied));
    if (!placed) rest = copied;
    // Without this, a text that ends in "[s]" and no line end would get the entry glued to its
    // header.
    if (!out.empty() && !EndsInLineEnd(out)) out += '\n';
    AppendEntry(out, key, value);
    out.append(text.substr(rest));
    return out;
}

std::string WithAppendedSections(std::string_view text, const PendingWrites& pending) {
    std::string out(text);
    if (pending.empty()) return out;
    if (!out.empty() && !EndsInLineEnd(out)) out += '\n';
    for (const auto& [section, entries] : pending) {
        out += '[';
        out += section;
        out += "]\n";
        for (const auto& [key, value] : entries) AppendEntry(out, key, value);
        // LineReader::Next swallows this empty line together with the line end before it, so it
        // does not stop a later reading.
        out += '\n';
    }
    return out;
}

}  // namespace ini
