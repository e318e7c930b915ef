#pragma once
// The recorded lines' counts and lip-sync lists as the resource manager
// finds them in the packs.

#include "cards/CharacterLines.h"

class PackLineResources : public LineResources {
public:
    std::vector<uint8_t> LineCountData(int number) override;
    size_t LipSyncSize(int number) override;
};
