# Every test runs in English, whatever the desktop of whoever runs it: the locale C.UTF-8 and
# none of the variables that would choose another language or other formats (LANGUAGE, LC_*).
# linetally_test_in_english(test...) sets that on the tests named; every add_test of the
# build calls it.
set(LINETALLY_TEST_LOCALE LANG=set:C.UTF-8 LANGUAGE=unset:)
foreach(category ALL CTYPE NUMERIC TIME COLLATE MONETARY MESSAGES PAPER NAME ADDRESS TELEPHONE MEASUREMENT
                 IDENTIFICATION)
    list(APPEND LINETALLY_TEST_LOCALE LC_${category}=unset:)
endforeach()
function(linetally_test_in_english)
    set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT_MODIFICATION ${LINETALLY_TEST_LOCALE})
endfunction()

# linetally_add_test(NAME SOURCES file... LIBS lib... [LABELS label...])
# Builds one Qt Test executable and registers it with CTest on the offscreen platform.
function(linetally_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LINETALLY_TEST_BIN=${CMAKE_BINARY_DIR}/bin;LINETALLY_TEST_TOOLS=${CMAKE_BINARY_DIR}/tests;LINETALLY_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
        TIMEOUT 300
        LABELS "${ARG_LABELS}")
    linetally_test_in_english(${name})
endfunction()
