#pragma once
// Bounds-checked reading of binary records in a stated byte order. A read
// past the end yields zeros and marks the reader failed; the failure sticks,
// so a codec can read a whole record and check ok() once at the end.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/base/ByteOrder.h"

class ByteReader {
public:
    ByteReader(const void* data, size_t size, ByteOrder order)
        : data_(static_cast<const uint8_t*>(data)), size_(data ? size : 0), order_(order) {}

    bool ok() const { return ok_; }
    size_t Size() const { return size_; }
    size_t Position() const { return pos_; }
    size_t Remaining() const { return size_ - pos_; }
    // True when n more bytes can be read.
    bool Has(size_t n) const { return n <= size_ - pos_; }

    bool Seek(size_t pos) {
        if (pos > size_) return Fail();
        pos_ = pos;
        return true;
    }
    bool Skip(size_t n) {
        if (!Has(n)) return Fail();
        pos_ += n;
        return true;
    }

    uint8_t U8() { return static_cast<uint8_t>(Read(1)); }
    int8_t I8() { return static_cast<int8_t>(Read(1)); }
    uint16_t U16() { return static_cast<uint16_t>(Read(2)); }
    int16_t I16() { return static_cast<int16_t>(Read(2)); }
    uint32_t U32() { return static_cast<uint32_t>(Read(4)); }
    int32_t I32() { return static_cast<int32_t>(Read(4)); }

    // Copies n bytes; on a short read the output is zero-filled.
    bool Bytes(void* out, size_t n) {
        if (!Has(n)) {
            if (out && n) std::memset(out, 0, n);
            return Fail();
        }
        if (n) std::memcpy(out, data_ + pos_, n);
        pos_ += n;
        return true;
    }
    // Pointer to the next n bytes without copying them, or null.
    const uint8_t* View(size_t n) {
        if (!Has(n)) {
            Fail();
            return nullptr;
        }
        const uint8_t* p = data_ + pos_;
        pos_ += n;
        return p;
    }

private:
    bool Fail() {
        ok_ = false;
        return false;
    }
    uint64_t Read(size_t n) {
        if (!Has(n)) {
            pos_ = size_;
            Fail();
            return 0;
        }
        uint64_t v = 0;
        for (size_t i = 0; i < n; ++i) {
            size_t shift = (order_ == ByteOrder::Little ? i : n - 1 - i) * 8;
            v |= static_cast<uint64_t>(data_[pos_ + i]) << shift;
        }
        pos_ += n;
        return v;
    }

    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    ByteOrder order_;
    bool ok_ = true;
};
