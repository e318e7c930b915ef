/*
 * Declares the layer object that ties features, window and input together. A feature can be held
 * in up to three places at once: the cast for painting and events, the props list for the
 * per-cycle Doit, and one kind list for finding it by ID and deleting it. The factories fill the
 * kind lists and give the feature its plane; a prop enters the props list by itself when it is
 * initialised. Teardown must therefore clear all of these, along with the pointers that single out
 * one feature, such as the captured one.
 */
#pragma once
// A plane is a rectangular layer of the picture. It owns its features and
// keeps them in a cast sorted by descending priority, draws them into its
// window's frame buffer, offers them input events, and can be shown,
// hidden, made modal, moved and dragged by the strip at its top. The main
// plane (no parent) owns the application window; child planes (dialogs,
// menus, panels) share it. Features use plane coordinates; the plane's own
// rectangle is in window coordinates.

#include <cstdint>

#include "engine/core/zebLifetime.h"
#include "engine/core/zebObject.h"
#include "platform/base/Geometry.h"

class VWindow;
class zebActor;
class zebButton;
class zebCheckBox;
class zebCycle;
class zebDropListButton;
class zebEditBox;
class zebEvent;
class zebFeature;
class zebGroupBox;
class zebLine;
class zebListBox;
class zebMotion;
class zebPane;
class zebPaneGroup;
class zebProp;
class zebRadioButton;
class zebRadioButtonGroup;
class zebScrollBox;
class zebSlider;
class zebSpinBox;
class zebTab;
class zebTabGroup;
class zebRect;
class zebScript;
class zebText;
class zebView;
// Only a pointer to this type is held here, so its layout can change without touching the users of
// this header.
struct zebPlaneDispatch;

class zebPlane : public zebObject {
public:
    // Starting value of dragStrip_; SetDraggableArea replaces it for a single plane.
    static constexpr int kDefaultDragStrip = 28;

    zebPlane(bool modal, zebPlane* parent, int width, int height);
    ~zebPlane() override;
    // Features point back at their plane and window_ may be owned through a flag. A memberwise
    // copy would leave two planes claiming one window while the features still named the first
    // plane.
    zebPlane(const zebPlane&) = delete;
    zebPlane& operator=(const zebPlane&) = delete;

    virtual void HandleEvent(zebEvent& event);
    // Doit of every prop, in props-list order.
    virtual void Doit();
    virtual bool ShouldUnhiliteParentPlaneButtons() { return true; }
    // True when shown and the event's point, taken in window coordinates,
    // lies within the plane (edges included).
    virtual bool OnMe(zebEvent& event);
    virtual void DrawBackground(sRECT r);
    // Controls report here; the plane passes them on to the room.
    virtual void DoClick(int id);
    virtual void DoRightClick(int id);
    virtual void SelectedStateChanged(int id);
    virtual void SelectionChanged(int id);
    // These five do nothing by default, so a plane overrides only the notices it has a use for.
    virtual void SpinBoxNumberChanged(int) {}
    virtual void SliderMoved(int) {}
    virtual void SliderChanged(int) {}
    virtual void EditBoxChanged(int) {}
    virtual void HandleMenuItemSelection(int, int) {}

    // ---- geometry and state ----
    int GetX() const { return left_; }
    int GetY() const { return top_; }
    // Plain right_ minus left_, with no one added: left_ 100 and right_ 420 give a width of 320.
    // Height works the same way from top_ and bottom_.
    int GetWidth() const { return right_ - left_; }
    int GetHeight() const { return bottom_ - top_; }
    // Measured on shadowless_, not on the outer edges, so the result differs from GetWidth()
    // whenever the two rectangles differ in width.
    int GetWidthWithoutShadow() const { return shadowless_.right - shadowless_.left; }
    int GetHeightWithoutShadow() const { return shadowless_.bottom - shadowless_.top; }
    // Returned by value, so changing the result does not move the plane. The overload GetRect(int
    // id) is unrelated: it finds a rectangle feature.
    sRECT GetRect() const { return sRECT{left_, top_, right_, bottom_}; }
    void Posn(int x, int y);
    void SetSize(int width, int height);
    // The state flags are 32-bit integers tested against 0, so any nonzero value counts as true.
    bool IsModal() const { return modal_ != 0; }
    bool IsHidden() const { return shown_ == 0; }
    bool IsNotHidden() const { return shown_ != 0; }
    void Show();
    void Hide();
    // Hides the plane; the shell deletes it after the current pass.
    void Delete();
    // The object still exists between Delete() and its real deletion, so code that holds or walks
    // planes can test this to tell a dying plane from one that is merely hidden.
    bool IsToBeDeleted() const { return toBeDeleted_ != 0; }
    int GetCursorX() const { return cursorX_; }
    int GetCursorY() const { return cursorY_; }
    // Just stores the height in plane pixels from the top; it neither repaints nor moves anything.
    void SetDraggableArea(int height) { dragStrip_ = height; }
    int GetDraggableArea() const { return dragStrip_; }
    bool IsDragging() const { return dragging_ != 0; }
    void AddPlane();
    void RemovePlane();
    zebPlane* GetParent() const { return parent_; }
    VWindow* GetWindow() const { return window_; }
    zebPlane* GetPreviousModalPlane() const { return previousModal_; }
    // Stores the link and nothing more: neither plane is shown, hidden or made modal by this call.
    void SetPreviousModalPlane(zebPlane* plane) { previousModal_ = plane; }
    // This and the next getter return references into the plane. They follow later changes and are
    // invalid once the plane is gone, so copy the rectangle to keep an old value.
    const sRECT& GetOpaqueRect() const { return opaque_; }
    const sRECT& GetShadowlessRect() const { return shadowless_; }

    // ---- cast and props ----
    void AddToCast(zebFeature* f);
    void RemoveFromCast(zebFeature* f);
    bool IsInCast(zebFeature* f) const;
    // This is the live list, not a copy. Entries must stay in priority order, so add, remove and
    // move features through the methods above instead of calling the list directly.
    zebList& GetCast() { return cast_; }
    int GetCastSize() const { return cast_.Size(); }
    // Moves f, whose priority was oldPriority, to the place of its new one.
    void PriorityChange(zebFeature* f, int oldPriority);
    // Props call this pair themselves: zebProp adds itself in Init and ChangePlane, and removes
    // itself in ChangePlane and in its destructor. Other code seldom needs to.
    void AddToProps(zebProp* p);
    void RemoveFromProps(zebProp* p);
    zebList& GetProps() { return props_; }

    // ---- input ----
    void CaptureEvents(zebFeature* f);
    zebFeature* GetCapturedFeature() const { return captured_; }
    zebEditBox* SetEditFocus(zebEditBox* box);
    zebEditBox* GetEditFocus() const { return editFocus_; }
    // Unhighlights pressed buttons here and up the parent chain.
    void UnhighlightButtons();

    // ---- background ----
    void SetBackgroundView(int view, int cel);
    // Gives the number only; GetBackgroundView returns the view object, which can be null.
    int GetBackgroundViewNumber() const { return backgroundViewNumber_; }
    zebView* GetBackgroundView() const { return background_; }
    void LoadPic();
    void SetBackgroundColor(unsigned char r, unsigned char g, unsigned char b);
    // Unpacks the colour and goes through the three-byte overload, so there is one place where a
    // background colour is set.
    void SetBackgroundColor(RGB colour) { SetBackgroundColor(colour.red, colour.green, colour.blue); }
    void UnsetBackgroundColor();
    bool UsesBackgroundColor() const { return useBackgroundColor_ != 0; }
    RGBA GetBackgroundColor() const { return backgroundColor_; }

    // ---- drawing (plane coordinates, clipped to the frame buffer) ----
    void DrawPixel(int x, int y, RGBA colour, int mode);
    // Both ends are drawn, here and in DrawVLine. A caller whose right edge is exclusive passes
    // one less, as zebRect does: a rectangle from 10 to 20 asks for columns 10 to 19.
    void DrawHLine(int x1, int x2, int y, RGBA colour, int mode);
    void DrawVLine(int x, int y1, int y2, RGBA colour, int mode);
    void DrawLine(int x1, int y1, int x2, int y2, RGBA colour, int mode);
    void DrawClosedRect(int left, int top, int right, int bottom, RGBA colour, int mode);

    // ---- repaint requests and painting ----
    void MarkAsUpdated();
    void MarkAsUpdated(const sRECT& r);
    // Takes r by non-const reference, here and in RenderBackToFront, so the caller's rectangle may
    // be altered. Pass a copy if the old value is needed afterwards.
    bool RenderFrontToBack(sRECT& r, zebPlane* above);
    bool RenderBackToFront(sRECT& r, bool withBackground);

    // ---- factories ----
    zebView* AddView(zebView* view, int id, int viewNumber, int x, int y, int priority, int cel, int alpha,
                     bool clickSolidOnly);
    zebProp* AddViewAsProp(zebProp* prop, int id, int viewNumber, int x, int y, int priority, zebCycle* cycle,
                           zebScript* script, int cel, int alpha, bool clickSolidOnly);
    zebActor* AddViewAsActor(zebActor* actor, int id, int viewNumber, int x, int y, int priority, zebCycle* cycle,
                             zebScript* script, zebMotion* motion, int cel, int alpha, bool clickSolidOnly);
    // A lineSpacing of -1 leaves the spacing the text object already has.
    zebText* AddText(zebText* text, int id, const char* words, int font, int width, int height, int x, int y,
                     int priority, int justification, int lineSpacing);
    zebRect* AddRect(zebRect* rect, int id, int width, int height, int x, int y, int priority, RGB outline,
                     RGB inner);
    zebLine* AddLine(zebLine* line, int id, int x0, int y0, int x1, int y1, int priority, unsigned char r,
                     unsigned char g, unsigned char b, unsigned char alpha, int transferMode);

    // ---- controls (defined with their classes: zebButton.cpp, zebGroupBox.cpp) ----
    zebButton* AddButton(zebButton* button, int id, int view, int x, int y, int priority, const char* label,
                         int font1, int font2, int font3, int font4, char hotkey);
    zebButton* GetButton(int id);
    zebGroupBox* AddGroupBox(zebGroupBox* box, int id, const char* title, int font, int width, int height, int x,
                             int y, int priority, RGB outline1, RGB outline2, bool useInnerColor);
    zebGroupBox* GetGroupBox(int id);

    // ---- more controls (zebPlaneControls.cpp) ----
    zebCheckBox* AddCheckBox(zebCheckBox* box, int id, int view, int x, int y, int priority, const char* label,
                             int font1, int font2, int font3, int font4, int labelX, int labelY);
    // The group is found by ID (or made) when none is given; returns it.
    zebRadioButtonGroup* AddRadioButtonToGroup(zebRadioButton* button, zebRadioButtonGroup* group, int buttonId,
                                               int groupId, int view, int x, int y, int priority, const char* label,
                                               int font1, int font2, int font3, int font4, int labelX, int labelY);
    zebTabGroup* AddTabToGroup(zebTab* tab, zebTabGroup* group, int tabId, int groupId, int view, int x, int y,
                               int priority, const char* label, int font1, int font2, int font3, int font4);
    zebPaneGroup* AddPaneToGroup(zebPane* pane, zebPaneGroup* group, int paneId, int groupId, int view, int x, int y,
                                 int priority, const char* label, int font1, int font2, int font3, int font4);
    zebEditBox* AddEditBox(zebEditBox* box, int id, int frameView, int frameX, int frameY, const char* text, int font,
                           int width, int height, int textX, int textY, int priority, int maxLength,
                           int justification);
    zebSlider* AddSlider(zebSlider* slider, int id, int rulerView, int x, int y, int priority, int thumbView,
                         int thumbCross, int thumbMin, int thumbMax, int orientation, int minValue, int maxValue);
    zebSpinBox* AddSpinBox(zebSpinBox* box, int id, int frameView, int x, int y, int priority, int decrementView,
                           int decrementX, int decrementY, int incrementView, int incrementX, int incrementY,
                           const char* text, int normalFont, int disabledFont, int textWidth, int textHeight,
                           int textX, int textY, int first, int maximum, int step, int justification);
    zebScrollBox* AddScrollBox(zebScrollBox* box, int id, int frameView, int x, int y, int priority, int orientation,
                               int forwardView, int forwardX, int forwardY, int backView, int backX, int backY,
                               int thumbView, int thumbCross, int thumbMin, int thumbMax, int pageX, int pageY,
                               int pageWidth, int pageHeight);
    zebListBox* AddListBox(zebListBox* box, int id, int frameView, int x, int y, int priority, int orientation,
                           int forwardView, int forwardX, int forwardY, int backView, int backX, int backY,
                           int thumbView, int thumbCross, int thumbMin, int thumbMax, int pageX, int pageY,
                           int pageWidth, int pageHeight, int textX, int textY, int rowWidth, int rowHeight, int rows,
                           int normalFont, int selectedFont, int unavailableFont, RGB selectionColour,
                           int highlightView);
    zebDropListButton* AddDropListButton(zebDropListButton* button, int id, int view, int x, int y, int priority,
                                         int menuId, bool showSelection, const char* label, int font1, int font2,
                                         int font3, int font4);
    zebCheckBox* GetCheckBox(int id);
    zebRadioButtonGroup* GetRadioGroup(int id);
    zebRadioButton* GetRadioButton(int id, int groupId);
    zebTabGroup* GetTabGroup(int id);
    zebPaneGroup* GetPaneGroup(int id);
    zebTab* GetTab(int id, int groupId);
    zebPane* GetPane(int id, int groupId);
    zebEditBox* GetEditBox(int id);
    zebListBox* GetListBox(int id);
    zebSpinBox* GetSpinBox(int id);
    zebSlider* GetSlider(int id);
    zebScrollBox* GetScrollBox(int id);
    zebDropListButton* GetDropListButton(int id);
    // The text of the edit box with that ID, or null.
    const char* GetEditText(int id);
    void SetEditText(int id, const char* text);

    // ---- look-ups ----
    zebFeature* GetFeature(int id, zebList* list);
    zebView* GetView(int id);
    // Props and actors are stored in views next to plain views, so these three look-ups search the
    // same list. An ID should be unique across all three kinds; GetProp also finds an actor, since
    // an actor is a prop.
    zebProp* GetProp(int id);
    zebActor* GetActor(int id);
    zebText* GetTextItem(int id);
    zebRect* GetRect(int id);
    zebLine* GetLine(int id);
    void SetTextItemText(int id, const char* text);
    bool IsUniqueID(int) { return true; }

    // ---- removal and deletion ----
    bool DeleteFeature(zebFeature* f, int id, zebList* list, bool destroy);
    // Takes the feature off kind lists without deleting it, so whoever calls this must see to its
    // later deletion. The cast is not touched here.
    void RemoveFeature(zebFeature* f, int id);
    void DeleteFeature(zebFeature* f, int id);
    // The wrappers below fix the list and always destroy. Pass a null feature to delete by ID, as
    // in DeleteView(nullptr, 12), or an ID of -1 to delete by pointer, as in DeleteView(v, -1).
    void DeleteView(zebFeature* f, int id) { DeleteFeature(f, id, &views, true); }
    void DeleteButton(zebFeature* f, int id) { DeleteFeature(f, id, &buttons, true); }
    void DeleteCheckBox(zebFeature* f, int id) { DeleteFeature(f, id, &checkBoxes, true); }
    void DeleteRadioButtonGroup(zebFeature* f, int id) { DeleteFeature(f, id, &radioGroups, true); }
    void DeleteTextItem(zebFeature* f, int id) { DeleteFeature(f, id, &texts, true); }
    void DeleteRect(zebFeature* f, int id) { DeleteFeature(f, id, &rects, true); }
    void DeleteLine(zebFeature* f, int id) { DeleteFeature(f, id, &lines, true); }
    void DeleteListBox(zebFeature* f, int id) { DeleteFeature(f, id, &listBoxes, true); }
    void DeleteEditBox(zebFeature* f, int id) { DeleteFeature(f, id, &editBoxes, true); }
    void DeleteSpinBox(zebFeature* f, int id) { DeleteFeature(f, id, &spinBoxes, true); }
    void DeleteDropListButton(zebFeature* f, int id) { DeleteFeature(f, id, &dropLists, true); }
    void DeleteGroupBox(zebFeature* f, int id) { DeleteFeature(f, id, &groupBoxes, true); }
    void DeleteItems();
    // Empties the plane for a new room; the background picture stays.
    void CleanPlane();

    // Build a zebWatch on this before running code that might delete the plane, and ask it
    // afterwards whether the plane is still there before touching a member.
    zebWatched& Lifetime() { return lifetime_; }

    // The kind lists: the plane finds and deletes its features by kind.
    zebList views;
    zebList buttons;
    zebList checkBoxes;
    zebList radioGroups;
    zebList tabAndPaneGroups;
    zebList texts;
    zebList editBoxes;
    zebList listBoxes;
    zebList spinBoxes;
    zebList sliders;
    zebList groupBoxes;
    zebList rects;
    zebList lines;
    zebList scrollBoxes;
    zebList dropLists;

protected:
    // Draws into a window of the plane's own (which it then owns) instead of
    // its parent's.
    void UseOwnWindow(VWindow* window);

private:
    void MarkWholeAreaUpdated();
    zebFeature* FindInList(zebList* list, int id);
    // Takes a feature the factory made (or was given) into a kind list.
    void AdoptFeature(zebFeature* f, zebList* list);
    void DeleteAllFromFront(zebList& list);
    void FreeSnapshot();
    void HandleDrag(zebEvent& event);

    // Declared top, left, bottom, right, which is not the order GetRect() fills an sRECT in, so go
    // by the names and never by position.
    int32_t top_ = 0;
    int32_t left_ = 0;
    int32_t bottom_ = 0;
    int32_t right_ = 0;
    int32_t backgroundViewNumber_ = -1;
    int32_t backgroundCel_ = 0;
    int32_t modal_ = 0;
    int32_t dragStrip_ = kDefaultDragStrip;
    int32_t dragging_ = 0;
    int32_t cursorX_ = 0;
    int32_t cursorY_ = 0;
    int32_t dragStartX_ = 0;
    int32_t dragStartY_ = 0;
    int32_t shown_ = 0;
    zebList cast_;
    // Raw array of feature pointers, null at first. CleanPlane frees it straight after deleting
    // the cast, as its entries could otherwise name deleted features.
    zebFeature** snapshot_ = nullptr;
    int32_t snapshotCapacity_ = 0;
    int32_t snapshotCount_ = 0;
    zebPlaneDispatch* dispatch_ = nullptr;  // innermost event being handed out
    zebList props_;
    // Nonzero when window_ belongs to this plane. A child plane that draws into its parent's
    // window must leave it 0, or the shared window would be destroyed with the child.
    int32_t ownsWindow_ = 0;
    // Not an owning pointer. It has to be cleared when its feature goes, which is why CleanPlane
    // resets it.
    zebFeature* captured_ = nullptr;
    zebPlane* previousModal_ = nullptr;
    // The flag that follows, not this colour, says whether a background colour is in use, so a
    // chosen black is not mistaken for none.
    RGBA backgroundColor_{0, 0, 0, 255};
    int32_t useBackgroundColor_ = 0;
    // May stand in the cast like any other feature, but is kept apart here so that CleanPlane can
    // take it out and spare it.
    zebView* background_ = nullptr;
    sRECT opaque_;
    sRECT shadowless_;
    int32_t toBeDeleted_ = 0;
    zebPlane* parent_ = nullptr;
    VWindow* window_ = nullptr;
    zebEditBox* editFocus_ = nullptr;
    // As the last member it is destroyed first, before the lists and pointers above it.
    zebWatched lifetime_;
};
