#include "games/studtable/StudScripts.h"

StudDealScript::StudDealScript(StudDisplay& display) : display_(display) {}
void StudDealScript::HandleStateChange() {}
bool StudDealScript::Animating() const { return false; }

StudDealToScript::StudDealToScript(StudDisplay& display, int seat, zebScript* caller)
    : display_(display), seat_(seat), caller_(caller) {}
void StudDealToScript::HandleStateChange() {}

StudSayHumanLineScript::StudSayHumanLineScript(StudDisplay& display, int choice)
    : display_(display), choice_(choice) {}
void StudSayHumanLineScript::HandleStateChange() {}
