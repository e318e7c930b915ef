#include "casino/table/TableNote.h"

#include "casino/table/LiveFeature.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebRect.h"
#include "engine/core/zebShell.h"
#include "engine/text/zebText.h"

namespace {

constexpr int kMargin = 4;
constexpr int kCentred = 48;
// The casino's dialog blue, rimmed in gold, as the record plate.
constexpr RGB kRim{200, 160, 64};
constexpr RGB kInside{24, 26, 58};

TableNote* note = nullptr;
std::unique_ptr<zebWatch> noteWatch;

}  // namespace

TableNote* TableNote::Live() { return LiveFeature(note, noteWatch); }

void TableNote::Tell(const std::string& text) {
    zebPlane* plane = ZEBMainPlane();
    if (!plane || text.empty()) return;
    TableNote* live = Live();
    // A note left on another plane (a room gone without it) is not reused.
    if (live && live->GetPlane() != plane) live = nullptr;
    if (!live) {
        live = new TableNote;
        // No picture of its own: it only times the line.
        live->ParamInit(0, kPlate.left, kPlate.top, kPriority, -1);
        KeepFeature(note, noteWatch, live);
    }
    live->ShowLine(text);
}

TableNote::~TableNote() {
    // The plane deletes its cast in any order: only what is still there is touched.
    if (zebRect* plate = LiveFeature(plate_, plateWatch_)) plate->Hide();
    if (zebText* text = LiveFeature(text_, textWatch_)) text->Hide();
}

void TableNote::ShowLine(const std::string& text) {
    zebPlane* plane = GetPlane();
    if (!plane) return;
    const int width = kPlate.right - kPlate.left;
    const int height = kPlate.bottom - kPlate.top;
    if (!LiveFeature(plate_, plateWatch_))
        KeepFeature(plate_, plateWatch_,
                    plane->AddRect(nullptr, -1, width, height, kPlate.left, kPlate.top, kPriority + 1, kRim, kInside));
    if (!LiveFeature(text_, textWatch_))
        KeepFeature(text_, textWatch_,
                    plane->AddText(nullptr, -1, "", kFont, width - 2 * kMargin, height - 2 * kMargin,
                                   kPlate.left + kMargin, kPlate.top + kMargin, kPriority + 2, kCentred, -1));
    shown_ = text;
    until_ = ZEBGameTime() + kTicks;
    if (plate_) plate_->Show();
    if (text_) {
        text_->SetText(text.c_str());
        text_->Show();
    }
}

void TableNote::HideLine() {
    shown_.clear();
    if (zebRect* plate = LiveFeature(plate_, plateWatch_)) plate->Hide();
    if (zebText* text = LiveFeature(text_, textWatch_)) text->Hide();
}

void TableNote::Doit() {
    zebProp::Doit();
    if (!shown_.empty() && ZEBGameTime() >= until_) HideLine();
}
