#pragma once
// The interface views of the kit, drawn with Cairo: menus and their
// decorations, the menu bar, push buttons, dialog backgrounds, odometer
// digits and the felt backdrop.

#include <vector>

#include "mkresources/core/FontLibrary.h"
#include "mkresources/core/Image.h"
#include "mkresources/core/Pack.h"

// Colours of one family of menus.
struct MenuLook {
    Colour panelTop, panelBottom, edge, barTop, barBottom, pressedTop, pressedBottom;
};
MenuLook StandardMenuLook();
MenuLook FrontMenuLook();

// The eight cels of a menu item view `width` pixels wide (shadow included).
std::vector<Image> DrawMenuItemView(int width, const MenuLook& look);
// Cels 0 normal, 1 highlighted, 2 disabled.
std::vector<Image> DrawSubMenuArrow();
std::vector<Image> DrawMenuCheckmark();
// The four button-state cels of a menu-bar button showing `word`.
std::vector<Image> DrawMenuBarButton(FontLibrary& fonts, const char* word, int width);
Image DrawMenuBarStrip();

// Four cels (normal, pressed, disabled, highlighted) of a push button.
std::vector<Image> DrawPushButton(int width, int height, bool primary);
// A drop-list button of `w` x `h`: a white field with a key and a down arrow.
std::vector<Image> DrawDropListButton(int w, int h);
// A dialog of `width` x `height` with a title band, plus its shadow.
Image DrawDialogBackground(int width, int height);
// The 21 cels of an odometer wheel.
std::vector<Image> DrawOdometerDigits(FontLibrary& fonts);
Image DrawBackdrop(FontLibrary& fonts);

void AddViews(Pack& pack, FontLibrary& fonts);
// The tests' product: lobby, table signs, tables and the about emblem.
void AddTestProductViews(Pack& pack, FontLibrary& fonts);
// The tests' product's splash, main screen and credits.
void AddFrontScreenViews(Pack& pack, FontLibrary& fonts);
// The tutorial player's felt, tray, controls, flashes and rings.
void AddTutorialPlayerViews(Pack& pack, FontLibrary& fonts);
// The card fronts, the card backs in two sizes and the pile edge.
void AddCardViews(Pack& pack, FontLibrary& fonts);
// One face of the jumbo-index poker front (cels as the kit's: clubs,
// diamonds, hearts, spades, two to ace; 52 and 53 the jokers), 72 x 100.
Image DrawJumboPokerFace(FontLibrary& fonts, int cel);
// A card back of the given design and size.
Image DrawPokerCardBack(int design, int width, int height);
// Name plates, their turn highlight and the tag icons.
void AddPlaqueViews(Pack& pack);
// The plates' comment buttons and the revenge button.
void AddCommentButtonViews(Pack& pack);
// The tests' seated characters 19 to 21: views, blink lists, an idle habit.
void AddFigureViews(Pack& pack);
// The sign-in dialog's background and the parts of its controls.
void AddSignInViews(Pack& pack);
