#include "data/Phrases.h"
#include "platform/Folders.h"
#include "platform/desktop/Mixer.h"
#include "platform/motion/Time.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <gmock/gmock.h>
#include <numeric>
#include <regex>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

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

// As when the window is minimised in the middle of the theme, and the sound card closes.
TEST(Sound, AHushFadesEverySoundOutAndHoldsItWhereItIs) {
    Mixer alone(assetFolder() / "sound");
    alone.play("sSottofondo");
    const std::vector<float> heard = listen(alone, 2);

    Mixer mixer(assetFolder() / "sound");
    mixer.play("sSottofondo");
    listen(mixer, 1);
    mixer.hush(true);
    const std::vector<float> fading = listen(mixer, 0.01);
    EXPECT_GT(std::abs(fading.front()), 0.001);
    EXPECT_EQ(peak({fading.end() - 200, fading.end()}), 0) << "out in 5 ms";
    EXPECT_EQ(peak(listen(mixer, 1)), 0);

    mixer.hush(false);
    const std::vector<float> back = listen(mixer, 0.5);
    EXPECT_LT(std::abs(back.front()), 0.001) << "in again from nothing";
    const std::size_t glided = 2 * 250;
    EXPECT_TRUE(std::equal(back.begin() + glided, back.end(),
                           heard.begin() + 2L * Mixer::kRate + std::ssize(fading) + glided))
        << "the theme goes on where it was";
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

// A name that the code ends with a number stands for its family, and one followed by a count for
// that many: "sFart", 7 is sFart1 to sFart7. A reminder names its sound as a phone's package
// would: "acapata1.mp3" is sAcapata1. The headless device fails on any sound without a file, which
// covers the rest of each family as it is played.
TEST(Sound, EverySoundThatTheCodeNamesHasAFile) {
    const std::regex literal(
        R"re("(s[A-Z][A-Za-z]+[0-9]*|_tap|_coin|_buzz|bip|musica)"(, ([0-9]+))?)re"
        R"re(|"([a-zA-Z]+[0-9])\.mp3")re");
    const fs::path sounds = assetFolder() / "sound";
    const auto has = [&](const std::string& name) { return fs::exists(sounds / (name + ".ogg")); };
    int named = 0;
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::canonical(assetFolder()) / "../src")) {
        std::ifstream source(entry.is_regular_file() ? entry.path() : fs::path());
        std::smatch match;
        for (std::string line; std::getline(source, line);) {
            for (; line.find('"') != std::string::npos && std::regex_search(line, match, literal);
                 line = match.suffix()) {
                std::string name = match.str(1);
                if (match[4].matched) {
                    name = "s" + match.str(4);
                    name[1] = static_cast<char>(std::toupper(name[1]));
                }
                const int count = match[3].matched ? std::stoi(match.str(3)) : 0;
                for (int member = 1; member <= count; ++member) {
                    EXPECT_TRUE(has(name + std::to_string(member))) << name << member;
                }
                EXPECT_TRUE(has(name) || has(name + "1")) << name << " in " << entry.path();
                ++named;
            }
        }
    }
    EXPECT_GT(named, 0);
}

// The mouth shows a phrase letter by letter, and its sound ends with the last.
TEST(Sound, APhraseLastsAsLongAsItsLetters) {
    int heard = 0;
    for (int phrase = 0; phrase <= static_cast<int>(Phrase::Ballo8); ++phrase) {
        for (const PhraseVariant& variant : variantsOf(static_cast<Phrase>(phrase))) {
            OggVorbis_File file{};
            const fs::path path = assetFolder() / "sound" / (std::string(variant.sound) + ".ogg");
            ASSERT_EQ(ov_fopen(path.c_str(), &file), 0) << path;
            const double seconds = ov_time_total(&file, -1);
            ov_clear(&file);
            // The songs sing for the pet while it mouths their lines.
            if (variant.sound != "sVuoto") {
                const Millis letters = letterTime(variant, false) * variant.letters.size();
                EXPECT_NEAR(seconds * 1000, letters.count(), 1) << variant.sound;
                ++heard;
            }
        }
    }
    EXPECT_GT(heard, 40);
}

} // namespace
} // namespace dudezaru
