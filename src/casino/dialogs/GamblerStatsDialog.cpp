#include "casino/dialogs/GamblerStatsDialog.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "casino/money/CasinoPlayer.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "shell/Money.h"

namespace {

constexpr int kStatsFont = 35;
constexpr int kStatsNameFont = 31;

std::string StatsMoney(Money amount, bool withSign) {
    char text[40];
    MoneyToString(amount, text, true, true, withSign);
    return text;
}

}  // namespace

zebText* GamblerStatsDialog::Row(int id, int x, int y, int width, int height, int justification) {
    if (zebText* text = GetTextItem(id)) return text;
    return AddText(nullptr, id, GSS("SID_GENERIC_EMPTY"), kStatsFont, width, height, x, y, 1, justification, -1);
}

void GamblerStatsDialog::Init(CasinoPlayer* player) {
    if (!player) return;
    if (GetBackgroundViewNumber() != kBackgroundView) SetBackgroundView(kBackgroundView, 0);
    SetDraggableArea(0);

    const int seat = player->GetSeat();
    Money total{0, 0};
    if (epoProductRoom) epoProductRoom->GetTotalBet(seat, total);
    // In a tournament's betting phase the others' stakes stay hidden.
    const bool hideTotal = epoProductRoom && epoProductRoom->InATournament() && epoProductRoom->TimeToHideChips(seat);

    Money last;
    player->GetLastNet(last);
    const char* lastLabel = "SID_CASINO_LASTNET_COLON";
    if (last != Money{0, 0}) lastLabel = player->JustLostMoney() ? "SID_CASINO_JUSTLOST_COLON" : "SID_CASINO_JUSTWON_COLON";
    const Money lastSize{std::abs(last.dollars), std::abs(last.cents)};
    Money session;
    player->GetNet(session);

    const char* labels[kRows] = {"SID_CASINO_BANK_COLON", "SID_CASINO_TOTALBET_COLON", lastLabel,
                                 "SID_CASINO_SESSIONNET_COLON"};
    const std::string values[kRows] = {
        StatsMoney(player->GetBank(), true),
        hideTotal ? std::string() : StatsMoney(total, true),
        StatsMoney(lastSize, false),
        StatsMoney(session, true),
    };
    for (int r = 0; r < kRows; ++r) {
        const int y = 29 + 13 * r;
        Row(r, 5, y, 60, 14, 6)->SetText(GSS(labels[r]));
        Row(r + 4, 70, y, 105, 15, 5)->SetText(values[r].c_str());
    }

    zebText* name = GetTextItem(kNameText);
    if (!name) name = AddText(nullptr, kNameText, "", kStatsNameFont, 140, 15, 5, 6, 1, 17, -1);
    if (name) name->SetTextToWidth(player->GetName());

    // A person's credit card; a computer player holds none.
    zebView* card = GetView(kCreditCard);
    if (player->IsHuman()) {
        if (!card) card = AddView(nullptr, kCreditCard, kCreditCardView, 146, 8, 1, 0, 255, false);
        if (card) {
            card->SetCel(std::clamp(player->GetCreditLevel(), 0, 6));
            card->Show();
        }
    } else if (card) {
        card->Hide();
    }
}
