# Helpers that every area's CMakeLists uses to declare its tests, fuzz targets and benchmarks.
find_package(GTest REQUIRED)

# The LZARI reference vectors travel as one archive (their texts are codec inputs kept byte for
# byte) and are unpacked into the build folder for the tests that read them.
set(ORRERY_TESTDATA_DIR ${CMAKE_BINARY_DIR}/testdata)
if(NOT EXISTS ${ORRERY_TESTDATA_DIR}/lzari)
  file(ARCHIVE_EXTRACT INPUT ${CMAKE_SOURCE_DIR}/tests/data/lzari.tar.gz DESTINATION ${ORRERY_TESTDATA_DIR})
endif()

# orrery_add_test(NAME SOURCES a.cpp ... LIBS lib ... [LABELS label ...] [GUI])
# One GoogleTest executable, one ctest entry. GUI tests run the real widgets offscreen. Every
# suite links the shared test support (tests/support, included as "support/<name>.h"); a window
# suite that uses the IDE fixture lists orrery_test_support_windows among LIBS.
# Every suite is labelled by what it is: "gui" for the windows (GUI), "lib" for the libraries and
# the engines; a "lib" or "gui" among LABELS is that same label, any other one is added to it.
function(orrery_add_test name)
  cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS;LABELS" ${ARGN})
  list(FILTER T_LABELS EXCLUDE REGEX "^(lib|gui)$")
  if(T_GUI)
    list(PREPEND T_LABELS gui)
  else()
    list(PREPEND T_LABELS lib)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} orrery_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    ORRERY_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    ORRERY_TESTDATA_DIR="${ORRERY_TESTDATA_DIR}"
    ORRERY_PROGRAM_DIR="${ORRERY_PROGRAM_DIR}")
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set(env "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1" "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  if(T_GUI)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" LABELS "${T_LABELS}" TIMEOUT 600)
endfunction()

# orrery_add_fuzz(NAME SOURCES target.cpp ... LIBS ... CORPUS dir)
# Under ORRERY_FUZZ (clang) a libFuzzer binary; otherwise the same target linked with a plain
# main that replays every file of its corpus, run by ctest.
function(orrery_add_fuzz name)
  cmake_parse_arguments(F "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  if(ORRERY_FUZZ)
    add_executable(${name} ${F_SOURCES})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(${name} PRIVATE ${F_LIBS})
    set_property(GLOBAL APPEND PROPERTY ORRERY_FUZZ_TARGETS "${name}|${F_CORPUS}")
  else()
    add_executable(${name}_replay ${F_SOURCES} ${CMAKE_SOURCE_DIR}/fuzz/ReplayMain.cpp)
    target_link_libraries(${name}_replay PRIVATE ${F_LIBS})
    add_test(NAME ${name}_replay COMMAND ${name}_replay ${F_CORPUS})
    set_tests_properties(${name}_replay PROPERTIES LABELS "lib;fuzz" TIMEOUT 600
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1;QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()

# orrery_add_bench(NAME SOURCES ... LIBS ...): a Google Benchmark executable, never run by ctest.
function(orrery_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} bench_common benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE ORRERY_PROGRAM_DIR="${ORRERY_PROGRAM_DIR}")
  set_property(GLOBAL APPEND PROPERTY ORRERY_BENCH_TARGETS ${name})
endfunction()

# Adds every subfolder of the current folder that has a CMakeLists.txt.
function(orrery_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
