# The distribution's hardening of what a release installs: fortified library calls, the stack
# protector, read-only relocations resolved at start (relro, bind-now), and a
# position-independent program. The flags come from dpkg-buildflags where it is installed,
# so that a `cmake --install` build gets them as the .deb does, and follow the
# distribution's choice as it changes.
#
# linetally_harden(target...) applies them to the program, its tools and the libraries they
# are made of; tests and benchmarks, which are never installed, keep the plain flags. Not for
# the sanitizer and fuzz builds, whose instrumentation they get in the way of, nor for
# unoptimised builds, where fortify has nothing to work with.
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

function(linetally_harden)
    foreach(target ${ARGN})
        set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
        target_compile_options(${target} PRIVATE ${LINETALLY_HARDENING_COMPILE_FLAGS})
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(EXECUTABLE|MODULE_LIBRARY|SHARED_LIBRARY)$")
            target_link_options(${target} PRIVATE ${LINETALLY_HARDENING_LINK_FLAGS})
        endif()
    endforeach()
endfunction()
