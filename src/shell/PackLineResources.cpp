/*
 * Answers both lookups from the default resource manager, holding a resource only for the length
 * of one call. With no manager, a negative number or a resource that cannot be loaded, the answer
 * is an empty vector or 0.
 */
#include "shell/PackLineResources.h"

#include "platform/resources/Resource.h"
#include "platform/resources/ResourceManager.h"

namespace {

constexpr ResourceType kLineCountType = MakeResourceType('C', 'L', 'C', ' ');
constexpr ResourceType kLipSyncType = MakeResourceType('C', 'D', 'S', ' ');

}  // namespace

std::vector<uint8_t> PackLineResources::LineCountData(int number) {
    std::vector<uint8_t> bytes;
    ResourceManager* manager = DefaultResourceManager();
    if (!manager || number < 0) return bytes;
    Resource* r = manager->LoadResource(kLineCountType, number);
    if (!r) return bytes;
    const unsigned char* data = r->GetData();
    // The bytes are copied out because the resource is given back before the return; a null or
    // empty one leaves the vector empty.
    if (data && r->GetSize() > 0) bytes.assign(data, data + r->GetSize());
    manager->FreeResource(r);
    return bytes;
}

size_t PackLineResources::LipSyncSize(int number) {
    ResourceManager* manager = DefaultResourceManager();
    if (!manager || number < 0) return 0;
    Resource* r = manager->LoadResource(kLipSyncType, number);
    if (!r) return 0;
    const int size = r->GetSize();
    manager->FreeResource(r);
    return size > 0 ? static_cast<size_t>(size) : 0;
}
