add_executable(bench_formatter ${CMAKE_CURRENT_LIST_DIR}/bench_formatter.cpp)
target_link_libraries(bench_formatter PRIVATE formatter_core benchmark::benchmark velmora_warnings)
