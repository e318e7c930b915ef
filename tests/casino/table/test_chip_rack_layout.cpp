// The chip rack must stay readable and usable at every table: its chips,
// clear button, arrows and bet plate keep clear of each other, of the two
// in-game prompts wherever the tables put them, and of the name plate of
// the seat nearest the rack at each table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "casino/table/ChipRackLayout.h"

namespace {

using chiprack::Box;

std::string ShowBox(const Box& b) {
    return "(" + std::to_string(b.left) + "," + std::to_string(b.top) + ")-(" + std::to_string(b.right) + "," +
           std::to_string(b.bottom) + ")";
}

struct NamedBox {
    std::string name;
    Box box;
};

std::vector<NamedBox> RackPieces() {
    std::vector<NamedBox> pieces;
    for (int i = 0; i < 4; ++i) pieces.push_back({"chip " + std::to_string(i), chiprack::ChipBox(i)});
    pieces.push_back({"clear", chiprack::ClearBox()});
    pieces.push_back({"up arrow", chiprack::ArrowBox(true)});
    pieces.push_back({"down arrow", chiprack::ArrowBox(false)});
    pieces.push_back({"plate", chiprack::kPlate});
    return pieces;
}

// The prompts as the tables place them: the betting prompt (0, 175), the
// results panel (0, 170), and both lowered for tables whose front rings
// lie under their usual place.
std::vector<NamedBox> Prompts() {
    using chiprack::PromptBox;
    return {{"betting prompt", PromptBox(chiprack::kBettingPromptHeight, 0, 175)},
            {"low betting prompt", PromptBox(chiprack::kBettingPromptHeight, 0, 200)},
            {"results panel", PromptBox(chiprack::kResultsPanelHeight, 0, 170)},
            {"low results panel", PromptBox(chiprack::kResultsPanelHeight, 0, 195)}};
}

// The figure nearest the rack at each table: its plate hangs under it.
struct FrontFigure {
    const char* table;
    int x, y;
};
constexpr FrontFigure kFrontFigures[] = {
    {"blackjack", 400, 309}, {"baccarat", 414, 300},       {"craps and roulette", 386, 306},
    {"stud tables", 440, 267}, {"caribbean stud", 416, 292}, {"pai gow", 453, 294}};

TEST(ChipRackLayout, PiecesStandApartAndOnTheScreen) {
    const std::vector<NamedBox> pieces = RackPieces();
    for (size_t a = 0; a < pieces.size(); ++a) {
        const Box& b = pieces[a].box;
        EXPECT_TRUE(b.left >= 0 && b.top >= 0 && b.right <= 640 && b.bottom <= 480) << pieces[a].name;
        for (size_t o = a + 1; o < pieces.size(); ++o)
            EXPECT_FALSE(b.Meets(pieces[o].box)) << pieces[a].name << " on " << pieces[o].name;
    }
    // The amount, right-aligned, stays on its plate up to $10,000.00.
    EXPECT_GE(chiprack::AmountX(10) + 1, chiprack::kPlate.left);
    EXPECT_LE(chiprack::kAmountRight, chiprack::kPlate.right);
    EXPECT_LE(chiprack::kAmountY + 16, chiprack::kPlate.bottom);
}

TEST(ChipRackLayout, NoPromptCoversAPieceOfTheRack) {
    for (const NamedBox& prompt : Prompts())
        for (const NamedBox& piece : RackPieces())
            EXPECT_FALSE(prompt.box.Meets(piece.box))
                << prompt.name << " " << ShowBox(prompt.box) << " on " << piece.name << " " << ShowBox(piece.box);
}

TEST(ChipRackLayout, NoSeatsPlateCoversAPieceOfTheRack) {
    for (const FrontFigure& f : kFrontFigures) {
        const Box plate = chiprack::PlaqueBox(f.x, f.y);
        for (const NamedBox& piece : RackPieces())
            EXPECT_FALSE(plate.Meets(piece.box))
                << f.table << "'s plate " << ShowBox(plate) << " on " << piece.name << " " << ShowBox(piece.box);
    }
}

TEST(ChipRackLayout, TheClearButtonsTagStandsWholeAboveIt) {
    const Box tag = {chiprack::kClearAt.x, chiprack::kClearAt.y - chiprack::kClearTagHeight,
                     chiprack::kClearAt.x + chiprack::kClearTagWidth, chiprack::kClearAt.y};
    EXPECT_LE(tag.right, 640);
    EXPECT_FALSE(tag.Meets(chiprack::ClearBox()));
}

}  // namespace
