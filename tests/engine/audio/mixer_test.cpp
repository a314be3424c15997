/*
 * Renders mixers straight into memory, with no audio device, and compares the samples. Mixers
 * given the same calls and the same number of blocks stay in step, so one can serve as the measure
 * for another.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "support/samples.h"

namespace zentrix {
namespace {

// Mixer calls take the addresses of these two constants as the identity of a source; the values
// play no part.
constexpr int kSource = 0;
constexpr int kOtherSource = 1;
// Blocks in a second, rounded down.
constexpr int kSecond = kSampleRate / kBlockFrames;

OggStream Open(std::string_view clip) {
    return OggStream(Assets::PathOf(Audio::FileOf(clip)));
}

std::vector<float> Render(Mixer& mixer, int blocks) {
    std::vector<float> samples(static_cast<std::size_t>(blocks) * SoundBlock().size());
    mixer.Render(samples);
    return samples;
}

TEST(Mixer, ABarrageNeitherClipsNorTouchesTheMusic) {
    EffectClip blast(Open("soundExploGrenade"));
    Mixer music, blasts, both;
    for (Mixer* mixer : {&music, &both}) mixer->PlayStream(&kSource, Open("music_forest"), true, 1);

    for (int volley = 0; volley < 20; ++volley) {
        for (int i = 0; i < 10; ++i) {
            for (Mixer* mixer : {&blasts, &both}) mixer->PlayOneShot(&kOtherSource, blast, 1);
        }
        const std::vector<float> mixed = Render(both, 20), alone = Render(music, 20), noise = Render(blasts, 20);
        EXPECT_LT(PeakOf(mixed), 0.98f);
        EXPECT_GT(PeakOf(noise), 0.3f);
        // Taking the blasts away from the mix must leave the music as it sounds alone. All three
        // mixers have rendered equally many blocks, so index i is the same moment in each.
        for (std::size_t i = 0; i < mixed.size(); ++i) ASSERT_NEAR(mixed[i] - noise[i], alone[i], 0.03f);
    }
}

TEST(Mixer, WhatIsMutedPlaysOnAndWhatIsStoppedEnds) {
    EffectClip roar(Open("soundBoss3Begin"));
    Mixer heard, muted;
    for (const auto& [mixer, gain] : {std::pair{&heard, 0.5f}, std::pair{&muted, 0.0f}}) {
        mixer->PlayStream(&kSource, Open("music_lab"), true, gain);
        mixer->PlayOneShot(&kSource, roar, gain);
    }
    EXPECT_EQ(PeakOf(Render(muted, kSecond)), 0);

    muted.SetGain(&kSource, 0.5f);
    // Three blocks let the change of gain settle. The other mixer renders as many more, or the
    // exact comparison below would set different moments side by side.
    Render(muted, 3);
    Render(heard, kSecond + 3);
    EXPECT_EQ(Render(muted, 10), Render(heard, 10));

    heard.StopStream(&kSource);
    muted.StopAll(&kSource);
    for (Mixer* mixer : {&heard, &muted}) Render(*mixer, 3);
    EXPECT_GT(PeakOf(Render(heard, 10)), 0.01f) << "the one-shot rings on";
    EXPECT_EQ(PeakOf(Render(muted, 10)), 0);
}

TEST(Mixer, ALoopRepeatsToTheSampleAndAPlainClipEnds) {
    Mixer looped, once;
    looped.PlayStream(&kSource, Open("loop_laser"), true, 1);
    once.PlayStream(&kSource, Open("loop_laser"), false, 1);
    // The output is stereo, hence two samples to a frame.
    const std::size_t period = 2 * Open("loop_laser").Frames();
    const std::size_t start = 2 * SoundBlock().size();

    const std::vector<float> samples = Render(looped, 7 * kSecond);
    // The comparison reads up to start + 3 * period, which has to fit into the seven seconds
    // rendered.
    for (std::size_t i = start; i < start + 2 * period; ++i) ASSERT_EQ(samples[i], samples[i + period]) << i;
    EXPECT_EQ(PeakOf(std::span<const float>(Render(once, 3 * kSecond)).subspan(start + period)), 0);
}

}  // namespace
}  // namespace zentrix
