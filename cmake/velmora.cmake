# Shared build rules: warnings, sanitizers, the two library kinds and the layers.

add_library(velmora_warnings INTERFACE)
target_compile_options(velmora_warnings INTERFACE -Wall -Wextra)
if(VELMORA_WERROR)
  target_compile_options(velmora_warnings INTERFACE -Werror)
endif()

if(VELMORA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(VELMORA_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# The layers (cmake/layers.cmake): a library links and includes its own layer
# and those below; what belongs to no layer (Qt, version, resources) links anywhere.
include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)

# velmora_qt_root(OUT): where Qt's module folders lie (QtCore, QtWidgets…), to
# tell a bare <QWidget> from a <QString>.
function(velmora_qt_root out)
  set(_root "")
  get_target_property(_dirs Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
  foreach(_d IN LISTS _dirs)
    if(IS_DIRECTORY ${_d}/QtCore)
      set(_root ${_d})
    endif()
  endforeach()
  set(${out} "${_root}" PARENT_SCOPE)
endfunction()

# velmora_include_rule(NAME CORE SOURCES...): NAME's includes keep to the layers
# (and, for a core library, away from windows). Checked at the configure step, and
# again at build time whenever a source changes, since an edit alone does not
# configure anew.
function(velmora_include_rule name core)
  velmora_layer(_layer ${name})
  velmora_qt_root(VELMORA_QT_ROOT)
  velmora_include_faults(_faults ${name} "${_layer}" "${core}" "${VELMORA_QT_ROOT}" ${ARGN})
  if(_faults)
    # Every library's faults at once; the configure step still fails.
    list(JOIN _faults "\n" _faults)
    message(SEND_ERROR "${_faults}")
  endif()
  set(_dir ${CMAKE_BINARY_DIR}/include_rule)
  set(_args ${_dir}/${name}.cmake)
  file(CONFIGURE OUTPUT ${_args} CONTENT [[
set(_name "@name@")
set(_layer "@_layer@")
set(_core "@core@")
set(_qt_root "@VELMORA_QT_ROOT@")
set(_files "@ARGN@")
]] @ONLY)
  set(_script ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake)
  add_custom_command(OUTPUT ${_dir}/${name}.stamp
    COMMAND ${CMAKE_COMMAND} -DVELMORA_INCLUDE_RULE=${_args} -P ${_script}
    COMMAND ${CMAKE_COMMAND} -E touch ${_dir}/${name}.stamp
    DEPENDS ${ARGN} ${_args} ${_script} ${PROJECT_SOURCE_DIR}/cmake/layers.cmake
    COMMENT "Checking ${name}'s includes"
    VERBATIM)
  add_custom_target(${name}_include_rule DEPENDS ${_dir}/${name}.stamp)
  add_dependencies(${name} ${name}_include_rule)
endfunction()

# Run once the whole tree is read, so that links added after a library's
# definition count too.
function(velmora_check_layers)
  get_property(_names GLOBAL PROPERTY VELMORA_LIBRARIES)
  foreach(_name IN LISTS _names)
    velmora_layer(_own ${_name})
    set(_libs "")
    get_target_property(_type ${_name} TYPE)
    if(NOT _type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(_libs ${_name} LINK_LIBRARIES)
    endif()
    get_target_property(_iface ${_name} INTERFACE_LINK_LIBRARIES)
    foreach(_l IN LISTS _libs _iface)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" _l "${_l}")
      velmora_layer(_theirs "${_l}")
      if(NOT _theirs STREQUAL "" AND _theirs GREATER _own)
        message(FATAL_ERROR "${_name} may not link ${_l}: it lies in a layer above its own")
      endif()
    endforeach()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL velmora_check_layers)

# velmora_core(NAME DIR deps...): a static library of DIR/*.cpp that may link Qt Core only.
function(velmora_core name dir)
  set_property(GLOBAL APPEND PROPERTY VELMORA_LIBRARIES ${name})
  file(GLOB _src CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC Qt6::Core ${ARGN} PRIVATE velmora_warnings)
  velmora_include_rule(${name} ON ${_src})
  # A core library never reaches for widgets.
  get_target_property(_libs ${name} LINK_LIBRARIES)
  foreach(_l IN LISTS _libs)
    if(_l MATCHES "Qt6::(Gui|Widgets|PrintSupport)")
      message(FATAL_ERROR "${name} is a core library and may not link ${_l}")
    endif()
  endforeach()
endfunction()

# velmora_ui(NAME DIR deps...): a static library of DIR/*.cpp with widgets.
function(velmora_ui name dir)
  set_property(GLOBAL APPEND PROPERTY VELMORA_LIBRARIES ${name})
  file(GLOB _src CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC Qt6::Widgets ${ARGN} PRIVATE velmora_warnings)
  velmora_include_rule(${name} OFF ${_src})
endfunction()

# velmora_gtest(NAME DIR libs...): one test binary of DIR/*.cpp, registered with ctest.
# Each case is a ctest test of its own, labelled unit, with widgets offscreen.
function(velmora_gtest name dir)
  file(GLOB _src CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  file(GLOB _cpp CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT _cpp)
    return()
  endif()
  add_executable(${name} ${_src})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock velmora_warnings)
  target_compile_definitions(${name} PRIVATE VELMORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    VELMORA_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS "unit")
endfunction()
