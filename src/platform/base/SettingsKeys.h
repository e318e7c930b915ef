#pragma once
// The keys of the application ini's section "Settings" that the platform and
// the engine read, with their defaults. One place for the spellings.

namespace settings {

inline constexpr const char* kSection = "Settings";

struct BoolKey {
    const char* name;
    bool defaultValue;
};
struct IntKey {
    const char* name;
    int defaultValue;
};

// Platform switches.
inline constexpr BoolKey kFullScreen{"FullScreen", true};  // default: the record's flag
inline constexpr BoolKey kLookInPrfsOnly{"LookInPrfsOnly", false};
inline constexpr BoolKey kListPrfsFound{"ListPrfsFound", true};
inline constexpr BoolKey kListResources{"ListResources", false};
inline constexpr BoolKey kShowDirtyRects{"ShowDirtyRects", false};
inline constexpr BoolKey kShowColoredAlpha{"ShowColoredAlpha", false};
inline constexpr IntKey kShowAsserts{"ShowAsserts", 0};
inline constexpr BoolKey kSound{"Sound", true};
inline constexpr BoolKey kUseWaveOut{"UseWaveOut", false};
inline constexpr BoolKey kDebugStringToFile{"DebugStringToFile", false};
inline constexpr BoolKey kConfirmQuit{"confirmQuit", true};  // default: the record's flag

// Engine debug switches.
inline constexpr BoolKey kRunFullSpeed{"RunFullSpeed", false};
inline constexpr BoolKey kShowFrameRate{"ShowFrameRate", false};
inline constexpr BoolKey kShowBuildVersion{"ShowBuildVersion", false};
inline constexpr BoolKey kShowMousePosition{"ShowMousePosition", false};
inline constexpr BoolKey kLogSoundNumbers{"LogSoundNumbers", false};
inline constexpr BoolKey kFullScreenRedraw{"FullScreenRedraw", false};
inline constexpr BoolKey kShowMemoryStats{"ShowMemoryStats", false};
inline constexpr IntKey kDirectDrawRefreshRate{"DirectDrawRefreshRate", 0};

}  // namespace settings
