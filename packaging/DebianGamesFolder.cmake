# Run by CPack on the staged Debian package: Debian keeps games in /usr/games, while a plain
# `cmake --install` keeps the usual bin/. Both sit beside share/, so the game finds its assets either way.
set(staged ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr)
file(MAKE_DIRECTORY ${staged}/games)
file(RENAME ${staged}/bin/ryn ${staged}/games/ryn)
file(GLOB left ${staged}/bin/*)
if(NOT left)
  file(REMOVE_RECURSE ${staged}/bin)
endif()
