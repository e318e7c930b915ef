#pragma once
// Pictures made in memory for tests: cels of the given pixels (each width x
// height), added to the default resource manager under `number`, ahead of
// the pack's picture of that number.

#include <cstdint>
#include <utility>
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

// One plain cel of each colour.
inline void AddPlainPicture(int number, const std::vector<RGBA>& colours, int width, int height) {
    std::vector<std::vector<RGBA>> cels;
    for (const RGBA& colour : colours) cels.emplace_back(static_cast<size_t>(width) * height, colour);
    AddMemoryPicture(number, std::move(cels), width, height);
}

// `cels` plain cels, each a shade of its own starting from `first` (the blue
// also follows the number), so a test can tell the cel and picture drawn.
inline void AddShadedPicture(int number, int cels, int width, int height, RGBA first) {
    std::vector<RGBA> colours;
    for (int i = 0; i < cels; ++i)
        colours.push_back(RGBA{static_cast<uint8_t>(first.red + 3 * i), static_cast<uint8_t>(first.green - 2 * i),
                               static_cast<uint8_t>(first.blue + number % 100), 255});
    AddPlainPicture(number, colours, width, height);
}
