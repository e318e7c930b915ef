#pragma once
// String tables: TXT resources of key and value lines, parsed into one table
// of pairs, sorted, and searched by key.
//
// Table text: entries are separated by blanks, tabs and line ends. An entry
// starting with "#" or "//" is a comment to the end of its line. Otherwise
// the key runs to the first blank, tab, CR or LF (consumed), and the value
// from right there to the next CR or LF (consumed): so a key alone on its
// line takes the next line as its value. A key or value starting with a
// double quote runs to the next double quote (or line end) without the
// quotes. Keys keep at most 511 characters, values 4,095: longer ones are cut
// with "..." and the rest is parsed as further entries. Parsing stops at the
// end of the data or a NUL.

#include <cstddef>
#include <string>
#include <vector>

class ResourceManager;

class StringManagerBase {
public:
    static constexpr size_t kKeyBufferSize = 512;
    static constexpr size_t kValueBufferSize = 4096;

    struct StringPair {
        std::string key;
        std::string value;
    };

    StringManagerBase();
    virtual ~StringManagerBase();
    StringManagerBase(const StringManagerBase&) = delete;
    StringManagerBase& operator=(const StringManagerBase&) = delete;

    // Where table texts come from.
    virtual void* LoadStringTable(int number) = 0;
    virtual void* LoadStringTableByName(const char* name) = 0;
    virtual void ReleaseStringTable(void* table) = 0;
    virtual const unsigned char* GetStringTableData(void* table) = 0;
    virtual size_t GetStringTableSize(void* table) = 0;

    // Lexer over the text being parsed.
    virtual int EOL() { return '\n'; }
    virtual bool isWhiteSpace(int c) { return c == ' ' || c == '\t' || isNewLine(c); }
    virtual bool isNewLine(int c) { return c == '\n' || c == '\r'; }
    // A backslash escape (b f n r t); the parser does not use it.
    virtual int backslash(int c);
    // Consumes the next character and returns `yes` when it is `c`, else
    // puts it back and returns `no`.
    virtual int follow(int c, int yes, int no);
    // Skips to the next LF, which is left unread.
    virtual void comment();

    // Appends a pair; the table is unsorted afterwards.
    virtual void AddString(const char* key, const unsigned char* value);
    virtual void SortStrings();
    // Parses the whole table text into pairs.
    virtual void ProcessStrings();

    // Loads one table and adds its pairs; tables accumulate. True when the
    // table had data.
    virtual bool LoadStrings(int number);
    virtual bool LoadStringsByName(const char* name);
    virtual bool LoadStringsByRes(void* table);
    // Parses a table text given in memory (tools and tests).
    bool LoadStringsFromText(const unsigned char* text, size_t size);

    // Copies the value, or the key itself when it is missing, into `out`,
    // cut to size - 1 characters. True.
    virtual bool GetString(const char* key, unsigned char* out, unsigned long size);
    // The value, or null (also for an empty key).
    virtual const char* GetStringPtr(const char* key);
    virtual const char* GetString(const char* key) = 0;

    int GetNumStrings() const { return static_cast<int>(pairs_.size()); }
    const StringPair& GetPair(int i) const { return pairs_[static_cast<size_t>(i)]; }

protected:
    // Reads a key or value into `buffer`; see the class comment.
    virtual void ReadString(int delimiter, char* buffer, size_t size);
    virtual void ReadKey();
    virtual void ReadValue();
    virtual void ReadStringPair();

    int keyDelimiter_ = ',';    // a blank stands for any blank, tab, CR or LF
    int valueDelimiter_ = '\n';
    bool quotes_ = true;

private:
    int Get();      // next character, or -1 at the end (or a NUL)
    void UnGet();
    void ClearParse();

    std::vector<StringPair> pairs_;
    const unsigned char* start_ = nullptr;
    size_t cursor_ = 0;
    size_t length_ = 0;
    std::vector<char> keyBuffer_;
    std::vector<char> valueBuffer_;
    bool sorted_ = true;
};

// String tables served from "TXT " resources of a resource manager.
class StringManager : public StringManagerBase {
public:
    // Null: the application's default manager.
    explicit StringManager(ResourceManager* manager = nullptr);

    void* LoadStringTable(int number) override;
    void* LoadStringTableByName(const char* name) override;
    void ReleaseStringTable(void* table) override;
    const unsigned char* GetStringTableData(void* table) override;
    size_t GetStringTableSize(void* table) override;

    // The value; for a missing key a log line and the key itself; for a null
    // or empty key "(uninitialized string)".
    const char* GetString(const char* key) override;
    using StringManagerBase::GetString;

    void SetResourceManager(ResourceManager* manager) { manager_ = manager; }

private:
    ResourceManager* Manager() const;

    ResourceManager* manager_;
};

// The process's one string manager, made on first use.
StringManager& StringMan();
