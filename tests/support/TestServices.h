// The run's services for a test or a benchmark, put together as a program's run does and handed to
// the engine while this object lives: each service the test gives (at once or later with Add), and
// with game services the cloud save over them (a new one with NewCloudSave, as a new run would
// make). Declare it after what it is given and let it go before the engine shuts down.
#pragma once

#include <memory>

#include "cloud/SavedGames.h"
#include "engine/Engine.h"
#include "platform/Services.h"

namespace ryn::test {

// What a test gives; the rest stays absent.
struct GivenServices {
    GameServices* games = nullptr;
    AdService* ads = nullptr;
    Analytics* analytics = nullptr;
    SocialNetwork* social = nullptr;
};

class TestServices final {
public:
    using Given = GivenServices;

    explicit TestServices(Engine& engine, Given given = {}) : engine_(engine) {
        Add(given);
        engine.SetServices(&services_);
    }
    ~TestServices() { engine_.SetServices(nullptr); }
    TestServices(const TestServices&) = delete;
    TestServices& operator=(const TestServices&) = delete;

    // The services given here besides those given before.
    void Add(Given given) {
        if (given.ads != nullptr) services_.ads = given.ads;
        if (given.analytics != nullptr) services_.analytics = given.analytics;
        if (given.social != nullptr) services_.social = given.social;
        if (given.games == nullptr) return;
        services_.games = given.games;
        NewCloudSave();
    }
    // The cloud save of a new run on the same engine: the old one's operations are dropped.
    void NewCloudSave() {
        services_.cloud = nullptr;
        cloud_.reset();
        if (services_.games != nullptr) cloud_ = std::make_unique<SavedGames>(engine_, *services_.games);
        services_.cloud = cloud_.get();
    }
    SavedGames& Cloud() { return *cloud_; }
    const Services& Get() const { return services_; }

private:
    Engine& engine_;
    Services services_;
    std::unique_ptr<SavedGames> cloud_;
};

}  // namespace ryn::test
