#pragma once
// Pai Gow's page of the settings dialog: five boxes (the A-2-3-4-5 rule,
// the done dialog, the continue button, human bankers, the dealer's voice)
// and the help box that explains the one under the mouse.

#include "engine/text/zebText.h"

// Identifiers of the page's boxes, top to bottom.
constexpr int kPaiGowLowStraightBox = 50;
constexpr int kPaiGowDoneDialogBox = 51;
constexpr int kPaiGowContinueBox = 52;
constexpr int kPaiGowHumanBankersBox = 53;
constexpr int kPaiGowDealerVoiceBox = 54;
constexpr int kPaiGowSettingsBoxes = 5;

class PaiGowSettingsHelpText : public zebText {
public:
    void HandleEvent(zebEvent& event) override;
};
