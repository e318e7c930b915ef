// The keno ticket window: the board of 80 numbers, the ticket's bet, games,
// price and result, the five commands and the pages of tickets.

#include "games/keno/tickets/KenoTicketDialog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "casino/dialogs/CasinoDialogPieces.h"
#include "games/keno/draws/KenoEngine.h"
#include "games/keno/tickets/KenoDialogHelpText.h"
#include "games/keno/tickets/KenoDialogWinGameScroller.h"
#include "games/keno/tickets/KenoQuickPlayDialog.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/rooms/CasinoRoom.h"
#include "games/keno/lounge/KenoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "engine/controls/zebDropList.h"
#include "engine/controls/zebGroupBox.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "games/keno/rules/KenoPayTable.h"
#include "platform/base/DebugLog.h"
#include "shell/Money.h"
#include "shell/TextFormat.h"

KenoTicketDialog* kenoDialog = nullptr;

namespace {

constexpr int kKenoDlgTicksPerSecond = 60;
constexpr int kKenoDlgWonStamp = 3203010;
constexpr int kKenoDlgLostStamp = 3203009;
constexpr int kKenoDlgArrowBack = 3203005;
constexpr int kKenoDlgArrowForward = 3203006;
constexpr int kKenoDlgSpecialView = 3203011;
constexpr int kKenoDlgButtonView = 3200222;
constexpr int kKenoDlgDuplicateView = 3200223;
constexpr int kKenoDlgLounge = 8;
constexpr int kKenoDlgListView = 3200209;
constexpr int kKenoDlgIntervalMenu = 3203003;
constexpr int kKenoDlgMarkMenu = 3203004;
constexpr int kKenoDlgTwoMinutes = 3203005;
constexpr int kKenoDlgFiveMinutes = 3203006;
constexpr int kKenoDlgTenMinutes = 3203007;
constexpr int kKenoDlgQuickPlay = 3203008;
constexpr int kKenoDlgMarkFirst = 3203009;
constexpr int kKenoDlgMarkLast = 3203015;
constexpr int kKenoDlgPayButton = 5;
constexpr int kKenoDlgPayButtonView = 3203056;
constexpr int kKenoDlgPayFrame = 3203008;
constexpr int kKenoDlgPayTall = 3203002;
constexpr int kKenoDlgPayMiddle = 3203003;
constexpr int kKenoDlgPayShort = 3203004;
constexpr int kKenoDlgPayX = 275, kKenoDlgPayY = 40, kKenoDlgPayPri = 100;
constexpr int kKenoDlgPicksFont = 154;
constexpr int kKenoDlgPicksJust = 36;
// The X of a marked number: DejaVu Sans, drawn in blue ink.
constexpr int kKenoDlgMarkFont = 80;
constexpr int kKenoDlgMarkSize = 25;
constexpr int kKenoDlgMarkJust = 48;
constexpr RGB kKenoDlgMarkInk{28, 64, 176};
constexpr unsigned char kKenoDlgMarkAlpha = 150;
constexpr int kKenoDlgMarkFive = 3203010;
constexpr int kKenoDlgMarkTen = 3203011;
constexpr int kKenoDlgMarkTwenty = 3203012;
constexpr int kKenoDlgPatternView = 3203007;
constexpr int kKenoDlgPatternPri = 7;
// Cels of the pattern picture: top and bottom, left and right, the edge.
constexpr int kKenoDlgPatternCelTopBottom = 0, kKenoDlgPatternCelLeftRight = 1, kKenoDlgPatternCelEdge = 2;
constexpr int kKenoDlgHelpFrameID = 97;
constexpr RGB kKenoDlgFrameShade{120, 124, 161};
constexpr RGB kKenoDlgFrameLight{255, 255, 255};
// Rows of the schedule shown for 1-15 spots, top catch down.
constexpr int kKenoDlgSpotRows[16] = {0, 1, 1, 2, 3, 3, 4, 4, 4, 5, 6, 6, 7, 8, 9, 9};

struct KenoDlgButtonPlace {
    int x, y;
    const char* label;
};
constexpr KenoDlgButtonPlace kKenoDlgButtons[5] = {{336, 100, "SID_KENO_TICKET_NEW"},
                                                   {362, 138, "SID_KENO_TICKET_DUPLICATE"},
                                                   {436, 100, "SID_KENO_TICKET_DELETE"},
                                                   {462, 371, "SID_KENO_TICKET_CLOSE"},
                                                   {362, 371, "SID_KENO_TICKET_SUBMIT"}};

std::string KenoDlgDollars(int amount) {
    char text[24];
    std::snprintf(text, sizeof text, "$%d", amount);
    return text;
}

std::string KenoDlgThousands(int amount) {
    std::string digits = std::to_string(amount < 0 ? 0 : amount);
    for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(size_t(at), ",");
    return digits;
}

}  // namespace

// ---- controls ----------------------------------------------------------------------------

void KenoDialogButton::DoClick() {
    if (kenoDialog) kenoDialog->Command(GetID());
}

KenoNumberCheckBox::KenoNumberCheckBox(int number) : number_(number) {}

void KenoNumberCheckBox::DoClick() {
    if (kenoDialog && !kenoDialog->updating_) kenoDialog->book_.Handle().ClickedOnNumber(number_);
}

void KenoNumberCheckBox::Select() {
    if (!kenoDialog) return;
    const keno::KenoTicketInfo* t = kenoDialog->book_.Handle().GetKenoTicket();
    if (kenoDialog->GetNumSelectedNumbers() >= keno::kKenoMaxPicks && !(t && t->type == keno::KENO_EDGE)) return;
    zebCheckBox::Select();
    if (!mark_ && GetPlane()) {
        // A thin pen stroke corner to corner, see-through, so the number under it still reads.
        mark_ = GetPlane()->AddText(nullptr, -1, "X", kKenoDlgMarkFont, 26, 26, GetBitmapX(), GetBitmapY() - 3, 2,
                                    kKenoDlgMarkJust, -1);
        if (mark_) {
            mark_->SetFont(kKenoDlgMarkFont, kKenoDlgMarkSize, kKenoDlgMarkInk);
            mark_->SetAlpha(kKenoDlgMarkAlpha);
            mark_->Show();
        }
    }
}

void KenoNumberCheckBox::Unselect() {
    zebCheckBox::Unselect();
    if (mark_ && GetPlane()) {
        mark_->Hide();
        GetPlane()->DeleteTextItem(mark_, -1);
    }
    mark_ = nullptr;
}

void KenoDialogPayoutButton::HandleEvent(zebEvent& event) {
    if (event.IsClaimed() || !kenoDialog) return;
    if (!IsHidden() && OnMe(event)) {
        kenoDialog->ShowPaySchedule();
        event.Claim();
    } else if (KenoPayoutDisplay* popup = kenoDialog->PayDisplay(); popup && !popup->IsHidden()) {
        popup->Hide();
    }
}

KenoPayoutDisplay::~KenoPayoutDisplay() {
    // The plane deletes its own texts and views when it goes first.
    rows_ = 0;
}

int KenoPayoutDisplay::RowsFor(int spots, bool special) {
    if (spots == keno::kKenoAllPicks) return kRows;
    if (spots < 1 || spots > keno::kKenoMaxSpotPicks) return 0;
    return kKenoDlgSpotRows[spots] - (special ? 1 : 0);
}

void KenoPayoutDisplay::DeleteRows() {
    zebPlane* plane = GetPlane();
    for (int r = 0; r < rows_; ++r) {
        for (zebText** text : {&catches_[r], &pays_[r]}) {
            if (*text && plane) plane->DeleteTextItem(*text, -1);
            *text = nullptr;
        }
    }
    rows_ = 0;
}

void KenoPayoutDisplay::Show(int spots, bool special, int amount) {
    zebPlane* plane = GetPlane();
    if (!plane || !kenoDialog) return;
    DeleteRows();
    if (amount == 0) amount = 1;
    const keno::KenoTicketInfo* t = kenoDialog->Book().Handle().GetKenoTicket();
    const int type = t ? int(t->type) : int(keno::KENO_OWN_NUMBERS);
    const bool pattern = type >= keno::KENO_EDGE && type <= keno::KENO_LEFT_RIGHT;
    if (pattern) spots = keno::kKenoAllPicks, special = false;
    SetView(pattern || spots > keno::kKenoMaxSpotPicks ? kKenoDlgPayTall
            : spots >= 10                              ? kKenoDlgPayMiddle
                                                       : kKenoDlgPayShort);
    const int x = GetX(), y = GetY(), p = GetPri();

    std::string title;
    if (pattern) {
        title = GSS(type == keno::KENO_EDGE        ? "SID_KENO_THEEDGE"
                    : type == keno::KENO_TOP_BOTTOM ? "SID_KENO_TOPANDBOTTOM"
                                                    : "SID_KENO_LEFTANDRIGHT");
    } else if (spots == 1) {
        title = GSS("SID_KENO_1SPOT");
    } else {
        title = FormatString("SID_KENO_MORETHAN1SPOT_FORMAT", spots, amount);
    }
    if (!title_) title_ = plane->AddText(nullptr, -1, "", 73, 200, 25, x + 9, y + 7, p + 1, 1, -1);
    if (title_) title_->SetText(title.c_str()), title_->Show();
    if (!frame_) frame_ = plane->AddView(nullptr, -1, kKenoDlgPayFrame, x, y, p + 1, 0, 255, false);
    if (frame_) frame_->Show();

    const int column = spots == keno::kKenoAllPicks ? (amount == 5 ? 0 : 1) : keno::KenoBetColumn(amount);
    rows_ = RowsFor(spots, special);
    for (int r = 0; r < rows_; ++r) {
        const int hits = spots - r;
        int pay = 0;
        if (pattern) pay = keno::KenoRegionTable(type, hits);
        else if (spots == keno::kKenoAllPicks) pay = keno::KenoTwentySpotTable(hits, column);
        else if (special) pay = keno::KenoSpecialTable(spots, hits, column);
        else pay = keno::KenoSpotTable(spots, hits, column);
        const int rowY = y + 47 + 15 * r;
        catches_[r] = plane->AddText(nullptr, -1, std::to_string(hits).c_str(), 31, 20, 15, x + 12, rowY, p + 1, 18, -1);
        pays_[r] = plane->AddText(nullptr, -1, KenoDlgThousands(pay).c_str(), 31, 140, 15, x + 20, rowY, p + 2, 18, -1);
        if (catches_[r]) catches_[r]->Show();
        if (pays_[r]) pays_[r]->Show();
    }
    zebView::Show();
}

void KenoPayoutDisplay::Hide() {
    if (title_) title_->Hide();
    if (frame_) frame_->Hide();
    DeleteRows();
    zebView::Hide();
}

void KenoSpecialBetCheckBox::DoClick() {
    if (kenoDialog && !kenoDialog->updating_) kenoDialog->book_.Handle().SetSpecial(IsSelected());
}

bool NumGamesEditBox::Accepts(int key, int value) {
    if (key < '0' || key > '9') return false;
    if (value > 10) return false;
    return value < 10 || key == '0';
}

void NumGamesEditBox::HandleKeyPress(zebEvent& event) {
    const int key = event.keyCode;
    const bool editing = key == kKeyLeft || key == kKeyRight || key == kKeyHome || key == kKeyEnd ||
                         key == kKeyBackspace || key == kKeyForwardDelete;
    const char* now = GetText();
    if (!editing && !Accepts(key, now ? std::atoi(now) : 0)) return;
    zebEditBox::HandleKeyPress(event);
    if (!event.IsClaimed() || !kenoDialog) return;
    const char* text = GetText();
    kenoDialog->book_.Handle().SetNumValidGames(text ? std::atoi(text) : 0);
}

int KenoItemScroller::GetNumItems() {
    if (!kenoDialog) return 1;
    if (kind_ == 0) return kenoDialog->book_.GetNumPlayers() ? kenoDialog->book_.GetNumPlayers() : 1;
    return kenoDialog->GetNumSelectedNumbers() == keno::kKenoMaxPicks ? 2 : 4;
}

int KenoItemScroller::BetOfItem(int item, int picks, bool special) {
    static constexpr int kSpecial[4] = {70, 28, 14, 7};
    static constexpr int kTwenty[2] = {10, 5};
    static constexpr int kTen[4] = {20, 10, 5, 2};
    static constexpr int kPlain[4] = {20, 10, 5, 1};
    if (item < 0) item = 0;
    if (special) return kSpecial[item > 3 ? 3 : item];
    if (picks == keno::kKenoMaxPicks) return kTwenty[item > 1 ? 1 : item];
    if (picks >= 10) return kTen[item > 3 ? 3 : item];
    return kPlain[item > 3 ? 3 : item];
}

void KenoItemScroller::DoRefresh(int first) {
    KenoScrollBox::DoRefresh(first);
    SetItem(first);
}

void KenoItemScroller::SetItem(int item) {
    item_ = item;
    KenoTicketDialog* d = kenoDialog;
    if (!d || d->updating_) return;
    if (kind_ == 0) {
        d->book_.SetCurPlayer(item);
    } else if (keno::KenoTicketInfo* t = d->book_.Handle().GetKenoTicket()) {
        if (t->firstGame == 0)
            d->book_.Handle().SetBetAmount(BetOfItem(item, d->GetNumSelectedNumbers(), t->special != 0));
    }
    MyEnable();
}

void KenoItemScroller::MyEnable() {
    KenoScrollButton* back = GetUpArrow();
    KenoScrollButton* forward = GetDownArrow();
    if (KenoScroller* thumb = GetThumb()) thumb->Hide();
    if (!back || !forward) return;
    bool editable = true;
    if (kind_ == 1 && kenoDialog) {
        const keno::KenoTicketInfo* t = kenoDialog->book_.Handle().GetKenoTicket();
        editable = t && t->firstGame == 0 && t->type <= keno::KENO_QUICK_20;
    }
    const bool more = editable && item_ + 1 < GetNumItems();
    const bool less = editable && item_ >= 1;
    forward->EnableDisable(more);
    forward->ShowHide(more);
    back->EnableDisable(less);
    back->ShowHide(less);
}

void KenoItemScroller::MyDisable() {
    for (KenoScrollButton* arrow : {GetUpArrow(), GetDownArrow()})
        if (arrow) arrow->Disable(), arrow->Hide();
    if (KenoScroller* thumb = GetThumb()) thumb->Hide();
}

int TicketScroller::GetNumItems() { return kenoDialog ? kenoDialog->book_.GetCurNumTickets() : 1; }

void TicketScroller::DoRefresh(int first) {
    KenoScrollBox::DoRefresh(first);
    if (kenoDialog && !kenoDialog->updating_) kenoDialog->book_.ShowThisTicket(first);
}

// ---- the dialog ----------------------------------------------------------------------------

KenoTicketDialog::KenoTicketDialog() : zebDialogBox(true, nullptr) {
    book_.onRedraw = [this] { UpdateTicket(); };
    Shell* s = TheShell();
    // A drawing under way in the lounge is cut short and settled at once.
    if (s && s->GetCurrentRoomNum() == kKenoDlgLounge && kenoRoom) kenoRoom->KenoDialogOpened();
}

KenoTicketDialog::~KenoTicketDialog() {
    if (kenoDialog == this) kenoDialog = nullptr;
    // A quick play cut short goes with the window, after this pass.
    if (KenoQuickPlayDialog* quick = quickPlay_) {
        quickPlay_ = nullptr;
        quick->Hide();
        quick->Delete();
    }
    delete viewer_;
    viewer_ = nullptr;
}

void KenoTicketDialog::InitScrollers() {
    ticketScroller_ = new TicketScroller;
    itemScrollers_[0] = new KenoItemScroller(0);
    itemScrollers_[1] = new KenoItemScroller(1);
    struct Place {
        KenoScrollBox* box;
        int x, y, w, h;
    };
    for (const Place& p : {Place{ticketScroller_, 280, 48, 15, 256}, Place{itemScrollers_[0], 143, 39, 15, 29},
                           Place{itemScrollers_[1], 243, 39, 15, 29}}) {
        if (p.box != ticketScroller_) p.box->SetViews(kKenoDlgArrowBack, kKenoDlgArrowForward, kKenoDlgArrowBack);
        p.box->SetPlane(this);
        p.box->Init();
        p.box->Posn(p.x, p.y);
        p.box->SetSize(p.w, p.h);
        p.box->SetPri(3);
        p.box->Enable();
    }
    if (!viewer_) viewer_ = new KenoDialogWinGameScroller(this);
}

zebText* KenoTicketDialog::Text(const char* words, int font, int w, int h, int x, int y, int justification) {
    return AddText(nullptr, -1, words, font, w, h, x, y, 2, justification, -1);
}

void KenoTicketDialog::Init() {
    kenoDialog = this;
    SetBackgroundView(kBackgroundView, 0);
    SetDraggableArea(16);
    book_.InitPlayers();

    titleText_ = Text(GSS("SID_KENO"), 73, 65, 25, 50, 6);
    gameText_ = Text(GSS("SID_KENO_NEXTGAMENUMBER_COLON"), 73, 235, 25, 162, 6);
    timeText_ = Text(GSS("SID_KENO_GAMETIME"), 73, 170, 25, 385, 6);
    AddEtchedRule(*this, 518, 40, 360, 0);

    nameText_ = Text("", 45, 85, 25, 58, 45);
    betText_ = Text("$1", 45, 73, 27, 170, 45);
    ratioText_ = Text("1/1", 31, 100, 23, 337, 40);
    netText_ = Text(GSS("SID_KENO_NET_COLON"), 31, 185, 25, 337, 55);
    bankText_ = Text("", 31, 185, 16, 337, 70);
    priceText_ = Text("$1", 43, 88, 27, 170, 75);
    // Centred in its badge, whatever the number of digits.
    picksText_ = Text("", kKenoDlgPicksFont, 38, 47, 8, 55, kKenoDlgPicksJust);
    rangeText_ = Text("", 44, 107, 17, 86, 204);

    for (int i = 0; i < 5; ++i) {
        auto* b = new KenoDialogButton;
        const KenoDlgButtonPlace& p = kKenoDlgButtons[i];
        buttons_[i] = AddButton(b, i, i == kDuplicate ? kKenoDlgDuplicateView : kKenoDlgButtonView, p.x, p.y, 1,
                                GSS(p.label), 72, 75, 74, -1, 0);
    }
    if (buttons_[kClose]) buttons_[kClose]->SetHotkey(char(kKeyReturn));

    for (int n = 1; n <= 80; ++n) {
        boxes_[n - 1] = new KenoNumberCheckBox(n);
        AddCheckBox(boxes_[n - 1], 100 + n, kNumberBoxView, 0, 0, 1, nullptr, -1, -1, -1, -1, 0, 0);
        // Each cel of the board's picture is one number's square, placed on
        // the board: the box takes its own now, or every box would answer on
        // number 1's square until something redrew it.
        const int cel = n - 1;
        boxes_[n - 1]->SetCheckBoxCels(cel, cel, cel, cel, cel, cel, cel, cel);
        boxes_[n - 1]->SetAlpha(0);
    }
    special_ = new KenoSpecialBetCheckBox;
    AddCheckBox(special_, 99, kKenoDlgSpecialView, 7, 88, 4, nullptr, 103, 103, 48, -1, 0, 0);

    gamesBox_ = new NumGamesEditBox;
    AddEditBox(gamesBox_, 98, 0, 68, 76, "1", 43, 80, 27, 0, 0, 2, 3, 1);
    // The ticket's own well frames the box.
    gamesBox_->DeleteFrame();

    InitScrollers();
    patternView_ = AddView(nullptr, -1, kKenoDlgPatternView, 0, 0, kKenoDlgPatternPri, 0, 255, false);
    if (patternView_) patternView_->Hide();

    helpFrame_ = AddGroupBox(nullptr, kKenoDlgHelpFrameID, GSS("SID_GENERIC_HELP"), 72, 210, 70, 322, 280, 1,
                             kKenoDlgFrameShade, kKenoDlgFrameLight, false);
    helpText_ = new KenoDialogHelpText;
    AddText(helpText_, -1, "", 35, 195, 100, 330, 290, 2, 1, 12);

    payButton_ = new KenoDialogPayoutButton;
    AddButton(payButton_, kKenoDlgPayButton, kKenoDlgPayButtonView, 520, 40, 1, nullptr, -1, -1, -1, -1, 0);
    payDisplay_ = new KenoPayoutDisplay;
    AddView(payDisplay_, -1, kKenoDlgPayShort, kKenoDlgPayX, kKenoDlgPayY, kKenoDlgPayPri, 0, 255, false);
    payDisplay_->zebView::Hide();

    Text(GSS("SID_KENO_NEWGAMEEVERY_ELLIPSIS"), 31, 150, 15, 362, 172, 0);
    intervalList_ = AddDropListButton(nullptr, 0, kKenoDlgListView, 362, 187, 1, kKenoDlgIntervalMenu, true, "", 31,
                                      69, 66, -1);
    Text(GSS("SID_KENO_MARK_COLON"), 31, 150, 15, 362, 220, 0);
    markList_ =
        AddDropListButton(nullptr, 1, kKenoDlgListView, 362, 235, 1, kKenoDlgMarkMenu, true, "", 31, 69, 66, -1);
    const int interval = epoProductShell ? epoProductShell->GetKenoTimeInterval() : 0;
    if (intervalList_) {
        const int item = interval == 2   ? kKenoDlgTwoMinutes
                         : interval == 5  ? kKenoDlgFiveMinutes
                         : interval == 10 ? kKenoDlgTenMinutes
                                          : -1;
        if (item != -1) intervalList_->SelectItem(item, false);
    }
    EnableQuickPlay();

    if (book_.GetNumPlayers()) nameText_->SetTextToWidth(book_.GetName(book_.GetCurPlayer()));
    UpdateGameNumber(-1);
    UpdateTicket();
}

void KenoTicketDialog::Show() {
    zebPlane::Show();
    // Opened as the lounge comes in, the window would hold the menu bar's
    // frame (the player's name and bank) from sliding in.
    if (epoProductRoom) epoProductRoom->SettleMenuFrame();
    if (payButton_) payButton_->Show();
    if (helpText_) helpText_->Show();
    ticketScroller_->Show();
    for (KenoItemScroller* s : itemScrollers_) s->Show();
    UpdateTicket();
}

int KenoTicketDialog::GetNumSelectedNumbers() const {
    int n = 0;
    for (KenoNumberCheckBox* b : boxes_)
        if (b && b->IsSelected()) ++n;
    return n;
}

void KenoTicketDialog::UpdateGameNumber(int n) {
    CasinoShell* s = epoProductShell;
    if (n == -1) n = s ? Keno().kenoHistory.currentGame : 1;
    if (gameText_) gameText_->SetText(FormatString("SID_KENO_NEXTGAME_FORMAT", n).c_str());
}

void KenoTicketDialog::UpdateGameTime(int ticks) {
    if (ticks < 0) ticks = 0;
    const int minutes = ticks / (kKenoDlgTicksPerSecond * 60);
    const int seconds = (ticks % (kKenoDlgTicksPerSecond * 60)) / kKenoDlgTicksPerSecond;
    if (timeText_) timeText_->SetText(FormatString("SID_KENO_GAMETIME_FORMAT", minutes, seconds).c_str());
}

void KenoTicketDialog::UpdateTicket() {
    keno::KenoTicketInfo* shown = book_.Handle().GetKenoTicket();
    if (!shown || !ratioText_ || updating_) return;
    const keno::KenoTicketInfo t = *shown;
    updating_ = true;
    for (KenoNumberCheckBox* b : boxes_) b->Unselect();
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", book_.GetCurTicketNumber() + 1, book_.GetCurNumTickets());
    ratioText_->SetText(text);
    rangeText_->SetText(KenoGameRangeText(t).c_str());

    if (stamp_) {
        DeleteView(stamp_, -1);
        stamp_ = nullptr;
    }
    if (t.done) {
        const bool won = t.net > -(int(t.bet) * int(t.games));
        stamp_ = AddView(nullptr, -1, won ? kKenoDlgWonStamp : kKenoDlgLostStamp, 20, 105, 10, 0, 255, false);
        if (stamp_) stamp_->Show();
    }

    if (t.type == keno::KENO_EDGE) {
        for (int n = 1; n <= 80; ++n)
            if (keno::KenoOnEdge(n)) boxes_[n - 1]->Select();
    } else if (t.type < keno::KENO_EDGE) {
        for (uint8_t pick : t.picks)
            if (pick >= 1 && pick <= 80) boxes_[pick - 1]->Select();
    }
    // Switching player redraws through here, so the name follows.
    if (book_.GetNumPlayers()) nameText_->SetTextToWidth(book_.GetName(book_.GetCurPlayer()));
    const int marked = GetNumSelectedNumbers();
    const bool pattern = t.type >= keno::KENO_EDGE;
    picksText_->SetText(pattern || marked == 0 ? "" : std::to_string(marked).c_str());
    if (patternView_) {
        if (pattern) {
            patternView_->SetCel(t.type == keno::KENO_TOP_BOTTOM    ? kKenoDlgPatternCelTopBottom
                                 : t.type == keno::KENO_LEFT_RIGHT ? kKenoDlgPatternCelLeftRight
                                                                   : kKenoDlgPatternCelEdge);
            patternView_->Show();
        } else {
            patternView_->Hide();
        }
    }

    const bool specialOn = marked >= 4 && marked <= 6 && t.special;
    if (specialOn != special_->IsSelected()) specialOn ? special_->zebCheckBox::Select() : special_->Unselect();

    int item = itemScrollers_[1]->Item();
    if (marked == keno::kKenoMaxPicks) {
        item = t.bet == 5 ? 1 : 0;
    } else {
        switch (t.bet) {
            case 1: case 2: case 7: item = 3; break;
            case 5: case 14: item = 2; break;
            case 10: case 28: item = 1; break;
            case 20: case 70: item = 0; break;
            default: break;
        }
    }
    itemScrollers_[1]->ShowItem(item);
    itemScrollers_[1]->SetItem(item);
    betText_->SetText(KenoDlgDollars(t.bet).c_str());
    // While typing, the box keeps its own text (and caret) when it says the same.
    const char* typed = gamesBox_->GetText();
    if (!typed || std::atoi(typed) != t.games || (t.games == 0) != (*typed == 0))
        gamesBox_->SetText(t.games ? std::to_string(t.games).c_str() : "");

    if (t.firstGame == 0) {
        netText_->SetText(GSS("SID_KENO_NET_COLON"));
    } else if (t.net < 0) {
        netText_->SetText(FormatString("SID_KENO_NETNEGATIVE_FORMAT", -t.net).c_str());
    } else {
        netText_->SetText(FormatString("SID_KENO_NETPOSITIVE_FORMAT", t.net).c_str());
    }
    priceText_->SetText(KenoDlgDollars(int(t.games) * int(t.bet)).c_str());

    const bool editable = t.firstGame == 0;
    // Pattern tickets take no numbers of their own.
    for (KenoNumberCheckBox* b : boxes_) b->EnableDisable(editable && !pattern);
    editable ? gamesBox_->Enable() : gamesBox_->Disable();
    if (markList_) markList_->EnableDisable(editable);
    special_->EnableDisable(editable && marked >= 4 && marked <= 6);

    Money bank{0, 0};
    CasinoShell* s = epoProductShell;
    if (s && book_.GetNumPlayers()) s->GetBankForThisHumanPlayer(book_.GetName(book_.GetCurPlayer()), bank);
    char money[48];
    MoneyToString(bank, money, true, true, true);
    bankText_->SetText((std::string(GSS("SID_KENO_BANK_COLON")) + " " + money).c_str());
    bankText_->Show();
    UpdateButtons();
    if (viewer_) viewer_->SetState(shown);
    EnableQuickPlay();
    // A random ticket whose count no longer matches (a number taken off by
    // hand) is the player's own picks now.
    if (markList_ && !marking_) {
        const int item = markList_->GetSelectedItem();
        if ((item == kKenoDlgMarkTwenty && marked != keno::kKenoMaxPicks) || (item == kKenoDlgMarkTen && marked != 10) ||
            (item == kKenoDlgMarkFive && marked != 5)) {
            markList_->SelectItem(kKenoDlgMarkFirst, false);
            if (editable) shown->type = keno::KENO_OWN_NUMBERS;
        }
    }
    updating_ = false;
}

void KenoTicketDialog::HandleEvent(zebEvent& event) {
    if (quickPlay_) return;
    zebDialogBox::HandleEvent(event);
}

void KenoTicketDialog::Doit() {
    if (quickPlay_) {
        quickPlay_->Doit();
        return;
    }
    zebDialogBox::Doit();
}

void KenoTicketDialog::QuickPlayEnded(KenoQuickPlayDialog* quickPlay) {
    if (quickPlay_ == quickPlay) quickPlay_ = nullptr;
}

void KenoTicketDialog::StartQuickPlay() {
    if (quickPlay_) return;
    keno::KenoTicketInfo* shown = book_.Handle().GetKenoTicket();
    if (shown && shown->firstGame == 0 && ticketScroller_) {
        const int previous = book_.GetCurTicketNumber() > 0 ? book_.GetCurTicketNumber() - 1 : 0;
        ticketScroller_->DoRefresh(previous);
    }
    int games = book_.GetMaxGamesToResolveAllTickets();
    if (games < 1 || games > KenoQuickPlayDialog::kMaxGames) {
        OSAssertNamed("totGamesToPlay >= 1 && totGamesToPlay <= 100");
        games = 1;
    }
    quickPlay_ = new KenoQuickPlayDialog(games);
}

void KenoTicketDialog::UpdateButtons() {
    const keno::KenoTicketInfo* t = book_.Handle().GetKenoTicket();
    const bool submitted = t && t->firstGame != 0;
    const int marked = GetNumSelectedNumbers();
    const bool pattern = t && t->type >= keno::KENO_EDGE;
    const bool submittable = t && !submitted && (marked >= 1 || pattern) && !(marked >= 16 && marked <= 19) &&
                             keno::KenoTicketIsSubmittable(*t);
    if (buttons_[kSubmit]) buttons_[kSubmit]->EnableDisable(submittable);
    if (buttons_[kDuplicate]) buttons_[kDuplicate]->EnableDisable(submitted);
}

void KenoTicketDialog::Command(int id) {
    switch (id) {
        case kNew: book_.NewTicket(); break;
        case kDuplicate: book_.DuplicateTicket(); break;
        case kDelete: book_.DeleteTicket(); break;
        case kSubmit: book_.SubmitTicket(); break;
        case kClose: Close(); return;
        default: return;
    }
    if (ticketScroller_) ticketScroller_->ShowItem(book_.GetCurTicketNumber());
    UpdateTicket();
}

void KenoTicketDialog::ShowPaySchedule() {
    const keno::KenoTicketInfo* t = book_.Handle().GetKenoTicket();
    if (!t || !payDisplay_) return;
    const int marked = GetNumSelectedNumbers();
    const bool pattern = t->type >= keno::KENO_EDGE && t->type <= keno::KENO_LEFT_RIGHT;
    if (!pattern && (marked == 0 || (marked > keno::kKenoMaxSpotPicks && marked < keno::kKenoAllPicks))) return;
    payDisplay_->Show(marked, t->special != 0, t->bet);
}

void KenoTicketDialog::HidePaySchedule() {
    if (payDisplay_ && !payDisplay_->IsHidden()) payDisplay_->Hide();
}

void KenoTicketDialog::EnableQuickPlay() {
    // Offered while some ticket still has games to come.
    zebMenu* menu = intervalList_ ? intervalList_->GetMenu() : nullptr;
    zebMenuItem* item = menu ? menu->GetMenuItem(kKenoDlgQuickPlay) : nullptr;
    if (!item) return;
    if (book_.GetMaxGamesToResolveAllTickets() != 0) item->Enable();
    else item->Disable();
}

void KenoTicketDialog::SaveKenoInformation() {
    const int shown = intervalList_ ? intervalList_->GetSelectedItem() : -1;
    const int minutes = shown == kKenoDlgFiveMinutes ? 5 : shown == kKenoDlgTenMinutes ? 10 : 2;
    CasinoShell* s = epoProductShell;
    if (!s || minutes == s->GetKenoTimeInterval()) return;
    CasinoPlayer* host = ::GetPlayer(0);
    if (!host || !host->IsHuman()) return;
    host->GetCasinoSettings().SetKenoTimeInterval(minutes);
    if (!s->SaveHostSettings()) DebugString("keno: the host's draw interval could not be saved\n");
}

void KenoTicketDialog::ResetTimerDropList() {
    if (intervalList_) intervalList_->SelectItem(kKenoDlgTwoMinutes, true);
    EnableQuickPlay();
}

void KenoTicketDialog::HandleMenuItemSelection(int item, int) {
    if (item == kKenoDlgTwoMinutes || item == kKenoDlgFiveMinutes || item == kKenoDlgTenMinutes) {
        SaveKenoInformation();
        KenoRoom::ResetTimer();
    } else if (item == kKenoDlgQuickPlay) {
        StartQuickPlay();
    } else if (item >= kKenoDlgMarkFirst && item <= kKenoDlgMarkLast) {
        marking_ = true;
        book_.Handle().SetBetType(item - kKenoDlgMarkFirst);
        marking_ = false;
        UpdateTicket();
    }
}

void KenoTicketDialog::Close() {
    SaveKenoInformation();
    book_.KeepUnsubmittedTickets();
    if (buttons_[kClose]) buttons_[kClose]->SetState(zebButton::kNormal);
    Hide();
    Delete();
    kenoDialog = nullptr;
    // The hand on the lounge's board shows the tickets as they now stand.
    if (kenoRoom) kenoRoom->RefreshHandTicket();
}
