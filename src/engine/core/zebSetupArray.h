#pragma once
// Korva::array: the engine's array template over a growable vector, with
// element count, access by index, appending, and erasing by index (the later
// elements move up by one). An index out of range asserts and reaches a
// spare element instead of memory past the end.

#include <vector>

#include "platform/base/DebugLog.h"

namespace Korva {

template <typename T>
class array {
public:
    int size() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }

    T& operator[](int index) {
        if (InRange(index)) return items_[static_cast<size_t>(index)];
        spare_ = T();
        return spare_;
    }
    const T& operator[](int index) const {
        if (InRange(index)) return items_[static_cast<size_t>(index)];
        return spareConst();
    }

    void push_back(const T& item) { items_.push_back(item); }
    void erase(int index) {
        if (InRange(index)) items_.erase(items_.begin() + index);
    }
    void clear() { items_.clear(); }

private:
    bool InRange(int index) const {
        return OSAssert(index >= 0 && index < static_cast<int>(items_.size()));
    }
    static const T& spareConst() {
        static const T spare{};
        return spare;
    }

    std::vector<T> items_;
    T spare_{};
};

}  // namespace Korva
