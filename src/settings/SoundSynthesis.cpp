// SoundSynthesis: the worker touches nothing but its own results, handed over through the futures.
#include "settings/SoundSynthesis.h"

#include <chrono>

#include "settings/BackgroundMusic.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace ryn {

namespace {

template <typename T>
bool ReadyNow(const std::future<T>& result) {
    return result.valid() && result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Lets every other thread of the game go first: on a single core the music would otherwise take
// the start's time. Linux gives each thread its own nice value; elsewhere the worker keeps its priority.
void LowerThisThreadsPriority() {
#if defined(__linux__)
    constexpr int kNice = 15;
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNice);
#endif
}

}  // namespace

SoundSynthesis::SoundSynthesis()
    : effects_(effectsPromise_.get_future()),
      music_(musicPromise_.get_future()),
      worker_([this](std::stop_token stop) { Work(stop); }) {}

void SoundSynthesis::Work(std::stop_token stop) {
    effectsPromise_.set_value(GameSounds::SynthesizeEffects(stop));
    LowerThisThreadsPriority();
    musicPromise_.set_value(ComposeBackgroundMusic(stop));
}

bool SoundSynthesis::EffectsReady() const { return ReadyNow(effects_); }

bool SoundSynthesis::MusicReady() const { return ReadyNow(music_); }

GameSounds SoundSynthesis::TakeEffects() { return effects_.get(); }

AudioClip SoundSynthesis::TakeMusic() { return music_.get(); }

}  // namespace ryn
