#pragma once
// Converting between TGA images and single TEX cels, for the resource tools.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One cel from a 24- or 32-bit TGA through the TEX builder with the given
// mode (untrimmed). False with a reason when the image or the cel is refused.
bool TgaToTex(const uint8_t* tga, size_t size, int mode, std::vector<uint8_t>* tex, std::string* error);

// One cel's pixels (transparent where the cel draws nothing, partly
// transparent runs with their alpha) as a 32-bit top-down TGA of the cel's
// own size. False with a reason for bad data, a missing or empty cel.
bool TexCelToTga(const uint8_t* tex, size_t size, int loop, int cel, std::vector<uint8_t>* tga, std::string* error);
