// Reaching the run's services from an engine.
#include "platform/Services.h"

#include "engine/Engine.h"
#include "platform/GameServices.h"

namespace ryn {

const Services& Services::Of(const Engine& engine) {
    static const Services none;
    const auto* services = dynamic_cast<const Services*>(engine.Services());
    return services ? *services : none;
}

bool Services::SignedIn() const { return games != nullptr && games->IsSignedIn(); }

}  // namespace ryn
