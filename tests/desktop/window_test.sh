#!/usr/bin/env bash
# The real program in a real window, by mouse and keyboard: from launch into a battle and out, and the ways in which a
# start can fail. Usage: xvfb-run window_test.sh BUILD_DIR
set -euo pipefail
bin=$1
data=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -9 "$game" 2>/dev/null; rm -rf "$data"' EXIT
export SDL_AUDIODRIVER=no-such-driver

fail() {
    echo "FAILED: $*"
    cat "$data/zentrix.log" "$data/terminal" 2>/dev/null
    exit 1
}

# refuses TEXT COMMAND...: the command fails, and says so with that text.
refuses() {
    local text=$1 output
    shift
    ! output=$("$@" 2>&1) || fail "$* started"
    [[ $output == *"$text"* ]] || fail "$* said: $output"
}

entered() { [[ $(grep -c "scene $1\$" "$data/zentrix.log" 2>/dev/null) -ge $2 ]]; }

# within SECONDS COMMAND...
within() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

launch() {
    rm -f "$data/zentrix.log"
    "$bin/zentrix" --data-dir "$data" 2>"$data/terminal" &
    game=$!
    within 60 entered "$1" 1 || fail "no $1 scene"
}

end_by() {
    kill "-$1" "$game"
    wait "$game" || fail "exit code $? after $1"
    game=
    ! grep fault: "$data/zentrix.log" || fail "faults"
}

# Where the buttons are is asked of the same game, run without a window.
places=$(printf '%s\nwait 1\nbuttons\n' 'until menu' 'tap Close' 'tap Chapter1' $'tap Start\nuntil play\nwait 8\nkey Escape' |
    "$bin/playtest" script -)
click() {
    local place
    place=$(grep -o "\"name\":\"$1\",\"at\":\[[0-9,]*" <<<"$places" | sed -n '1s/.*\[//p')
    xdotool mousemove --window "$window" "${place%,*}" "${place#*,}" sleep 0.1 click 1 sleep 1
}

into_battle() {
    click Close
    xdotool key Escape sleep 0.5
    click Chapter1
    click Start
    within 5 entered play 1
}

out_of_battle() {
    xdotool key Escape sleep 1
    click ExitBattle
    within 5 entered menu 2
}

refuses "Usage" "$bin/zentrix" --no-such-option
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY "$bin/zentrix" --data-dir "$data"

# A copy of the program beside assets that lack one template.
broken=$data/broken
mkdir "$broken"
cp "$bin/zentrix" "$broken"
ln -s "$bin/baked" "$bin/fonts" "$broken"
cp -rs "$(realpath "$bin/assets")" "$broken/assets"
rm "$broken/assets/templates/pools/grenade.json"
refuses "zentrix: assets/templates/pools/grenade.json" timeout 60 "$broken/zentrix" --data-dir "$broken"

launch menu
refuses "another copy" "$bin/zentrix" --data-dir "$data"
window=$(xdotool search --name '^Zentrix$')
xdotool windowfocus "$window" sleep 1
within 60 into_battle || fail "did not get into the battle"
xdotool sleep 6 keydown Right keydown s sleep 1 key space d sleep 2 keyup Right keyup s
within 60 out_of_battle || fail "did not get out of the battle"
end_by TERM
grep -q 'quit$' "$data/zentrix.log" || fail "the quit callback did not run"
[[ $(sqlite3 "$data/store.sqlite3" "SELECT count(*) FROM entries WHERE key = 'allachievement'") == 1 ]] || fail "not saved"

# Any size the window is given keeps the game responsive, and it still ends at once, saved.
rm "$data/store.sqlite3"
launch menu
window=$(xdotool search --name '^Zentrix$')
for size in "32767 32767" "1 1" "16384 16384"; do
    xdotool windowsize "$window" $size sleep 2
    kill -0 "$game" || fail "the game ended at $size"
done
size=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
((${size%x*} <= 3840 && ${size#*x} <= 2160)) || fail "the window stayed $size"
started=${EPOCHREALTIME/./}
end_by TERM
took=$((${EPOCHREALTIME/./} - started))
((took < 1000000)) || fail "it took $took us to end"
[[ $(sqlite3 "$data/store.sqlite3" "SELECT count(*) FROM entries") -gt 0 ]] || fail "not saved after a large window"

launch loading
end_by HUP

echo "This is no database, whatever its name says." >"$data/store.sqlite3"
launch loading
end_by INT
grep -q "could not be read" "$data/terminal" || fail "the damaged save was not reported"
