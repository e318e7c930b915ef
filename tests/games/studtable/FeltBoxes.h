#pragma once
// Boxes on a table picture, for the felt layout tests: a ring's printed
// name, a result mark, a plaque. Right and bottom lie outside the box.

#include <string>

namespace felttest {

struct Box {
    int left, top, right, bottom;
    bool Meets(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
    // The box with `by` pixels more each way: two boxes that must not be
    // seen to touch keep that much felt between them.
    Box Grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
};

inline std::string Show(const Box& b) {
    return "(" + std::to_string(b.left) + "," + std::to_string(b.top) + ")-(" + std::to_string(b.right) + "," +
           std::to_string(b.bottom) + ")";
}

}  // namespace felttest
