# The desktop menu entry, the icon and the Debian package (cpack -G DEB).

if(NOT WIN32)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/kalvo.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/kalvo.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${CMAKE_SOURCE_DIR}/README.md
    DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

set(CPACK_PACKAGE_NAME kalvo)
set(CPACK_PACKAGE_VENDOR "Kalvo")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Configuration software for serial text operator panels")
set(CPACK_PACKAGE_DESCRIPTION
  "Kalvo configures small serial text operator panels that sit beside a PLC: the panel's\n"
  "messages with live PLC values, the PLC addresses checked by driver plug-ins, and the\n"
  "transfer to and from the panel over a serial port. Includes the command-line tool\n"
  "kalvoctl and the panel simulator kalvo-panelsim.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGE_CONTACT "Kalvo maintainers <kalvo@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link come from dpkg-shlibdeps; the platform
# plug-ins Qt loads at run time do not show there. libmodbus speaks to a real
# PLC in a test run; it is named too, so the package needs it whichever
# program links it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libmodbus5")
# The rest of the install folder (plug-ins, libDexmor) is the package's own.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS
  ${KALVO_STAGE_DIR} ${KALVO_STAGE_PLUGIN_DIR})

include(CPack)
