/*
 * Decodes the shipped sound files to samples and measures them, so that a bad export fails a test.
 * Both tests take their file names from FXConstant, decode each file whole, and check its length,
 * its peak and either its fade or its loudness. A file that fails to decode comes back empty and
 * is stopped by the length assertion, which must therefore precede the measurements.
 */
#include <gtest/gtest.h>
#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include "engine/Package.h"
#include "ui/FXConstant.h"

namespace glimmora {
namespace {

constexpr long SAMPLE_RATE = 44100;
// Two channels make 88200 values a second; the limits below are fractions or multiples of this.
constexpr std::size_t VALUES_PER_SECOND = SAMPLE_RATE * 2;

/// Interleaved stereo, as floats so that an overshoot shows; empty when the file does not decode to its end.
std::vector<float> decode(const std::string& path) {
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> file(mpg123_new(nullptr, nullptr), mpg123_delete);
    // Clearing the accepted formats first leaves the next call's as the sole one, which the size
    // arithmetic relies on.
    mpg123_format_none(file.get());
    mpg123_format(file.get(), SAMPLE_RATE, MPG123_STEREO, MPG123_ENC_FLOAT_32);
    if (mpg123_open(file.get(), path.c_str()) != MPG123_OK) return {};

    std::vector<float> values;
    std::vector<float> block(VALUES_PER_SECOND);
    int status = MPG123_OK;
    // A new format is a notice, not a failure, so reading goes on.
    while (status == MPG123_OK || status == MPG123_NEW_FORMAT) {
        std::size_t bytes = 0;
        status = mpg123_read(file.get(), block.data(), block.size() * sizeof(float), &bytes);
        // Appended before the status is looked at, so samples that arrive with the final status
        // are kept.
        values.insert(values.end(), block.data(), block.data() + bytes / sizeof(float));
    }
    return status == MPG123_DONE ? values : std::vector<float>();
}

double peak(std::span<const float> values) {
    const auto [lowest, highest] = std::ranges::minmax(values);
    // The values must not be empty. A range from -0.4 to 0.3 gives 0.4.
    return std::max(-lowest, highest);
}

double decibels(std::span<const float> values) {
    // The sum of squares; its mean is the power. A constant 0.1 has the mean square 0.01 and so
    // measures -20 dB, while pure silence gives minus infinity.
    const double energy = std::inner_product(values.begin(), values.end(), values.begin(), 0.0);
    return 10 * std::log10(energy / static_cast<double>(values.size()));
}

std::set<std::string> effectFiles() {
    // A set, so a file that several effects share is checked once.
    std::set<std::string> files{FXConstant::fileOf({FXConstant::COUNT})};
    for (const auto& effect : FXConstant::effects()) files.insert(fileOf(effect));
    return files;
}

TEST(SoundContent, EveryEffectIsAudibleUnclippedAndFadesOut) {
    const Package package;
    for (const auto& file : effectFiles()) {
        SCOPED_TRACE(file);
        const auto values = decode(package.path(file));
        ASSERT_GT(values.size(), VALUES_PER_SECOND / 10);

        EXPECT_GT(peak(values), 0.1);
        EXPECT_LT(peak(values), 1.0);
        // The last 176 values, about 2 ms, must be nearly silent, or the effect would break off
        // with a click.
        EXPECT_LT(peak(std::span(values).last(VALUES_PER_SECOND / 500)), 0.01);
    }
}

TEST(SoundContent, EveryTrackIsAnUnclippedLoopAtTheCommonLoudness) {
    const Package package;
    for (const auto& track : FXConstant::tracks()) {
        SCOPED_TRACE(track.file);
        const auto values = decode(package.path(track.file));
        const bool jingle = track.id == FXConstant::BGM_CLUB_WIN || track.id == FXConstant::BGM_CLUB_GAMEOVER;
        // A jingle needs 10 seconds and other tracks 30; both share the upper limit of 60.
        ASSERT_GE(values.size(), (jingle ? 10 : 30) * VALUES_PER_SECOND);
        EXPECT_LE(values.size(), 60 * VALUES_PER_SECOND);

        EXPECT_LT(peak(values), 1.0);
        EXPECT_NEAR(decibels(values), -18.7, 1.5);

        // Silence on either side of the seam would be heard as a gap.
        constexpr auto EDGE = VALUES_PER_SECOND / 100;
        EXPECT_GT(decibels(std::span(values).first(EDGE)), -55);
        EXPECT_GT(decibels(std::span(values).last(EDGE)), -55);
    }
}

}  // namespace
}  // namespace glimmora
