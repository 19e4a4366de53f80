// Scene builders by name (and by registration index), the one pending load request, and the name
// of the scene that is showing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ryn {

class Engine;

using SceneBuilder = std::function<void(Engine&)>;

class SceneRegistry final {
public:
    void Register(std::string name, SceneBuilder builder);
    bool Has(const std::string& name) const { return Find(name) != nullptr; }
    const SceneBuilder* Find(const std::string& name) const;
    const std::string* NameAt(int index) const;
    int Count() const { return static_cast<int>(scenes_.size()); }
    std::vector<std::string> Names() const;  // in registration order

    void Request(std::string name) { pending_ = std::move(name); }
    std::optional<std::string> TakeRequest() { return std::exchange(pending_, std::nullopt); }
    const std::optional<std::string>& Pending() const { return pending_; }

    const std::string& Active() const { return active_; }
    void SetActive(std::string name) { active_ = std::move(name); }

private:
    struct Scene {
        std::string name;
        SceneBuilder builder;
    };
    std::vector<Scene> scenes_;
    std::optional<std::string> pending_;
    std::string active_;
};

}  // namespace ryn
