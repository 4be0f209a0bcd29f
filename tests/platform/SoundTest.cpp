#include "platform/Folders.h"
#include "platform/desktop/Mixer.h"

#include <cmath>
#include <fstream>
#include <gmock/gmock.h>
#include <numeric>
#include <regex>

namespace dudezaru {
namespace {

namespace fs = std::filesystem;

std::vector<float> listen(Mixer& mixer, double seconds) {
    std::vector<float> samples(2 * static_cast<std::size_t>(seconds * Mixer::kRate));
    mixer.mix(samples);
    return samples;
}

float peak(const std::vector<float>& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0F, [](float most, float sample) {
        return std::max(most, std::abs(sample));
    });
}

TEST(Sound, ChannelsLoopFadeAndStopOnTheirOwn) {
    Mixer mixer(assetFolder() / "sound");
    const Channel theme = mixer.play("sSottofondo", 2);
    const std::vector<float> first = listen(mixer, 80);
    EXPECT_GT(peak(first), 0.05);
    EXPECT_TRUE(listen(mixer, 1) == std::vector(first.begin(), first.begin() + 2L * Mixer::kRate));

    theme.setVolume(0);
    const Channel song = mixer.play("sBallo1");
    EXPECT_GT(peak(listen(mixer, 1)), 0.05);
    song.stop();
    EXPECT_GT(peak(listen(mixer, 0.01)), 0) << "a stop fades out, so as not to click";
    EXPECT_EQ(peak(listen(mixer, 1)), 0);

    theme.setVolume(1);
    EXPECT_GT(peak(listen(mixer, 1)), 0.02);
    mixer.stopAll();
    listen(mixer, 0.01);
    EXPECT_EQ(peak(listen(mixer, 1)), 0);
}

TEST(Sound, AMissingOrDamagedFileIsLoggedOnce) {
    const TemporaryFolder folder;
    std::ofstream(folder.path() / "damaged.ogg") << "OggS, and then nothing of use";
    // Sound from end to end, with a few pages in the middle spoilt.
    std::ifstream sound(assetFolder() / "sound" / "sStoria1.ogg", std::ios::binary);
    std::string spoilt{std::istreambuf_iterator<char>(sound), {}};
    spoilt.replace(spoilt.size() / 2, 6000, 6000, 'x');
    std::ofstream(folder.path() / "spoilt.ogg", std::ios::binary) << spoilt;
    Mixer mixer(folder.path());

    testing::internal::CaptureStderr();
    for (const char* name : {"missing", "damaged", "missing", "damaged"}) {
        mixer.play(name).stop();
    }
    EXPECT_EQ(peak(listen(mixer, 0.1)), 0);
    mixer.play("spoilt", 2);
    listen(mixer, 7.5);
    EXPECT_GT(peak(listen(mixer, 0.5)), 0.1) << "what follows the spoilt pages plays";
    listen(mixer, 11);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3) << log;
}

// A name that the code ends with a number stands for its family. The headless device fails on any
// sound without a file, which covers the rest of each family as it is played.
TEST(Sound, EverySoundThatTheCodeNamesHasAFile) {
    const std::regex literal(R"re("(s[A-Z][A-Za-z]+[0-9]*|_tap|_coin|_buzz|bip|musica)")re");
    const fs::path sounds = assetFolder() / "sound";
    int named = 0;
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::canonical(assetFolder()) / "../src")) {
        std::ifstream source(entry.is_regular_file() ? entry.path() : fs::path());
        std::smatch match;
        for (std::string line; std::getline(source, line);) {
            for (; line.find('"') != std::string::npos && std::regex_search(line, match, literal);
                 line = match.suffix()) {
                EXPECT_TRUE(fs::exists(sounds / (match.str(1) + ".ogg")) ||
                            fs::exists(sounds / (match.str(1) + "1.ogg")))
                    << match.str(1) << " in " << entry.path();
                ++named;
            }
        }
    }
    EXPECT_GT(named, 0);
}

} // namespace
} // namespace dudezaru
