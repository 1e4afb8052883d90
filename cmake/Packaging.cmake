# Installation (cmake --install) and the Debian package (cpack -G DEB).

install(TARGETS jurix-qr jurix-qr-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The help pages, for an installed program started in a folder without pages of its own.
file(GLOB JURIX_HELP_PAGES ${PROJECT_SOURCE_DIR}/help/*.htm)
install(FILES ${JURIX_HELP_PAGES} DESTINATION ${JURIX_HELP_INSTALL_DIR})

# Debian wants a copyright file and, for a package of its own making, the change log.
set(JURIX_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/jurix-qr)
configure_file(${PROJECT_SOURCE_DIR}/data/copyright.in ${PROJECT_BINARY_DIR}/doc/copyright @ONLY)
execute_process(COMMAND date -u -R -d "${JURIX_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE JURIX_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(${PROJECT_SOURCE_DIR}/data/changelog.in ${PROJECT_BINARY_DIR}/doc/changelog @ONLY)
add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/doc/changelog.gz
    COMMAND gzip -9nkf ${PROJECT_BINARY_DIR}/doc/changelog
    DEPENDS ${PROJECT_BINARY_DIR}/doc/changelog
    VERBATIM)
add_custom_target(changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/doc/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/doc/copyright ${PROJECT_BINARY_DIR}/doc/changelog.gz
        DESTINATION ${JURIX_DOC_DIR})

set(CPACK_PACKAGE_NAME jurix-qr)
set(CPACK_PACKAGE_VENDOR "Jurix-QR")
set(CPACK_PACKAGE_CONTACT "${JURIX_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Etiketten mit QR-Code für Kampfrichter drucken")
set(CPACK_PACKAGE_DESCRIPTION
    "Jurix-QR führt die Liste der Kampfrichter eines Schwimmwettkampfs und
druckt für jeden Kampfrichter ein selbstklebendes Etikett mit einem
QR-Code von 22 mm, der seine Daten trägt. Die Liste wird als durch
Semikolon getrennte CSV-Datei eingelesen, in einer Tabelle bearbeitet,
sortiert und wieder gespeichert. Gedruckt wird auf Bögen AVERY Zweckform
3659 oder HERMA 4678, auf einen installierten Drucker oder in eine
PDF-Datei.
.
Zum Paket gehört das Kommandozeilenprogramm jurix-qr-cli für Skripte und
für den Druck ohne Bildschirm.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${JURIX_HOMEPAGE}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's German texts are data, which no library dependency brings along; the desktop opens the
# help pages through xdg-open, and the labels want a font that measures like Arial. The camera
# and the videos reach Qt Multimedia's GStreamer backend through plugins that no library links:
# the camera source, JPEG and AVI in the base and good sets, most other videos' decoders in
# the libav set.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-translations-l10n, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, fonts-liberation2, gstreamer1.0-libav")

include(CPack)
