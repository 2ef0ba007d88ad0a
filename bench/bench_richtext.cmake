add_executable(bench_richtext ${CMAKE_CURRENT_LIST_DIR}/bench_richtext.cpp)
target_link_libraries(bench_richtext PRIVATE platform_text benchmark::benchmark velmora_warnings)
