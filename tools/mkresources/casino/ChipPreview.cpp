// A contact sheet of the chips: every felt chip, stacks as the bet areas
// and the seats draw them, the rack in place with its texts, and every rack
// chip in its four states, all over the kit's felt and read back through
// the engine's own TEX reader.


#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "mkresources/casino/ChipArt.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/core/Preview.h"
#include "engine/text/zebFontTable.h"
#include "platform/base/ByteReader.h"
#include "platform/pixels/Tex.h"

namespace {

// Reads finished sprites and fonts back out of a pack and lays them over the felt in several PNG
// pictures. WriteChipPreview drives it through one ChipSheet, which decodes a sprite when it is
// first asked for and keeps it. A missing or unreadable sprite throws and ends the preview. The
// two lists here run in parallel: a cel and its offset share one index.
struct SheetSprite {
    std::vector<Image> cels;
    std::vector<sPOINT> offsets;
};

// Offsets come from the unflattened loops and pictures from DecodeCels. The loops are flattened in
// order, so DecodeCels must give its cels in that same order for the indices to agree.
SheetSprite Decode(const Pack::Entry& e) {
    std::vector<LOOP> loops;
    const uint8_t* palette = nullptr;
    if (!TextureUnFlatten(e.bytes.data(), e.bytes.size(), &loops, &palette))
        throw std::runtime_error("the engine cannot read sprite " + std::to_string(e.number));
    SheetSprite s;
    s.cels = DecodeCels(e);
    for (const LOOP& loop : loops)
        for (const CEL& cel : loop.cels) s.offsets.push_back(sPOINT{cel.x, cel.y});
    return s;
}

// Holds the pack by reference, so the pack must outlive the sheet.
class ChipSheet {
public:
    explicit ChipSheet(const Pack& pack) : pack_(pack) {}
    const SheetSprite& Sprite(ResourceType type, int number) {
        // The cache is keyed by number alone and the type matters only in the first search, so a
        // number must be asked for under one type. References handed out stay valid, since a
        // std::map does not move its elements when it grows.
        auto it = sprites_.find(number);
        if (it != sprites_.end()) return it->second;
        for (const Pack::Entry& e : pack_.Entries())
            if (e.type == type && e.number == number) return sprites_.emplace(number, Decode(e)).first->second;
        throw std::runtime_error("the sheet misses sprite " + std::to_string(number));
    }
    void Draw(Image& screen, int view, int cel, int x, int y) {
        const SheetSprite& s = Sprite(kResTEX, view);
        // The cel's own offset is added to the caller's position. A cel number outside the sprite
        // throws through at().
        const sPOINT at = s.offsets.at(static_cast<size_t>(cel));
        CompositeOver(screen, s.cels.at(static_cast<size_t>(cel)), x + at.x, y + at.y);
    }
    // A line in a resource font, laid out from its record as the engine does.
    int Text(Image& screen, int font, const std::string& text, int x, int y) {
        const std::vector<uint8_t>* record = nullptr;
        for (const Pack::Entry& e : pack_.Entries())
            if (e.type == kResFONT && e.number == font) record = &e.bytes;
        if (!record) throw std::runtime_error("the sheet misses font " + std::to_string(font));
        ByteReader r(record->data(), record->size(), ByteOrder::Little);
        const int sheet = r.U16();
        // Fields the sheet does not use must still be read, or all later ones would shift.
        r.I16();
        r.I16();
        const int spacing = r.I16();
        r.U16();
        const int count = r.U16();
        std::vector<sRECT> boxes;
        for (int i = 0; i < count; ++i) {
            // The declarations are evaluated from left to right, which keeps the reads in record
            // order. The stored right and bottom are inclusive, so one is added: left 4 and right
            // 9 give a glyph 6 wide.
            const int top = r.U16(), left = r.U16(), bottom = r.U16(), right = r.U16();
            boxes.push_back(sRECT{left, top, right + 1, bottom + 1});
        }
        const Image& glyphs = Sprite(kResTEX, sheet).cels.at(0);
        // The unsigned type keeps codes above 127 from becoming negative indices. A code past the
        // table takes the space's box, so the table must reach at least to the space, code 32.
        for (unsigned char ch : text) {
            const sRECT b = boxes.at(ch < count ? ch : ' ');
            Image g(b.right - b.left, b.bottom - b.top);
            for (int j = 0; j < g.height; ++j)
                for (int i = 0; i < g.width; ++i) g.At(i, j) = glyphs.At(b.left + i, b.top + j);
            CompositeOver(screen, g, x, y);
            x += g.width + spacing;
        }
        return x;
    }

private:
    const Pack& pack_;
    std::map<int, SheetSprite> sprites_;
};

// Does no range check of its own; the rectangle must lie inside the screen, as the rack's does by
// ending exactly at 640 and 480.
Image Crop(const Image& screen, int x0, int y0, int w, int h) {
    Image part(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) part.At(x, y) = screen.At(x0 + x, y0 + y);
    return part;
}

}  // namespace

void WriteChipPreview(const Pack& pack, const std::string& folder) {
    std::filesystem::create_directories(folder);
    ChipSheet s(pack);
    Image screen(640, 480);
    s.Draw(screen, kit::kBackdrop, 0, 0, 0);
    // Copied before any chip is drawn, to serve as the clean ground of the states sheet.
    const Image felt = screen;
    // Every felt chip, one row per look.
    for (int cel = 0; cel < chipart::kDenominations * chipart::kFeltChipLooks; ++cel)
        s.Draw(screen, chipart::kFeltChips, cel, 8 + 34 * (cel / 3), 8 + 24 * (cel % 3));
    // Stacks ten high of every denomination, and mixed stacks.
    for (int group = 0; group < chipart::kDenominations; ++group)
        for (int n = 0; n < 10; ++n)
            s.Draw(screen, chipart::kFeltChips, 3 * group + (n * 7 + group) % 3, 8 + 34 * group,
                   150 - chipart::kFeltChipStep * n);
    // Denomination indices: 9 is $1,000, two 11s are $200, 13 is $25, 15 is $5 and four 16s are
    // $4. A chip's first cel is 3 * (16 - index), so the $1,000 chip starts at cel 21.
    const int mixed[] = {9, 11, 11, 13, 15, 16, 16, 16, 16};  // $1,234 from the bottom
    for (int n = 0; n < 9; ++n)
        s.Draw(screen, chipart::kFeltChips, 3 * (16 - mixed[n]) + n % 3, 40, 230 - chipart::kFeltChipStep * n);
    // A tall stack with two chips of each denomination, from $100,000,000 at the bottom to $10 at
    // the top, where n / 2 reaches 14. The minimum would hold a longer stack at the $1 chip.
    for (int n = 0; n < 30; ++n)
        s.Draw(screen, chipart::kFeltChips, 3 * (16 - std::min(16, n / 2)) + n % 3, 90, 300 - chipart::kFeltChipStep * n);
    // Seat-side stacks of every cel.
    for (int cel = 0; cel < chipart::kSeatChipCels; ++cel)
        for (int n = 0; n < 6; ++n)
            s.Draw(screen, chipart::kSeatChips, cel, 140 + 24 * (cel % 11), 200 + 40 * (cel / 11) - chipart::kSeatChipStep * n);
    // The rack: the $25 to $500 window, the first lit, the last pressed.
    const int rackStates[4] = {3, 0, 0, 1};
    // View 0 is the $0.25 chip, so views 4 to 7 are $25, $50, $100 and $500.
    for (int i = 0; i < 4; ++i)
        s.Draw(screen, chipart::kRackChipViews[static_cast<size_t>(4 + i)], rackStates[i], chipart::kRackChipsAt[i].x,
               chipart::kRackChipsAt[i].y);
    s.Draw(screen, chipart::kRackUpArrow, 0, 0, 0);
    s.Draw(screen, chipart::kRackDownArrow, 2, 0, 0);
    s.Draw(screen, chipart::kRackClear, 0, chipart::kRackClearAt.x, chipart::kRackClearAt.y);
    // The plate goes down before the label and the amount, which are drawn on top of it.
    s.Draw(screen, chipart::kRackPlate, 0, chiprack::kPlate.left, chiprack::kPlate.top);
    s.Text(screen, chipart::kRackFont, "Bet:", chipart::kRackLabelAt.x + 1, chipart::kRackLabelAt.y);
    const std::string amount = "$1,025.00";
    // The amount's x is worked out from its number of characters, 9 here, so the text and the
    // length passed must stay together.
    s.Text(screen, chipart::kRackFont, amount, chiprack::AmountX(static_cast<int>(amount.size())), chiprack::kAmountY);
    s.Text(screen, chipart::kHostFont, "Alexandra", 233, 453);
    s.Text(screen, chipart::kHostFont, "$12,345.67", 233, 464);
    // Written only now, as this picture and the three crops all need the finished screen.
    WritePreviewPng(screen, folder + "/chips.png", 1);
    WritePreviewPng(Crop(screen, 0, 0, 320, 240), folder + "/chips-felt3x.png", 3);
    WritePreviewPng(Crop(screen, 380, 380, 260, 100), folder + "/chips-rack3x.png", 3);
    WritePreviewPng(Crop(screen, 130, 160, 280, 140), folder + "/chips-seat3x.png", 3);
    // Every rack chip in its four states, two views a row, over the felt.
    Image states(8 * 44 + 8, 9 * 40 + 8);
    // The sheet is 360 x 368, smaller than the felt copy, so every pixel read from the copy
    // exists.
    for (int y = 0; y < states.height; ++y)
        for (int x = 0; x < states.width; ++x) states.At(x, y) = felt.At(x, y);
    // An even v fills the left four columns and an odd one the right four. View 5 in state 2 lands
    // at x = 4 + 44 * 6 = 268 and y = 4 + 40 * 2 = 84. The 18 views fill nine rows, so more views
    // need a taller sheet.
    for (size_t v = 0; v < chipart::kRackChipViews.size(); ++v)
        for (int state = 0; state < kit::kButtonCels; ++state)
            s.Draw(states, chipart::kRackChipViews[v], state, 4 + 44 * (state + 4 * static_cast<int>(v % 2)),
                   4 + 40 * static_cast<int>(v / 2));
    WritePreviewPng(states, folder + "/chips-rack-states2x.png", 2);
}
