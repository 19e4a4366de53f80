// A mono mix of float samples that tones are added into, turned into a 16-bit clip at the end.
#pragma once

#include <cstddef>
#include <stop_token>
#include <vector>

#include "engine/AudioDevice.h"
#include "settings/Tone.h"

namespace ryn {

class SampleBuffer final {
public:
    enum class Overflow {
        Extend,  // a tone running past the end lengthens the buffer
        Wrap,    // a tone running past the end continues at the start (seamless loops)
    };

    static constexpr int kEffectRate = 44100;
    static constexpr int kMusicRate = 22050;  // the music has nothing above a few kHz

    // Once `stop` is requested, Add does nothing: a mix being made for a game that has ended is dropped.
    explicit SampleBuffer(int sampleRate = kEffectRate, double seconds = 0, Overflow overflow = Overflow::Extend,
                          std::stop_token stop = {});

    void Add(const Tone& tone, double startSeconds);
    // Scales the mix so its loudest sample reaches `peak` (0..1) and converts it.
    AudioClip ToClip(float peak) const;

    std::size_t Size() const { return samples_.size(); }

private:
    std::vector<float> Render(const Tone& tone) const;

    int sampleRate_;
    std::vector<float> samples_;
    Overflow overflow_;
    std::stop_token stop_;
};

}  // namespace ryn
