# `cmake --install build --prefix PREFIX`: the usual Linux layout.
#   PREFIX/bin/velmora, PREFIX/bin/tour
#   PREFIX/share/velmora/help.dll, PREFIX/share/velmora/tour-images/
#   PREFIX/share/applications/velmora.desktop, PREFIX/share/icons/hicolor/*/apps/velmora.png
# The programs find the shipped files from their own folder (catalogue/program_folder.*);
# user data never goes into the prefix.

install(TARGETS velmora tour RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/help.dll DESTINATION ${VELMORA_INSTALL_FILES_DIR})
install(DIRECTORY ${VELMORA_TOUR_IMAGE_DIR}/ DESTINATION ${VELMORA_INSTALL_FILES_DIR}/tour-images)

install(FILES ${PROJECT_SOURCE_DIR}/resources/SAVEREF.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/16x16/apps RENAME velmora.png)
foreach(_size 48 128)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/velmora-${_size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps RENAME velmora.png)
endforeach()

# The menu entry names the installed program by its full path, which only the
# install step knows (--prefix), so it is written then.
install(CODE "
  set(VELMORA_EXEC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/velmora\")
  configure_file(\"${PROJECT_SOURCE_DIR}/resources/velmora.desktop.in\"
    \"${PROJECT_BINARY_DIR}/velmora.desktop\" @ONLY)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
    TYPE FILE FILES \"${PROJECT_BINARY_DIR}/velmora.desktop\")
")
