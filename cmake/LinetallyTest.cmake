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

# linetally_test_translations(target): the test shows the program's windows in each language
# (tests/common/TranslationFixture.h): the build's translations are made before it, and it
# finds them and the committed .ts files they come from.
function(linetally_test_translations target)
    cmake_path(ABSOLUTE_PATH LINETALLY_TRANSLATIONS_FROM_BINDIR BASE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
               NORMALIZE OUTPUT_VARIABLE qm_folder)
    string(REPLACE ";" "," languages "${LINETALLY_LANGUAGES}")
    target_compile_definitions(${target} PRIVATE LINETALLY_TEST_QM_FOLDER="${qm_folder}"
                               LINETALLY_TEST_TS_FOLDER="${PROJECT_SOURCE_DIR}/translations"
                               LINETALLY_TEST_LANGUAGES="${languages}")
    add_dependencies(${target} linetally_lrelease)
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
