// Additive synthesis of tones into a float mix, and its conversion to a 16-bit clip.
#include "settings/SampleBuffer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace ryn {

// Note 69 is the 440 Hz reference and each 12 notes double the frequency: note 81 gives 880 Hz.
double Tone::MidiFrequency(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

namespace {

constexpr int kSineBits = 12;
constexpr double kTurn = 4294967296.0;  // one turn of a 32-bit phase

// sin of a 32-bit phase (2^32 = one turn) from a table with linear interpolation: far below audible
// error, and the phase of each partial wraps for free in unsigned arithmetic.
float Sine(std::uint32_t phase) {
    // Built once, on the first call. The one entry beyond the 4096 steps keeps `index + 1` inside
    // the table when the index is 4095.
    static const auto table = [] {
        std::array<float, (1u << kSineBits) + 1> values{};
        for (std::size_t i = 0; i < values.size(); ++i) {
            values[i] = static_cast<float>(std::sin(2 * std::numbers::pi * static_cast<double>(i) / (1u << kSineBits)));
        }
        return values;
    }();
    // The top 12 bits choose the entry and the low 20 bits say how far the phase lies towards the
    // next. A quarter turn, 2^30, gives index 1024 with nothing left over, so the result is 1.
    const std::uint32_t index = phase >> (32 - kSineBits);
    const float within = static_cast<float>(phase & ((1u << (32 - kSineBits)) - 1)) / (1u << (32 - kSineBits));
    return table[index] + (table[index + 1] - table[index]) * within;
}

}  // namespace

SampleBuffer::SampleBuffer(int sampleRate, double seconds, Overflow overflow, std::stop_token stop)
    : sampleRate_(sampleRate),
      samples_(static_cast<std::size_t>(std::lround(seconds * sampleRate)), 0.0f),
      overflow_(overflow),
      stop_(std::move(stop)) {}

// Mixes by adding, so overlapping tones sum and may exceed 1 until ToClip scales them. The start
// must not be negative, because it becomes an unsigned index.
void SampleBuffer::Add(const Tone& tone, double startSeconds) {
    if (stop_.stop_requested()) return;
    const auto first = static_cast<std::size_t>(std::lround(startSeconds * sampleRate_));
    const std::vector<float> rendered = Render(tone);
    if (overflow_ == Overflow::Extend && samples_.size() < first + rendered.size()) {
        samples_.resize(first + rendered.size(), 0.0f);
    }
    if (samples_.empty()) return;  // a loop of no length holds nothing
    // In a wrapping buffer a start past the end folds back into the loop: second 9 of an 8-second
    // loop lands on second 1. An extended buffer already has room, so a tone's start stays put.
    std::size_t at = first % samples_.size();
    for (const float sample : rendered) {
        samples_[at] += sample;
        if (++at == samples_.size()) at = 0;
    }
}

// Per-sample factors keep exponentials and divisions out of the loop: the music renders in milliseconds.
std::vector<float> SampleBuffer::Render(const Tone& tone) const {
    const auto count = static_cast<std::size_t>(std::lround(tone.duration * sampleRate_));
    struct Partial {
        std::uint32_t multiple;
        float level;
        float fadeStep;
    };
    std::vector<Partial> partials;
    for (std::size_t k = 0; k < tone.partials.size(); ++k) {
        if (tone.partials[k] == 0) continue;
        // Partials above the fundamental fade faster by `damping`: with decay 0.35 and damping 0.8
        // the rates are about 2.9 per second for the first and 5.1 for the second. A decay of 0
        // means no fade, as the factor becomes 1.
        const double rate = tone.decay > 0 ? (1.0 + tone.damping * static_cast<double>(k)) / tone.decay : 0.0;
        partials.push_back({static_cast<std::uint32_t>(k + 1), tone.partials[k] * tone.amplitude,
                            static_cast<float>(std::exp(-rate / sampleRate_))});
    }
    // The count-th root of the frequency ratio, so multiplying by it once per sample arrives at
    // `endFrequency` as the tone ends. An `endFrequency` of 0 or less holds the pitch.
    const double glideStep =
        tone.endFrequency > 0 ? std::pow(tone.endFrequency / tone.frequency, 1.0 / static_cast<double>(count)) : 1.0;
    // At least one sample each, since both lengths are divisors in the envelope below.
    const auto attackSamples = static_cast<std::size_t>(std::max(1.0, tone.attack * sampleRate_));
    const auto releaseSamples = static_cast<std::size_t>(std::max(1.0, tone.release * sampleRate_));
    const std::size_t releaseStart = count > releaseSamples ? count - releaseSamples : 0;

    std::vector<float> out(count);
    double step = tone.frequency / sampleRate_ * kTurn;
    std::uint32_t phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        float value = 0;
        for (Partial& p : partials) {
            // The product overflows on purpose: only whole turns are lost, so each partial stays
            // locked to the fundamental.
            value += p.level * Sine(phase * p.multiple);
            p.level *= p.fadeStep;
        }
        if (i < attackSamples) value *= static_cast<float>(i) / static_cast<float>(attackSamples);
        // The gain falls to 1 / releaseSamples on the last sample, so the tone ends close to zero
        // instead of clicking.
        if (i >= releaseStart) value *= static_cast<float>(count - i) / static_cast<float>(releaseSamples);
        out[i] = value;
        phase += static_cast<std::uint32_t>(step);
        // The step stays a double and is truncated only when added to the phase, so a slow glide
        // is not lost to rounding.
        step *= glideStep;
    }
    return out;
}

AudioClip SampleBuffer::ToClip(float peak) const {
    float loudest = 0;
    for (const float s : samples_) loudest = std::max(loudest, std::abs(s));
    // A silent mix gets scale 0 rather than a division by zero. With peak 0.8 the loudest sample
    // becomes 26214; a peak above 1 would not fit 16 bits.
    const float scale = loudest > 0 ? peak * 32767.0f / loudest : 0.0f;
    AudioClip clip;
    clip.sampleRate = sampleRate_;
    clip.samples.reserve(samples_.size());
    for (const float s : samples_) clip.samples.push_back(static_cast<std::int16_t>(std::nearbyint(s * scale)));
    return clip;
}

}  // namespace ryn
