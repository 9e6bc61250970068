# What installing puts where, beyond the programs themselves (see the folders' own lists).

find_package(Python3 REQUIRED COMPONENTS Interpreter)

# Files that name where the programs are (desktop entries, browser host manifests, the
# service's unit) are filled in when they are installed, from that install's prefix: a
# `cmake --install --prefix` to another folder gives files that start the programs beside them.
# wl_install_configured(TEMPLATE NAME DESTINATION [SYSCONF]): DESTINATION is relative to the
# prefix, or with SYSCONF to the configuration folder (/etc for the prefix /usr).
function(wl_install_configured template name destination)
    cmake_parse_arguments(PARSE_ARGV 3 arg "SYSCONF" "" "")
    install(CODE "set(wl_template [[${template}]])
set(wl_name [[${name}]])
set(wl_destination [[${destination}]])
set(wl_sysconf ${arg_SYSCONF})
set(wl_bindir [[${CMAKE_INSTALL_BINDIR}]])
set(wl_sysconfdir [[${CMAKE_INSTALL_SYSCONFDIR}]])
include([[${PROJECT_SOURCE_DIR}/cmake/InstallConfiguredFile.cmake]])")
endfunction()

# A desktop entry with its texts in every language of translations/, written at build time.
function(wl_translated_desktop_entry template output)
    add_custom_command(OUTPUT ${output}
                       COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/cmake/translate-desktop-entry.py
                               ${template} ${output} ${WORKLARK_TS_FILES}
                       DEPENDS ${template} ${WORKLARK_TS_FILES} ${PROJECT_SOURCE_DIR}/cmake/translate-desktop-entry.py
                       COMMENT "Translating ${template}")
    get_filename_component(name ${output} NAME)
    add_custom_target(${name}_translated ALL DEPENDS ${output})
endfunction()

install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The pages and the picture the README links to.
install(DIRECTORY docs DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY LICENSES DESTINATION ${CMAKE_INSTALL_DOCDIR})
