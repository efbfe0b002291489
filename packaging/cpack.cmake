# SPDX-License-Identifier: MIT
# The Debian package: the program, its launcher, metadata and icons under
# /usr. Library dependencies come from dpkg-shlibdeps; what the program needs
# at run time without linking it is named here: the xcb platform plugin,
# which Qt only recommends, the two families the keys are drawn in, and Qt's
# translations, which put Qt's own dialogs in the window's language. The
# Wayland platform plugin is recommended, for a window of its own on a Wayland
# desktop rather than one through XWayland.
set(CPACK_PACKAGE_NAME vychislitel)
set(CPACK_PACKAGE_VENDOR "The Vychislitel developers")
set(CPACK_PACKAGE_CONTACT "The Vychislitel developers <maintainers@vychislitel.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "radio calculator: coils, capacitors, Ohm's law and decibels")
set(CPACK_PACKAGE_DESCRIPTION "A chain calculator with pocket-calculator entry, eight keys that solve a
coil-and-capacitor circuit (L, C, F, Z) and a resistive circuit (R, U, I, P)
in two unit ranges, and a dB key. Its window and messages are in Russian.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/vychislitel/vychislitel")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, fonts-comic-neue, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
include(CPack)
