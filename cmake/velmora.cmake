# Shared build rules: warnings, sanitizers, and the two library layers.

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

# velmora_core(NAME DIR deps...): a static library of DIR/*.cpp that may link Qt Core only.
function(velmora_core name dir)
  file(GLOB _src CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC Qt6::Core ${ARGN} PRIVATE velmora_warnings)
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
  file(GLOB _src CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC Qt6::Widgets ${ARGN} PRIVATE velmora_warnings)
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
