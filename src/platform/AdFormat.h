// The kinds of ad the game asks for, the banner sizes and where a banner sits on the screen.
#pragma once

#include <string>

namespace ryn {

enum class AdFormat { Banner, Interstitial, RewardedVideo };

enum class AdSize {
    Banner,           // the standard strip, 320 x 50 points
    MediumRectangle,  // 300 x 250 points
};

enum class AdPosition { Top, Center, Bottom };

// What a rewarded video reports as its reward; the game decides by its own purpose and ignores it.
struct AdReward {
    std::string type;
    double amount = 0;
};

}  // namespace ryn
