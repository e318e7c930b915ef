/*
 * Answers ini lookups straight from the bytes of one resource that the object owns. Init picks the
 * section, and ReadString finds an entry in it, keeping the offset of the section body so that
 * repeated reads skip the header search.
 */
#include "platform/resources/ResourceIniFile.h"

#include "platform/base/DebugLog.h"
#include "platform/base/IniText.h"
#include "platform/resources/Resource.h"

ResourceIniFile::ResourceIniFile(int number, ResourceManager* manager, bool)
    : resource_(new Resource(kResINI, number, manager, true)), sectionStart_(ini::kNotFound) {}

ResourceIniFile::~ResourceIniFile() { delete resource_; }

bool ResourceIniFile::Init(const char* section) {
    const char* current = SectionName();
    // Compared before the base Init runs, because afterwards SectionName() would already give the
    // new section.
    if (!section || !ini::NamesMatch(current, section)) sectionStart_ = ini::kNotFound;
    VIniFile::Init("", section);
    return true;
}

bool ResourceIniFile::Loaded() const { return resource_ && resource_->GetData(); }

std::string_view ResourceIniFile::Text() const {
    if (!Loaded()) return {};
    return std::string_view(reinterpret_cast<const char*>(resource_->GetData()),
                            static_cast<size_t>(resource_->GetSize()));
}

void ResourceIniFile::ReadString(const char* key, const char* defaultValue, char* out, int size) {
    // Without a current section, a key and a usable buffer, out stays untouched: not even the
    // default is copied. A missing entry does give the default.
    if (!SectionName()[0] || !key || !*key || !out || size <= 0) return;
    const std::string_view text = Text();
    std::string_view value;
    bool found = false;
    if (!text.empty()) {
        if (sectionStart_ == ini::kNotFound || !ini::NamesMatch(rememberedSection_, SectionName())) {
            sectionStart_ = ini::FindSection(text, SectionName());
            rememberedSection_ = SectionName();
        }
        found = sectionStart_ != ini::kNotFound && ini::FindEntry(text, sectionStart_, key, value);
    }
    ini::CopyValue(found ? value : std::string_view(defaultValue ? defaultValue : ""), out, size);
}

bool ResourceIniFile::WriteString(const char*, const char*) {
    OSAssertNamed("false");
    return false;
}
