#pragma once
// The product's about box: its icon, title, version, copyright lines and an
// OK button; any click closes it.

#include "engine/controls/zebDialog.h"

class AboutDialog : public zebDialogBox {
public:
    static constexpr int kBackgroundView = 3200243;
    static constexpr int kOkButtonView = 3200229;

    AboutDialog() : zebDialogBox(true, nullptr) {}

    void Init() override;
    // Whatever the control, the room deletes the dialog.
    void DoClick(int id) override;
    // Escape closes it as OK does.
    void HandleEvent(zebEvent& event) override;
};
