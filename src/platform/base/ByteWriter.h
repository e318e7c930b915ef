/*
 * Appends fields to a growing buffer, shifting integers out byte by byte so that the result does
 * not depend on the host's byte order. A size known only later is written as a placeholder and
 * patched, and Take finally moves the buffer out.
 */
#pragma once
// Building binary records field by field in a stated byte order.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/base/ByteOrder.h"

class ByteWriter {
public:
    explicit ByteWriter(ByteOrder order) : order_(order) {}

    void U8(uint8_t v) { Write(v, 1); }
    void I8(int8_t v) { Write(static_cast<uint8_t>(v), 1); }
    void U16(uint16_t v) { Write(v, 2); }
    void I16(int16_t v) { Write(static_cast<uint16_t>(v), 2); }
    void U32(uint32_t v) { Write(v, 4); }
    void I32(int32_t v) { Write(static_cast<uint32_t>(v), 4); }
    void Bytes(const void* data, size_t n) {
        const uint8_t* p = static_cast<const uint8_t*>(data);
        if (n) buf_.insert(buf_.end(), p, p + n);
    }
    void Zeros(size_t n) { buf_.insert(buf_.end(), n, 0); }
    // Overwrites 4 bytes written earlier (sizes known only afterwards).
    void PatchU32(size_t pos, uint32_t v) {
        // The bound on buf_.size() means a patch never grows the buffer; bytes beyond its end are
        // dropped.
        for (size_t i = 0; i < 4 && pos + i < buf_.size(); ++i)
            buf_[pos + i] = static_cast<uint8_t>(v >> ((order_ == ByteOrder::Little ? i : 3 - i) * 8));
    }

    size_t Size() const { return buf_.size(); }
    const std::vector<uint8_t>& Data() const { return buf_; }
    std::vector<uint8_t> Take() { return std::move(buf_); }

private:
    void Write(uint64_t v, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            // U16(0x1234) shifts by 0 then 8 in little order, giving 34 12, and by 8 then 0 in big
            // order, giving 12 34.
            size_t shift = (order_ == ByteOrder::Little ? i : n - 1 - i) * 8;
            buf_.push_back(static_cast<uint8_t>(v >> shift));
        }
    }

    ByteOrder order_;
    std::vector<uint8_t> buf_;
};
