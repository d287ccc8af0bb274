#!/usr/bin/env bash
# Run by fresh-root.sh as root inside a brand-new Debian 12 root, next to the
# package under test.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "-- $*"; }

apt-get update -qq
deb=$(ls ./quorvel_*_amd64.deb)
step "apt-get install $deb"
apt-get install -y -q "$deb" >install.log 2>&1 || { cat install.log >&2; fail "apt-get install"; }
grep -E '^[0-9]+ upgraded, [0-9]+ newly installed' install.log
dpkg-query -W -f='${Status}\n' qt6-wayland | grep -q 'install ok installed' ||
  fail "qt6-wayland did not come with the package"
step "qt6-wayland came with the package (Recommends)"

# Before anything else is installed: every library that the game, the tools
# and Qt's X11 and Wayland platforms load is there.
platforms=/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms
for file in /usr/games/quorvel /usr/games/quorvel-eval /usr/games/quorvel-solve \
            "$platforms/libqxcb.so" "$platforms/libqwayland-generic.so"; do
  missing=$(ldd "$file" | grep 'not found' || true)
  [[ -z $missing ]] || fail "$file: $missing"
done
step "no library missing for the game, the tools and the X11 and Wayland platforms"
# The package's files (not its directories), to look for after the purge.
while read -r path; do
  [[ -d $path && ! -L $path ]] || echo "$path"
done < <(dpkg -L quorvel) >package-files.txt

# A player's login shell finds the game and the companions on its PATH.
useradd -m player
as_player() { su - player -c "$1"; }
[[ $(as_player 'command -v quorvel') == /usr/games/quorvel ]] || fail "a login shell does not find quorvel"
answers=$(as_player 'quorvel-solve 3 3 8 8')
echo "$answers" | sed 's/^/   quorvel-solve 3 3 8 8: /'
grep -qx '(3+8)/3\*8' <<<"$answers" || fail "quorvel-solve 3 3 8 8 does not print (3+8)/3*8"
verdicts=$(as_player 'quorvel-solve 3 3 8 8 | quorvel-eval --cards 3,3,8,8' | sort -u)
[[ $verdicts == success ]] || fail "quorvel-eval does not judge every answer a success: $verdicts"
step "quorvel-eval --cards 3,3,8,8 judges every answer a success"
[[ $(as_player "echo '8/(3-8/3)' | quorvel-eval") == 8 ]] || fail "quorvel-eval 8/(3-8/3)"
step "quorvel-eval: 8/(3-8/3) is 8"

# The window in X: Xvfb picks a display that no server holds, also outside
# this root (its abstract socket is shared with the machine).
step "installing Xvfb and xdotool to look at the window"
apt-get install -y -q --no-install-recommends xvfb xdotool >/dev/null 2>&1
numberFile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$numberFile" >/dev/null 2>&1 &
pids+=($!)
for ((i = 0; i < 100; i++)); do [[ -s $numberFile ]] && break; sleep 0.1; done
export DISPLAY=:$(head -n 1 "$numberFile")
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/com.example.quorvel.desktop)
runuser -u player -- env DISPLAY="$DISPLAY" HOME=/home/player $exec_line >x11.log 2>&1 &
game=$!
pids+=($game)
for ((i = 0; i < 300; i++)); do
  xdotool search --onlyvisible --name '^Tavolux$' >/dev/null 2>&1 && break
  kill -0 "$game" 2>/dev/null || { cat x11.log >&2; fail "the game ended"; }
  sleep 0.1
done
xdotool search --onlyvisible --name '^Tavolux$' >/dev/null 2>&1 || fail "no window in X"
step "X11: '$exec_line' (the desktop entry's command) shows its window"
kill "$game"
unset DISPLAY

# The window in Wayland, under a headless weston with no X at all: Qt needs
# qt6-wayland there; without it the game says it cannot open the display.
step "installing weston"
apt-get install -y -q --no-install-recommends weston >/dev/null 2>&1
export XDG_RUNTIME_DIR=/run/quorvel-wayland
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
weston --backend=headless-backend.so --socket=wayland-quorvel --idle-time=0 >weston.log 2>&1 &
pids+=($!)
for ((i = 0; i < 100; i++)); do [[ -S $XDG_RUNTIME_DIR/wayland-quorvel ]] && break; sleep 0.1; done
[[ -S $XDG_RUNTIME_DIR/wayland-quorvel ]] || { cat weston.log >&2; fail "weston did not start"; }
WAYLAND_DISPLAY=wayland-quorvel /usr/games/quorvel >wayland.log 2>&1 &
game=$!
pids+=($game)
sleep 5
kill -0 "$game" 2>/dev/null || { cat wayland.log >&2; fail "the game ended under weston"; }
grep -q libqwayland "/proc/$game/maps" || fail "the game runs, but not on Qt's Wayland platform"
step "Wayland: the game runs under a headless weston on Qt's Wayland platform"
kill "$game"
apt-get remove -y -q qt6-wayland >/dev/null 2>&1
status=0
WAYLAND_DISPLAY=wayland-quorvel /usr/games/quorvel >no-plugin.log 2>&1 || status=$?
((status == 1)) || { cat no-plugin.log >&2; fail "without qt6-wayland: exit code $status, not 1"; }
step "without qt6-wayland: exit code 1, '$(tail -n 1 no-plugin.log)'"

step "apt-get purge quorvel"
apt-get purge -y -q quorvel >purge.log 2>&1 || { cat purge.log >&2; fail "apt-get purge"; }
! dpkg-query -W -f='${Status}' quorvel 2>/dev/null | grep -q installed || fail "still installed"
left=()
while read -r path; do
  if [[ -e $path || -L $path ]]; then left+=("$path"); fi
done <package-files.txt
count=$(wc -l <package-files.txt)
((${#left[@]} == 0)) || fail "left after purge: ${left[*]}"
[[ ! -e /usr/share/doc/quorvel ]] || fail "/usr/share/doc/quorvel is left"
step "purged: none of the $count files of the package remain"
echo "fresh-root: all checks passed"
