#pragma once
// Per-channel pixel blends shared by the frame buffer's drawing and the TEX
// row renderers. Integer multiplies and arithmetic shifts only; the alpha
// byte of the destination is never changed.

#include "platform/base/Geometry.h"

namespace blend_detail {
// d - ((a * (d - s)) >> 8), the arithmetic shift rounding toward minus
// infinity.
inline uint8_t Mix(int d, int s, int a) { return static_cast<uint8_t>(d - ((a * (d - s)) >> 8)); }
inline uint8_t Add(int d, int s, int a) {
    int t = a == 255 ? d + s : d + ((a * s) >> 8);
    return static_cast<uint8_t>(t > 255 ? 255 : t);
}
inline uint8_t Multiply(int d, int s, int a) {
    return static_cast<uint8_t>(a == 255 ? (s * d) >> 8 : (d * (255 - ((a * (255 - s)) >> 8))) >> 8);
}
inline uint8_t Screen(int d, int s, int a) {
    return static_cast<uint8_t>(a == 255 ? d + ((s * (255 - d)) >> 8) : d + ((((a * s) >> 8) * (255 - d)) >> 8));
}
inline uint8_t Overlay(int d, int s, int a) {
    int m = d <= 128 ? d : 255 - d;
    return static_cast<uint8_t>(a == 255 ? d + (((s - 128) * m) >> 7) : d + (((s - 128) * ((m * a) >> 8)) >> 7));
}
}  // namespace blend_detail

// Alpha blend of s over d with alpha a (0..255), per channel:
// d - ((a * (d - s)) >> 8). That equals ((256 - a) * d + a * s + 255) >> 8,
// whose terms are never negative and fit 16 bits, so the three channels are
// worked in 16-bit lanes of one 64-bit word.
inline void AlphaBlend(TEX_PIXEL& d, TEX_PIXEL s, int a) {
    constexpr uint64_t kLow = 0x00FF00FF00FF00FFull;
    const uint64_t dl = uint64_t(d.red) | uint64_t(d.green) << 16 | uint64_t(d.blue) << 32;
    const uint64_t sl = uint64_t(s.red) | uint64_t(s.green) << 16 | uint64_t(s.blue) << 32;
    const uint64_t r = ((uint64_t(256 - a) * dl + uint64_t(a) * sl + kLow) >> 8) & kLow;
    d.red = static_cast<uint8_t>(r);
    d.green = static_cast<uint8_t>(r >> 16);
    d.blue = static_cast<uint8_t>(r >> 32);
}

inline void AdobeAdd(TEX_PIXEL& d, TEX_PIXEL s, int a) {
    d.red = blend_detail::Add(d.red, s.red, a);
    d.green = blend_detail::Add(d.green, s.green, a);
    d.blue = blend_detail::Add(d.blue, s.blue, a);
}

inline void AdobeMultiply(TEX_PIXEL& d, TEX_PIXEL s, int a) {
    d.red = blend_detail::Multiply(d.red, s.red, a);
    d.green = blend_detail::Multiply(d.green, s.green, a);
    d.blue = blend_detail::Multiply(d.blue, s.blue, a);
}

inline void AdobeScreen(TEX_PIXEL& d, TEX_PIXEL s, int a) {
    d.red = blend_detail::Screen(d.red, s.red, a);
    d.green = blend_detail::Screen(d.green, s.green, a);
    d.blue = blend_detail::Screen(d.blue, s.blue, a);
}

// Stays within 0..255 without clamping.
inline void AdobeOverlay(TEX_PIXEL& d, TEX_PIXEL s, int a) {
    d.red = blend_detail::Overlay(d.red, s.red, a);
    d.green = blend_detail::Overlay(d.green, s.green, a);
    d.blue = blend_detail::Overlay(d.blue, s.blue, a);
}

// Multiply the source by the destination, then add the product.
inline void OverlayBlend(TEX_PIXEL& d, TEX_PIXEL s, int a) {
    TEX_PIXEL t = s;
    AdobeMultiply(t, d, a);
    AdobeAdd(d, t, a);
}
