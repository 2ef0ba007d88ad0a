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
  # Where a path will lead once it exists: the longest part of it that exists
  # now, resolved through its links, with the rest appended. A link to a place
  # that is not there yet is followed, since the install would create it there.
  function(_velmora_real_path path out)
    if(NOT IS_ABSOLUTE "${path}")
      set(path "${CMAKE_CURRENT_SOURCE_DIR}/${path}")
    endif()
    string(REGEX REPLACE "/+" "/" _head "${path}")
    string(REGEX REPLACE "(.)/$" "\\1" _head "${_head}")
    set(_tail "")
    set(_links 0)
    while(NOT EXISTS "${_head}")
      if(IS_SYMLINK "${_head}")
        math(EXPR _links "${_links} + 1")
        if(_links GREATER 40)
          break()
        endif()
        file(READ_SYMLINK "${_head}" _target)
        if(NOT IS_ABSOLUTE "${_target}")
          get_filename_component(_dir "${_head}" DIRECTORY)
          set(_target "${_dir}/${_target}")
        endif()
        string(REGEX REPLACE "/+" "/" _head "${_target}")
        string(REGEX REPLACE "(.)/$" "\\1" _head "${_head}")
      else()
        get_filename_component(_parent "${_head}" DIRECTORY)
        if(_parent STREQUAL "" OR _parent STREQUAL _head)
          break()
        endif()
        get_filename_component(_name "${_head}" NAME)
        set(_tail "/${_name}${_tail}")
        set(_head "${_parent}")
      endif()
    endwhile()
    get_filename_component(_head "${_head}" REALPATH)
    # Nothing in the rest exists, so it holds no link: it is taken as written.
    cmake_path(SET _full NORMALIZE "${_head}${_tail}")
    string(REGEX REPLACE "(.)/$" "\\1" _full "${_full}")
    set(${out} "${_full}" PARENT_SCOPE)
  endfunction()

  if(DEFINED ENV{XDG_DATA_HOME} AND IS_ABSOLUTE "$ENV{XDG_DATA_HOME}")
    set(_velmora_data "$ENV{XDG_DATA_HOME}/velmora")
  elseif(DEFINED ENV{HOME})
    set(_velmora_data "$ENV{HOME}/.local/share/velmora")
  endif()
  set(_velmora_shipped "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${_velmora_files_dir}")
  if(DEFINED _velmora_data)
    _velmora_real_path("${_velmora_data}" _velmora_data)
    _velmora_real_path("${_velmora_shipped}" _velmora_shipped)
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
