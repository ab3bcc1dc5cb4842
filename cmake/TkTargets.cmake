# Helpers that give every target of ours the same flags.

function(tk_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-unused-parameter)
  # GCC 12 at -O3 reports overlapping copies inside std::string's own concatenation
  # ("literal" + std::string), a known false positive of its -Wrestrict: it stays a warning.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-error=restrict)
  endif()
endfunction()

# tk_unity(target)
# With TK_UNITY_BUILD the target's sources compile in batches of TK_UNITY_BATCH_SIZE files, one
# translation unit per batch, so the shared headers are parsed and their inline code compiled
# once per batch instead of once per file.
function(tk_unity target)
  if(NOT TK_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH
                        UNITY_BUILD_BATCH_SIZE ${TK_UNITY_BATCH_SIZE} JOB_POOL_COMPILE tk_unity_compile)
  # GCC leaves types of the main source file out of -Wsubobject-linkage (a class deriving from a
  # type in an anonymous namespace, as a test fixture does); in a batch the main file is the
  # batch, so every included source's own types would count as a header's.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# tk_library(name SOURCES ... [PUBLIC_DEPS ...] [PRIVATE_DEPS ...])
# One static library per folder under src/; the include root is src/.
function(tk_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  tk_warnings(${name})
  tk_unity(${name})
endfunction()

# tk_test(name SOURCES ... DEPS ... [LABELS ...])
# A GoogleTest executable registered with ctest, one test per case.
function(tk_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  tk_warnings(${name})
  tk_unity(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS "${ARG_LABELS}")
endfunction()
