#include "games/caribbeanstud/CaribbeanStudPayoffs.h"

#include "engine/core/zebEntry.h"
#include "engine/text/zebStrings.h"
#include "games/caribbeanstud/CaribbeanStudRules.h"
#include "games/caribbeanstud/CaribbeanStudState.h"
#include "games/stud/TableHandRanking.h"
#include "shell/TextFormat.h"

namespace {

std::string CsHandName(int value) {
    char name[64] = {};
    GetHandValueText(value, name, sizeof name);
    return name;
}

}  // namespace

std::string CaribbeanStudPayoffsText() {
    std::string text = GSS("SID_CARIBBEANSTUD_CALLPAYOFFS");
    for (int value = TABLE_HAND_ROYAL_FLUSH; value >= TABLE_HAND_HIGH_CARD; --value) {
        text += "|";
        text += FormatString("SID_CARIBBEANSTUD_PAYOFFLINE_FORMAT", CsHandName(value).c_str(), CaribbeanStudCallOdds(value));
    }
    text += "||";
    text += GSS("SID_CARIBBEANSTUD_JACKPOTPAYOFFS");
    const int meter = CaribbeanStudState::GetProgressiveJackpotAmount();
    for (int value = TABLE_HAND_ROYAL_FLUSH; value >= TABLE_HAND_FLUSH; --value) {
        text += "|";
        text += FormatString("SID_CARIBBEANSTUD_PRIZELINE_FORMAT", CsHandName(value).c_str(),
                             CaribbeanStudJackpotPrize(value, meter));
    }
    return text;
}

void ShowCaribbeanStudPayoffs() {
    const std::string text = CaribbeanStudPayoffsText();
    const std::string caption = GSS("SID_CASINO_MENU_CARIBBEANSTUDPAYOFFFS");
    ZEBMessageBox(text.c_str(), caption.c_str(), 0);
}
