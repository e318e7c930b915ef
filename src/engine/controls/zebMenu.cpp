/*
 * Builds and runs menus from the room's descriptions: a plane with a cap at each end and entries
 * stacked between, opened from a bar button, from an entry of another menu or as a drop list. Init
 * asks the room for the entries, one view is picked that fits the widest, and Posn must lay the
 * pieces out before Show. Mouse events run from a submenu to its parent and then to the button
 * bar; a chosen entry closes the menus and hands its ID to the room. Closing a menu or passing on
 * an event may destroy the object doing it, so such methods hold a zebWatch and leave once it
 * reports the object gone.
 */
#include "engine/controls/zebMenu.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/zebRoom.h"
#include "engine/core/zebShell.h"
#include "engine/core/zebView.h"

namespace {

// Candidate item views asked of the shell stop here at the latest.
constexpr int kMaxCandidateViews = 1000;

// Loads the view into a temporary zebView just to measure it. View 0 counts as no picture and
// takes no width.
int ViewWidth(int view) {
    if (view == 0) return 0;
    zebView scratch;
    scratch.SetView(view);
    scratch.LoadSprite();
    return scratch.GetWidth();
}

// The label a described entry shows: its text with the keyboard marker
// taken out ("&Place" reads "Place"), "&&" kept as one "&", and an "&"
// before a space or at the end kept as written ("Rock & Roll").
std::string Label(const zebMenuItemInfo& info) {
    // A null text gives an empty label, which GetWidthNeededForMenuItem measures as 0. Without a
    // shell the text is used as it stands instead of being looked up.
    if (!info.text) return "";
    return zebMenu::StripMnemonic(ZEBshell ? ZEBshell->GetString(info.text) : info.text);
}

}  // namespace

// ---- zebMenu ------------------------------------------------------------------------------------

zebMenu::zebMenu(int style, bool modal, zebPlane* parent)
    : zebPlane(modal, parent, ZEBshell ? ZEBshell->GetMainPlaneWidth() : 640,
               ZEBshell ? ZEBshell->GetMainPlaneHeight() : 480),
      style_(style) {
    SetDraggableArea(-1);  // menus never drag
    // -1 marks a free slot. Init stops at the first one, so the array must start out filled with
    // it.
    info_.menuID = -1;
    for (int32_t& id : info_.itemIDs) id = -1;
}

zebMenu::~zebMenu() = default;

// The raw pointer is handed out only while its watch says the parent lives; after that the menu
// behaves as one without a parent. GetOwner keeps the same rule.
zebMenu* zebMenu::GetParentMenu() const { return parentWatch_ && parentWatch_->Alive() ? parentMenu_ : nullptr; }

void zebMenu::SetParentMenu(zebMenu* parent) {
    // The old watch goes first, so a null parent leaves no watch behind and GetParentMenu returns
    // null.
    parentWatch_.reset();
    parentMenu_ = parent;
    if (parent) parentWatch_ = std::make_unique<zebWatch>(parent->Lifetime());
}

zebMenuButton* zebMenu::GetOwner() const { return ownerWatch_ && ownerWatch_->Alive() ? owner_ : nullptr; }

void zebMenu::SetOwner(zebMenuButton* owner) {
    ownerWatch_.reset();
    owner_ = owner;
    if (owner) ownerWatch_ = std::make_unique<zebWatch>(owner->Lifetime());
}

// The room fills a local copy, so a failed lookup cannot leave info_ half written. The entries go
// in between the two caps, and the size is worked out again at the end, when both caps exist.
void zebMenu::Init(int menuID) {
    zebMenuInfo described;
    described.menuID = -1;
    for (int32_t& id : described.itemIDs) id = -1;
    if (ZEBroom && ZEBroom->GetMenuInfo(menuID, &described)) info_ = described;
    // The menu keeps the ID it was made for, so the room finds it again even
    // when it describes no entries for it.
    info_.menuID = menuID;
    // No entry exists yet, so the widest is 0 and this takes the first candidate view at least 10
    // wide. ReCalculateMenuSize replaces it as entries arrive.
    const int view = GetBestFitViewForMenuItems();
    zebView* top = AddView(nullptr, 0, view, 0, 0, 1, 0, 255, false);
    top->SetCel(kMenuTopCap);
    // The result is ignored on purpose of the loop: an entry the room cannot describe is skipped
    // and the ones after it still go in.
    for (int i = 0; i < zebMenuInfo::kMaxItems && info_.itemIDs[i] != -1; ++i)
        AddMenuItem(info_.itemIDs[i], view, -2, true);
    zebView* bottom = AddView(nullptr, 1, view, 0, 0, 1, 0, 255, false);
    bottom->SetCel(kMenuBottomCap);
    ReCalculateMenuSize();
}

bool zebMenu::AddMenuItem(int itemID, int view, int position, bool withSubMenus) {
    zebMenuItemInfo info{-1, nullptr, -1, 0};
    if (!ZEBroom || !ZEBroom->GetMenuItemInfo(itemID, &info)) return false;
    return AddMenuItem(&info, view, position, withSubMenus);
}

// The position says where the entry goes: -2 leaves it where AddButton put it, -1 means the front,
// an ID means after that entry and a negated ID before it. With entries 10, 20, 30, position 20
// finds anchor 1 and inserts at 2, between 20 and 30; position -20 inserts at 1, between 10 and
// 20. As -1 and -2 are taken, "before" cannot be asked for IDs 1 and 2.
bool zebMenu::AddMenuItem(zebMenuItemInfo* info, int view, int position, bool withSubMenus) {
    if (!info || info->itemID == zebMenuItemInfo::kEnd) return false;
    if (view == -1) view = GetBestFitViewForMenuItems();
    const int normal = ZEBshell ? ZEBshell->GetNormalMenuFont() : 0;
    const int highlight = ZEBshell ? ZEBshell->GetHighlightMenuFont() : 0;
    const int disabled = ZEBshell ? ZEBshell->GetDisabledMenuFont() : 0;
    auto* item = new zebMenuItem(info->itemID, this);
    AddButton(item, info->itemID, view, 0, 0, 1, Label(*info).c_str(), normal, highlight, disabled, -1, 0);
    if (item->IsDivider()) item->SetCel(kMenuDivider);
    // The submenu ID is kept only when submenus are wanted. Otherwise the entry gets -1, shows no
    // arrow and acts as a plain choice when clicked.
    if (withSubMenus && info->subMenuID != -1) {
        item->SetSubMenuID(info->subMenuID);
        item->MakeArrow();
    } else {
        item->SetSubMenuID(-1);
    }
    item->SetTextJust(17);
    item->SetJustOffsets(10, 0);
    if (info->hotkey != 0) {
        char description[64];
        item->SetHotkeyDescription(GetHotkeyDescription(info->hotkey, description));
    }
    if (position != -2) {
        // Taken out before the search, so the new entry cannot be found as its own anchor when it
        // shares the ID looked for.
        buttons.Remove(item);
        if (position == -1) {
            buttons.AddToFront(item);
        } else {
            const int anchorID = position < 0 ? -position : position;
            int anchor = -1;
            for (int i = 0; i < buttons.Size(); ++i)
                if (static_cast<zebMenuItem*>(buttons.At(i))->GetID() == anchorID) {
                    anchor = i;
                    break;
                }
            // With no such anchor the entry is already out of the list, so deleting it leaves no
            // dangling pointer there. The menu keeps its former entries and the caller gets false.
            if (anchor == -1) {
                item->Hide();
                delete item;
                return false;
            }
            buttons.Insert(position < 0 ? anchor : anchor + 1, item);
        }
    }
    // The room is asked for the submenu only now, when the entry is sure to stay; the early return
    // above must not leave a submenu added for nothing.
    if (withSubMenus && item->GetSubMenuID() != -1 && ZEBroom) ZEBroom->AddMenu(item->GetSubMenuID(), 0, true);
    ReCalculateMenuSize();
    return true;
}

// Adds entries up to the kEnd marker, which the array must have. It stops at the first one that
// fails, and those added before it stay in the menu.
bool zebMenu::AddMenuItems(zebMenuItemInfo* infos, int view, int position, bool withSubMenus) {
    if (!infos) return false;
    for (int i = 0; infos[i].itemID != zebMenuItemInfo::kEnd; ++i) {
        // Each after the one before it; after a divider that means the end.
        const int at = i == 0 ? position : infos[i - 1].itemID;
        if (!AddMenuItem(&infos[i], view, at, withSubMenus)) return false;
    }
    return true;
}

// Entries may share an ID, as dividers do, so n picks among them, counted from 0; anything below 1
// means the first. With IDs 5, 7, 5 and n = 1, the first 5 is passed over at seen = 0 and the last
// one goes. False means there was no such entry.
bool zebMenu::RemoveMenuItem(int itemID, int n) {
    const int wanted = n < 1 ? 0 : n;
    int seen = 0;
    for (int i = 0; i < buttons.Size(); ++i) {
        auto* item = static_cast<zebMenuItem*>(buttons.At(i));
        if (item->GetID() != itemID) continue;
        if (seen++ != wanted) continue;
        // Out of the list before it is hidden and deleted, so nothing that walks the buttons
        // meanwhile meets a dying entry.
        buttons.RemoveAt(i);
        item->Hide();
        delete item;
        ReCalculateMenuSize();
        return true;
    }
    return false;
}

// A divider is stray when it is first, last or directly followed by another. With D for a divider,
// D A D D B D becomes A D B: of a run, the last one before a real entry survives. The index stays
// put after a removal, because the next entry has moved into that place.
void zebMenu::DropStrayDividers() {
    bool dropped = false;
    for (int i = 0; i < buttons.Size();) {
        auto* item = static_cast<zebMenuItem*>(buttons.At(i));
        const bool last = i + 1 == buttons.Size();
        const bool stray = item->IsDivider() &&
                           (i == 0 || last || static_cast<zebMenuItem*>(buttons.At(i + 1))->IsDivider());
        if (!stray) {
            ++i;
            continue;
        }
        buttons.RemoveAt(i);
        item->Hide();
        delete item;
        dropped = true;
        // A divider before the one dropped at the end is now last itself.
        if (i > 0 && i == buttons.Size()) --i;
    }
    if (dropped) ReCalculateMenuSize();
}

// Changes the entry in place instead of replacing it, so it keeps its position and pointers to it
// stay good. An unknown old ID does nothing.
void zebMenu::SwapMenuItemIn(int newID, int oldID) {
    zebMenuItem* item = GetMenuItem(oldID);
    if (!item) return;
    zebMenuItemInfo info{-1, nullptr, -1, 0};
    // An ID the room does not describe leaves the entry as it was.
    if (!ZEBroom || !ZEBroom->GetMenuItemInfo(newID, &info)) return;
    item->SetID(newID);
    item->SetText(Label(info).c_str());
    item->SetSubMenuID(info.subMenuID);
    item->DeleteArrow();
    if (info.subMenuID != -1) item->MakeArrow();
    char description[64];
    // Set even for a key of 0, which gives an empty text, so the former entry's hotkey does not
    // stay on show.
    item->SetHotkeyDescription(GetHotkeyDescription(info.hotkey, description));
    ReCalculateMenuSize();
}

// The cast gives null for a feature that is not a menu item, so callers must check the result.
zebMenuItem* zebMenu::GetMenuItem(int itemID) { return dynamic_cast<zebMenuItem*>(GetFeature(itemID, &buttons)); }

zebMenuItem* zebMenu::GetMenuItemByIndex(int index) const { return dynamic_cast<zebMenuItem*>(buttons.At(index)); }
// The entry is used unchecked, so the index must be one of an existing entry, from 0 to below the
// number of buttons.
int zebMenu::GetMenuItemIDByIndex(int index) const { return static_cast<zebFeature*>(buttons.At(index))->GetID(); }

// Each "&" is judged by the character after it. "Save && E&xit" becomes "Save & Exit": the pair
// adds one "&" and skips the second, while the one before "x" adds nothing. A null text gives an
// empty string.
std::string zebMenu::StripMnemonic(const char* text) {
    std::string shown;
    if (!text) return shown;
    for (const char* p = text; *p; ++p) {
        if (*p != '&' || p[1] == ' ' || p[1] == '\0') {
            shown += *p;
        } else if (p[1] == '&') {
            shown += '&';
            ++p;
        }
    }
    return shown;
}

char* zebMenu::GetHotkeyDescription(char key, char* out, size_t size) {
    // A missing or empty buffer is returned untouched. Otherwise the text is cut to fit and ends
    // in a zero.
    if (!out || size == 0) return out;
    if (key == 0)
        out[0] = '\0';
    else if (static_cast<signed char>(key) <= 47)
        std::snprintf(out, size, "%s", ZEBshell ? ZEBshell->GetHotKeyString(key) : "");
    else
        std::snprintf(out, size, "%c", key);
    return out;
}

// Adds up label, hotkey text, checkmark and submenu arrow. The two pictures are counted whether or
// not this entry has them, so checking an entry later does not call for a wider menu. An entry
// without a label needs 0, even with a hotkey.
int zebMenu::GetWidthNeededForMenuItem(const char* text, const char* hotkeyText) {
    if (!text || !text[0]) return 0;
    zebText scratch;
    scratch.SetFont(ZEBshell ? ZEBshell->GetNormalMenuFont() : kDefaultFont, -1, defaultFTColor);
    scratch.SetText(text);
    int width = scratch.CalculateFlatWidth();
    if (hotkeyText && hotkeyText[0]) {
        scratch.SetText(hotkeyText);
        width += scratch.CalculateFlatWidth();
    }
    if (ZEBshell) width += ViewWidth(ZEBshell->GetMenuCheckmarkView()) + ViewWidth(ZEBshell->GetSubMenuArrowView());
    return width;
}

int zebMenu::GetWidthNeededForMenuItem(const zebMenuItemInfo& info) {
    char description[64];
    return GetWidthNeededForMenuItem(Label(info).c_str(), GetHotkeyDescription(info.hotkey, description));
}

// Picks the first view of this style that holds the widest entry plus 10, so the shell should list
// them from narrow to wide. With a widest entry of 90 and views 80, 100 and 120 wide, the second
// is taken, as 90 + 10 fits in 100. If the entry were 115, none would fit and the last view is
// used. View 0 ends the list, and without a shell the result is 0.
int zebMenu::GetBestFitViewForMenuItems() {
    int widest = 0;
    for (int i = 0; i < buttons.Size(); ++i) {
        auto* item = static_cast<zebMenuItem*>(buttons.At(i));
        if (item->IsDivider()) continue;
        zebText* hotkey = item->GetHotkeyText();
        const int width = GetWidthNeededForMenuItem(item->GetText(), hotkey ? hotkey->GetText() : "");
        if (width > widest) widest = width;
    }
    int last = 0;
    for (int i = 0; ZEBshell && i < kMaxCandidateViews; ++i) {
        const int view = ZEBshell->GetMenuItemView(style_, i);
        if (view == 0) break;
        last = view;
        if (widest + 10 <= ViewWidth(view)) return view;
    }
    return last;
}

// Entries and caps share one view, so any change of text or number of entries must come through
// here. The views are set first because GetWidth and GetHeight measure them for the plane's size.
void zebMenu::ReCalculateMenuSize() {
    const int view = GetBestFitViewForMenuItems();
    for (int i = 0; i < buttons.Size(); ++i) static_cast<zebButton*>(buttons.At(i))->SetView(view);
    if (zebView* top = GetTopCap()) top->SetView(view);
    if (zebView* bottom = GetBottomCap()) bottom->SetView(view);
    SetSize(GetWidth() + kOffsetX, GetHeight() + kOffsetY);
}

// All entries carry the same view, so the first one stands for the menu's width. A menu without
// entries has width 0, even with caps.
int zebMenu::GetWidth() {
    zebMenuItem* first = GetMenuItemByIndex(0);
    return first ? first->zebFeature::GetWidth() + first->GetBitmapX() : 0;
}

int zebMenu::GetHeight() {
    int height = 0;
    for (int i = 0; i < buttons.Size(); ++i) height += static_cast<zebFeature*>(buttons.At(i))->zebFeature::GetHeight();
    if (zebView* top = GetTopCap()) height += top->zebFeature::GetHeight();
    if (zebView* bottom = GetBottomCap()) height += bottom->zebFeature::GetHeight();
    return height;
}

// Places the menu body, not the plane, at the point: the plane starts kOffsetX and kOffsetY before
// it. The order matters, since the point is first turned into a top edge and then held above the
// screen's bottom. On a 480 high plane, a menu 200 high at y = 400 moves up to 280, and with
// kMenuAbovePoint it starts at 200.
void zebMenu::Posn(int x, int y, zebMenuPointType pointType) {
    if (GetParentMenu()) {
        // A submenu overlaps the entry that opened it.
        x -= 5;
        y -= 5;
    }
    const int height = GetHeight();
    if (pointType == kMenuAbovePoint) y -= height;
    const int mainHeight = ZEBshell ? ZEBshell->GetMainPlaneHeight() : 480;
    if (y + height > mainHeight) y = mainHeight - height;
    zebPlane::Posn(x - kOffsetX, y - kOffsetY);

    // Children are placed relative to the plane, so the running top starts at kOffsetY, not at y.
    // Each piece adds its height to it.
    int at = kOffsetY;
    if (zebView* top = GetTopCap()) {
        top->Posn(kOffsetX, kOffsetY);
        at = kOffsetY + top->zebFeature::GetHeight() + top->GetBitmapY();
    }
    for (int i = 0; i < buttons.Size(); ++i) {
        auto* item = static_cast<zebFeature*>(buttons.At(i));
        item->Posn(kOffsetX, at);
        at += item->zebFeature::GetHeight();
    }
    if (zebView* bottom = GetBottomCap()) bottom->Posn(kOffsetX, at);
    if (zebRect* backdrop = GetRect(2)) {
        backdrop->Posn(0, 0);
        backdrop->SetSize(zebPlane::GetWidth(), zebPlane::GetHeight());
    }
}

// A menu that would run off the right edge is moved left by what sticks out. On a 640 wide plane,
// a top menu at x = 600 and 100 wide sticks out by 60 and lands at 540. The offsets are added back
// because Posn takes them off again, and kMenuPlaced keeps it from moving the menu above the point
// a second time.
void zebMenu::Show() {
    const int mainWidth = ZEBshell ? ZEBshell->GetMainPlaneWidth() : 640;
    const int x = GetX();
    if (x + GetWidth() > mainWidth) {
        zebView* top = GetTopCap();
        // The pushed cap is used only if the view has cels beyond the divider's; other views keep
        // their normal cap.
        if (top && top->LastCel() > kMenuDivider) top->SetCel(kMenuPushedTopCap);
        Posn(x - (x + GetWidth() - mainWidth) + kOffsetX, GetY() + kOffsetY, kMenuPlaced);
    }
    zebPlane::Show();
    for (int i = 0; i < buttons.Size(); ++i) static_cast<zebMenuItem*>(buttons.At(i))->Show();
}

void zebMenu::Hide() {
    // Hiding an entry also closes its submenu through the room, which may bring this menu down
    // with it. Once that happens neither the list nor the plane may be touched.
    zebWatch alive(Lifetime());
    for (int i = 0; i < buttons.Size(); ++i) {
        static_cast<zebMenuItem*>(buttons.At(i))->Hide();
        if (!alive.Alive()) return;
    }
    zebPlane::Hide();
}

void zebMenu::HideAllSubMenus() {
    for (int i = 0; i < buttons.Size(); ++i) static_cast<zebMenuItem*>(buttons.At(i))->HideSubMenu();
}

// Works on the parent's entries, not on this menu's own. All pending submenu delays there end and
// enabled entries go back to normal before the opener is lit, since the reset would otherwise put
// it out again.
void zebMenu::MaintainMenuItemHighlightingCorrectness() {
    zebMenu* parent = GetParentMenu();
    if (!parent) return;
    for (int i = 0; i < parent->GetNumItemsInMenu(); ++i) {
        zebMenuItem* item = parent->GetMenuItemByIndex(i);
        item->SetScript(nullptr);
        if (item->IsEnabled()) item->SetState(zebButton::kNormal);
    }
    // The entry that opened this submenu stays highlighted.
    if (parent->GetOpenSubMenuItem() != -1)
        if (zebMenuItem* opener = parent->GetMenuItem(parent->GetOpenSubMenuItem()))
            opener->SetState(zebButton::kHighlighted);
}

// Parents run first, up to the top of the chain. One of them may close this submenu, hence the
// check before its own turn.
void zebMenu::Doit() {
    zebWatch alive(Lifetime());
    if (zebMenu* parent = GetParentMenu()) parent->Doit();
    if (alive.Alive()) zebPlane::Doit();
}

void zebMenu::HandleEvent(zebEvent& event) {
    if (event.IsClaimed()) return;
    // Escape closes an open menu as on every desktop: a bar menu with its
    // submenus, a drop list by itself. The key goes no further.
    if (event.type == kEventKeyPress && event.keyCode == kKeyEscape) {
        event.Claim();
        CloseOnEscape();
        return;
    }
    // Clicks and moves on a cap belong to the menu but choose nothing. Claiming them keeps a click
    // there from closing it.
    zebView* top = GetTopCap();
    zebView* bottom = GetBottomCap();
    if ((top && top->OnMe(event)) || (bottom && bottom->OnMe(event))) {
        event.Claim();
        return;
    }
    zebWatch alive(Lifetime());
    // The same event in main-plane coordinates.
    zebEvent copy = event;
    copy.x += GetX();
    copy.y += GetY();
    const int menuID = GetMenuID();

    // An event outside a submenu goes to its parent first, moved into the parent's coordinates:
    // with the parent at (100, 20), the main-plane point (130, 60) becomes (30, 40). The parent
    // does the same with its own parent, and whether it claimed the event is carried back.
    if (zebMenu* parent = GetParentMenu(); parent && !OnMe(copy)) {
        zebEvent toParent = copy;
        toParent.x -= parent->GetX();
        toParent.y -= parent->GetY();
        toParent.plane = parent;
        parent->HandleEvent(toParent);
        if (!alive.Alive()) return;
        event.claimed = toParent.claimed;
    }
    zebPlane::HandleEvent(event);
    if (!alive.Alive()) return;

    if (style_ == kMenuStyleBar && ZEBroom) {
        zebMenuButton* bar = ZEBroom->GetMenuButton(menuID);
        if (event.IsClaimed() && event.type != kEventMouseMove) {
            // Lit while its menu is open; a choice has closed it (and may
            // have asked a question meanwhile): the title stays unlit.
            if (bar && IsNotHidden()) bar->SetState(zebButton::kHighlighted);
        } else if (bar) {
            // Mouse moves and unclaimed events reach the bar while a menu is open, so the pointer
            // can go on to another title. The bar needs main-plane coordinates, hence the copy.
            ZEBroom->GiveEventToButtonBar(copy);
            if (!alive.Alive()) return;
            event.claimed = copy.claimed;
            // A press that nobody took closes all menus. Any other event leaves the menu open, so
            // its title is lit again, after a fresh lookup because the bar's handling may have
            // removed the button.
            if (!event.IsClaimed()) {
                if (event.type == kEventMouseDown) {
                    ZEBroom->HideAllMenus();
                    if (!alive.Alive()) return;
                } else if (zebMenuButton* stillThere = ZEBroom->GetMenuButton(menuID)) {
                    stillThere->SetState(zebButton::kHighlighted);
                }
            }
        }
    }
    // This closes menus without a bar button too, such as a drop list when the press lands beside
    // it.
    if (!event.IsClaimed() && event.type == kEventMouseDown) Hide();
}

void zebMenu::CloseOnEscape() {
    zebWatch alive(Lifetime());
    if (style_ == kMenuStyleBar) {
        // A submenu closes with the bar menu it hangs from, and that menu's
        // bar button no longer shows it open.
        zebMenu* root = this;
        while (zebMenu* parent = root->GetParentMenu()) root = parent;
        // The button is looked up and watched before anything closes, as closing may destroy both
        // this menu and the button.
        zebMenuButton* bar = ZEBroom ? ZEBroom->GetMenuButton(root->GetMenuID()) : nullptr;
        std::unique_ptr<zebWatch> barAlive(bar ? new zebWatch(bar->Lifetime()) : nullptr);
        if (ZEBroom) ZEBroom->HideAllMenus();
        // Covers a menu that HideAllMenus left on screen.
        if (alive.Alive() && IsNotHidden()) Hide();
        if (bar && barAlive->Alive() && bar->GetState() != zebButton::kDisabled) bar->SetState(zebButton::kNormal);
        return;
    }
    zebMenuButton* owner = GetOwner();
    std::unique_ptr<zebWatch> ownerAlive(owner ? new zebWatch(owner->Lifetime()) : nullptr);
    Hide();
    if (owner && ownerAlive->Alive() && owner->GetState() != zebButton::kDisabled) owner->SetState(zebButton::kNormal);
}

// ---- zebMenuItem ----------------------------------------------------------------------------------

zebMenuItem::zebMenuItem(int itemID, zebMenu* menu)
    : zebRolloverButton(ZEBshell ? ZEBshell->GetMenuClickSound() : 0, 0, 0), itemID_(itemID), menu_(menu) {
    // Set at once, because the arrow, checkmark and hotkey text take their plane from here when
    // they are made.
    plane_ = menu;
}

// The decorations belong to the entry and are features of their own, so they are taken off the
// screen before being destroyed.
zebMenuItem::~zebMenuItem() {
    for (zebFeature* part : {static_cast<zebFeature*>(checkmark_.Get()), static_cast<zebFeature*>(arrow_.Get()),
                             static_cast<zebFeature*>(hotkeyText_.Get())})
        if (part) part->Hide();
    checkmark_.Destroy();
    arrow_.Destroy();
    hotkeyText_.Destroy();
}

// Entries are placed relative to their menu, while a submenu is opened at a main-plane point; this
// adds the two positions.
int zebMenuItem::GetScreenX() { return (menu_ ? menu_->GetX() : 0) + GetX(); }
int zebMenuItem::GetScreenY() { return (menu_ ? menu_->GetY() : 0) + GetY(); }

// Made at 0, 0 because Show works out its place. An arrow made earlier is replaced.
void zebMenuItem::MakeArrow() {
    arrow_.Reset(new zebView);
    arrow_->SetPlane(plane_);
    arrow_->ParamInit(ZEBshell ? ZEBshell->GetSubMenuArrowView() : 0, 0, 0, 2, -1);
}

// Arrow and checkmark views share one order of cels: 0 normal, 1 highlighted, 2 disabled.
void zebMenuItem::SetDecorationCels(int cel) {
    if (zebView* arrow = GetArrow()) arrow->SetCel(cel);
    if (zebView* check = GetCheckmark()) check->SetCel(cel);
}

void zebMenuItem::FollowLabelFont() {
    zebText* hotkey = GetHotkeyText();
    if (hotkey && label_) hotkey->SetFont(label_->GetFontNumber(), -1, defaultFTColor);
}

// Runs the button's own update first, then lets arrow, checkmark and hotkey text follow the label.
// A divider keeps the cel AddMenuItem gave it. A disabled entry gets only the font here, so cel 2
// from Disable stays.
void zebMenuItem::UpdateCel() {
    if (IsDivider()) return;
    zebButton::UpdateCel();
    switch (state_) {
        case kNormal:
            if (enabled_) {
                SetDecorationCels(0);
                FollowLabelFont();
            }
            SetScript(nullptr);  // a pending submenu delay ends
            break;
        case kDisabled:
            FollowLabelFont();
            break;
        case kHighlighted:
            if (enabled_) {
                SetDecorationCels(1);
                FollowLabelFont();
            }
            break;
        default:
            break;
    }
}

void zebMenuItem::Enable() {
    if (enabled_) return;
    zebButton::Enable();
    SetDecorationCels(0);
}

void zebMenuItem::Disable() {
    if (!enabled_) return;
    // The base call comes first, so cel 2 stands whatever state change that call makes. Enable
    // keeps the same order.
    zebButton::Disable();
    SetDecorationCels(2);
}

void zebMenuItem::Show() {
    // The room is asked at each showing, so an entry's enabled state is brought up to date when
    // its menu opens, not when conditions change.
    if (ZEBroom) {
        const bool enabled = ZEBroom->IsMenuItemEnabled(GetID(), IsEnabled());
        if (enabled != IsEnabled()) EnableDisable(enabled);
    }
    zebButton::Show();
    if (IsDivider()) {
        SetSounds(0, 0, 0);
        return;
    }
    const int x = GetX();
    const int y = GetY();
    const int width = zebFeature::GetWidth();
    if (zebView* check = GetCheckmark()) {
        check->Posn(x, y);
        check->Show();
    }
    // Arrow and hotkey text end 10 short of the entry's right edge: at x = 6, with an entry 150
    // wide and an arrow 12 wide, it goes to 134. Their widths are read now, as view and text may
    // have changed since the last showing.
    if (zebView* arrow = GetArrow()) {
        arrow->Posn(x + width - arrow->zebFeature::GetWidth() - 10, y - 1);
        arrow->Show();
    }
    if (zebText* hotkey = GetHotkeyText()) {
        hotkey->Posn(x + width - hotkey->zebFeature::GetWidth() - 10, y - 1);
        FollowLabelFont();
        hotkey->Show();
    }
}

// Also closes the entry's submenu, so hiding a menu takes down the whole branch below it. An
// enabled entry returns to normal, so it is not still lit at the next opening.
void zebMenuItem::Hide() {
    zebButton::Hide();
    if (subMenuID_ != -1 && ZEBroom) ZEBroom->HideMenu(subMenuID_);
    if (enabled_) SetState(kNormal);
    if (zebView* check = GetCheckmark()) check->Hide();
    if (zebView* arrow = GetArrow()) arrow->Hide();
    if (zebText* hotkey = GetHotkeyText()) hotkey->Hide();
}

// The checkmark exists only while the entry is checked. Checking twice keeps the same one, and on
// a hidden entry it waits for Show, which also places it.
void zebMenuItem::CheckOn() {
    if (!checkmark_) {
        checkmark_.Reset(new zebView);
        checkmark_->SetPlane(plane_);
        checkmark_->ParamInit(ZEBshell ? ZEBshell->GetMenuCheckmarkView() : 0, GetX() + 1, GetY() + 5, GetPri() + 1,
                              -1);
    }
    if (IsNotHidden()) checkmark_->Show();
}

void zebMenuItem::CheckOff() {
    if (zebView* check = GetCheckmark()) check->Hide();
    checkmark_.Destroy();
}

void zebMenuItem::CheckInverse() {
    if (IsChecked())
        CheckOff();
    else
        CheckOn();
}

// Reuses the text object if there is one. The label's box serves as its frame when a label exists,
// and one priority above keeps it over the label.
void zebMenuItem::SetHotkeyDescription(const char* text) {
    if (!hotkeyText_) {
        hotkeyText_.Reset(new zebText);
        hotkeyText_->SetPlane(plane_);
    }
    const int font = ZEBshell ? ZEBshell->GetNormalMenuFont() : kDefaultFont;
    if (label_)
        hotkeyText_->ParamInit(text, font, label_->zebFeature::GetWidth(), label_->zebFeature::GetHeight(),
                               label_->GetX(), label_->GetY(), label_->GetPri() + 1, 18, -1);
    else
        hotkeyText_->ParamInit(text, font, zebFeature::GetWidth(), zebFeature::GetHeight(), GetX(), GetY(),
                               GetPri() + 2, 18, -1);
}

void zebMenuItem::HandleMouseMove(zebEvent& event) {
    zebWatch alive(Lifetime());
    zebButton::HandleMouseMove(event);
    if (!alive.Alive() || IsDivider() || GetID() == zebMenuItemInfo::kDivider) return;
    if (OnMe(event)) {
        // Puts the highlights in the parent menu right: while the pointer is in a submenu, just
        // the entry that opened it stays lit there.
        if (menu_) menu_->MaintainMenuItemHighlightingCorrectness();
        if (subMenuID_ != -1) {
            // A delay already running is left alone. Starting a new one at each move would keep
            // the submenu from opening while the pointer travels along the entry.
            if (IsEnabled() && !(ZEBroom && ZEBroom->IsMenuShown(subMenuID_)) && !GetScript())
                SetScript(new zebMenuDelayScript(this));
            return;
        }
        // Reaching an entry without a submenu closes a sibling's at once.
        if (menu_) menu_->HideAllSubMenus();
        return;
    }
    // The pointer has left the entry. It stays lit while its submenu is open, unless the pointer
    // is on another entry or a cap; a delay still running is dropped, so no submenu opens behind
    // the pointer.
    if (subMenuID_ != -1 && ZEBroom && ZEBroom->IsMenuShown(subMenuID_) && EventIsNotOnAnotherOfMyOwnersItems(event))
        SetState(kHighlighted);
    SetScript(nullptr);
}

// Tests this entry as well, so the answer is useful only once the event is known to be off it. The
// caps count as part of the menu, and without a menu or entries the answer is true.
bool zebMenuItem::EventIsNotOnAnotherOfMyOwnersItems(zebEvent& event) {
    if (!menu_ || menu_->GetNumItemsInMenu() == 0) return true;
    for (int i = 0; i < menu_->GetNumItemsInMenu(); ++i)
        if (menu_->GetMenuItemByIndex(i)->OnMe(event)) return false;
    zebView* top = menu_->GetTopCap();
    zebView* bottom = menu_->GetBottomCap();
    if ((top && top->OnMe(event)) || (bottom && bottom->OnMe(event))) return false;
    return true;
}

void zebMenuItem::ShowSubMenu() {
    if (!ZEBroom || subMenuID_ == -1) return;
    zebWatch alive(Lifetime());
    // Submenus of sibling entries close first, so one branch is open at a time.
    if (menu_) ZEBroom->HideAllSubMenus(menu_->GetMenuID());
    if (!alive.Alive()) return;
    // Opens at the entry's right edge. Passing menu_ as the parent makes Posn shift it by 5 to
    // overlap the entry, and lets events and highlighting find their way back.
    ZEBroom->ShowMenu(subMenuID_, GetScreenX() + zebFeature::GetWidth(), GetScreenY(), kMenuBelowPoint, menu_,
                      kMenuStyleBar);
    if (!alive.Alive()) return;
    SetState(kHighlighted);
    // Recorded for MaintainMenuItemHighlightingCorrectness, which lights this entry again after
    // resetting the others.
    if (menu_) menu_->SetOpenSubMenuItem(GetID());
    // The delay script may itself be the caller, so it is dropped as the last step; the script
    // does nothing more after this call.
    SetScript(nullptr);
}

void zebMenuItem::HideSubMenu() {
    if (subMenuID_ != -1 && ZEBroom) ZEBroom->HideMenu(subMenuID_);
    SetScript(nullptr);
}

void zebMenuItem::DoClick() {
    if (IsDivider()) return;
    // In a drop list the choice goes to the button that owns the list, and neither submenus nor
    // the room are involved. If that button is gone, the click does nothing.
    if (menu_ && menu_->GetStyle() == kMenuStyleDropList) {
        if (zebMenuButton* owner = menu_->GetOwner()) owner->SelectItem(GetID(), true);
        return;
    }
    if (subMenuID_ != -1) {
        ShowSubMenu();
        return;
    }
    // The IDs, the room and the bar button are all fetched before HideAllMenus, because closing
    // the menus may destroy this entry. No member may be used after that call.
    const int item = GetID();
    const int menu = menu_ ? menu_->GetMenuID() : -1;
    if (!ZEBroom) return;
    zebRoom* room = ZEBroom;
    // The bar's title no longer shows its menu open, whatever the choice
    // does next (a question, a new room).
    zebMenu* root = menu_;
    while (root && root->GetParentMenu()) root = root->GetParentMenu();
    zebMenuButton* bar = root && root->GetStyle() == kMenuStyleBar ? room->GetMenuButton(root->GetMenuID()) : nullptr;
    std::unique_ptr<zebWatch> barAlive(bar ? new zebWatch(bar->Lifetime()) : nullptr);
    room->HideAllMenus();
    if (bar && barAlive->Alive() && bar->GetState() != zebButton::kDisabled) bar->SetState(zebButton::kNormal);
    room->HandleMenuItemSelection(item, menu);
}

// ---- zebMenuDelayScript --------------------------------------------------------------------------------

void zebMenuDelayScript::HandleStateChange() {
    // State 0 waits kDelayTicks and state 1 opens the submenu. If the pointer leaves the entry in
    // between, the script is removed and state 1 does not come.
    switch (GetState()) {
        case 0:
            SetNextStateTicks(1, kDelayTicks);
            break;
        case 1:
            if (item_) item_->ShowSubMenu();
            break;
        default:
            break;
    }
}

// ---- zebMenuButton ----------------------------------------------------------------------------------------

zebMenuButton::zebMenuButton(int menuID, zebMenuPointType pointType)
    : zebRolloverButton(ZEBshell ? ZEBshell->GetMenuClickSound() : 0, ZEBshell ? ZEBshell->GetMenuRolloverSound() : 0,
                        ZEBshell ? ZEBshell->GetMenuRolloverEasterSound() : 0),
      pointType_(pointType),
      menuID_(menuID) {}

int zebMenuButton::GetScreenX() { return (plane_ ? plane_->GetX() : 0) + GetX(); }
int zebMenuButton::GetScreenY() { return (plane_ ? plane_->GetY() : 0) + GetY(); }

// A second click on the button closes its menu again. Otherwise all open menus close before this
// one opens, and that may remove the button or the room, so both are checked before going on.
void zebMenuButton::DoClick() {
    if (!ZEBroom) return;
    if (ZEBroom->IsMenuShown(menuID_)) {
        ZEBroom->HideMenu(menuID_);
        return;
    }
    zebWatch alive(Lifetime());
    ZEBroom->HideAllMenus();
    if (!alive.Alive() || !ZEBroom) return;
    // A bar in the top half of the screen has no room above it: its menus
    // open below the button instead of out of sight.
    const int mainHeight = ZEBshell ? ZEBshell->GetMainPlaneHeight() : 480;
    // The button's middle decides. On a 480 high plane, a button at y = 0 and 20 high has its
    // middle at 10, above 240, so the menu opens below it at y = 20. At y = 460 the middle is 470
    // and the menu opens above.
    if (pointType_ == kMenuAbovePoint && GetY() + zebFeature::GetHeight() / 2 < mainHeight / 2)
        ZEBroom->ShowMenu(menuID_, GetX(), GetY() + zebFeature::GetHeight(), kMenuBelowPoint, nullptr, kMenuStyleBar);
    else
        ZEBroom->ShowMenu(menuID_, GetX(), GetY(), pointType_, nullptr, kMenuStyleBar);
}
