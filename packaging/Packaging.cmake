# `cmake --build build --target package` makes clipvane_VERSION_ARCH.deb with CPack: the
# two programs, their data, the desktop entry, the AppStream metadata and the icon,
# installed under /usr. Its dependencies are the shared libraries the programs link
# (found by dpkg-shlibdeps) and what they load at run time, which no linker sees: the
# GStreamer plug-in sets the decoder builds its pipelines from, and Qt's platform and
# SVG plug-ins the window needs, and a font for the subtitles libass draws into pictures.
include(GNUInstallDirs)

set(CLIPVANE_MAINTAINER "The Clipvane Pro developers <clipvane@users.noreply.github.com>"
    CACHE STRING "Maintainer named in the Debian package")

# The package's documentation: the copyright file and the changelog Debian expects of a
# native package, compressed without a time stamp so the package is reproducible.
set(packaging_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/clipvane)
set(packaged_changelog ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(
  OUTPUT ${packaged_changelog}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${packaged_changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
  VERBATIM)
add_custom_target(packaging_changelog ALL DEPENDS ${packaged_changelog})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${packaged_changelog} DESTINATION ${packaging_doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME clipvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Clipvane Pro developers")
set(CPACK_PACKAGE_CONTACT "${CLIPVANE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CLIPVANE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/clipvane/clipvane)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-libav")
string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", qt6-qpa-plugins, libqt6svg6, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly")
# The first line is the summary; the rest, indented by CPack, the long description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "video and music converter for iPod, iPhone and iPad
Clipvane Pro prepares video and music for Apple's portable players. Queue
files, pick the player and a profile, trim, choose audio tracks, and convert:
each file into its own MP4, M4A or MP3, or all of them joined into one, with
live progress and a preview of the picture being made.
.
The package holds the desktop program (clipvane) and the command line
(clipvane-cli), which run the same conversions on the FFmpeg libraries.")
# Owner root and the usual modes for the folders CPack makes.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
