/*
 * Makes a plane's views, texts, rectangles and lines, finds them again by ID, and takes them out
 * or deletes them. Each factory follows one path: adopt the feature into a kind list, initialise
 * it, set its look and behaviour, and show it last. Look-ups and deletion then walk those same
 * kind lists. CleanPlane empties the kind lists before it deletes what the cast and the props list
 * hold.
 */
#include <initializer_list>

#include "engine/core/zebPlane.h"
#include "engine/core/zebRect.h"
#include "engine/text/zebText.h"
#include "engine/core/zebView.h"

// ---- factories -----------------------------------------------------------------------

void zebPlane::AdoptFeature(zebFeature* f, zebList* list) {
    list->AddToBack(f);
    // The plane must be known before initialisation: zebProp::Init joins the props list only if
    // plane_ is set, and without that the prop would get no Doit.
    f->SetPlane(this);
}

zebView* zebPlane::AddView(zebView* view, int id, int viewNumber, int x, int y, int priority, int cel, int alpha,
                           bool clickSolidOnly) {
    if (!view) view = new zebView;
    AdoptFeature(view, &views);
    view->ParamInit(viewNumber, x, y, priority, id);
    view->SetCel(cel);
    // Only the low eight bits survive the cast: 255 stays 255, but 256 becomes 0.
    view->SetAlpha(static_cast<unsigned char>(alpha));
    view->ClickSolidOnly(clickSolidOnly);
    // Shown last, so the view becomes visible with its cel, alpha and click rule already in place.
    view->Show();
    return view;
}

zebProp* zebPlane::AddViewAsProp(zebProp* prop, int id, int viewNumber, int x, int y, int priority, zebCycle* cycle,
                                 zebScript* script, int cel, int alpha, bool clickSolidOnly) {
    if (!prop) prop = new zebProp;
    AdoptFeature(prop, &views);
    prop->ParamInit(viewNumber, x, y, priority, id);
    prop->SetCel(cel);
    prop->SetAlpha(static_cast<unsigned char>(alpha));
    prop->ClickSolidOnly(clickSolidOnly);
    // The prop takes over the cycle and the script, deleting whichever it had before. Null is fine
    // for either and leaves the prop without one.
    prop->SetCycle(cycle);
    prop->SetScript(script);
    prop->Show();
    return prop;
}

zebActor* zebPlane::AddViewAsActor(zebActor* actor, int id, int viewNumber, int x, int y, int priority,
                                   zebCycle* cycle, zebScript* script, zebMotion* motion, int cel, int alpha,
                                   bool clickSolidOnly) {
    if (!actor) actor = new zebActor;
    AdoptFeature(actor, &views);
    actor->ParamInit(viewNumber, x, y, priority, id);
    actor->SetCel(cel);
    actor->SetAlpha(static_cast<unsigned char>(alpha));
    actor->ClickSolidOnly(clickSolidOnly);
    actor->SetCycle(cycle);
    actor->SetScript(script);
    // The motion is handed the actor in its Init, so it comes after the position and priority have
    // been set.
    actor->SetMotion(motion);
    actor->Show();
    return actor;
}

zebText* zebPlane::AddText(zebText* text, int id, const char* words, int font, int width, int height, int x, int y,
                           int priority, int justification, int lineSpacing) {
    if (!text) text = new zebText;
    AdoptFeature(text, &texts);
    if (lineSpacing != -1) text->SetLineSpacing(lineSpacing);
    text->ParamInit(words, font, width, height, x, y, priority, justification, id);
    text->Show();
    return text;
}

zebRect* zebPlane::AddRect(zebRect* rect, int id, int width, int height, int x, int y, int priority, RGB outline,
                           RGB inner) {
    if (!rect) rect = new zebRect;
    AdoptFeature(rect, &rects);
    rect->ParamInit(width, height, x, y, priority, id);
    // Setting a colour also switches the outline on, so a rectangle made here has one.
    rect->SetOutlineColor(outline);
    rect->SetInnerColor(inner);
    rect->Show();
    return rect;
}

zebLine* zebPlane::AddLine(zebLine* line, int id, int x0, int y0, int x1, int y1, int priority, unsigned char r,
                           unsigned char g, unsigned char b, unsigned char alpha, int transferMode) {
    if (!line) line = new zebLine;
    AdoptFeature(line, &lines);
    line->ParamInit(x0, y0, x1, y1, priority, id);
    line->SetColor(r, g, b);
    line->SetAlpha(alpha);
    line->SetTransferMode(transferMode);
    line->Show();
    return line;
}

// ---- look-ups ------------------------------------------------------------------------------

zebFeature* zebPlane::FindInList(zebList* list, int id) {
    // Null entries are skipped, and duplicates resolve to the one nearest the front.
    if (!list) return nullptr;
    for (int i = 0; i < list->Size(); ++i) {
        auto* f = static_cast<zebFeature*>(list->At(i));
        if (f && f->GetID() == id) return f;
    }
    return nullptr;
}

zebFeature* zebPlane::GetFeature(int id, zebList* list) { return FindInList(list, id); }

// The first feature with the ID decides; a later one of the right class is
// not looked at.
zebView* zebPlane::GetView(int id) { return dynamic_cast<zebView*>(FindInList(&views, id)); }
zebProp* zebPlane::GetProp(int id) { return dynamic_cast<zebProp*>(FindInList(&views, id)); }
zebActor* zebPlane::GetActor(int id) { return dynamic_cast<zebActor*>(FindInList(&views, id)); }
zebText* zebPlane::GetTextItem(int id) { return dynamic_cast<zebText*>(FindInList(&texts, id)); }
zebRect* zebPlane::GetRect(int id) { return dynamic_cast<zebRect*>(FindInList(&rects, id)); }
zebLine* zebPlane::GetLine(int id) { return dynamic_cast<zebLine*>(FindInList(&lines, id)); }

void zebPlane::SetTextItemText(int id, const char* text) {
    if (zebText* t = GetTextItem(id)) t->SetText(text);
}

// ---- removal and deletion ------------------------------------------------------------------

bool zebPlane::DeleteFeature(zebFeature* f, int id, zebList* list, bool destroy) {
    if (!list) return false;
    for (int i = 0; i < list->Size(); ++i) {
        auto* entry = static_cast<zebFeature*>(list->At(i));
        if (!entry) continue;
        // Matches by pointer or by ID, whichever comes first in the list. With id -1 only the
        // pointer counts, and a null f matches nothing because null entries were skipped above.
        if (entry == f || (id != -1 && entry->GetID() == id)) {
            // Unlinked before the delete so that the list never holds a dead pointer. The loop
            // ends right after, so the shifted indices do no harm.
            list->RemoveAt(i);
            if (destroy) {
                // Hiding first lets a rectangle or line ask for its area to be repainted while the
                // object is still whole.
                entry->Hide();
                delete entry;
            }
            return true;
        }
    }
    return false;
}

void zebPlane::RemoveFeature(zebFeature* f, int id) {
    // Takes at most one entry from each list. An ID of 5 shared by a view and a text removes both.
    for (zebList* list : {&views, &buttons, &checkBoxes, &radioGroups, &texts, &rects, &lines, &listBoxes,
                          &editBoxes, &spinBoxes, &dropLists, &groupBoxes})
        DeleteFeature(f, id, list, false);
}

void zebPlane::DeleteFeature(zebFeature* f, int id) {
    for (zebList* list : {&views, &buttons, &checkBoxes, &radioGroups, &texts, &rects, &lines, &listBoxes,
                          &editBoxes, &spinBoxes, &dropLists, &groupBoxes})
        DeleteFeature(f, id, list, true);
}

void zebPlane::DeleteItems() {
    for (zebList* list : {&views, &buttons, &checkBoxes, &radioGroups, &tabAndPaneGroups, &texts, &editBoxes,
                          &groupBoxes, &rects, &lines, &sliders, &scrollBoxes, &listBoxes, &spinBoxes, &dropLists})
        list->ClearList();
}

void zebPlane::CleanPlane() {
    // The kind lists go first, so none of them still names a feature when the cast is deleted.
    DeleteItems();
    // Out of the cast before the deletion below, which would otherwise take the background picture
    // with it.
    if (background_) RemoveFromCast(background_);
    DeleteAllFromFront(cast_);
    FreeSnapshot();
    DeleteAllFromFront(props_);
    captured_ = nullptr;
    MarkAsUpdated();
}
