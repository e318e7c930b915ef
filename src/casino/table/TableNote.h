#pragma once
// A line the table says about the player's money without a box to close:
// a bet it put down otherwise than the Bet box showed (the table minimum
// for an empty box, a chip raised to the minimum, a bet cut to the table's
// limit, a craps bet rounded to its chips). It stands a few seconds on a
// small plate in the top right corner, where a computer player's record is
// told, then goes; a newer line takes its place at once.
//
// The plate and its text belong to the main plane, which deletes them with
// the room; the next line then makes them afresh.

#include <memory>
#include <string>

#include "engine/core/zebView.h"
#include "platform/base/Geometry.h"

class zebRect;
class zebText;
class zebWatch;

class TableNote : public zebProp {
public:
    // How long a line stays.
    static constexpr int kTicks = 300;
    // Four short lines: the record plate's width, a line deeper.
    static constexpr sRECT kPlate{458, 2, 636, 70};
    static constexpr int kPriority = 2003;
    static constexpr int kFont = 138;

    // Shows `text` on the main plane; nothing without one.
    static void Tell(const std::string& text);

    ~TableNote() override;
    void Doit() override;

private:
    TableNote() = default;
    static TableNote* Live();
    void ShowLine(const std::string& text);
    void HideLine();

    zebRect* plate_ = nullptr;
    zebText* text_ = nullptr;
    std::unique_ptr<zebWatch> plateWatch_;
    std::unique_ptr<zebWatch> textWatch_;
    std::string shown_;
    int until_ = 0;
};
