#pragma once
// A feature owned by a compound control (a slider's thumb, a list box's
// rows). The plane may delete it first, when it empties its cast; the
// owner then finds it gone instead of deleting it a second time.

#include <memory>

#include "engine/core/zebLifetime.h"

template <class T>
class zebOwnedPart {
public:
    zebOwnedPart() = default;
    ~zebOwnedPart() { Destroy(); }
    zebOwnedPart(const zebOwnedPart&) = delete;
    zebOwnedPart& operator=(const zebOwnedPart&) = delete;

    // Deletes the part held, then holds p.
    void Reset(T* p) {
        Destroy();
        p_ = p;
        if (p) watch_ = std::make_unique<zebWatch>(p->Lifetime());
    }
    // The part, or null when there is none or it was deleted elsewhere.
    T* Get() const { return watch_ && watch_->Alive() ? p_ : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Destroy() {
        T* p = Get();
        watch_.reset();
        p_ = nullptr;
        delete p;
    }

private:
    T* p_ = nullptr;
    std::unique_ptr<zebWatch> watch_;
};
