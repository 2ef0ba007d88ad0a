add_executable(fuzz_rtf_reader ${CMAKE_CURRENT_LIST_DIR}/fuzz_rtf_reader.cpp)
target_link_libraries(fuzz_rtf_reader PRIVATE platform_text)
target_link_options(fuzz_rtf_reader PRIVATE -fsanitize=fuzzer)
list(APPEND VELMORA_FUZZ_TARGETS fuzz_rtf_reader)
