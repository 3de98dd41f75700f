# The Debian package that scripts/package makes with CPack (cpack -G DEB in a build folder):
# everything the install rules install, with Debian's own two documents, and declaring the
# packages the game needs at run time, also those that no linked library names.
set(debian ${PROJECT_SOURCE_DIR}/resources/debian)

# The newest changelog entry names the package's version: the project's version, then the
# Debian revision.
file(STRINGS ${debian}/changelog.Debian newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^munchy-didu \\(([^-)]+)-([^)]+)\\)")
  message(FATAL_ERROR "${debian}/changelog.Debian names no version on its first line")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "${debian}/changelog.Debian: the newest entry is for version "
                      "${CMAKE_MATCH_1}, the project is ${PROJECT_VERSION}")
endif()
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_2})

munchy_gzip(changelog ${debian}/changelog.Debian)
install(FILES ${debian}/copyright ${changelog}
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/munchy-didu)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME munchy-didu)
set(CPACK_PACKAGE_VENDOR "Munchy Didu team")
set(CPACK_PACKAGE_CONTACT "Munchy Didu team <team@munchydidu.example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://munchydidu.example.org)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "algebra game: feed the frogs the bugs that match")
set(CPACK_PACKAGE_DESCRIPTION
    "A game for practising first-year algebra. Frogs sit at the bottom of a
pond, each showing a number; bugs fly across carrying equations such as
a + 3 or 7 x a, where one digit shared by the level's equations is the
variable a. Work out a, click a frog, then click the bug whose equation
equals that frog's number.

Nineteen levels make a game, with scores, bonuses, promotion and
demotion, and a high score table. Each child can play as a player of
their own, with a record of their progress that parents and teachers
can read, export and print.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the game links come from dpkg-shlibdeps; the font it draws its texts with and
# the database driver that keeps a player's progress are loaded by name at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-urw-base35, libqt6sql6-sqlite")
# Without it a Wayland desktop runs the game through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
