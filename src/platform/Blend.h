#pragma once
// Per-channel pixel blends shared by the frame buffer's drawing and the TEX
// row renderers. Integer multiplies and arithmetic shifts only; the alpha
// byte of the destination is never changed.

#include "platform/Geometry.h"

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

// Alpha blend of s over d with alpha a, per channel.
inline void AlphaBlend(TEX_PIXEL& d, TEX_PIXEL s, int a) {
    d.red = blend_detail::Mix(d.red, s.red, a);
    d.green = blend_detail::Mix(d.green, s.green, a);
    d.blue = blend_detail::Mix(d.blue, s.blue, a);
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
