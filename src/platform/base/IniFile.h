#pragma once
// Settings kept as ini text. VIniFile is the portable base with typed reads
// and writes over ReadString/WriteString; IniFile is an ini file on disk,
// read again for a lookup when the file has changed since the last read, and
// rewritten atomically on every write.
// An ini object is bound to one file and one current section.

#include <cstdio>
#include <map>
#include <string>
#include <sys/stat.h>

#include "platform/base/Object.h"

class VIniFile : public Object {
public:
    static constexpr int kNameSize = 255;  // bytes of the file and section names

    VIniFile();
    VIniFile(const char* file, const char* section);
    ~VIniFile() override = default;

    // Copies both names; true.
    virtual bool Init(const char* file, const char* section);
    virtual void SetBufferedWrites(bool on);
    // Writes whatever is pending; true when nothing is left pending.
    virtual bool Commit();
    // Copies the value of `key` in the current section, or else the default,
    // into `out`, cut to size - 1 characters and always terminated. With no
    // section chosen `out` is left untouched.
    virtual void ReadString(const char* key, const char* defaultValue, char* out, int size) = 0;
    // True when the value was stored (or queued).
    virtual bool WriteString(const char* key, const char* value) = 0;
    // The file is there but cannot be read (no permission, a folder in its
    // place, a read error): it is never rewritten.
    virtual bool CannotBeRead() const { return false; }

    void SetSectionName(const char* section);
    const char* FileName() const { return fileName_; }
    const char* SectionName() const { return sectionName_; }

    int ReadValue(const char* key, int defaultValue);
    bool ReadValue(const char* key, bool defaultValue);
    float ReadValue(const char* key, float defaultValue);
    unsigned long ReadValue(const char* key, unsigned long defaultValue);
    unsigned short ReadValue(const char* key, unsigned short defaultValue);
    unsigned char ReadValue(const char* key, unsigned char defaultValue);

    bool WriteValue(const char* key, int value);
    bool WriteValue(const char* key, bool value);
    bool WriteValue(const char* key, float value);
    bool WriteValue(const char* key, unsigned long value);
    bool WriteValue(const char* key, unsigned short value);
    bool WriteValue(const char* key, unsigned char value);

protected:
    char fileName_[kNameSize];
    char sectionName_[kNameSize];
};

class IniFile : public VIniFile {
public:
    IniFile();
    IniFile(const char* file, const char* section);
    ~IniFile() override;  // pending buffered writes are dropped
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    // Stores the names and opens the file for reading: the current folder
    // first, the resource folder second. True when a stream is open.
    bool Init(const char* file, const char* section) override;
    void SetBufferedWrites(bool on) override;
    bool Commit() override;
    void ReadString(const char* key, const char* defaultValue, char* out, int size) override;
    bool WriteString(const char* key, const char* value) override;
    // The file in the current folder, not the resource folder's copy.
    bool CannotBeRead() const override;

    bool IsOpen() const { return stream_ != nullptr; }

private:
    void OpenStream();
    void CloseStream();
    // Host path of the file in the current folder.
    std::string HostPath() const;

    // Reads the file into text_, or keeps what was read while the file is unchanged.
    bool ReadText();

    FILE* stream_ = nullptr;
    // The file's text as last read, and the file it was read from.
    std::string text_;
    bool textKept_ = false;
    struct stat textFile_ {};
    bool buffered_ = false;
    bool reportedBadFile_ = false;
    std::map<std::string, std::map<std::string, std::string>> pending_;
};
