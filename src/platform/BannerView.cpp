// Banner view state: loaded, visible, and what the provider is told.
#include "platform/BannerView.h"

#include "platform/AdProvider.h"

namespace ryn {

// Keeps two facts about a banner, loaded and wanted visible, and tells the provider what follows
// from them. A successful load, Show and Hide all end in Present, which alone chooses between
// showing and hiding.
BannerView::BannerView(std::weak_ptr<AdProvider> provider, int viewId, std::string unitId, AdSize size,
                       AdPosition position)
    : provider_(std::move(provider)), viewId_(viewId), unitId_(std::move(unitId)), size_(size), position_(position) {}

void BannerView::LoadAd(const AdRequest& request) {
    auto provider = provider_.lock();
    if (!provider) return;
    lastRequest_ = request;
    // Holding the view weakly means a load in progress does not keep it alive. The view must be
    // owned by a shared_ptr, or this reference is empty and the result is dropped.
    std::weak_ptr<BannerView> self = weak_from_this();
    provider->Load(AdFormat::Banner, unitId_, request, [self](const std::optional<std::string>& error) {
        if (auto view = self.lock()) view->Loaded(error);
    });
}

void BannerView::Loaded(const std::optional<std::string>& error) {
    auto provider = provider_.lock();
    if (!provider) return;
    std::weak_ptr<BannerView> self = weak_from_this();
    if (error) {
        provider->Deliver([self, message = *error] {
            if (auto view = self.lock()) view->OnAdFailedToLoad.Raise(message);
        });
        // A failed load leaves loaded_ alone, so a banner from an earlier successful load stays
        // up.
        return;
    }
    loaded_ = true;
    Present();
    provider->Deliver([self] {
        if (auto view = self.lock()) view->OnAdLoaded.Raise();
    });
}

void BannerView::Show() {
    visible_ = true;
    Present();
}

void BannerView::Hide() {
    visible_ = false;
    Present();
}

void BannerView::Present() const {
    auto provider = provider_.lock();
    if (!provider) return;
    if (OnScreen()) {
        provider->ShowBanner(viewId_, size_, position_);
    } else {
        provider->HideBanner(viewId_);
    }
}

}  // namespace ryn
