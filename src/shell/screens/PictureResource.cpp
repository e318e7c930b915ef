#include "shell/screens/PictureResource.h"

#include "platform/resources/Resource.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/ResourceType.h"

bool PictureResourceExists(int number) {
    ResourceManager* manager = DefaultResourceManager();
    if (!manager || number == 0) return false;
    Resource* picture = manager->LoadResource(kResTEX, number);
    if (!picture) return false;
    const bool present = picture->GetData() != nullptr && picture->GetSize() > 0;
    manager->FreeResource(picture);
    return present;
}
