# Adds a folder to the build when it holds a CMakeLists.txt.
function(kelvarin_add_subdirectory_if_present dir)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
        add_subdirectory(${dir})
    endif()
endfunction()

# Adds every direct subfolder of the current folder that holds a CMakeLists.txt, alphabetically.
function(kelvarin_add_all_subdirectories)
    file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
         ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT children)
    foreach(child ${children})
        if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child}
           AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()

# kelvarin_add_test(<name> LABEL <label> SOURCES <files...> LIBRARIES <targets...> [WINDOWS]
#                   [PAGES <test cases...>])
# One GoogleTest program; every test case becomes its own CTest test with the label of its
# top-level folder. Each test case gets a private HOME, XDG folders and ODBCINI from the
# test-support library. WINDOWS marks programs that open windows: they run offscreen and a hang
# fails within two minutes, a limit that a long window test still keeps on a loaded machine. PAGES names the test cases (GoogleTest filter patterns) that show pages in
# the browser engine: starting the engine takes most of their time, and many times longer on a
# loaded machine, so they alone get a limit that holds there.
function(kelvarin_add_test name)
    cmake_parse_arguments(ARG "WINDOWS" "LABEL" "SOURCES;LIBRARIES;PAGES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} kelvarin_testsupport GTest::gmock)
    # The sanitizer options, the test output folder and the offscreen platform come from the
    # test-support library itself: gtest_discover_tests cannot carry a list of variables.
    set(timeout 300)
    if(ARG_WINDOWS)
        set(timeout 120)
    endif()
    set(pageTimeout 240)
    if(ARG_PAGES)
        list(JOIN ARG_PAGES ":" pages)
        gtest_discover_tests(${name}
            DISCOVERY_MODE PRE_TEST
            DISCOVERY_TIMEOUT 60
            TEST_FILTER "-${pages}"
            PROPERTIES LABELS ${ARG_LABEL} TIMEOUT ${timeout})
        gtest_discover_tests(${name}
            DISCOVERY_MODE PRE_TEST
            DISCOVERY_TIMEOUT 60
            TEST_FILTER "${pages}"
            PROPERTIES LABELS ${ARG_LABEL} TIMEOUT ${pageTimeout})
    else()
        gtest_discover_tests(${name}
            DISCOVERY_MODE PRE_TEST
            DISCOVERY_TIMEOUT 60
            PROPERTIES LABELS ${ARG_LABEL} TIMEOUT ${timeout})
    endif()
endfunction()
