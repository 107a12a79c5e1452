# A Debian package of the installed tree: cpack -G DEB in the build folder
# gives reefwick_<version>_<arch>.deb.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "reefwick")
set(CPACK_PACKAGE_VENDOR "Marrowdale Software")
set(CPACK_PACKAGE_CONTACT "Marrowdale Software <support@marrowdale.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "aquarium calculator for volumes, weights, heating power and stocking")
set(CPACK_PACKAGE_DESCRIPTION
    "Reefwick computes what matters when an aquarium is planned: tank and water
volume, the weight of walls, water and substrate, the heating or cooling
power that holds the water temperature, the length of fish the tank can
carry and the additive mass for one part per million, in units of the
user's choice. It includes reefwick-report, which prints the same report
from tank files without a display.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${PROJECT_HOMEPAGE_URL}")
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/ReefwickPackageStrip.cmake")
set(CPACK_REEFWICK_OBJCOPY "${CMAKE_OBJCOPY}")

# The package's version is the latest entry of its changelog: the
# project's version and a Debian revision, which counts the packagings of
# one release (so the file is reefwick_<version>-<revision>_<arch>.deb).
file(STRINGS ${CMAKE_SOURCE_DIR}/res/debian/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^reefwick \\(([^-)]+)-([^-)]+)\\) ")
    message(FATAL_ERROR "res/debian/changelog: its first line is no entry \"reefwick (VERSION-REVISION) ...\"")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(WARNING "res/debian/changelog has no entry for ${PROJECT_VERSION} (its latest is ${CMAKE_MATCH_1}): "
        "write one before the package is built")
endif()
set(CPACK_DEBIAN_PACKAGE_RELEASE "${CMAKE_MATCH_2}")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# The libraries come from dpkg-shlibdeps; the X11 platform plugin, the
# SVG icon engine, the SQLite driver of the tank's log and Qt's translations (the texts of its standard buttons
# and dialogs) are loaded at run time, so no linked library names them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, libqt6sql6-sqlite, qt6-translations-l10n")
# On a Wayland desktop Qt runs natively with its Wayland plugin, else through
# XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-wayland")
# The desktop database, the MIME database and the icon cache are refreshed
# by the triggers of desktop-file-utils, shared-mime-info and
# hicolor-icon-theme; the package needs no maintainer scripts.

include(CPack)
