#pragma once
// Keeping the engine safe from objects deleted while they are running.
//
// zebWatched / zebWatch: an object keeps a zebWatched member; code that calls
// out (a prop running its script, a plane handing an event to its features)
// holds a zebWatch on the stack and checks Alive() before it touches the
// object again. Deleting the object clears every watch on it.
//
// zebRunScope: scripts, cycles and motions count how deep they are in their
// own calls. Deleting one while it runs only retires it; the memory is freed
// when the outermost of its calls returns, so nothing on the stack ever
// touches freed memory.

class zebWatch;

class zebWatched {
public:
    zebWatched() = default;
    ~zebWatched();
    zebWatched(const zebWatched&) = delete;
    zebWatched& operator=(const zebWatched&) = delete;

private:
    friend class zebWatch;
    zebWatch* watches_ = nullptr;
};

class zebWatch {
public:
    explicit zebWatch(zebWatched& w);
    ~zebWatch();
    zebWatch(const zebWatch&) = delete;
    zebWatch& operator=(const zebWatch&) = delete;

    bool Alive() const { return watched_ != nullptr; }

private:
    friend class zebWatched;
    zebWatched* watched_;
    zebWatch* next_;
};

// T provides: int runDepth_; bool deletePending_; static void FinishDelete(T*).
template <class T>
class zebRunScope {
public:
    explicit zebRunScope(T* p) : p_(p) { ++p_->runDepth_; }
    ~zebRunScope() {
        if (--p_->runDepth_ == 0 && p_->deletePending_) T::FinishDelete(p_);
    }
    zebRunScope(const zebRunScope&) = delete;
    zebRunScope& operator=(const zebRunScope&) = delete;

private:
    T* p_;
};
