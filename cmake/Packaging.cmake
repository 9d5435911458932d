# `cpack -G DEB` in the build folder makes linetally_<version>_<arch>.deb from the install
# rules, installed under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME linetally)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Brisko)
set(CPACK_PACKAGE_CONTACT "Brisko <linetally@brisko.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "log the time spent online over dial-up links")
# The long description, wrapped as Debian's control files want it (each line below 80
# characters; CPack indents every line after the summary).
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Linetally keeps a log of the time the computer spends online over dial-up-type"
    "links (PPP modems, mobile broadband, PPPoE, through NetworkManager or pppd)."
    "A small window and a notification-area icon show the line's state, the"
    "current period and the total; every finished period is recorded and the"
    "history window answers questions over them.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links are found by dpkg-shlibdeps (Qt Charts among them:
# libqt6charts6).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads the SVG icon engine (the program's icon is an SVG) as a plugin at run time, which
# dpkg-shlibdeps cannot see; the usage file is read through SQLite itself, which it sees. On
# Debian 12 the xcb and offscreen platform plugins are part of libqt6gui6 (qt6-qpa-plugins
# holds only vnc and a touch plugin), so no platform package is named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
# Without either of them the list of dial-up connections is empty and Connect fails.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "network-manager | ppp")
include(CPack)
