# Sourced by the scripts that play the real program. Starts the script anew on a private X server
# and session bus, and gives it a scratch folder.

if [ -z "${DUDEZARU_PRIVATE_DISPLAY:-}" ]; then
  scripts/install-packages scripts/packages.txt <(echo xvfb xauth xdotool dbus dunst)
  PRESET=release scripts/build dudezaru dudezaru-drive
  DUDEZARU_PRIVATE_DISPLAY=1 exec xvfb-run -a -s "-screen 0 ${xScreen:-1280x1024}x24" \
    dbus-run-session -- "scripts/$(basename "$0")" "$@"
fi

# Another build's programs may be measured with DUDEZARU_BIN.
bin=${DUDEZARU_BIN:-build/release/bin}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11

# Saves a named pet with the given satiety, for a player who has declined the login.
savePet() {
  play_y=$($bin/dudezaru-drive --data "$work/data" <<SCRIPT | sed 's/.*"y":\([0-9]*\).*/\1/'
set facebookEnabled false
set nome "Bibo"
set xp 50
set felicita 55
set fame $1
set energia 60
set salute 100
set igiene 60
set bagno 0
show cmdPlay
SCRIPT
  )
}

# Sets $game, the process, and $window.
startGame() {
  $bin/dudezaru --data "$work/data" --lang en &
  game=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Dudezaru$')
}

clickPlay() { xdotool mousemove --window "$window" 320 "$play_y" click 1; }
