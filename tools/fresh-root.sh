#!/usr/bin/env bash
# Runs a command in a brand-new Debian 12 root, as on a newcomer's machine:
# nothing but the minimal base system, git and ca-certificates, and a clean
# clone of the project's committed state in /root/project, the working
# directory of the command.
#   fresh-root.sh [--keep] [--repo DIR] [--] COMMAND...
#   --repo DIR  the git checkout to clone (default: this one); its HEAD is cloned
#   --keep      leave the root behind afterwards and print where it is
# Needs root (debootstrap, chroot, mounts), and Debian's mirror the first
# time, when the base system is built and kept in $cache as a tarball.
# The command's exit code is this script's.
set -euo pipefail

suite=bookworm
include=git,ca-certificates
cache=/var/cache/quorvel-fresh-root
base=$cache/$suite-minbase.tar

say() { echo "fresh-root: $*" >&2; }
usage() { echo "usage: fresh-root.sh [--keep] [--repo DIR] [--] COMMAND..." >&2; exit 2; }

keep=0
repo=$(cd "$(dirname "$0")/.." && pwd)
while (($#)); do
  case $1 in
    --keep) keep=1; shift ;;
    --repo) (($# >= 2)) || usage; repo=$2; shift 2 ;;
    --) shift; break ;;
    -*) usage ;;
    *) break ;;
  esac
done
(($#)) || usage
[[ $(id -u) == 0 ]] || { say "needs root (debootstrap, chroot and mounts)"; exit 2; }
git -C "$repo" rev-parse --verify -q HEAD >/dev/null || { say "$repo holds no git commit to clone"; exit 2; }

# The Debian mirror that this machine's apt uses for the release itself (not
# the security archive): deb822 sources first, then the one-line format.
mirror() {
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -f $file ]] || continue
    # Stanzas are separated by blank lines; take the URI of one that lists the suite.
    awk -v suite="$suite" 'BEGIN {RS = ""} {
        uri = ""; found = 0
        n = split($0, lines, "\n")
        for (i = 1; i <= n; i++) {
          if (lines[i] ~ /^URIs:/) { split(lines[i], f, /[ \t]+/); uri = f[2] }
          if (lines[i] ~ /^Suites:/) { m = split(lines[i], s, /[ \t]+/); for (j = 2; j <= m; j++) if (s[j] == suite) found = 1 }
        }
        if (found && uri != "") { print uri; exit }
      }' "$file"
  done
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f $file ]] || continue
    awk -v suite="$suite" '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i !~ /^\[/ && $i !~ /\]$/) break
        if ($(i + 1) == suite) { print $i; exit } }' "$file"
  done
}

if [[ ! -f $base ]]; then
  if ! command -v debootstrap >/dev/null; then
    say "installing debootstrap (apt-get install debootstrap)"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=600 \
      --no-install-recommends debootstrap >/dev/null
  fi
  mapfile -t urls < <(mirror)
  url=${urls[0]:-}
  [[ -n $url ]] || { say "no Debian mirror for $suite in /etc/apt/sources.list*"; exit 1; }
  mkdir -p "$cache"
  build=$(mktemp -d /var/tmp/quorvel-debootstrap.XXXXXX)
  say "building a minimal $suite root from $url (once; kept in $base)"
  if ! debootstrap --variant=minbase --include="$include" "$suite" "$build" "$url" \
      >"$cache/debootstrap.log" 2>&1; then
    rm -rf "$build"
    say "debootstrap failed, see $cache/debootstrap.log"
    exit 1
  fi
  # Written aside and renamed, so that an interrupted run leaves no half tarball.
  tar -C "$build" -cf "$base.part" . && mv "$base.part" "$base"
  rm -rf "$build"
fi

root=$(mktemp -d /var/tmp/quorvel-fresh-root.XXXXXX)
mounted=()
# Mount points under the root that are still mounted, deepest first.
mounts_under_root() {
  awk -v r="$root/" 'index($5 "/", r) == 1 {print $5}' /proc/self/mountinfo | sort -r
}
cleanup() {
  local status=$? pid m
  # What the command left running in the root would hold its mounts.
  for pid in $(ls /proc | grep -E '^[0-9]+$'); do
    [[ $(readlink "/proc/$pid/root" 2>/dev/null) == "$root" ]] && { kill -KILL "$pid" 2>/dev/null || true; }
  done
  for ((m = ${#mounted[@]} - 1; m >= 0; m--)); do
    umount "${mounted[m]}" 2>/dev/null || umount -l "${mounted[m]}" 2>/dev/null || true
  done
  if [[ -n $(mounts_under_root) ]]; then
    # Never delete through a mount: /dev is the machine's own.
    say "still mounted, the root is left at $root: $(mounts_under_root | tr '\n' ' ')"
  elif ((keep)); then
    say "the root is kept at $root"
  else
    rm -rf --one-file-system "$root"
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

tar -C "$root" -xf "$base"
chmod 755 "$root"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
git clone -q --no-hardlinks "$repo" "$root/root/project"

mount_in_root() {
  local target=$root/$1
  shift
  mount "$@" "$target"
  mounted+=("$target")
}
mount_in_root proc -t proc proc
mount_in_root sys -t sysfs sysfs
mount_in_root dev --bind /dev
mount_in_root dev/pts --bind /dev/pts

say "running in a clean clone at /root/project: $*"
status=0
chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  bash -c 'cd /root/project && exec "$@"' bash "$@" || status=$?
say "exit code $status"
exit "$status"
