// When the bonus and request pop-ups are offered: plain rules over the numbers they read. Only the
// day of the year is compared for the day bonuses, never the year.
#pragma once

namespace ryn::BonusRules {

inline constexpr int kSocialPageFromLevel = 46;
inline constexpr int kNotificationFromLevel = 16;
inline constexpr int kBlockModeFromLevel = 86;
inline constexpr int kReviewFromLaunch = 6;
inline constexpr int kNoBlockLevelCleared = 1;  // "Zel_ClearedLevel" while no block level is cleared

// A day bonus is due on a day whose number differs from the one stored.
constexpr bool DayBonusDue(int storedDayOfYear, int todayDayOfYear) { return storedDayOfYear != todayDayOfYear; }

constexpr bool OffersSocialPage(bool alreadyShown, int level) { return !alreadyShown && level >= kSocialPageFromLevel; }
constexpr bool OffersNotification(bool alreadyShown, int level) {
    return !alreadyShown && level >= kNotificationFromLevel;
}
constexpr bool OffersBlockMode(bool alreadyShown, int blockProgress, int level) {
    return !alreadyShown && blockProgress == kNoBlockLevelCleared && level >= kBlockModeFromLevel;
}
constexpr bool OffersReview(bool alreadyShown, int launches) { return !alreadyShown && launches >= kReviewFromLaunch; }

}  // namespace ryn::BonusRules
