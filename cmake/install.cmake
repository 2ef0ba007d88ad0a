# `cmake --install build --prefix PREFIX --strip`: the usual Linux layout.
#   PREFIX/bin/velmora, PREFIX/bin/tour
#   PREFIX/share/velmora/help.dll, PREFIX/share/velmora/tour-images/
#   PREFIX/share/applications/velmora.desktop, PREFIX/share/icons/hicolor/*/apps/velmora.png
# The programs find the shipped files from their own folder (platform/storage/program_folder.*);
# user data never goes into the prefix.

# The user's data folder is $XDG_DATA_HOME/velmora, ~/.local/share/velmora by
# default: a prefix whose share/velmora is that folder (~/.local) would mix the
# shipped files with the user's catalogues, so the install stops before it
# writes anything.
install(CODE "set(_velmora_files_dir \"${VELMORA_INSTALL_FILES_DIR}\")")
install(CODE [[
  if(DEFINED ENV{XDG_DATA_HOME} AND IS_ABSOLUTE "$ENV{XDG_DATA_HOME}")
    set(_velmora_data "$ENV{XDG_DATA_HOME}/velmora")
  elseif(DEFINED ENV{HOME})
    set(_velmora_data "$ENV{HOME}/.local/share/velmora")
  endif()
  set(_velmora_shipped "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${_velmora_files_dir}")
  if(DEFINED _velmora_data)
    get_filename_component(_velmora_data "${_velmora_data}" REALPATH)
    get_filename_component(_velmora_shipped "${_velmora_shipped}" REALPATH)
    if(_velmora_data STREQUAL _velmora_shipped)
      message(FATAL_ERROR "${_velmora_shipped} is velmora's data folder, where your catalogues are kept; "
        "install to another prefix, such as /usr/local or /opt/velmora")
    endif()
  endif()
]])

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
