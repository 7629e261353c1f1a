# Installs the build into a fresh folder and checks what lands there: the program, the desktop
# entry, the icons in every hicolor size, the AppStream metadata (with the project's licence) and
# the copyright file, the entry and the metadata validated.
set(root ${BUILD_DIR}/install-check)
file(REMOVE_RECURSE ${root})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${root}/usr
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
    usr/bin/rundfang
    usr/share/applications/org.rundfang.Rundfang.desktop
    usr/share/metainfo/org.rundfang.Rundfang.metainfo.xml
    usr/share/doc/rundfang/copyright)
foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND expected usr/share/icons/hicolor/${size}x${size}/apps/rundfang.png)
endforeach()
foreach(file IN LISTS expected)
    if(NOT EXISTS ${root}/${file})
        message(FATAL_ERROR "missing from the install tree: ${file}")
    endif()
endforeach()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${root}/usr/share/applications/org.rundfang.Rundfang.desktop
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0 OR out MATCHES "error")
    message(FATAL_ERROR "desktop-file-validate: ${out}")
endif()

find_program(APPSTREAMCLI appstreamcli REQUIRED)
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net ${root}/usr/share/metainfo/org.rundfang.Rundfang.metainfo.xml
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate: ${out}")
endif()

# The licence named alike in the metadata and the copyright file.
file(READ ${root}/usr/share/metainfo/org.rundfang.Rundfang.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<project_license>MIT</project_license>")
    message(FATAL_ERROR "the metadata names no MIT project licence")
endif()
file(READ ${root}/usr/share/doc/rundfang/copyright copyright)
if(NOT copyright MATCHES "^MIT License" OR NOT copyright MATCHES "Copyright \\(c\\) [0-9]+ Rundfang-holdet")
    message(FATAL_ERROR "the copyright file does not name the MIT licence and Rundfang-holdet")
endif()

# Each icon is the size its folder says.
foreach(size 16 32 256)
    file(READ ${root}/usr/share/icons/hicolor/${size}x${size}/apps/rundfang.png header LIMIT 24 HEX)
    string(SUBSTRING ${header} 32 8 width)
    math(EXPR width "0x${width}")
    if(NOT width EQUAL size)
        message(FATAL_ERROR "icon ${size}x${size} is ${width} wide")
    endif()
endforeach()
message(STATUS "install tree complete and valid")
