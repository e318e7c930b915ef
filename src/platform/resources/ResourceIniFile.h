#pragma once
// Read-only ini text held in an "INI " resource. Lookups follow the same
// text rules as ini files on disk; writes are refused.

#include <cstddef>
#include <string>

#include "platform/base/IniFile.h"

class Resource;
class ResourceManager;

class ResourceIniFile : public VIniFile {
public:
    // Loads the "INI " resource of that number through the manager (null:
    // the application's default manager). The object is always made, so
    // there is nothing for `assertOnFailure` to report; Loaded() tells
    // whether the text was found.
    explicit ResourceIniFile(int number, ResourceManager* manager = nullptr, bool assertOnFailure = true);
    ~ResourceIniFile() override;  // deletes the resource
    ResourceIniFile(const ResourceIniFile&) = delete;
    ResourceIniFile& operator=(const ResourceIniFile&) = delete;

    using VIniFile::Init;
    // No file name; makes `section` current. A different section (ignoring
    // case) forgets the remembered section start.
    bool Init(const char* section);
    // True when the resource exists and has data.
    bool Loaded() const;

    void ReadString(const char* key, const char* defaultValue, char* out, int size) override;
    // The text is read-only: an assertion, and nothing changes.
    bool WriteString(const char* key, const char* value) override;

private:
    std::string_view Text() const;

    Resource* resource_;
    // Where the remembered section's body starts, and which section that was,
    // so that a section changed behind our back is looked up afresh.
    size_t sectionStart_;
    std::string rememberedSection_;
};
