#pragma once
// The rules of ini text, over text held in memory, shared by the ini file on
// disk and the read-only ini resources.
//
// Lines are runs of up to 260 characters other than CR and LF, each ended by
// the whole run of CR and LF that follows it; a longer run reads as several
// lines. Reading stops at the end or where a line would be empty, which only
// happens when the text starts with CR or LF. Leading blanks of a line are
// ignored; ";" starts a comment; "[name]" is a section header (the name as
// written, compared without case for A to Z); "key = value" is an entry (key
// without trailing blanks, value without leading blanks). A section runs to
// the next line starting with "[". The first section of a name wins, and the
// first entry of a key within it.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace ini {

constexpr size_t kMaxLineLength = 260;
constexpr size_t kNotFound = std::string_view::npos;

struct Line {
    size_t start = 0;         // first byte of the line in the text
    size_t next = 0;          // first byte after its line-end run
    std::string_view text;    // the line without its end, leading blanks removed
};

class LineReader {
public:
    explicit LineReader(std::string_view text, size_t position = 0) : text_(text), pos_(position) {}
    // False at the end of the text, or where a line would be empty.
    bool Next(Line& line);
    size_t Position() const { return pos_; }
    void SetPosition(size_t position) { pos_ = position; }

private:
    std::string_view text_;
    size_t pos_;
};

// Same text ignoring case for A to Z only, and of the same length.
bool NamesMatch(std::string_view a, std::string_view b);

bool IsComment(std::string_view line);
// Begins with "[": ends a section, header or not.
bool StartsSection(std::string_view line);
// "[" ... "]": true with the text between "[" and the first "]".
bool SectionHeaderName(std::string_view line, std::string_view& name);
// Neither comment nor header, and holds "=": true with its key and value.
bool ParseEntry(std::string_view line, std::string_view& key, std::string_view& value);

// Position just after the header line of the first section named `section`,
// searching from `from`; kNotFound when there is none.
size_t FindSection(std::string_view text, std::string_view section, size_t from = 0);
// The first entry named `key` in the section body that starts at `bodyStart`.
bool FindEntry(std::string_view text, size_t bodyStart, std::string_view key, std::string_view& value);
// FindSection then FindEntry.
bool LookUp(std::string_view text, std::string_view section, std::string_view key, std::string_view& value);

// Copies `value` into `out`, cut to size - 1 characters, always terminated.
// Nothing when `out` is null or `size` is not positive.
void CopyValue(std::string_view value, char* out, int size);

// The text with `key` set to `value` in `section`: a matching entry line is
// replaced whole; a new key goes after the section's last line, before the
// next "[" line; a missing section is added at the end. Every other byte is
// kept as it was. New lines end in LF.
std::string WithEntry(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value);

using PendingWrites = std::map<std::string, std::map<std::string, std::string>>;
// The text with each pending section appended (in byte order of names) as a
// header, its entries in byte order of keys and one empty line, starting on
// a line of its own.
std::string WithAppendedSections(std::string_view text, const PendingWrites& pending);

}  // namespace ini
