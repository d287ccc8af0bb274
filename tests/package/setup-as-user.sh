#!/usr/bin/env bash
# tools/setup-debian.sh run by a user other than root: with nothing missing it
# asks for no root and says so in one line; with packages missing it installs
# them through sudo when there is one, and otherwise prints the apt-get line
# to run as root and fails. Run as root (as CI does), it creates a throwaway
# user for the checks and removes it afterwards, and also checks that root
# installs with apt-get itself.
#   setup-as-user.sh SOURCE_DIR
# Nothing is installed: dpkg-query, apt-get and sudo are stand-ins that report
# the packages of each case and record how they were called, and PATH holds
# nothing else but bash, grep and id.
set -euo pipefail
source_dir=$1

work=$(mktemp -d)
chmod 755 "$work"
user=
cleanup() {
  if [[ -n $user ]]; then userdel "$user" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

if [[ $(id -u) == 0 ]]; then
  user=quorvel-setup-$$
  useradd --no-create-home --shell /usr/sbin/nologin "$user"
  as_user() { setpriv --reuid="$user" --regid="$user" --init-groups -- "$@"; }
  echo "-- as the throwaway user $user"
else
  as_user() { "$@"; }
  echo "-- as $(id -un)"
fi

cp "$source_dir/tools/setup-debian.sh" "$work/"
mkdir -m 755 "$work/bin" "$work/sudo"
mkdir -m 777 "$work/log"
for tool in bash grep id; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done
# dpkg-query -W -f='${Status}' PACKAGE: installed unless PACKAGE is in $MISSING.
cat >"$work/bin/dpkg-query" <<'EOF'
#!/bin/bash
package=${!#}
for p in $MISSING; do
  if [[ $p == "$package" ]]; then
    echo "dpkg-query: no packages found matching $package" >&2
    exit 1
  fi
done
printf 'install ok installed'
EOF
cat >"$work/bin/apt-get" <<'EOF'
#!/bin/bash
echo "$*" >>"$LOG/apt-get"
EOF
# Records its arguments and answers with $SUDO_STATUS, as sudo does when the
# user gives no password.
cat >"$work/sudo/sudo" <<'EOF'
#!/bin/bash
echo "$*" >>"$LOG/sudo"
exit "${SUDO_STATUS:-0}"
EOF
chmod 755 "$work/bin/dpkg-query" "$work/bin/apt-get" "$work/sudo/sudo"

failures=0
# check NAME RUN_AS SUDO SUDO_STATUS MISSING ARGUMENT STATUS STDOUT STDERR SUDO_CALLS APT_CALLS
# RUN_AS is user or root; SUDO says whether sudo is on PATH. The outputs and
# the recorded calls are compared whole; lines in them are separated by "|".
check() {
  local name=$1 run_as=$2 sudo=$3 sudoStatus=$4 missing=$5 argument=$6
  local path=$work/bin status=0 out err calls apt
  [[ $sudo == yes ]] && path+=:$work/sudo
  rm -f "$work/log/"*
  local run=(env -i "PATH=$path" "LOG=$work/log" "MISSING=$missing" "SUDO_STATUS=$sudoStatus"
                 "$(command -v bash)" "$work/setup-debian.sh")
  [[ -n $argument ]] && run+=("$argument")
  if [[ $run_as == user ]]; then
    as_user "${run[@]}" >"$work/out" 2>"$work/err" || status=$?
  else
    "${run[@]}" >"$work/out" 2>"$work/err" || status=$?
  fi
  joined() { if [[ -f $1 ]]; then paste -s -d'|' "$1"; fi; }
  out=$(joined "$work/out")
  err=$(joined "$work/err")
  calls=$(joined "$work/log/sudo")
  apt=$(joined "$work/log/apt-get")
  local problems=()
  [[ $status == "$7" ]] || problems+=("exit code $status, expected $7")
  [[ $out == "$8" ]] || problems+=("stdout '$out', expected '$8'")
  [[ $err == "$9" ]] || problems+=("stderr '$err', expected '$9'")
  [[ $calls == "${10}" ]] || problems+=("sudo called with '$calls', expected '${10}'")
  [[ $apt == "${11}" ]] || problems+=("apt-get called with '$apt', expected '${11}'")
  if ((${#problems[@]})); then
    echo "FAIL: $name:" >&2
    printf '   %s\n' "${problems[@]}" >&2
    failures=$((failures + 1))
  else
    echo "-- $name: exit code $status; ${out:-$err}"
  fi
}

game_count=$(bash -c 'source <(sed -n "/^game_packages=(/,/^)/p" "$1"); echo ${#game_packages[@]}' bash \
  "$work/setup-debian.sh")
all_count=$(bash -c 'source <(sed -n "/^game_packages=(/,/^)/p;/^test_packages=(/,/^)/p" "$1")
  echo $((${#game_packages[@]} + ${#test_packages[@]}))' bash "$work/setup-debian.sh")
install='env DEBIAN_FRONTEND=noninteractive apt-get'

check "nothing missing (--game), sudo there" user yes 0 "" --game \
  0 "setup-debian: all $game_count packages present, nothing to install (no root needed)" "" "" ""
check "nothing missing (everything), no sudo" user no 0 "" "" \
  0 "setup-debian: all $all_count packages present, nothing to install (no root needed)" "" "" ""
# xvfb is a test package: --game leaves it out.
check "missing (--game), no sudo" user no 0 "cmake xvfb qt6-l10n-tools" --game \
  1 "" "setup-debian: 2 packages are missing and installing them needs root; as root, run:|  apt-get install --no-install-recommends cmake qt6-l10n-tools" "" ""
check "missing (everything), no sudo" user no 0 "cmake xvfb" "" \
  1 "" "setup-debian: 2 packages are missing and installing them needs root; as root, run:|  apt-get install --no-install-recommends cmake xvfb" "" ""
check "missing (--game), sudo there" user yes 0 "cmake xvfb qt6-l10n-tools" --game \
  0 "setup-debian: installing 2 missing packages through sudo (installing needs root): cmake qt6-l10n-tools" "" \
  "$install update -qq|$install install -y -qq --no-install-recommends cmake qt6-l10n-tools" ""
check "missing, sudo refused" user yes 1 "lintian" "" \
  1 "setup-debian: installing 1 missing packages through sudo (installing needs root): lintian" "" \
  "$install update -qq" ""
if [[ -n $user ]]; then
  check "missing, as root: apt-get itself, no sudo" root yes 0 "cmake" --game \
    0 "setup-debian: installing 1 packages: cmake" "" "" "update -qq|install -y -qq --no-install-recommends cmake"
fi

((failures == 0)) || { echo "FAIL: $failures cases" >&2; exit 1; }
