/*
 * Supplies the wall clock and the device functions of a desktop, mostly through SDL. findHardware
 * starts SDL's joystick part, without which vibrate finds no controller, and opens the sensor
 * whose readings arrive as SDL events.
 */
#include "platform/desktop/DesktopDevice.h"

#include "platform/Log.h"

#include <SDL.h>
#include <cmath>
#include <cstdlib>

namespace dudezaru {

double SystemClock::now() const {
    // Whole milliseconds since the Unix epoch.
    return std::floor(Millis(std::chrono::system_clock::now().time_since_epoch()).count());
}

void DesktopDevice::findHardware() {
    // The controller only rumbles; reading it would keep the game from ever sleeping.
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    SDL_InitSubSystem(SDL_INIT_SENSOR);
    for (int sensor = 0; sensor < SDL_NumSensors(); ++sensor) {
        // The first accelerometer that opens stays open, since SDL sends readings only from open
        // sensors.
        if (SDL_SensorGetDeviceType(sensor) == SDL_SENSOR_ACCEL &&
            SDL_SensorOpen(sensor) != nullptr) {
            return;
        }
    }
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

std::string DesktopDevice::systemLanguage() {
    // In the order of precedence that POSIX gives them; an empty variable counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale != nullptr && *locale != '\0') {
            return languageCode(locale);
        }
    }
    return languageCode({});
}

void DesktopDevice::openUrl(const std::string& url) {
    if (!url.empty() && SDL_OpenURL(url.c_str()) != 0) {
        log::warning("cannot open " + url + ": " + SDL_GetError());
    }
}

void DesktopDevice::vibrate(Millis time) {
    constexpr Uint16 kStrength = 0xA000;
    // Automatic updates are off, so controllers plugged in or removed are noticed here.
    SDL_JoystickUpdate();
    if (SDL_NumJoysticks() <= 0) {
        return;
    }
    // Reuses a controller opened by an earlier call; opening it again would add to SDL's count of
    // its users.
    SDL_Joystick* controller = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(0));
    if (controller == nullptr) {
        controller = SDL_JoystickOpen(0);
    }
    const auto span = static_cast<Uint32>(time.count());
    if (controller != nullptr && SDL_JoystickRumble(controller, kStrength, kStrength, span) == 0) {
        // SDL ends a rumble only when the controller is next updated.
        const auto end = [](Uint32, void*) -> Uint32 {
            SDL_JoystickUpdate();
            return 0;
        };
        // Fires just after the rumble's end, at 201 ms for one of 200; the callback's 0 keeps it
        // from repeating.
        SDL_AddTimer(span + 1, end, nullptr);
    }
}

void DesktopDevice::keepAwake() {
    SDL_DisableScreenSaver();
}

} // namespace dudezaru
