# Installing the desktop game under any prefix (cmake --install), and its Debian package (scripts/package.sh).
# The layout is fixed, because the program finds its resources as ../share/genosprint from its own folder:
#   bin/genosprint, share/genosprint/ (resources), share/applications/, share/icons/hicolor/<size>/apps/.
option(GS_INSTALL_FONTS "Copy the fonts (DejaVu and the UI kit's Comfortaa Bold and League Spartan Black) \
into the installed resource folder, for systems without their Debian packages; the Debian package depends on \
those packages instead" OFF)

install(TARGETS genosprint RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/ DESTINATION share/genosprint PATTERN "*.sh" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/install/genosprint.desktop DESTINATION share/applications)

# The icon is drawn by our own program at the sizes desktop menus ask for most.
add_executable(genosprint_icon ${CMAKE_SOURCE_DIR}/desktop/install/make_icon.cpp)
target_link_libraries(genosprint_icon PRIVATE gs_desktop)
gs_strict_warnings(genosprint_icon)
set(GS_ICONS "")
foreach(size 48 128 256)
  set(icon ${CMAKE_BINARY_DIR}/share/icons/hicolor/${size}x${size}/apps/genosprint.png)
  add_custom_command(OUTPUT ${icon} COMMAND genosprint_icon ${icon} ${size} DEPENDS genosprint_icon
                     COMMENT "Drawing the ${size} px icon")
  install(FILES ${icon} DESTINATION share/icons/hicolor/${size}x${size}/apps)
  list(APPEND GS_ICONS ${icon})
endforeach()
add_custom_target(genosprint_icons ALL DEPENDS ${GS_ICONS})

if(GS_INSTALL_FONTS)
  # The faces' licences allow copies; each goes with its licence.
  find_path(GS_DEJAVU_DIR DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu /usr/share/fonts/dejavu
            NO_DEFAULT_PATH REQUIRED)
  install(DIRECTORY ${GS_DEJAVU_DIR}/ DESTINATION share/genosprint/fonts FILES_MATCHING PATTERN "DejaVuSans*.ttf")
  install(FILES /usr/share/doc/fonts-dejavu-core/copyright DESTINATION share/genosprint/fonts
          RENAME DejaVu-copyright OPTIONAL)
  foreach(face "Comfortaa-Bold.ttf|truetype/comfortaa|fonts-comfortaa"
               "LeagueSpartan-Black.otf|opentype/league-spartan|fonts-league-spartan")
    string(REPLACE "|" ";" face "${face}")
    list(GET face 0 file)
    list(GET face 1 folder)
    list(GET face 2 package)
    find_file(GS_FONT_${package} ${file} PATHS /usr/share/fonts/${folder} NO_DEFAULT_PATH REQUIRED)
    install(FILES ${GS_FONT_${package}} DESTINATION share/genosprint/fonts)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION share/genosprint/fonts
            RENAME ${package}-copyright OPTIONAL)
  endforeach()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME genosprint)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "GenoSprint developers <genosprint@example.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Portrait casual 3D game: grow a dinosaur in the lab, then race it")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries' packages (SDL2, FreeType, OpenGL, zlib, the C++ runtime) come from dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The texts' faces: DejaVu for the game's own texts, Comfortaa and League Spartan for the UI kit's.
if(NOT GS_INSTALL_FONTS)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-comfortaa, fonts-league-spartan")
endif()
# Hardware or software OpenGL drivers, and xdg-open for the links to the web pages.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri, xdg-utils")
include(CPack)
