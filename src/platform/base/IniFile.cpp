/*
 * Reads and writes typed settings as text in one section of an ini file. The typed ReadValue and
 * WriteValue calls convert to and from text and go through ReadString and WriteString. IniFile
 * reads through an open stream and keeps the text until the file changes; a write builds the whole
 * new text, replaces the file atomically and reopens the stream. With buffering on, values collect
 * in pending_ until Commit appends them in one write. Changes are counted in iniWrites, so that
 * holders of values read earlier can notice them.
 */
#include "platform/base/IniFile.h"

#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/base/AtomicFile.h"
#include "platform/base/DebugLog.h"
#include "platform/base/IniText.h"
#include "platform/base/IniWrites.h"
#include "platform/base/OSFunctions.h"

namespace {

// An ini file this large is not a settings file; it is left alone.
constexpr long kMaxIniBytes = 8 * 1024 * 1024;

// A name too long to keep is dropped rather than cut, so a cut name never
// reaches another file or section.
void CopyName(char (&out)[VIniFile::kNameSize], const char* name) {
    // A missing or overlong name stays empty, and an empty section name makes reads return their
    // default and writes fail.
    out[0] = '\0';
    if (!name) return;
    size_t length = std::strlen(name);
    if (length >= sizeof out) {
        DebugString("Ini name too long (%zu characters): %.40s...\n", length, name);
        return;
    }
    std::memcpy(out, name, length + 1);
}

// atoi without its overflow: out-of-range texts clamp.
long long ParseInteger(const char* text) { return std::strtoll(text, nullptr, 10); }

int ParseInt(const char* text) {
    // "99999999999" becomes INT_MAX, "12abc" becomes 12, and a text without leading digits becomes
    // 0.
    long long v = ParseInteger(text);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace

// ---- VIniFile ----------------------------------------------------------------

VIniFile::VIniFile() {
    fileName_[0] = '\0';
    sectionName_[0] = '\0';
}

VIniFile::VIniFile(const char* file, const char* section) {
    CopyName(fileName_, file);
    CopyName(sectionName_, section);
}

namespace {
std::atomic<unsigned long> iniWrites{0};
// Counted as it starts and as it ends, so a value read meanwhile is not kept.
struct CountedWrite {
    CountedWrite() { iniWrites.fetch_add(1, std::memory_order_acq_rel); }
    ~CountedWrite() { iniWrites.fetch_add(1, std::memory_order_acq_rel); }
};
}  // namespace

unsigned long IniWritesSoFar() { return iniWrites.load(std::memory_order_acquire); }

bool VIniFile::Init(const char* file, const char* section) {
    const CountedWrite counted;
    CopyName(fileName_, file);
    CopyName(sectionName_, section);
    return true;
}

void VIniFile::SetBufferedWrites(bool) {}

// Nothing is held back at this level, so there is nothing that could fail.
bool VIniFile::Commit() { return true; }

void VIniFile::SetSectionName(const char* section) {
    const CountedWrite counted;
    CopyName(sectionName_, section);
}

int VIniFile::ReadValue(const char* key, int defaultValue) {
    if (!sectionName_[0]) return defaultValue;
    char text[31];
    std::snprintf(text, sizeof text, "%d", defaultValue);
    char out[31];
    // ReadString returns without touching out when the key is null or empty, so out starts as the
    // default.
    std::memcpy(out, text, sizeof out);
    ReadString(key, text, out, sizeof out);
    return ParseInt(out);
}

bool VIniFile::ReadValue(const char* key, bool defaultValue) { return ReadValue(key, defaultValue ? 1 : 0) != 0; }

float VIniFile::ReadValue(const char* key, float defaultValue) {
    if (!sectionName_[0]) return defaultValue;
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(defaultValue));
    char out[64];
    std::memcpy(out, text, sizeof out);
    ReadString(key, text, out, sizeof out);
    double v = std::strtod(out, nullptr);
    // Clamped first because converting a double beyond float's range is undefined; 1e39 gives
    // FLT_MAX.
    if (v > FLT_MAX) return FLT_MAX;
    if (v < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(v);
}

// Kept as 32 bits, written as their signed reading. The buffer holds the
// longest such text ("-2147483648") whole, so every value reads back.
unsigned long VIniFile::ReadValue(const char* key, unsigned long defaultValue) {
    if (!sectionName_[0]) return defaultValue;
    char text[12];
    // 4294967295 is written as "-1", and the conversion back to 32 bits below turns -1 into
    // 4294967295 again.
    std::snprintf(text, sizeof text, "%d", static_cast<int32_t>(static_cast<uint32_t>(defaultValue)));
    char out[12];
    std::memcpy(out, text, sizeof out);
    ReadString(key, text, out, sizeof out);
    return static_cast<uint32_t>(static_cast<unsigned long long>(ParseInteger(out)));
}

unsigned short VIniFile::ReadValue(const char* key, unsigned short defaultValue) {
    if (!sectionName_[0]) return defaultValue;
    // Just large enough for "65535" and its terminator.
    char text[6];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(defaultValue));
    char out[6];
    std::memcpy(out, text, sizeof out);
    ReadString(key, text, out, sizeof out);
    return static_cast<unsigned short>(static_cast<unsigned>(ParseInt(out)) & 0xFFFFu);
}

unsigned char VIniFile::ReadValue(const char* key, unsigned char defaultValue) {
    if (!sectionName_[0]) return defaultValue;
    char text[6];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(defaultValue));
    char out[6];
    std::memcpy(out, text, sizeof out);
    ReadString(key, text, out, sizeof out);
    // Keeping the low 8 bits undoes the signed form that WriteValue stores: -56 reads back as 200.
    return static_cast<unsigned char>(static_cast<unsigned>(ParseInt(out)) & 0xFFu);
}

bool VIniFile::WriteValue(const char* key, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return WriteString(key, text);
}

bool VIniFile::WriteValue(const char* key, bool value) { return WriteString(key, value ? "1" : "0"); }

bool VIniFile::WriteValue(const char* key, float value) {
    char text[64];
    // %f keeps six decimals, so 0.1234567 is stored as 0.123457. The buffer has room for the 39
    // digits before the point of the largest float.
    std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
    return WriteString(key, text);
}

bool VIniFile::WriteValue(const char* key, unsigned long value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int32_t>(static_cast<uint32_t>(value)));
    return WriteString(key, text);
}

bool VIniFile::WriteValue(const char* key, unsigned short value) {
    char text[8];
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(value));
    return WriteString(key, text);
}

bool VIniFile::WriteValue(const char* key, unsigned char value) {
    char text[8];
    // Written as a signed byte, so 200 is stored as "-56".
    std::snprintf(text, sizeof text, "%d", static_cast<int>(static_cast<int8_t>(value)));
    return WriteString(key, text);
}

// ---- IniFile -----------------------------------------------------------------

IniFile::IniFile() = default;

IniFile::IniFile(const char* file, const char* section) : VIniFile(file, section) { OpenStream(); }

// Buffered values are not written here; the owner has to call Commit first.
IniFile::~IniFile() { CloseStream(); }

bool IniFile::Init(const char* file, const char* section) {
    // The base Init counts its own change too, but this outer count also spans the swap of the
    // streams.
    const CountedWrite counted;
    CloseStream();
    VIniFile::Init(file, section);
    OpenStream();
    return stream_ != nullptr;
}

void IniFile::OpenStream() {
    CloseStream();
    if (fileName_[0]) stream_ = OSFileOpen(fileName_, "rb");
}

void IniFile::CloseStream() {
    if (stream_) std::fclose(stream_);
    stream_ = nullptr;
    // The kept text belongs to the closed stream and must not answer for the next one.
    textKept_ = false;
}

std::string IniFile::HostPath() const {
    std::string resolved;
    // The result of the lookup is not checked here; the callers test for an empty path instead.
    ResolvePathCaseInsensitive(ConvertWinPathToOSSafePath(std::string(fileName_)), resolved);
    return resolved;
}

namespace {
// The whole of `file` from its start; false when it cannot be read or is
// too large to be an ini file. A bad file is reported once per object: the
// debug log itself reads the ini, so reporting every time would recurse.
bool ReadWholeStream(FILE* file, const char* name, std::string& text, bool& reported) {
    text.clear();
    // A file that is not there counts as empty rather than bad, which lets the first write create
    // it.
    if (!file) return true;
    long length = OSFileLength(file);
    if (length > kMaxIniBytes) {
        if (!reported) {
            reported = true;
            DebugString("Ini file %s is too large (%ld bytes); ignoring it\n", name, length);
        }
        return false;
    }
    // An error flag left by an earlier read would otherwise fail the ferror check below.
    std::clearerr(file);
    if (std::fseek(file, 0, SEEK_SET) != 0) return false;
    char chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        text.append(chunk, n);
        // Checked again while reading, since the file may have grown after its length was taken.
        if (text.size() > static_cast<size_t>(kMaxIniBytes)) return false;
    }
    if (std::ferror(file)) {
        if (!reported) {
            reported = true;
            DebugString("Could not read ini file %s\n", name);
        }
        return false;
    }
    return true;
}
}  // namespace

bool IniFile::ReadText() {
    // stream_ must be open here; ReadString checks that before calling.
    struct stat st;
    // Without the file's details there is nothing to compare, so the text is read afresh.
    if (fstat(fileno(stream_), &st) != 0) return ReadWholeStream(stream_, fileName_, text_, reportedBadFile_);
    // The file as last read, while it is the same file, unchanged.
    if (textKept_ && st.st_dev == textFile_.st_dev && st.st_ino == textFile_.st_ino && st.st_size == textFile_.st_size &&
        st.st_mtim.tv_sec == textFile_.st_mtim.tv_sec && st.st_mtim.tv_nsec == textFile_.st_mtim.tv_nsec)
        return true;
    textKept_ = ReadWholeStream(stream_, fileName_, text_, reportedBadFile_);
    // These details were taken before the read, so a change made during it normally shows as a
    // difference next time and causes another read.
    textFile_ = st;
    return textKept_;
}

void IniFile::ReadString(const char* key, const char* defaultValue, char* out, int size) {
    if (!sectionName_[0] || !key || !*key || !out || size <= 0) return;
    std::string_view value;
    // A missing stream, an unreadable file and an absent key all end in the default.
    bool found = stream_ && ReadText() && ini::LookUp(text_, sectionName_, key, value);
    ini::CopyValue(found ? value : std::string_view(defaultValue ? defaultValue : ""), out, size);
}

bool IniFile::CannotBeRead() const {
    const std::string path = HostPath();
    // Without a path there is nothing to test; WriteString refuses an empty path itself.
    if (path.empty()) return false;
    FILE* file = OSOpenPlainFile(path);
    // A file that does not exist is no obstacle to writing, but any other failure to open it is.
    // This relies on errno still being that of the failed open.
    if (!file) return errno != ENOENT;
    char chunk[4096];
    // Read to the end and thrown away, because a read error may show only partway through.
    while (std::fread(chunk, 1, sizeof chunk, file) > 0) {
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return failed;
}

bool IniFile::WriteString(const char* key, const char* value) {
    if (!sectionName_[0] || !key || !*key || !value) return false;
    const CountedWrite counted;
    if (buffered_) {
        // Later writes of the same key replace the pending value. ReadString does not look in
        // pending_, so it returns the file's value until Commit.
        pending_[sectionName_][key] = value;
        return true;
    }
    // Nothing is written over a file whose settings could not be read: the
    // new file would hold only this key.
    if (CannotBeRead()) {
        if (!reportedBadFile_) {
            reportedBadFile_ = true;
            DebugString("Could not read ini file %s; it is left as it is\n", fileName_);
        }
        return false;
    }
    std::string oldText;
    // The entry is merged into the full old text, so a failed read must stop here or the other
    // settings would be lost.
    if (!ReadWholeStream(stream_, fileName_, oldText, reportedBadFile_)) return false;
    std::string newText = ini::WithEntry(oldText, sectionName_, key, value);
    std::string path = HostPath();
    if (path.empty() || !WriteFileAtomically(path, newText.data(), newText.size())) {
        DebugString("Could not write %s to ini file %s\n", key, fileName_);
        return false;
    }
    // The old stream still shows the replaced file.
    CloseStream();
    stream_ = OSOpenPlainFile(path);
    return true;
}

void IniFile::SetBufferedWrites(bool on) {
    // Values pending under the old mode are written before it changes. If that fails they stay in
    // pending_ for a later Commit.
    Commit();
    buffered_ = on;
}

bool IniFile::Commit() {
    // With nothing pending the file is not touched at all.
    if (pending_.empty()) return true;
    const CountedWrite counted;
    std::string path = HostPath();
    if (path.empty()) return false;
    // Append to the file in the current folder; when only the resource copy
    // exists, start from that so none of its settings are lost.
    std::string base;
    FILE* current = OSOpenPlainFile(path);
    // Only a missing file may fall back to stream_; after any other failure, writing could replace
    // settings that were merely unreadable.
    if (!current && errno != ENOENT) return false;
    bool readable = ReadWholeStream(current ? current : stream_, fileName_, base, reportedBadFile_);
    if (current) std::fclose(current);
    if (!readable) return false;
    std::string newText = ini::WithAppendedSections(base, pending_);
    if (!WriteFileAtomically(path, newText.data(), newText.size())) {
        DebugString("Could not write pending settings to ini file %s\n", fileName_);
        return false;
    }
    // Cleared only once the file is written, so that each failure above leaves the values for
    // another try.
    pending_.clear();
    CloseStream();
    stream_ = OSOpenPlainFile(path);
    return true;
}
