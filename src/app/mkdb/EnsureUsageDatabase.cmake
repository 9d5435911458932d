# cmake -DMKDB=<tool> -DDATABASE=<file> -P EnsureUsageDatabase.cmake
# Makes the delivered usage database when it is missing. Run at every build instead of
# declaring the file as a build output, so that cleaning the build never deletes a
# database that holds recorded history.
if(NOT EXISTS "${DATABASE}")
    execute_process(COMMAND "${MKDB}" "${DATABASE}" RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "linetally-mkdb failed for ${DATABASE}")
    endif()
endif()
