#include "games/studtable/StudActionDialog.h"

StudActionDialog::StudActionDialog(StudDisplay& display) : zebDialogBox(false, nullptr), display_(display) {}
void StudActionDialog::Init() {}
void StudActionDialog::HandleEvent(zebEvent& event) { zebDialogBox::HandleEvent(event); }
void StudActionDialog::DoClick(int) {}
void StudActionDialog::ShowHint(int) {}
