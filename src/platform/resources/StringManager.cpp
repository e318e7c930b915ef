/*
 * Parses text tables into key and value pairs and finds them by binary search. A load points
 * start_, cursor_ and length_ at the text, runs ProcessStrings, sorts the pairs and clears the
 * parse state. Pairs are built from keyBuffer_ and valueBuffer_, not from the table itself, so the
 * table can be released before the sort. StringManager supplies the tables as TXT resources from a
 * resource manager.
 */
#include "platform/resources/StringManager.h"

#include <algorithm>
#include <cstring>

#include "platform/base/DebugLog.h"
#include "platform/resources/Resource.h"
#include "platform/resources/ResourceManager.h"

namespace {

bool KeyLess(const StringManagerBase::StringPair& a, const StringManagerBase::StringPair& b) { return a.key < b.key; }

}  // namespace

StringManagerBase::StringManagerBase() : keyBuffer_(kKeyBufferSize), valueBuffer_(kValueBufferSize) {}

StringManagerBase::~StringManagerBase() = default;

// The lexer -----------------------------------------------------------------

int StringManagerBase::Get() {
    // A NUL ends the input even before length_. The cursor does not move at the end, so further
    // calls keep giving -1.
    if (!start_ || cursor_ >= length_ || start_[cursor_] == 0) return -1;
    return start_[cursor_++];
}

// Use only after a Get that returned a character; after -1 it would step back over an earlier one.
void StringManagerBase::UnGet() {
    if (cursor_ > 0) --cursor_;
}

int StringManagerBase::backslash(int c) {
    if (c != '\\') return c;
    int next = Get();
    switch (next) {
        case 'b': return '\b';
        case 'f': return '\f';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        default: return next;
    }
}

// Looks one character ahead and consumes it only when it matches.
int StringManagerBase::follow(int c, int yes, int no) {
    int next = Get();
    if (next == c) return yes;
    if (next != -1) UnGet();
    return no;
}

void StringManagerBase::comment() {
    int c;
    while ((c = Get()) != -1 && c != EOL()) {
    }
    if (c == EOL()) UnGet();
}

// Parsing ---------------------------------------------------------------------

void StringManagerBase::ReadString(int delimiter, char* buffer, size_t size) {
    int c = Get();
    // An opening quote replaces the delimiter, so quoted text may contain the usual one, but a
    // line end still stops it.
    if (quotes_ && c == '"')
        delimiter = '"';
    else if (c != -1)
        UnGet();

    size_t n = 0;
    bool cut = false;
    while ((c = Get()) != -1) {  // the end and a NUL are left unread
        bool stop = delimiter == ' ' ? isWhiteSpace(c) : (c == delimiter || isNewLine(c));
        if (stop) break;  // consumed
        // One byte is kept for the NUL. The stop test comes first, so a text of exactly size - 1
        // characters is not treated as cut.
        if (n + 1 >= size) {
            UnGet();  // the rest is parsed as further entries
            cut = true;
            break;
        }
        buffer[n++] = static_cast<char>(c);
    }
    buffer[n] = '\0';
    if (cut) {
        // Dots overwrite the last three characters kept: ABCDEFGHI with size 8 gives ABCD... and
        // leaves HI unread.
        std::memcpy(buffer + (n >= 3 ? n - 3 : 0), "...", n >= 3 ? 3 : n);
        DebugString("StringManagerBase: buffer length exceeded!\n");
        OSAssertNamed("length <= maxLength");
    }
}

void StringManagerBase::ReadKey() { ReadString(keyDelimiter_, keyBuffer_.data(), keyBuffer_.size()); }

void StringManagerBase::ReadValue() { ReadString(valueDelimiter_, valueBuffer_.data(), valueBuffer_.size()); }

void StringManagerBase::ReadStringPair() {
    ReadKey();
    ReadValue();
    AddString(keyBuffer_.data(), reinterpret_cast<const unsigned char*>(valueBuffer_.data()));
}

void StringManagerBase::ProcessStrings() {
    for (;;) {
        int c;
        do {
            c = Get();
        } while (c != -1 && isWhiteSpace(c));
        if (c == -1) return;
        // Only the start of an entry is tested, so # or // inside a value stays text. After a
        // single slash, follow puts back the second character and the UnGet below puts back the
        // slash, which then begins the key.
        if (c == '#' || (c == '/' && follow('/', 1, 0))) {
            comment();
            continue;
        }
        UnGet();
        ReadStringPair();
    }
}

void StringManagerBase::AddString(const char* key, const unsigned char* value) {
    pairs_.push_back(StringPair{key ? key : "", value ? reinterpret_cast<const char*>(value) : ""});
    // Sorting waits until the load ends; code that adds pairs directly must call SortStrings
    // before a lookup.
    sorted_ = false;
}

void StringManagerBase::SortStrings() {
    // Tables are loaded one after another onto those before, which are
    // sorted already: only the new pairs are sorted, then merged in.
    const auto sortedEnd = std::is_sorted_until(pairs_.begin(), pairs_.end(), KeyLess);
    // Keys A, C, E, D, B split before D; the tail becomes B, D and the merge gives A to E. The
    // merge is stable, so when a later table repeats a key, the earlier table's pair stays first
    // and is the one found.
    std::sort(sortedEnd, pairs_.end(), KeyLess);
    std::inplace_merge(pairs_.begin(), sortedEnd, pairs_.end(), KeyLess);
    sorted_ = true;
}

void StringManagerBase::ClearParse() {
    start_ = nullptr;
    cursor_ = length_ = 0;
}

// Loading ---------------------------------------------------------------------

bool StringManagerBase::LoadStrings(int number) { return LoadStringsByRes(LoadStringTable(number)); }

bool StringManagerBase::LoadStringsByName(const char* name) { return LoadStringsByRes(LoadStringTableByName(name)); }

bool StringManagerBase::LoadStringsByRes(void* table) {
    if (!table) return false;
    // A non-null start_ means a parse is under way. From here on each return must release the
    // table, or its reference would keep it from being purged.
    if (start_) {
        OSAssertNamed("!m_Start");
        ReleaseStringTable(table);
        return false;
    }
    const unsigned char* data = GetStringTableData(table);
    // A non-null table is no proof of text: LoadResource returns an object with null data for a
    // missing resource.
    if (!data) {
        ReleaseStringTable(table);
        return false;
    }
    start_ = data;
    cursor_ = 0;
    length_ = GetStringTableSize(table);
    ProcessStrings();
    ReleaseStringTable(table);
    SortStrings();
    ClearParse();
    return true;
}

bool StringManagerBase::LoadStringsFromText(const unsigned char* text, size_t size) {
    // The text stays the caller's and need only last for this call.
    if (!text || start_) return false;
    start_ = text;
    cursor_ = 0;
    length_ = size;
    ProcessStrings();
    SortStrings();
    ClearParse();
    return true;
}

// Lookup ------------------------------------------------------------------------

const char* StringManagerBase::GetStringPtr(const char* key) {
    if (!key || !*key) return nullptr;
    if (!sorted_) {
        OSAssertNamed("m_bSorted");
        SortStrings();
    }
    StringPair probe{key, {}};
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), probe, KeyLess);
    // lower_bound gives the first key not below the probe, so a missing key lands on its neighbour
    // unless equality is tested.
    if (it == pairs_.end() || it->key != key) return nullptr;
    // The pointer holds only until pairs are next added or sorted, as both can move them.
    return it->value.c_str();
}

// True does not mean that the key was found: a missing key is copied out as its own text. The
// result is cut to fit, so "Good day" with size 5 gives "Good".
bool StringManagerBase::GetString(const char* key, unsigned char* out, unsigned long size) {
    if (!out || size == 0) return true;
    const char* text = GetStringPtr(key);
    if (!text) {
        text = key ? key : "";
        // Only a key that does not fit is worth a report.
        OSAssert(std::strlen(text) < size);
    }
    size_t n = std::min<size_t>(std::strlen(text), size - 1);
    std::memcpy(out, text, n);
    out[n] = '\0';
    return true;
}

// StringManager -------------------------------------------------------------------

StringManager::StringManager(ResourceManager* manager) : manager_(manager) {
    // Keys end at white space and values run to the line end: HELLO Good day gives key HELLO and
    // value Good day.
    keyDelimiter_ = ' ';
    valueDelimiter_ = '\n';
}

// Looked up on each call when no manager was given, so the object may be made before the default
// manager exists.
ResourceManager* StringManager::Manager() const { return manager_ ? manager_ : DefaultResourceManager(); }

void* StringManager::LoadStringTable(int number) {
    ResourceManager* m = Manager();
    return m ? m->LoadResource(kResTXT, number, true) : nullptr;
}

void* StringManager::LoadStringTableByName(const char* name) {
    ResourceManager* m = Manager();
    return m ? m->LoadResource(kResTXT, name) : nullptr;
}

void StringManager::ReleaseStringTable(void* table) {
    Resource* r = static_cast<Resource*>(table);
    // The resource's own manager is asked, because the default one may have changed since the
    // load.
    if (r && r->GetManager()) r->GetManager()->FreeResource(r);
}

const unsigned char* StringManager::GetStringTableData(void* table) {
    return table ? static_cast<Resource*>(table)->GetData() : nullptr;
}

size_t StringManager::GetStringTableSize(void* table) {
    return table ? static_cast<size_t>(static_cast<Resource*>(table)->GetSize()) : 0;
}

// Never returns null, so the result can be shown directly; for a missing key it is the caller's
// own pointer.
const char* StringManager::GetString(const char* key) {
    if (!key || !*key) {
        OSAssertNamed("key && *key");
        return "(uninitialized string)";
    }
    if (const char* value = GetStringPtr(key)) return value;
    DebugString("String Resource: \"%s\" Not Found!\r\n", key);
    OSAssertNamed("false");
    return key;
}

StringManager& StringMan() {
    // A function static, so the pointer kept by StartResourceServices must not be deleted.
    static StringManager manager;
    return manager;
}
