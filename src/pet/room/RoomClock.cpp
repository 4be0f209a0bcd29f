/*
 * Writes the time on the wall clock as soon as its clip is made, and again every two seconds
 * through a call that renews itself.
 */
#include "pet/room/RoomClock.h"

namespace dudezaru {
namespace {

void keepTime(Clip& clock, const WallClock& device) {
    const LocalTime now = device.localTime();
    clock["txtorologio.txt"].setText("\n" + clockText(now.hour, now.minute));
    clock.after(2s, [&clock, &device] { keepTime(clock, device); });
}

} // namespace

std::string clockText(int hour, int minute) {
    // 13:05 becomes "1:05" and 0:07 stays "0:07", since only hours above 12 are reduced.
    return std::to_string(hour > 12 ? hour - 12 : hour) + (minute < 10 ? ":0" : ":") +
           std::to_string(minute);
}

void windRoomClock(const GameContext& game) {
    game.root["sfondo"].whenMade(
        "orologio", [&device = *game.platform.clock](Clip& clock) { keepTime(clock, device); });
}

} // namespace dudezaru
