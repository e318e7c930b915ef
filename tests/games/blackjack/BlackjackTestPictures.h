#pragma once
// Pictures made in memory for the blackjack tests: one plain cel of each
// colour, added to the default resource manager under `number` (ahead of
// the pack's).

#include <cstdint>
#include <vector>

#include "platform/pixels/Sprite.h"
#include "platform/pixels/TexBuilder.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/ResourceType.h"

inline void AddBlackjackPlainPicture(int number, const std::vector<RGBA>& colours, int width, int height) {
    TEX tex;
    std::vector<std::vector<RGBA>> images;
    for (const RGBA& colour : colours) {
        images.emplace_back(static_cast<size_t>(width) * height, colour);
        tex.AddPaletteImage(images.back().data(), width, height);
    }
    tex.SetPaletteFromStored();
    for (auto& image : images) {
        tex.AddCel(image.data(), width, height, 4, false);
        tex.SetLastCelOffsets(0, 0);
    }
    std::vector<uint8_t> data = tex.Write();
    ResourceManager* manager = DefaultResourceManager();
    manager->AddResource(new TSprite(kResTEX, number, data.data(), static_cast<int>(data.size()), manager));
}
