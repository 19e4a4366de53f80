// The game's shared static state: fixed constants, the live state that survives scene loads, and the
// names of every persistent value with the one table of their first-launch values and read defaults.
// Persistent values themselves live only in SecurePlayerPrefs.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/WallClock.h"
#include "state/PreferenceKey.h"
#include "state/Reward.h"
#include "state/Theme.h"

namespace ryn {

class Config;

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): the shared game state the rules are written against
struct RynData final {
    RynData() = delete;

    // --- Constants ---
    static constexpr std::string_view TAG = "Ryn: ";
    static constexpr std::string_view ScreenshotName = "varnok_ryn.png";
    static constexpr int Max_Node = 30;
    static constexpr int _num_World = 6;
    static constexpr int _level_Zel = 20;  // block colour levels
    // The most levels a world can hold: a level code (World * 1000 + Level) gives the level three digits.
    static constexpr int MaxLevelOfWorld = 999;
    // The largest star-coin balance: where earning stops and what the cloud record's balance reads up to.
    static constexpr std::int32_t MaxStarCoins = 1'000'000;
    static constexpr int _set_Not_Requested = 0;
    static constexpr int _set_Requested = 1;
    static constexpr int _set_Off = 0;
    static constexpr int _set_On = 1;
    static constexpr int _set_Manual = 0;
    static constexpr int _set_Auto = 1;
    static constexpr std::string_view SavedGame = "savedgamedata";  // the cloud saved game, not a preference

    // Advertising identifiers: configuration values, filled by ApplyConfig at start-up.
    static inline std::string AppID;
    static inline std::string AdBannerID;
    static inline std::string AdInterstitialID;
    static inline std::string AdRewardID;
    static inline std::string AdExitDialogID;
    // The two test devices every ad request registers (the exit-dialog banner only the second).
    static inline std::string AdTestDeviceFirst;
    static inline std::string AdTestDeviceSecond;

    // --- Live state (initial values here; Reset restores them) ---
    static inline std::array<int, _num_World> _level_World = {140, 120, 120, 100, 100, 100};
    static inline bool UnlockWorld = false;
    // The zero date (0001-01-01 00:00:00) until start-up sets it from the engine's wall clock.
    static constexpr LocalDateTime kZeroDate{1, 1, 1, 0, 0, 0, 1, 1};
    static inline LocalDateTime LoadedTime = kZeroDate;
    static inline THEME Theme = THEME::WHITE;
    static inline int World = 1;
    static inline int Level = 1;
    static inline int Hint = 0;      // level code (World * 1000 + Level) of the bought hint, 0 = none
    static inline int Solution = 0;  // level code of the bought solution, 0 = none
    static inline bool TouchEnabled = true;
    // The next build of "Play" shows its level at once, with no loading steps: a restart only for a
    // new look (the theme chosen in the pop-up), so the board never stands empty.
    static inline bool RestartAtOnce = false;
    static inline int Width_Margin = 0;
    static inline int Height_Margin = 0;
    static inline bool IsPaused = false;
    static inline bool DeadEndNoteShown = false;  // the dead-end note shows once per run
    static inline bool NotSavingClosed = false;   // the notice that this run saves nothing was closed
    static inline bool IsLanguage = false;
    static inline bool IsSettings = false;
    static inline bool IsExitDialog = false;
    static inline bool IsHintMenu = false;
    static inline bool IsSolutionMenu = false;
    static inline REWARD Reward = REWARD::NONE;
    static inline bool IsRewardAdHandler = false;
    static inline bool NeedResfreshCoin = false;
    static inline bool NeedResetforHint = false;
    static inline bool IsAdClosed = false;
    static inline bool isColorBlind = false;
    static inline bool isAutoReset = false;
    static inline bool isGPGSProcessing = false;
    static inline int BackBtnTime = 0;  // milliseconds since the app started
    // A tool run (a headless screenshot) is no player's launch, so it leaves the launch counter be.
    static inline bool CountsLaunch = true;

    // --- Preference keys ---
    static constexpr std::string_view dataNumLaunching = "data0";
    static constexpr std::string_view dataFBRequest = "data1";
    static constexpr std::string_view dataReviewReq = "data2";
    static constexpr std::string_view dataNumCoin = "data3";
    static constexpr std::string_view dataGetCoin = "data4";
    static constexpr std::string_view dataBGM = "data5";
    static constexpr std::string_view dataEffect = "data6";
    static constexpr std::string_view dataColorBlindMode = "data7";
    static constexpr std::string_view dataAutoReset = "data08";  // the zero is part of the key
    static constexpr std::string_view dataAds = "data9";
    static constexpr std::string_view dataCurrentWorld = "data10";
    static constexpr std::string_view dataHintLevel = "data21";
    static constexpr std::string_view dataSolutionLevel = "data22";
    static constexpr std::string_view dataFreeStarTimer = "data40";
    static constexpr std::string_view dataTheme = "data41";
    static constexpr std::string_view dataClearedLevelWorld1 = "data51";
    static constexpr std::string_view dataClearedLevelWorld2 = "data52";
    static constexpr std::string_view dataClearedLevelWorld3 = "data53";
    static constexpr std::string_view dataClearedLevelWorld4 = "data54";
    static constexpr std::string_view dataClearedLevelWorld5 = "data55";
    static constexpr std::string_view dataClearedLevelWorld6 = "data56";
    static constexpr std::string_view dataNumLevelWorld1 = "data61";
    static constexpr std::string_view dataNumLevelWorld2 = "data62";
    static constexpr std::string_view dataNumLevelWorld3 = "data63";
    static constexpr std::string_view dataNumLevelWorld4 = "data64";
    static constexpr std::string_view dataNumLevelWorld5 = "data65";
    static constexpr std::string_view dataNumLevelWorld6 = "data66";
    static constexpr std::string_view dataLevel = "data100";
    static constexpr std::string_view dataLaunchDay = "dataLaunchDay";
    static constexpr std::string_view dataMoreBonusDay = "dataMoreBonusDay";
    static constexpr std::string_view dataNoti = "dataNoti";
    static constexpr std::string_view dataNotiRequest = "dataNotiRequest";
    static constexpr std::string_view dataZelRequest = "dataZelRequest";
    static constexpr std::string_view dataLanguageSet = "dataLanguageSet";
    static constexpr std::string_view PlayedTime = "PlayedTime";
    static constexpr std::string_view GPGDenied = "GPGDenied";
    static constexpr std::string_view InitialLoad = "InitialLoad";
    static constexpr std::string_view AgreeTermsOfUse = "AgreeTermsOfUse";
    static constexpr std::string_view AgreePrivacyPolicy = "AgreePrivacyPolicy";
    static constexpr std::string_view SelectTheme = "SelectTheme";
    static constexpr std::string_view Zel_ClearedLevel = "Zel_ClearedLevel";
    static constexpr std::string_view Zel_GetStar10 = "Zel_GetStar10";
    static constexpr std::string_view Zel_GetStar20 = "Zel_GetStar20";
    static constexpr std::string_view dataCoinLedger = "dataCoinLedger";
    static constexpr std::string_view dataDeviceId = "dataDeviceId";
    static constexpr std::string_view dataLastWorld = "dataLastWorld";  // the world of the last level opened; 0: none
    // The daily puzzle's record (DailyRecord as JSON), and a record that could not be read, kept aside.
    static constexpr std::string_view dataDailyRecord = "dataDailyRecord";
    static constexpr std::string_view dataDailyRecordDamaged = "dataDailyRecordDamaged";
    // The statistics' play tally (PlayTally as JSON), and a tally that could not be read, kept aside.
    static constexpr std::string_view dataPlayTally = "dataPlayTally";
    static constexpr std::string_view dataPlayTallyDamaged = "dataPlayTallyDamaged";

    // The progress key ("data51" to "data56") and the level-count key ("data61" to "data66") of
    // world 1 to 6; a world outside that range throws std::out_of_range.
    static std::string_view dataClearedLevelWorld(int world);
    static std::string_view dataNumLevelWorld(int world);
    // The level count of world 1 to 6, 0 for any other world.
    static int LevelCountOfWorld(int world);

    // Every preference key. The keys written at the first launch come first, in the order start-up
    // writes them; the keys it leaves alone follow.
    static std::span<const PreferenceKey> PreferenceKeys();
    // The row of a key, or nullptr for a key the game does not use.
    static const PreferenceKey* FindPreferenceKey(std::string_view key);
    // The number a table value stands for. `dayOfYear` is used only by DayOfYear values.
    static std::int32_t IntValue(const PreferenceValue& value, int dayOfYear = 0);
    // The top of a table range; a world's progress tops out at that world's level count + 1.
    static std::int32_t HighOf(const PreferenceRange& range);
    // A stored number of `key` brought into the key's range; a key outside the table keeps it.
    static std::int32_t InRange(std::string_view key, std::int32_t stored);

    // The game's debug channel: it outputs nothing.
    template <typename T>
    static constexpr void Debug(const T&) {}

    // Takes the advertising identifiers from the configuration ("/services/<name>").
    static void ApplyConfig(const Config& config);
    // Puts every live field back to its initial value (tests).
    static void Reset();
};
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace ryn
