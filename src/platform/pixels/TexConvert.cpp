/*
 * Turns a TGA image into a TEX holding one cel, and a chosen TEX cel back into a 32-bit TGA, with
 * a plain RGBA buffer as the step between in both directions. Input is checked before it is used,
 * and the output vector is assigned just before the true return, so a false return leaves it as it
 * was and sets the error text.
 */
#include "platform/pixels/TexConvert.h"

#include "platform/pixels/Tex.h"
#include "platform/pixels/TexBuilder.h"
#include "platform/pixels/Tga.h"

bool TgaToTex(const uint8_t* tga, size_t size, int mode, std::vector<uint8_t>* tex, std::string* error) {
    int width = 0, height = 0;
    std::vector<RGBA> pixels;
    if (!loadImage(tga, size, &width, &height, &pixels)) {
        *error = "not an uncompressed 24- or 32-bit TGA, or damaged";
        return false;
    }
    if (width > TEX::kMaxDimension || height > TEX::kMaxDimension) {
        *error = "image is " + std::to_string(width) + " x " + std::to_string(height) +
                 ", beyond the TEX format's limit of " + std::to_string(TEX::kMaxDimension);
        return false;
    }
    TEX builder;
    // Outside the direct modes the image itself supplies the palette, which is set before the cel
    // is added.
    if (!IsTexDirectMode(mode)) {
        builder.AddPaletteImage(pixels.data(), width, height);
        builder.SetPaletteFromStored();
    }
    if (!builder.AddCel(pixels.data(), width, height, mode, false)) {
        *error = "a row of the image encodes beyond the TEX format's 16-bit row size";
        return false;
    }
    *tex = builder.Write();
    return true;
}

bool TexCelToTga(const uint8_t* tex, size_t size, int loop, int cel, std::vector<uint8_t>* tga, std::string* error) {
    std::vector<LOOP> loops;
    const uint8_t* palette = nullptr;
    if (!TextureUnFlatten(tex, size, &loops, &palette)) {
        *error = "not TEX data, or damaged";
        return false;
    }
    // The loop number is tested first because the cel test indexes loops with it.
    if (loop < 0 || loop >= static_cast<int>(loops.size()) || cel < 0 ||
        cel >= static_cast<int>(loops[loop].cels.size())) {
        *error = "no loop " + std::to_string(loop) + " cel " + std::to_string(cel);
        return false;
    }
    const CEL& c = loops[loop].cels[cel];
    if (c.width == 0 || c.height == 0) {
        *error = "loop " + std::to_string(loop) + " cel " + std::to_string(cel) + " is empty";
        return false;
    }
    TEX_PIXEL colours[256];
    // The palette holds three bytes per colour: entry 2 comes from bytes 6, 7 and 8.
    for (int i = 0; i < 256; ++i) colours[i] = RGBtoTEX_PIXEL(palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]);
    std::vector<RGBA> canvas(size_t(c.width) * c.height);
    for (int y = 0; y < c.height; ++y)
        TextureExtractRowWithAlpha(canvas.data() + size_t(y) * c.width, c.rows[y], c.width, colours);
    *tga = EncodeTGA32(canvas.data(), c.width, c.height);
    return true;
}
