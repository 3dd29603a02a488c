# `cmake --install` lays the game out as a desktop expects it, and `cpack -G DEB` packs that
# layout. The game finds its assets under <prefix>/share/pelmora from its own bin/ folder, so
# an installation moved to another prefix still runs.

# Debian keeps games in games/ beside bin/; the assets lookup goes up one folder from either.
set(PELMORA_INSTALL_GAMESDIR games CACHE STRING "where the game's executable is installed, under the prefix")
install(TARGETS pelmora RUNTIME DESTINATION ${PELMORA_INSTALL_GAMESDIR})
# The .md files describe how the art is made; the game reads none of them.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets DESTINATION ${CMAKE_INSTALL_DATADIR}/pelmora
        PATTERN "*.md" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/org.pelmora.Pelmora.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/org.pelmora.Pelmora.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/desktop/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The documentation a Debian system expects of every package: a compressed changelog and man
# page (gzip -n, so the package is the same bytes from build to build) and the copyright file.
set(PELMORA_DOC_BUILD ${CMAKE_BINARY_DIR}/package-doc)
function(pelmora_gzip source target)
  add_custom_command(OUTPUT ${target}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PELMORA_DOC_BUILD}
    COMMAND gzip -9nc ${source} > ${target}
    DEPENDS ${source} VERBATIM)
endfunction()
pelmora_gzip(${CMAKE_SOURCE_DIR}/debian/changelog ${PELMORA_DOC_BUILD}/changelog.gz)
pelmora_gzip(${CMAKE_SOURCE_DIR}/docs/pelmora.6 ${PELMORA_DOC_BUILD}/pelmora.6.gz)
add_custom_target(pelmora_package_doc ALL DEPENDS ${PELMORA_DOC_BUILD}/changelog.gz ${PELMORA_DOC_BUILD}/pelmora.6.gz)
install(FILES ${PELMORA_DOC_BUILD}/changelog.gz ${CMAKE_SOURCE_DIR}/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pelmora)
install(FILES ${PELMORA_DOC_BUILD}/pelmora.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_PACKAGE_NAME pelmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "makeover game for children: spa, face paint and dress-up")
set(CPACK_PACKAGE_CONTACT "Pelmora developers <developers@pelmora.example>")
# The extended description; CPack puts the summary above it as the synopsis.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A touch-screen makeover game for children. The player picks a salon and a
girl, washes and treats her face in the spa, paints a design on it, dresses
her, and saves a picture of the result to the pictures folder.
.
It plays with the mouse or a touch screen, in English or Chinese, in a window
of any shape or on the whole screen.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# dpkg-shlibdeps names the Debian packages of the libraries the binary links, with the
# versions it needs (libsdl2-2.0-0, libsdl2-ttf-2.0-0, libspng0, libdeflate0 and the rest).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
