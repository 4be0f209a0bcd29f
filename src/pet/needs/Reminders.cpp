/*
 * Builds the list of notifications for a pet left alone from two tables, one for calls that lie
 * ahead and one for needs that are low now. The result holds two entries, or three when an urgent
 * call applies.
 */
#include "pet/needs/Reminders.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dudezaru {
namespace {

using namespace std::chrono_literals;

// The member pointer lets one row name the need it watches, so both tables can be read by the same
// code.
struct Call {
    double NeedLevels::*need;
    const char* words;
    const char* sound;
    /// Lost in a tick.
    double rate = 0;
};

constexpr auto kTimedCalls = std::to_array<Call>({
    {&NeedLevels::felicita, ", bababu! :(", "Bababu1.mp3", RIDFELICITA},
    {&NeedLevels::fame, ", sgrutaca! :(", "Sgrutaca1.mp3", RIDFAME},
    {&NeedLevels::igiene, ", cala zuzzu! :D", "Risata3.mp3", RIDIGIENE},
    {&NeedLevels::salute, ", colo munana! :(", "Malato1.mp3", RIDSALUTE},
    {&NeedLevels::energia, ", acapata! :(", "acapata1.mp3", RIDENERGIA},
});

/// The gravest first.
constexpr auto kUrgentCalls = std::to_array<Call>({
    {&NeedLevels::salute, "Hey! Tolo Munannaaaa!", "Malato1.mp3"},
    {&NeedLevels::fame, "Hey! Sgrutacaaa!", "Sgrutaca1.mp3"},
    {&NeedLevels::felicita, "Hey! Bababuuuu!", "Bababu1.mp3"},
    {&NeedLevels::energia, "Hey! Acapataaa!", "acapata1.mp3"},
});

} // namespace

std::vector<Notification> remindersFor(const NeedLevels& needs, const std::string& name,
                                       Random& random) {
    std::vector<Notification> reminders;
    const auto add = [&](const std::string& text, const char* sound, std::chrono::seconds delay) {
        reminders.push_back({random.between(0, 89'999), "Dudezaru", text, text, sound, delay});
    };

    // The bounds are the first and last index of `kTimedCalls`; they must follow the table if it
    // gains or loses a row.
    const Call& timed = kTimedCalls.at(static_cast<std::size_t>(random.between(0, 4)));
    // A need at 80 that lost 0.5 a tick would take 90 ticks, and at six seconds each the call
    // would come after 540 seconds.
    const double ticks = std::abs(needs.*timed.need - 35) / timed.rate;
    add(name + timed.words, timed.sound, std::chrono::seconds{wholePart(ticks * 6)});
    add(name + "... Vumb... :(", "Bababu1.mp3", 24h);

    // The order of the table decides, not the lowest value: with health at 29 and hunger at 5, the
    // health call is the one added.
    const auto* urgent =
        std::ranges::find_if(kUrgentCalls, [&](const Call& call) { return needs.*call.need < 30; });
    if (urgent != kUrgentCalls.end()) {
        add(urgent->words, urgent->sound, 5s);
    }
    return reminders;
}

} // namespace dudezaru
