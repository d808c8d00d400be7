# Builds an SQLite database file from an SQL script with the sqlite3 tool:
#   cmake -DSQLITE3=<tool> -DSCRIPT=<script.sql> -DOUTPUT=<file> -P make_database.cmake
# The file is made under another name and renamed, so a failed script never leaves a half-made
# database behind, and an old file is never added to.
foreach(var SQLITE3 SCRIPT OUTPUT)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "make_database.cmake needs -D${var}=...")
    endif()
endforeach()

get_filename_component(folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
set(partial "${OUTPUT}.partial")
file(REMOVE "${partial}")
execute_process(COMMAND "${SQLITE3}" -bail "${partial}"
                INPUT_FILE "${SCRIPT}"
                RESULT_VARIABLE result
                ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT errors STREQUAL "")
    file(REMOVE "${partial}")
    message(FATAL_ERROR "sqlite3 could not build ${OUTPUT} from ${SCRIPT}: ${errors}")
endif()
file(RENAME "${partial}" "${OUTPUT}")
