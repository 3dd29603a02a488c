# `cmake --install` lays the game out as a desktop expects it, and `cpack -G DEB` packs that
# layout. The game finds its assets under <prefix>/share/pelmora from its own bin/ folder, so
# an installation moved to another prefix still runs.

install(TARGETS pelmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The .md files describe how the art is made; the game reads none of them.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets DESTINATION ${CMAKE_INSTALL_DATADIR}/pelmora
        PATTERN "*.md" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/org.pelmora.Pelmora.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/org.pelmora.Pelmora.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/desktop/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

set(CPACK_PACKAGE_NAME pelmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "makeover game for children: spa, face paint and dress-up")
set(CPACK_PACKAGE_CONTACT "Pelmora developers")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# dpkg-shlibdeps names the Debian packages of the libraries the binary links, with the
# versions it needs (libsdl2-2.0-0, libsdl2-ttf-2.0-0, libspng0, libdeflate0 and the rest).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
