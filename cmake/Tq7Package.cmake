# The Debian package: `cpack -G DEB` in the build folder makes
# tq7_VERSION_ARCH.deb of everything `cmake --install` puts in place, for /usr.
set(CPACK_PACKAGE_NAME tq7)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The TQ7 developers")
set(CPACK_PACKAGE_CONTACT "The TQ7 developers <tq7@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drill program for memorising pairs of texts")
set(CPACK_PACKAGE_DESCRIPTION
  "A desktop drill program for memorising pairs of texts: words and their\n\
translations, questions and answers, the lines of a text to learn by heart.\n\
A deck of up to 1,000,000 items lives in one .tq7 file together with every\n\
drill setting and position. Includes tq7deck, which shows, checks, imports\n\
and exports decks from the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries from the binaries themselves (dpkg-shlibdeps); the fonts the
# windows draw with are not linked, so they are named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic")
# The menu, the deck type and the icon cache are refreshed by the triggers
# of these packages when they are installed.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, hicolor-icon-theme")

include(CPack)
