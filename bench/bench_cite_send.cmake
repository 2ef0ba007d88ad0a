add_executable(bench_cite_send ${CMAKE_CURRENT_LIST_DIR}/bench_cite_send.cpp)
target_link_libraries(bench_cite_send PRIVATE citebar_ui Qt6::Test benchmark::benchmark X11::X11 X11::Xtst velmora_warnings)
if(NOT TARGET x11_target)
  add_executable(x11_target ${PROJECT_SOURCE_DIR}/tests/support/x11_target.cpp)
  target_link_libraries(x11_target PRIVATE X11::X11)
endif()
add_dependencies(bench_cite_send x11_target)
target_compile_definitions(bench_cite_send PRIVATE
  VELMORA_X11_TARGET="$<TARGET_FILE:x11_target>"
  VELMORA_RUN_X11="${PROJECT_SOURCE_DIR}/tests/support/run-x11")
