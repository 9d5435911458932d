# The distribution's hardening of what a release installs: fortified library calls, the stack
# protector, read-only relocations resolved at start (relro, bind-now), and a
# position-independent program. The flags come from dpkg-buildflags where it is installed,
# so that a `cmake --install` build gets them as the .deb does, and follow the
# distribution's choice as it changes.
#
# linetally_add_library(name TYPE source...) and linetally_add_executable(name source...) make
# the program, its tools, its modules and the libraries they are made of, and apply them;
# every such target of src/ is made with them (linetally_require_hardened checks it). Tests
# and benchmarks, which are never installed, keep the plain flags. Not for the sanitizer
# and fuzz builds, whose instrumentation they get in the way of, nor for unoptimised
# builds, where fortify has nothing to work with.
option(LINETALLY_HARDENING "Build releases with the distribution's hardening flags (dpkg-buildflags)" ON)

include(CheckPIESupported)
check_pie_supported()

set(LINETALLY_HARDENING_COMPILE_FLAGS)
set(LINETALLY_HARDENING_LINK_FLAGS)
if(LINETALLY_HARDENING AND NOT LINETALLY_SANITIZE AND NOT LINETALLY_FUZZ
   AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    find_program(LINETALLY_DPKG_BUILDFLAGS dpkg-buildflags)
    if(LINETALLY_DPKG_BUILDFLAGS)
        foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
            # "+all" adds bind-now to the defaults.
            execute_process(
                COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                        ${LINETALLY_DPKG_BUILDFLAGS} --get ${kind}
                OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
            if(failed)
                continue()
            endif()
            separate_arguments(flags UNIX_COMMAND "${flags}")
            # Optimisation, debug information and source paths stay the build type's own.
            list(FILTER flags EXCLUDE REGEX "^-(O.*|g.*|ffile-prefix-map=.*|fdebug-prefix-map=.*)$")
            if(kind STREQUAL "LDFLAGS")
                list(APPEND LINETALLY_HARDENING_LINK_FLAGS ${flags})
            else()
                list(APPEND LINETALLY_HARDENING_COMPILE_FLAGS ${flags})
            endif()
        endforeach()
        message(STATUS "Hardening (dpkg-buildflags): ${LINETALLY_HARDENING_COMPILE_FLAGS} ${LINETALLY_HARDENING_LINK_FLAGS}")
    else()
        message(STATUS "Hardening: dpkg-buildflags not found, the compiler's defaults only")
    endif()
endif()

function(linetally_harden target)
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON LINETALLY_HARDENED ON)
    target_compile_options(${target} PRIVATE ${LINETALLY_HARDENING_COMPILE_FLAGS})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|MODULE_LIBRARY|SHARED_LIBRARY)$")
        target_link_options(${target} PRIVATE ${LINETALLY_HARDENING_LINK_FLAGS})
    endif()
endfunction()

function(linetally_add_library name type)
    if(NOT type MATCHES "^(STATIC|SHARED|MODULE)$")
        message(FATAL_ERROR "linetally_add_library(${name} ${type} ...): the type is STATIC, SHARED or MODULE")
    endif()
    add_library(${name} ${type} ${ARGN})
    linetally_harden(${name})
endfunction()

function(linetally_add_executable name)
    add_executable(${name} ${ARGN})
    linetally_harden(${name})
endfunction()

# Stops the configuration at a program or library of `directory` or its subfolders that was
# not made with linetally_add_library or linetally_add_executable, and so is not hardened.
function(linetally_require_hardened directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        get_target_property(hardened ${target} LINETALLY_HARDENED)
        if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$" AND NOT hardened)
            message(FATAL_ERROR "${target} (${directory}) is not hardened: make it with linetally_add_library "
                                "or linetally_add_executable")
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory ${subdirectories})
        linetally_require_hardened(${subdirectory})
    endforeach()
endfunction()
