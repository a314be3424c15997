/*
 * Decodes each Ogg clip among the audio assets and measures its level, peak and start, so that a
 * badly baked one fails under its own name. Loops and music must also join end to start without a
 * click, and music must last a minute. Levels and file sizes are gathered over the whole run to
 * find duplicates and limit the total.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/audio/audio.h"
#include "engine/audio/ogg_stream.h"
#include "engine/core/assets.h"
#include "support/samples.h"

namespace zentrix {
namespace {

constexpr std::size_t kTenMilliseconds = kSampleRate / 100;

// The step from the last frame to the first is no larger than the steps on either side.
void ExpectEndsMeet(std::span<const float> samples, std::size_t channels) {
    const std::size_t near = kTenMilliseconds * channels;
    // The floor keeps a nearly silent seam from being held to a step of zero.
    float largestStep = 0.002f;
    for (const auto side : {samples.first(near), samples.last(near)}) {
        // Samples are interleaved, so the previous one of the same channel lies `channels` back:
        // in stereo, sample 2 is compared with sample 0.
        for (std::size_t i = channels; i < near; ++i) {
            largestStep = std::max(largestStep, std::abs(side[i] - side[i - channels]));
        }
    }
    for (std::size_t i = 0; i < channels; ++i) EXPECT_LE(std::abs(samples[i] - samples.last(channels)[i]), largestStep);
}

TEST(BakedClips, AreAudibleUnclippedPromptDistinctAndSmall) {
    const std::vector<std::string> names = Assets::List("audio", ".ogg");
    ASSERT_FALSE(names.empty());
    std::set<double> levels;
    std::uintmax_t bytes = 0;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string path = Assets::PathOf(Audio::FileOf(name));
        bytes += std::filesystem::file_size(path);
        OggStream stream(path);
        const auto channels = static_cast<std::size_t>(stream.Channels());
        std::vector<float> decoded(stream.Frames() * channels);
        ASSERT_EQ(stream.Read(decoded), decoded.size());
        const std::span<const float> samples = decoded;

        EXPECT_GT(LevelOf(samples), -45);
        // One decibel below full scale, about 0.891.
        EXPECT_LT(PeakOf(samples), std::pow(10.0f, -1.0f / 20));
        EXPECT_GT(PeakOf(samples.first(kTenMilliseconds * channels)), 0.02f * PeakOf(samples));
        // Insertion fails on an equal value, so two clips with exactly the same level count as
        // duplicates.
        EXPECT_TRUE(levels.insert(LevelOf(samples)).second) << "the same as another clip";

        const bool isMusic = name.starts_with("music_");
        if (isMusic || name.starts_with("loop_")) ExpectEndsMeet(samples, channels);
        if (isMusic) {
            EXPECT_GE(stream.Frames(), 60u * kSampleRate);
            EXPECT_GT(LevelOf(samples.last(kTenMilliseconds * channels)), LevelOf(samples) - 20) << "a gap at the end";
        }
    }
    EXPECT_LT(bytes, 10'000'000u);
}

}  // namespace
}  // namespace zentrix
