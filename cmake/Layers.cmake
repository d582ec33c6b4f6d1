# Fails the build on an include that points the wrong way: app -> library -> platform.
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
