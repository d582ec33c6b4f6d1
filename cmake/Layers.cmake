# Fails the build on an include that points the wrong way: app -> library -> platform, and inside the library
# from a subsystem to one that is built on it.
# Included, this file adds the target `layers`; run as a script, it does the checking.
if(NOT CMAKE_SCRIPT_MODE_FILE)
    file(GLOB_RECURSE layered CONFIGURE_DEPENDS include/* src/* DataSync/* platform/*.h platform/*.cpp app/*
         tests/*.h tests/*.cpp bench/*.cpp fuzz/*.h fuzz/*.cpp)
    add_custom_command(
        OUTPUT layers.checked
        COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -P ${CMAKE_CURRENT_LIST_FILE}
        COMMAND ${CMAKE_COMMAND} -E touch layers.checked
        DEPENDS ${layered} ${CMAKE_CURRENT_LIST_FILE}
        COMMENT "Checking the layers")
    add_custom_target(layers DEPENDS layers.checked)
    return()
endif()

function(forbid why headers)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
        if(folder MATCHES "^include/tamsel/" AND EXISTS ${ROOT}/${folder}.h)
            list(APPEND files ${ROOT}/${folder}.h)
        endif()
        foreach(file IN LISTS files)
            file(STRINGS ${file} lines REGEX "^ *# *include *[<\"](${headers}|\\.\\./|/)")
            if(lines)
                message(SEND_ERROR "${file}: ${lines}: ${why}")
            endif()
        endforeach()
    endforeach()
endfunction()

forbid("the platform knows neither the library nor the app" "tamsel/|app/" platform)
forbid("the library reaches the platform through <velquin/...> alone" "standin/|app/|sqlite3|SQLiteCpp/"
       include src DataSync)
forbid("what the library sees of the platform holds nothing of the stand-in" "standin/|sqlite3|SQLiteCpp/"
       platform/include/velquin)
forbid("the app and the tests see the library and the platform as the host does" "src/|platform/|DataSync/"
       app tests bench fuzz)

# The library's subsystems, in the order in which they are built, each with the ones that it rests on. A
# subsystem is its folder below src/ and include/tamsel/, and its header include/tamsel/SUBSYSTEM.h; it includes
# another as <tamsel/SUBSYSTEM...> or, privately, as "SUBSYSTEM/...".
set(subsystems frame fileandpay liabilities payrollcenter reports diagnostics)
set(frame_rests_on "")
set(fileandpay_rests_on frame)
set(liabilities_rests_on frame fileandpay)
set(payrollcenter_rests_on frame fileandpay liabilities)
set(reports_rests_on frame)
set(diagnostics_rests_on frame fileandpay)
set(diagnostics_folders DataSync)

foreach(subsystem IN LISTS subsystems)
    set(above ${subsystems})
    list(REMOVE_ITEM above ${subsystem} ${${subsystem}_rests_on})
    # The gateway bridge shares the folder of the rules bridge, and only the app uses it.
    if(NOT subsystem STREQUAL "fileandpay")
        list(APPEND above "fileandpay/gateway")
    endif()
    if(above)
        set(rests_on ${${subsystem}_rests_on})
        if(NOT rests_on)
            set(rests_on "the platform")
        endif()
        list(JOIN rests_on ", " rests_on)
        list(JOIN above "|" names)
        forbid("${subsystem} rests only on ${rests_on}" "(tamsel/)?(${names})[/.]" src/${subsystem}
               include/tamsel/${subsystem} ${${subsystem}_folders})
    endif()
endforeach()
