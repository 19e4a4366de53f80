// A banner view of one unit id, size and position, kept by the game across scenes. Like the views of
// the real services it is visible from its creation: what is loaded into it shows unless Hide was
// called. Calls after the run's ad provider went away do nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/AdEvent.h"
#include "platform/AdFormat.h"
#include "platform/AdRequest.h"

namespace ryn {

class AdProvider;

class BannerView final : public std::enable_shared_from_this<BannerView> {
public:
    BannerView(std::weak_ptr<AdProvider> provider, int viewId, std::string unitId, AdSize size, AdPosition position);

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();

    bool IsLoaded() const { return loaded_; }
    bool IsVisible() const { return visible_; }
    bool OnScreen() const { return loaded_ && visible_; }
    const std::string& UnitId() const { return unitId_; }
    AdSize Size() const { return size_; }
    AdPosition Position() const { return position_; }
    const AdRequest& LastRequest() const { return lastRequest_; }

    AdEvent<> OnAdLoaded;
    AdEvent<std::string> OnAdFailedToLoad;

private:
    void Loaded(const std::optional<std::string>& error);
    void Present() const;

    std::weak_ptr<AdProvider> provider_;
    int viewId_;
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    AdRequest lastRequest_;
    bool loaded_ = false;
    bool visible_ = true;
};

}  // namespace ryn
