#pragma once
// The setup wizard: the product's pages of main preferences with Back, Next
// and Done. The product shell adds, shows and reads the pages' controls
// (IDs from 3 up); Done saves them all. There is no Cancel: Escape closes
// the wizard as Done does, so nothing chosen is lost.

#include <cstdint>

#include "engine/controls/zebDialog.h"

class Player;

class SetupWizardDialog : public zebDialogBox {
public:
    static constexpr int kBackgroundView = 3200241;
    static constexpr int kBackButton = 0;
    static constexpr int kNextButton = 1;
    static constexpr int kDoneButton = 2;
    static constexpr int kFirstPageControl = 3;

    // Null edits the host.
    explicit SetupWizardDialog(Player* player);
    ~SetupWizardDialog() override;

    void Init() override;
    void Show();
    void DoClick(int id) override;
    void HandleEvent(zebEvent& event) override;
    void SaveChanges();

    int GetPage() const { return page; }
    Player* GetPlayer() const { return player; }

private:
    int32_t page = 0;
    Player* player;
};

extern SetupWizardDialog* setupWizardDialog;
