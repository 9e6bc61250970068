# Helpers shared by every folder of the project.

# wl_compile_in_batches(TARGET [SIZE N]): compiles the target's files eight (N) to a batch, so the
# headers they share are parsed once per batch instead of once per file. A target that sets
# UNITY_BUILD OFF afterwards, and a file with SKIP_UNITY_BUILD_INCLUSION, stay out.
# A file whose header declares a QObject ends with `#include "moc_<Name>.cpp"`: its meta-object
# code then compiles in the file's batch, whose headers are parsed already, instead of in a
# unit of its own that parses them all again, and it is linked only where the class is.
function(wl_compile_in_batches target)
    cmake_parse_arguments(ARG "" "SIZE" "" ${ARGN})
    if(NOT ARG_SIZE)
        set(ARG_SIZE 8)
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ARG_SIZE})
    set_property(GLOBAL APPEND PROPERTY WL_BATCHED_TARGETS ${target})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # The batch includes each file as if it were a header, so a type in a file's own
        # anonymous namespace would be reported as if a header had declared it.
        target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Wno-subobject-linkage>)
    endif()
endfunction()

# wl_file_path_definitions(): a definition that names a place in this clone (a program of the
# build, the source folder) differs between clones in different folders, so every file compiled
# with it misses the compiler cache there. Each such definition of a target moves from the
# target to the files that use it: the file itself names the macro, or a header of the target
# that it includes does. Such a file compiles on its own, outside the batches; a test program
# names its places with wl_test_places instead.
function(wl_file_path_definitions)
    wl_targets_below(${PROJECT_SOURCE_DIR} targets)
    foreach(target ${targets})
        get_target_property(definitions ${target} COMPILE_DEFINITIONS)
        if(NOT definitions)
            continue()
        endif()
        set(moved)
        set(kept)
        foreach(definition ${definitions})
            string(FIND "${definition}" "${PROJECT_SOURCE_DIR}" in_source)
            string(FIND "${definition}" "${PROJECT_BINARY_DIR}" in_build)
            if(definition MATCHES "^[A-Za-z_][A-Za-z0-9_]*=" AND (NOT in_source EQUAL -1 OR NOT in_build EQUAL -1
                                                                    OR definition MATCHES "\\$<TARGET_FILE:"))
                list(APPEND moved ${definition})
            else()
                list(APPEND kept ${definition})
            endif()
        endforeach()
        if(NOT moved)
            continue()
        endif()
        get_target_property(source_dir ${target} SOURCE_DIR)
        get_target_property(sources ${target} SOURCES)
        set(files)
        foreach(source ${sources})
            if(source MATCHES "^\\$<" OR NOT source MATCHES "\\.(cpp|cc|cxx|h)$")
                continue()
            endif()
            cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE)
            if(EXISTS ${source})
                list(APPEND files ${source})
            endif()
        endforeach()
        foreach(definition ${moved})
            string(REGEX REPLACE "=.*" "" macro "${definition}")
            set(users)
            set(headers)
            foreach(file ${files})
                file(STRINGS ${file} lines REGEX "(^|[^A-Za-z0-9_])${macro}([^A-Za-z0-9_]|$)")
                if(lines)
                    if(file MATCHES "\\.h$")
                        cmake_path(GET file FILENAME name)
                        list(APPEND headers ${name})
                    else()
                        list(APPEND users ${file})
                    endif()
                endif()
            endforeach()
            foreach(header ${headers})
                foreach(file ${files})
                    if(file MATCHES "\\.h$")
                        continue()
                    endif()
                    file(STRINGS ${file} lines REGEX "#include \"([^\"]*/)?${header}\"")
                    if(lines)
                        list(APPEND users ${file})
                    endif()
                endforeach()
            endforeach()
            if(NOT users)
                # Used where this can't see (a library's file): it stays on the target.
                list(APPEND kept ${definition})
                continue()
            endif()
            list(REMOVE_DUPLICATES users)
            set_property(SOURCE ${users} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_DEFINITIONS "${definition}")
        endforeach()
        set_target_properties(${target} PROPERTIES COMPILE_DEFINITIONS "${kept}")
    endforeach()
endfunction()

# wl_test_places(TARGET NAME PLACE [NAME PLACE...]): places of this build or clone that a test
# program finds at run time with wl::test::place("NAME"): a program of the build
# ($<TARGET_FILE:...>), the source folder, a folder to write into. As compile definitions they
# kept the files that name them out of their batches and made them differ between clones; here
# they are in one small file of the program's own (wl_write_test_places), written once every
# folder has named its places.
function(wl_test_places target)
    set_property(TARGET ${target} APPEND PROPERTY WL_TEST_PLACES ${ARGN})
    set_property(GLOBAL APPEND PROPERTY WL_PLACED_TARGETS ${target})
endfunction()

function(wl_write_test_places)
    get_property(targets GLOBAL PROPERTY WL_PLACED_TARGETS)
    list(REMOVE_DUPLICATES targets)
    foreach(target ${targets})
        get_target_property(pairs ${target} WL_TEST_PLACES)
        set(entries)
        while(pairs)
            list(POP_FRONT pairs name place)
            # Raw strings: a place may hold spaces, quotes or backslashes.
            string(APPEND entries "    \"${name}\", R\"wl_place(${place})wl_place\",\n")
        endwhile()
        get_target_property(binary_dir ${target} BINARY_DIR)
        set(file ${binary_dir}/${target}_places.cpp)
        file(GENERATE OUTPUT ${file} CONTENT "// Written by CMake: the places ${target} looks up, a name then its place.
extern const char *const wlTestPlaces[];
const char *const wlTestPlaces[] = {
${entries}    nullptr};
")
        target_sources(${target} PRIVATE ${file})
        set_source_files_properties(${file} TARGET_DIRECTORY ${target} PROPERTIES
                                    GENERATED ON SKIP_AUTOMOC ON SKIP_PRECOMPILE_HEADERS ON SKIP_UNITY_BUILD_INCLUSION ON)
    endforeach()
endfunction()

# wl_write_batches(): writes the batches of every target that asked for them, once all their
# files are known. CMake's own batch files name each file by its absolute path, so a clone in
# another folder compiles batches that differ from every earlier one, and the compiler cache
# never hits. Ours are in the build folder and name each file relative to themselves: the same
# bytes in every clone whose build folder sits at the same place inside it.
function(wl_write_batches)
    get_property(targets GLOBAL PROPERTY WL_BATCHED_TARGETS)
    foreach(target ${targets})
        get_target_property(wanted ${target} UNITY_BUILD)
        if(NOT wanted)
            continue()
        endif()
        # CMake must not batch them a second time.
        set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
        get_target_property(size ${target} UNITY_BUILD_BATCH_SIZE)
        get_target_property(source_dir ${target} SOURCE_DIR)
        get_target_property(binary_dir ${target} BINARY_DIR)
        get_target_property(sources ${target} SOURCES)
        set(folder ${binary_dir}/${target}_batches)
        # As CMake does: in the target's order, files with flags of their own alone.
        set(batched)
        foreach(source ${sources})
            if(source MATCHES "^\\$<" OR NOT source MATCHES "\\.(cpp|cc|cxx)$")
                continue()
            endif()
            cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE)
            set(alone FALSE)
            foreach(property SKIP_UNITY_BUILD_INCLUSION GENERATED COMPILE_OPTIONS COMPILE_DEFINITIONS COMPILE_FLAGS
                             INCLUDE_DIRECTORIES)
                get_source_file_property(value ${source} TARGET_DIRECTORY ${target} ${property})
                if(value)
                    set(alone TRUE)
                endif()
            endforeach()
            if(NOT alone)
                list(APPEND batched ${source})
            endif()
        endforeach()
        set(batch_files)
        set(content)
        set(count 0)
        list(LENGTH batched left)
        foreach(source ${batched})
            cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${folder} OUTPUT_VARIABLE relative)
            string(APPEND content "#include \"${relative}\"\n")
            math(EXPR count "${count} + 1")
            math(EXPR left "${left} - 1")
            math(EXPR full "${count} % ${size}")
            if(full EQUAL 0 OR left EQUAL 0)
                list(LENGTH batch_files index)
                set(batch ${folder}/batch_${index}.cpp)
                # Written only when it changes, so configuring again recompiles nothing.
                file(CONFIGURE OUTPUT ${batch} CONTENT "// Written by CMake: a batch of ${target}'s files.\n${content}" @ONLY)
                list(APPEND batch_files ${batch})
                set(content)
            endif()
        endforeach()
        if(batch_files)
            set_source_files_properties(${batched} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
            target_sources(${target} PRIVATE ${batch_files})
        endif()
    endforeach()
endfunction()

# wl_add_library(NAME SOURCES... [LINKS libs...])
# One static library per subsystem folder, with our warnings on.
option(WORKLARK_UNITY_LIBS "Compile the program's own libraries' files in batches of eight" ON)
function(wl_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;LABELS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES} ${ARG_UNPARSED_ARGUMENTS})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/Worklark)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE wl_warnings)
    if(WORKLARK_UNITY_LIBS)
        wl_compile_in_batches(${name})
    endif()
endfunction()

# wl_without_sanitizers(TARGETS...): in the sanitizer build, compiles the targets at -O0 with
# no debug information and no sanitizer checks. For programs the tests only need to run, whose
# faults the sanitizer stage isn't there to find: it compiles them in a fraction of the time. They
# still link the sanitizers' runtime (its leak check included). Not for anything linked into a
# program that is checked: an inline function's unchecked copy may be the one the linker keeps.
function(wl_without_sanitizers)
    if(NOT WORKLARK_SANITIZE OR WORKLARK_LIBFUZZER)
        return()
    endif()
    foreach(target ${ARGN})
        get_target_property(options ${target} COMPILE_OPTIONS)
        list(FILTER options EXCLUDE REGEX "^-f(no-)?sanitize")
        list(APPEND options -O0 -g0)
        # The precompiled headers were made with the checks, so they don't fit.
        set_target_properties(${target} PROPERTIES COMPILE_OPTIONS "${options}" DISABLE_PRECOMPILE_HEADERS ON)
    endforeach()
endfunction()

# wl_without_sanitizer_flags(TARGET): the target's own files compile without the checks.
function(wl_without_sanitizer_flags target)
    get_target_property(options ${target} COMPILE_OPTIONS)
    list(FILTER options EXCLUDE REGEX "^-f(no-)?sanitize")
    set_target_properties(${target} PROPERTIES COMPILE_OPTIONS "${options}")
endfunction()

# wl_add_test(NAME SOURCES... [LINKS libs...] [LABELS labels...] [COST seconds])
# One GoogleTest program per test folder; it runs offscreen with its own
# data, config and state folders so it never touches the user's files. Every test is
# labelled "default"; "postgres" marks those run again on PostgreSQL and "asan" the model
# libraries' tests, run with the leak check on (scripts/test.sh and scripts/sanitize.sh select by
# label). In the sanitizer build a test program not labelled "asan" compiles its own files
# without the checks (the program and libraries it tests keep them): its tests run the checked
# code all the same, and the checks were most of its compile time. A model library's test keeps
# them, because an inline function of the library that it instantiates may be the copy the
# linker keeps.
# COST, about how long the program runs, lets ctest start the longest ones first in a build
# that has run no tests yet (later it orders them by the times it measured): added last and
# started last, they would run alone at the end while the other cores wait.
# Sixteen: a test file's code is mostly the same templates, which a batch emits once.
option(WORKLARK_UNITY_TESTS "Compile each test program's files in batches of sixteen (no header is parsed sixteen times)" ON)
# The checks slow what a test runs two to three times.
if(WORKLARK_SANITIZE)
    set(WL_TEST_TIMEOUT 600)
else()
    set(WL_TEST_TIMEOUT 300)
endif()
function(wl_add_test name)
    cmake_parse_arguments(ARG "" "COST" "SOURCES;LINKS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES} ${ARG_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} wl_testmain wl_warnings)
    if(WORKLARK_UNITY_TESTS)
        wl_compile_in_batches(${name} SIZE 16)
    endif()
    if(WORKLARK_SANITIZE AND NOT WORKLARK_LIBFUZZER AND NOT "asan" IN_LIST ARG_LABELS)
        wl_without_sanitizer_flags(${name})
        set_target_properties(${name} PROPERTIES WL_UNCHECKED ON)
    endif()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;WORKLARK_TEST_HOME=${CMAKE_BINARY_DIR}/test-home/${name}"
        LABELS "default;${ARG_LABELS}"
        TIMEOUT ${WL_TEST_TIMEOUT})
    if(ARG_COST)
        set_tests_properties(${name} PROPERTIES COST ${ARG_COST})
    endif()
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

# Precompiled headers. Qt's headers are most of what every file compiles, so four small
# host libraries precompile them once (the data libraries' Qt Core alone, the model libraries'
# Qt Core and Network, the views' Qt Widgets, and the tests' GoogleTest besides) and every
# other target of the project reuses the one that fits what it compiles against.
option(WORKLARK_PRECOMPILED_HEADERS "Precompile the Qt and test headers most files include" ON)

set(WL_PCH_CORE_HEADERS
    <algorithm> <functional> <memory> <optional> <vector>
    <QByteArray> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QJsonArray> <QJsonDocument>
    <QJsonObject> <QList> <QLocale> <QObject> <QPointer> <QRegularExpression> <QSet> <QString>
    <QStringList> <QTimer> <QUrl> <QUuid>)
set(WL_PCH_GUI_HEADERS ${WL_PCH_CORE_HEADERS}
    <QApplication> <QHBoxLayout> <QLabel> <QLineEdit> <QMenu> <QPainter> <QPainterPath>
    <QPushButton> <QToolButton> <QVBoxLayout> <QWidget>)
# Qt Test stays out of the host: its header adds its network part where Qt Network is linked
# (QT_NETWORK_LIB), so no one precompiled copy made with it would fit every test program.
set(WL_PCH_TEST_HEADERS ${WL_PCH_GUI_HEADERS} <gmock/gmock.h> <gtest/gtest.h> <QTemporaryDir>)

# wl_add_precompiled_header_hosts(): the four hosts; called once the packages are found.
function(wl_add_precompiled_header_hosts)
    if(NOT WORKLARK_PRECOMPILED_HEADERS)
        return()
    endif()
    set(source ${PROJECT_SOURCE_DIR}/cmake/pch/Host.cpp)
    add_library(wl_pch_qtcore STATIC ${source})
    target_link_libraries(wl_pch_qtcore PRIVATE Qt6::Core wl_warnings)
    target_precompile_headers(wl_pch_qtcore PRIVATE ${WL_PCH_CORE_HEADERS})
    add_library(wl_pch_core STATIC ${source})
    target_link_libraries(wl_pch_core PRIVATE Qt6::Core Qt6::Network wl_warnings)
    target_precompile_headers(wl_pch_core PRIVATE ${WL_PCH_CORE_HEADERS})
    add_library(wl_pch_gui STATIC ${source})
    target_link_libraries(wl_pch_gui PRIVATE Qt6::Widgets wl_warnings)
    target_precompile_headers(wl_pch_gui PRIVATE ${WL_PCH_GUI_HEADERS})
    if(WORKLARK_BUILD_TESTS)
        find_package(GTest REQUIRED)
        add_library(wl_pch_test STATIC ${source})
        target_link_libraries(wl_pch_test PRIVATE Qt6::Widgets GTest::gtest GTest::gmock wl_warnings)
        target_precompile_headers(wl_pch_test PRIVATE ${WL_PCH_TEST_HEADERS})
        if(WORKLARK_SANITIZE AND NOT WORKLARK_LIBFUZZER)
            # For the test programs whose own files compile without the checks.
            add_library(wl_pch_test_unchecked STATIC ${source})
            target_link_libraries(wl_pch_test_unchecked PRIVATE Qt6::Widgets GTest::gtest GTest::gmock wl_warnings)
            target_precompile_headers(wl_pch_test_unchecked PRIVATE ${WL_PCH_TEST_HEADERS})
            wl_without_sanitizer_flags(wl_pch_test_unchecked)
        endif()
    endif()
endfunction()

# Every library a target compiles against: its own links and, through them, what they
# pass on publicly (a static library's private links only reach the linker).
function(wl_compiled_against target out)
    get_target_property(queue ${target} LINK_LIBRARIES)
    set(seen)
    while(queue)
        list(POP_FRONT queue item)
        if(NOT item OR item IN_LIST seen OR item MATCHES "^\\$<LINK_ONLY:" OR NOT TARGET ${item})
            continue()
        endif()
        list(APPEND seen ${item})
        get_target_property(more ${item} INTERFACE_LINK_LIBRARIES)
        if(more)
            list(APPEND queue ${more})
        endif()
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(wl_targets_below folder out)
    get_property(found DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(subfolder ${subfolders})
        wl_targets_below(${subfolder} more)
        list(APPEND found ${more})
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# wl_code_kind(TARGET OUT): what the target compiles against, in the precompiled headers' terms:
# "test" (GoogleTest and Qt Widgets), "gui" (Qt Widgets), "core" (Qt Core and Network), "qtcore"
# (Qt Core alone), or nothing. A host of the precompiled headers is of its own kind.
function(wl_code_kind target out)
    if(target STREQUAL "wl_pch_test_unchecked")
        set(${out} test PARENT_SCOPE)
        return()
    elseif(target MATCHES "^wl_pch_(.+)$")
        set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
        return()
    endif()
    wl_compiled_against(${target} libraries)
    set(qt_modules ${libraries})
    list(FILTER qt_modules INCLUDE REGEX "^Qt6::")
    list(REMOVE_ITEM qt_modules Qt6::Platform)
    set(kind)
    if("GTest::gtest" IN_LIST libraries AND "Qt6::Widgets" IN_LIST libraries)
        set(kind test)
    elseif("Qt6::Widgets" IN_LIST libraries)
        set(kind gui)
    elseif("Qt6::Core" IN_LIST libraries AND "Qt6::Network" IN_LIST libraries)
        # The host's header was compiled against Network too: gcc refuses it to what isn't.
        set(kind core)
    elseif(qt_modules STREQUAL "Qt6::Core")
        set(kind qtcore)
    endif()
    set(${out} ${kind} PARENT_SCOPE)
endfunction()

function(wl_compiled_targets out)
    wl_targets_below(${PROJECT_SOURCE_DIR} targets)
    set(compiled)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
            list(APPEND compiled ${target})
        endif()
    endforeach()
    set(${out} ${compiled} PARENT_SCOPE)
endfunction()

# wl_quick_code(): the tests' own code (their programs, their helper libraries) compiles at -O0:
# it runs briefly, and optimising it was most of its compile time. So does, in the sanitizer
# build, every view (what links Qt Widgets): the exerciser clicks through it with every check on;
# the model libraries stay at -O1 there. The program's own code in the normal build, which the
# packages are made from, stays optimised. The level follows the precompiled headers' kinds,
# because a header precompiled at one level doesn't fit a file compiled at another.
function(wl_quick_code)
    if(WORKLARK_LIBFUZZER)
        return()
    endif()
    set(quick test)
    if(WORKLARK_SANITIZE)
        list(APPEND quick gui)
    endif()
    wl_compiled_targets(targets)
    foreach(target ${targets})
        wl_code_kind(${target} kind)
        if(kind IN_LIST quick)
            target_compile_options(${target} PRIVATE -O0)
        endif()
    endforeach()
endfunction()

# wl_use_precompiled_headers(): gives every compiled target of the project the host that fits.
function(wl_use_precompiled_headers)
    if(NOT WORKLARK_PRECOMPILED_HEADERS)
        return()
    endif()
    wl_compiled_targets(targets)
    foreach(target ${targets})
        get_target_property(disabled ${target} DISABLE_PRECOMPILE_HEADERS)
        if(target MATCHES "^wl_pch_" OR disabled)
            continue()
        endif()
        wl_code_kind(${target} kind)
        get_target_property(unchecked ${target} WL_UNCHECKED)
        if(unchecked AND kind STREQUAL "test")
            set(kind test_unchecked)
        endif()
        if(kind)
            target_precompile_headers(${target} REUSE_FROM wl_pch_${kind})
            # The files include their meta-object code, so the target's own moc unit is mostly
            # empty: loading the precompiled header would be nearly all of its compile.
            get_target_property(binary_dir ${target} BINARY_DIR)
            set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${target}
                                        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        endif()
    endforeach()
endfunction()
