# Helpers shared by every folder of the project.

# wl_add_library(NAME SOURCES... [LINKS libs...])
# One static library per subsystem folder, with our warnings on.
function(wl_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES} ${ARG_UNPARSED_ARGUMENTS})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/Worklark)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE wl_warnings)
endfunction()

# wl_add_test(NAME SOURCES... [LINKS libs...])
# One GoogleTest program per test folder; it runs offscreen with its own
# data, config and state folders so it never touches the user's files.
function(wl_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES} ${ARG_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} wl_testmain wl_warnings)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;WORKLARK_TEST_HOME=${CMAKE_BINARY_DIR}/test-home/${name}"
        TIMEOUT 300)
endfunction()

# wl_add_subdirectories(DIR names...)
# Adds each named sub-folder that exists, in the order given.
function(wl_add_subdirectories)
    foreach(folder ${ARGN})
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()

# wl_folder_sources(VAR [SUBFOLDERS...]) lists the .cpp and .h files of this
# folder (and of the named sub-folders), so adding a file needs no CMake edit.
function(wl_folder_sources var)
    set(patterns ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    foreach(folder ${ARGN})
        list(APPEND patterns ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
    endforeach()
    file(GLOB found CONFIGURE_DEPENDS ${patterns})
    set(${var} ${found} PARENT_SCOPE)
endfunction()
