#pragma once
#include <cstdint>

// Reverses the byte order of a 32-bit value.
inline uint32_t OSSwap32(uint32_t v) {
    return (v >> 24) | ((v >> 8) & 0x0000FF00u) | ((v << 8) & 0x00FF0000u) | (v << 24);
}
inline uint16_t OSSwap16(uint16_t v) { return static_cast<uint16_t>((v >> 8) | (v << 8)); }

enum class ByteOrder { Little, Big };
