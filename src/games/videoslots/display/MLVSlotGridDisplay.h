#pragma once
// What the two fixed-grid looks share (Jewelry's falling grid and Blossom's
// fading grid): fifteen icons at fixed cells, each showing the strip index
// of its reel's stop plus its row, winning icons stepping through their cels,
// and an invisible click area over each reel's column of cells.

#include <vector>

#include "games/videoslots/display/MLVSlotDisplay.h"

class zebActor;
class zebButton;
class zebView;

class MLVSlotGridDisplay : public MLVSlotDisplay {
public:
    using MLVSlotDisplay::MLVSlotDisplay;
    ~MLVSlotGridDisplay() override;

    int CellCount() const { return static_cast<int>(icons_.size()); }
    zebActor* Icon(int cell) const { return icons_[static_cast<size_t>(cell)]; }
    const MLVGridPosition& Cell(int cell) const { return positions_[cell]; }
    // The strip index a cell shows (the stop's absolute value plus its row).
    int CellIndex(int cell) const;
    // The click area over reel `reel`'s cells, or null.
    zebButton* ClickArea(int reel) const;

protected:
    struct GridLook {
        const uint8_t* background;
        MLVImage backgroundView;
        int backgroundPriority;
        MLVImage frame;
        int framePriority;
        MLVImage iconBase, iconStep;
        int paylineView, paylineX, paylineY, paylinePriority;
        const MLVGridPosition* positions;
    };
    // The model, pictures, buttons, paylines and meters of a grid look.
    void InitGrid(int machineId, const GridLook& look);
    // The image a cell should show now.
    MLVImage CellImage(int cell) const;
    // A new icon for a cell at alpha `alpha`.
    zebActor* MakeIcon(int cell, int alpha);
    // The icon's cel (winning icons step) and place, moved by (dx, dy).
    void PlaceIcon(int cell, int dx, int dy);
    void ShowIcons(bool show);
    void MakeClickAreas();
    // The click areas go with the grid when a secondary screen covers it.
    void ShowClickAreas(bool show);

    std::vector<zebActor*> icons_;
    std::vector<zebButton*> clickAreas_;
    const MLVGridPosition* positions_ = nullptr;
    MLVImage iconBase_{}, iconStep_{};
    zebView* background_ = nullptr;
    zebView* frame_ = nullptr;
};
