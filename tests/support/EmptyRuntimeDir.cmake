# Included by the CMake scripts that start the game without a display: sets
# runtime to a new empty runtime directory, so that no Wayland socket can be
# found in it. It has a short path of its own, wherever the tree lies: a
# Wayland socket's path must fit in 108 bytes, and beyond that Qt says so on
# stderr before the game's own line. The script removes it when done.
execute_process(COMMAND mktemp -d /tmp/quorvel-runtime-XXXXXX
  OUTPUT_VARIABLE runtime OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
