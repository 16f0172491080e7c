# Shared compile settings for every target of the project.
function(client_target_settings target)
    # -Wrestrict gives false positives inside libstdc++'s string code at -O2 with GCC 12.
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
        -Wno-missing-field-initializers -Wno-restrict)
    if(CLIENT_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
        # GCC 12's optimiser reports maybe-uninitialized falsely inside libstdc++ (optionals and
        # vectors in nested braced initialisers); in optimised builds it stays a warning.
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
            target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Wno-error=maybe-uninitialized>)
        endif()
    endif()
    if(CLIENT_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined
            -fno-sanitize-recover=all -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
endfunction()

# One library per source folder: every .cpp below the folder is part of it, except below the
# subfolders named after EXCLUDE (folders that are targets of their own).
function(client_folder_library target)
    cmake_parse_arguments(PARSE_ARGV 1 folder "" "" "EXCLUDE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    foreach(excluded ${folder_EXCLUDE})
        list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${excluded}/")
    endforeach()
    if(NOT sources)
        # A folder whose code is all in headers still makes a library that others can link.
        set(sources ${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp)
        file(WRITE ${sources} "")
    endif()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    client_target_settings(${target})
    if(CLIENT_SANITIZE)
        target_link_options(${target} INTERFACE -fsanitize=address,undefined)
    endif()
endfunction()

# One test program per test folder, every .cpp in it, registered with CTest test by test.
function(client_folder_tests target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${target} ${sources})
    client_target_settings(${target})
    target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
    # Tests find the committed content through this, not __FILE__: a compiler cache may make
    # source paths relative to the build folder.
    target_compile_definitions(${target} PRIVATE CLIENT_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    include(GoogleTest)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1")
endfunction()
