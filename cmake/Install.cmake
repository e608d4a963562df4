# Installing the game: the program in bin/, its content in share/vantorquill/ (where the program
# looks when it runs from bin/), the desktop entry, icons, AppStream metainfo and the man page.
include(GNUInstallDirs)
# Installing needs only the program and its generated content, not the tests and benchmarks.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(VQ_APP_ID com.vantorquill.zombieshooter)
set(VQ_DIST ${CMAKE_SOURCE_DIR}/dist/linux)

install(TARGETS vantorquill RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(VQ_SHARED)
  # A build of shared libraries carries them in the program's own library folder.
  set(VQ_PRIVATE_LIBDIR ${CMAKE_INSTALL_LIBDIR}/vantorquill)
  install(TARGETS vq_platform vq_game LIBRARY DESTINATION ${VQ_PRIVATE_LIBDIR})
  set_target_properties(vantorquill PROPERTIES INSTALL_RPATH "$ORIGIN/../${VQ_PRIVATE_LIBDIR}")
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${VQ_PRIVATE_LIBDIR})
endif()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vantorquill/assets
        PATTERN "*.py" EXCLUDE PATTERN "INDEX.md" EXCLUDE)
install(DIRECTORY ${VQ_GENERATED_ASSETS}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vantorquill/generated-assets
        PATTERN "*.stamp" EXCLUDE)

install(FILES ${VQ_DIST}/${VQ_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${VQ_DIST}/${VQ_APP_ID}.metainfo.xml ${CMAKE_BINARY_DIR}/dist/${VQ_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/${VQ_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
configure_file(${VQ_DIST}/vantorquill.6 ${CMAKE_BINARY_DIR}/dist/vantorquill.6 @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/vantorquill.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
file(GLOB VQ_ICON_SIZES RELATIVE ${VQ_DIST}/icons ${VQ_DIST}/icons/*)
foreach(size ${VQ_ICON_SIZES})
  install(FILES ${VQ_DIST}/icons/${size}/vantorquill.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps)
endforeach()

# A Debian package (scripts/package): the libraries it needs are found from what the program
# links; the fonts, the GL driver, SDL2, libcurl and OpenAL it opens at run time are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantorquill)
set(CPACK_PACKAGE_VENDOR "Vantorquill")
set(CPACK_PACKAGE_CONTACT "Vantorquill developers <developers@vantorquill.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "first-person zombie shooter of 200 stages")
set(CPACK_PACKAGE_DESCRIPTION "Hold the line against zombies that chase, claw and spit, through 200 stages on
five small maps, with seventeen weapons, a knife and hand grenades, a shop and a lucky draw.
Plays with keyboard and mouse, a game controller or a touch screen.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0 (>= 2.0.18), libcurl4 (>= 7.87.0), libopenal1 (>= 1:1.19), fonts-noto-core, fonts-noto-cjk, fonts-dejavu-core, libgl1-mesa-dri")
set(CPACK_STRIP_FILES ON)
include(CPack)
