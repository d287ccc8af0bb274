# Sourced by debian/tests/game and tests/e2e/lib.sh: the visible windows of
# an X display found by their exact titles, Chinese ones included, whatever
# the language settings of the game and of the caller.
#
# xdotool search --name matches the title as Xlib converts it for xdotool's
# own locale; a Qt program started under a locale that is not generated
# (LANG=zh_CN.UTF-8 on most test machines) writes its Chinese title into
# WM_NAME as a STRING of UTF-8 bytes, which that match never finds. Only the
# windows with a title are listed that way; xdotool getwindowname then gives
# each title's bytes as they are (_NET_WM_NAME, UTF-8), compared here whole.

# windows_titled TITLE: prints the id of each visible window whose title is
# exactly TITLE, one a line; nothing when there is none.
windows_titled() {
  local id
  for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    if [[ $(xdotool getwindowname "$id" 2>/dev/null) == "$1" ]]; then
      echo "$id"
    fi
  done
  return 0
}
