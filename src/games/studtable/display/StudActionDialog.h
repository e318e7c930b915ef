#pragma once
// The human's decision panel: one button per choice (view and texts from
// the layout), keys for each while shown (T asks for the hint), and the
// hint mark over the advised button.

#include "engine/controls/zebDialog.h"

class StudDisplay;

class StudActionDialog : public zebDialogBox {
public:
    explicit StudActionDialog(StudDisplay& display);

    void Init() override;
    void HandleEvent(zebEvent& event) override;
    // Button `choice` (or its key, or its menu item): StudGame::HumanChooses.
    void DoClick(int choice) override;
    // Adds the hint mark once, over the advised button.
    void ShowHint(int choice);
    bool HintShown() const { return hint_ != nullptr; }

private:
    StudDisplay& display_;
    zebView* hint_ = nullptr;
};
