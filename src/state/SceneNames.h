// The name of every scene of the game, written once: builders register under these and every
// load, fade and back-key target uses them.
#pragma once

#include <array>

namespace ryn::SceneNames {

inline constexpr const char* Init = "Init";
inline constexpr const char* Main = "Main";
inline constexpr const char* SelectWorld = "SelectWorld";
inline constexpr const char* SelectLevel = "SelectLevel";
inline constexpr const char* Play = "Play";
inline constexpr const char* Zel_Select = "Zel_Select";
inline constexpr const char* Zel_Play = "Zel_Play";
inline constexpr const char* Editor = "Editor";
inline constexpr const char* Daily = "Daily";
inline constexpr const char* DailyCalendar = "DailyCalendar";
inline constexpr const char* Statistics = "Statistics";

inline constexpr std::array All{Init,   Main,  SelectWorld,   SelectLevel, Play,      Zel_Select,
                                Zel_Play, Daily, DailyCalendar, Statistics,  Editor};

}  // namespace ryn::SceneNames
