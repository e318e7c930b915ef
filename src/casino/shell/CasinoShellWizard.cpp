// The setup wizard's casino pages: the table options, the shows, the
// tutorials and the last word.

#include "casino/shell/CasinoShell.h"

void CasinoShell::InitSetupWizardDialog(zebDialogBox*, int, Player*) {}
void CasinoShell::ShowSetupWizardDialogPage(zebDialogBox*, int, int) {}
void CasinoShell::SetupWizardDialogDoClick(zebDialogBox*, int) {}
void CasinoShell::HandleSetupWizardChange(zebDialogBox*, int, Player*) {}
