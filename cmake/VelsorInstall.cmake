# What `cmake --install` puts where: the programs, the desktop integration of
# the window, the manual pages, the bash completion, the documents and the
# browser edition.

include(GNUInstallDirs)

set(VELSOR_PACKAGING_DIR "${PROJECT_SOURCE_DIR}/packaging")
set(VELSOR_GENERATED_DIR "${PROJECT_BINARY_DIR}/packaging")

install(TARGETS velsor-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

configure_file(${VELSOR_PACKAGING_DIR}/velsor-cli.1.in ${VELSOR_GENERATED_DIR}/velsor-cli.1 @ONLY)
install(FILES ${VELSOR_GENERATED_DIR}/velsor-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${VELSOR_PACKAGING_DIR}/velsor-cli.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions RENAME velsor-cli)
install(FILES LICENSE README.md DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/velsor)

# The browser edition is built by its own preset (Emscripten), into build/web;
# it is installed when it is there, and the install says so when it is not.
set(VELSOR_WEB_PAGE "${PROJECT_SOURCE_DIR}/build/web/velsor.html"
    CACHE FILEPATH "The browser edition to install as share/velsor/velsor.html (scripts/web.sh --build makes it)")
install(FILES ${VELSOR_WEB_PAGE} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/velsor OPTIONAL)
install(CODE "if(NOT EXISTS \"${VELSOR_WEB_PAGE}\")
  message(WARNING \"${VELSOR_WEB_PAGE} is not built, so the browser edition is not installed: scripts/web.sh --build makes it\")
endif()")

if(VELSOR_BUILD_GUI)
  install(TARGETS velsor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  configure_file(${VELSOR_PACKAGING_DIR}/velsor.1.in ${VELSOR_GENERATED_DIR}/velsor.1 @ONLY)
  install(FILES ${VELSOR_GENERATED_DIR}/velsor.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

  # Desktop entry, metainfo and icons are all named after the application id.
  configure_file(${VELSOR_PACKAGING_DIR}/velsor.desktop.in ${VELSOR_GENERATED_DIR}/${VELSOR_APP_ID}.desktop @ONLY)
  configure_file(${VELSOR_PACKAGING_DIR}/velsor.metainfo.xml.in
                 ${VELSOR_GENERATED_DIR}/${VELSOR_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${VELSOR_GENERATED_DIR}/${VELSOR_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
  install(FILES ${VELSOR_GENERATED_DIR}/${VELSOR_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)

  set(icon_root ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor)
  install(FILES window/resources/icons/velsor.svg DESTINATION ${icon_root}/scalable/apps
          RENAME ${VELSOR_APP_ID}.svg)
  foreach(size 48 256)
    install(FILES ${VELSOR_PACKAGING_DIR}/icons/velsor-${size}.png DESTINATION ${icon_root}/${size}x${size}/apps
            RENAME ${VELSOR_APP_ID}.png)
  endforeach()
endif()
