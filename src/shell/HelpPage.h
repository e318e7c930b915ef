#pragma once
// The help page of the pack, opened in the desktop's browser. Where none
// takes it (no opener, no browser, no display), a box and the log say where
// the page is, so the player can open it himself.

void ShowHelpPage();
// Sends the platform's help requests (ShowHelpTopic: F1, the help buttons
// of the dialogs) to ShowHelpPage.
void RouteHelpTopicsToTheHelpPage();
