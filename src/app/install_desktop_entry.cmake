# Writes the desktop entry for the folder being installed into; run by `cmake --install`, so
# the paths follow whatever --prefix was given.
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)

# Inside the quoted Exec value the desktop-entry format wants ", `, $ and \ escaped, and the
# value itself doubles every backslash.
string(REPLACE "\\" "\\\\" quoted "${prefix}/furrowbook")
foreach(c "\"" "`" "$")
    string(REPLACE "${c}" "\\${c}" quoted "${quoted}")
endforeach()
string(REPLACE "\\" "\\\\" FB_DESKTOP_EXEC "\"${quoted}\"")
set(FB_DESKTOP_PATH "${prefix}")
set(FB_DESKTOP_ICON "${prefix}/furrowbook.svg")

configure_file("${FB_DESKTOP_TEMPLATE}" "${FB_DESKTOP_STAGING}/furrowbook.desktop" @ONLY)
file(INSTALL "${FB_DESKTOP_STAGING}/furrowbook.desktop" DESTINATION "${CMAKE_INSTALL_PREFIX}"
     PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                 WORLD_EXECUTE)
