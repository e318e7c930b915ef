#pragma once
// Pictures made in memory for tests: cels of the given pixels (each width x
// height), added to the default resource manager under `number`, ahead of
// the pack's picture of that number.

#include <cstdint>
#include <vector>

#include "platform/pixels/Sprite.h"
#include "platform/pixels/TexBuilder.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/ResourceType.h"

inline void AddMemoryPicture(int number, std::vector<std::vector<RGBA>> cels, int width, int height) {
    TEX tex;
    for (auto& cel : cels) tex.AddPaletteImage(cel.data(), width, height);
    tex.SetPaletteFromStored();
    for (auto& cel : cels) {
        tex.AddCel(cel.data(), width, height, 4, false);
        tex.SetLastCelOffsets(0, 0);
    }
    std::vector<uint8_t> data = tex.Write();
    ResourceManager* manager = DefaultResourceManager();
    manager->AddResource(new TSprite(kResTEX, number, data.data(), static_cast<int>(data.size()), manager));
}
