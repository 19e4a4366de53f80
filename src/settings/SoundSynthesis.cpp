// SoundSynthesis: the worker touches nothing but its own result, handed over through the future.
#include "settings/SoundSynthesis.h"

#include <chrono>

namespace ryn {

SoundSynthesis::SoundSynthesis()
    : result_(promise_.get_future()),
      worker_([this](std::stop_token stop) { promise_.set_value(GameSounds::Synthesize(stop)); }) {}

bool SoundSynthesis::Ready() const { return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

GameSounds SoundSynthesis::Take() { return result_.get(); }

}  // namespace ryn
