#pragma once
// A resource type is four ASCII characters, blank-padded, packed with the
// first character in the low byte: "TEX " is 0x20584554. Stored in archives
// as a little-endian word, so the bytes on disk read in text order.

#include <cstdint>
#include <string>

using ResourceType = long;

constexpr ResourceType MakeResourceType(char a, char b, char c, char d) {
    return static_cast<ResourceType>(static_cast<uint32_t>(static_cast<uint8_t>(a)) |
                                     (static_cast<uint32_t>(static_cast<uint8_t>(b)) << 8) |
                                     (static_cast<uint32_t>(static_cast<uint8_t>(c)) << 16) |
                                     (static_cast<uint32_t>(static_cast<uint8_t>(d)) << 24));
}

// The types the platform treats specially.
inline constexpr ResourceType kResTEX = MakeResourceType('T', 'E', 'X', ' ');
inline constexpr ResourceType kResTXT = MakeResourceType('T', 'X', 'T', ' ');
inline constexpr ResourceType kResINI = MakeResourceType('I', 'N', 'I', ' ');
inline constexpr ResourceType kResOGG = MakeResourceType('O', 'G', 'G', ' ');
inline constexpr ResourceType kResMP3 = MakeResourceType('M', 'P', '3', ' ');
inline constexpr ResourceType kResSONG = MakeResourceType('S', 'O', 'N', 'G');
inline constexpr ResourceType kResWAV = MakeResourceType('W', 'A', 'V', ' ');

// Character i (0..3) of a type, first character first.
inline char ResourceTypeChar(ResourceType type, int i) {
    return static_cast<char>((static_cast<uint32_t>(type) >> (8 * i)) & 0xFF);
}

// The type named by a text: padded with blanks to four characters and upper-cased
// ("tex" is "TEX "). A text longer than four characters, or null, is no type (0).
ResourceType ResourceTypeFromText(const char* text);

// The four characters of a type; `trimBlanks` drops trailing blanks ("TEX").
std::string ResourceTypeText(ResourceType type, bool trimBlanks = false);
