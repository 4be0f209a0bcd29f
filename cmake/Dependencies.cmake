# All of them are Debian packages, listed in scripts/packages.txt.
find_package(PkgConfig REQUIRED)
pkg_check_modules(Drawing REQUIRED IMPORTED_TARGET cairo pangocairo librsvg-2.0 pugixml)
pkg_check_modules(Desktop REQUIRED IMPORTED_TARGET sdl2 alsa vorbisfile libnotify)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Libevent REQUIRED IMPORTED_TARGET libevent)
# Only their headers are used in the build: the game loads these when it first needs them.
pkg_check_modules(OnDemand REQUIRED libcurl gstreamer-app-1.0)

find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(Threads REQUIRED)
find_package(benchmark REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
