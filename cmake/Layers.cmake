# Fails the build on an include that points the wrong way: app -> library -> platform, and inside the library
# from a subsystem to one that is built on it.
# Included, this file adds the target `layers`; run as a script, it does the checking.
if(NOT CMAKE_SCRIPT_MODE_FILE)
    file(GLOB_RECURSE layered CONFIGURE_DEPENDS include/* src/* DataSync/* platform/*.h platform/*.cpp platform/*.inc
         app/* tests/*.h tests/*.cpp bench/*.cpp fuzz/*.h fuzz/*.cpp)
    add_custom_command(
        OUTPUT layers.checked
        COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -P ${CMAKE_CURRENT_LIST_FILE}
        COMMAND ${CMAKE_COMMAND} -E touch layers.checked
        DEPENDS ${layered} ${CMAKE_CURRENT_LIST_FILE}
        COMMENT "Checking the layers")
    add_custom_target(layers DEPENDS layers.checked)
    return()
endif()

# Fails on an include in the files of the folders IN, but the files and folders of EXCEPT, that names one of
# `headers` (a pattern of the start of its path), starts at the root, or has a "..", "." or empty folder in
# its path. ALLOW gives includes that one file may make all the same, each as FILE=HEADER.
function(forbid why headers)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "IN;EXCEPT;ALLOW")
    foreach(folder IN LISTS arg_IN)
        file(GLOB_RECURSE files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.inc)
        if(folder MATCHES "^include/tamsel/" AND EXISTS ${ROOT}/${folder}.h)
            list(APPEND files ${ROOT}/${folder}.h)
        endif()
        foreach(file IN LISTS files)
            set(excepted FALSE)
            foreach(except IN LISTS arg_EXCEPT)
                string(FIND "${file}" "${ROOT}/${except}/" at)
                if(at EQUAL 0 OR file STREQUAL "${ROOT}/${except}")
                    set(excepted TRUE)
                endif()
            endforeach()
            if(excepted)
                continue()
            endif()
            file(STRINGS ${file} lines
                 REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](\\.\\.?/|[^>\"]*/\\.?\\.?/|/|(${headers}))")
            foreach(allowed IN LISTS arg_ALLOW)
                string(REPLACE "=" ";" allowed "${allowed}")
                list(GET allowed 0 allowed_file)
                list(GET allowed 1 allowed_header)
                if(file STREQUAL "${ROOT}/${allowed_file}")
                    list(FILTER lines EXCLUDE REGEX "[<\"]${allowed_header}[>\"]")
                endif()
            endforeach()
            if(lines)
                message(SEND_ERROR "${file}: ${lines}: ${why}")
            endif()
        endforeach()
    endforeach()
endfunction()

forbid("the platform knows neither the library nor the app" "tamsel/|app/" IN platform)
forbid("the library reaches the platform through <velquin/...> alone" "standin/|app/|sqlite3|SQLiteCpp/"
       IN include src DataSync)
forbid("what the library sees of the platform holds nothing of the stand-in" "standin/|sqlite3|SQLiteCpp/"
       IN platform/include/velquin)
forbid("the app and the tests see the library and the platform as the host does" "src/|platform/|DataSync/"
       IN app tests bench fuzz)

# The library's subsystems, in the order in which they are built, each with the ones that it rests on. A
# subsystem is its folder below src/ and include/tamsel/, and its header beside that folder (such as
# include/tamsel/frame.h); it includes another as <tamsel/SUBSYSTEM...> or, privately, as "SUBSYSTEM/...". The
# gateway bridge lies inside the folder of the rules bridge, and is checked on its own.
set(subsystems frame fileandpay fileandpay/gateway liabilities payrollcenter reports diagnostics)
set(frame_rests_on "")
set(fileandpay_rests_on frame)
set(fileandpay/gateway_rests_on frame fileandpay)
set(liabilities_rests_on frame fileandpay)
set(payrollcenter_rests_on frame fileandpay liabilities)
set(reports_rests_on frame)
set(diagnostics_rests_on frame fileandpay)
set(diagnostics_folders DataSync)
# The one include against the order: the version manager asks a new transaction processor of the gateway,
# through the processor's adapter, which versions it offers.
set(fileandpay_may_include_fileandpay/gateway
    src/fileandpay/FileAndPayVersionManager.cpp=tamsel/fileandpay/gateway/ProcessorAdapters.h)

foreach(subsystem IN LISTS subsystems)
    set(above ${subsystems})
    list(REMOVE_ITEM above ${subsystem} ${${subsystem}_rests_on})
    set(nested "")
    foreach(other IN LISTS subsystems)
        if(other MATCHES "^${subsystem}/")
            list(APPEND nested src/${other} include/tamsel/${other} include/tamsel/${other}.h)
        endif()
    endforeach()
    set(rests_on ${${subsystem}_rests_on})
    if(NOT rests_on)
        set(rests_on "the platform")
    endif()
    list(JOIN rests_on ", " rests_on)
    foreach(name IN LISTS above)
        forbid("${subsystem} rests only on ${rests_on}" "(tamsel/)?${name}[/.]"
               IN src/${subsystem} include/tamsel/${subsystem} ${${subsystem}_folders}
               EXCEPT ${nested} ALLOW ${${subsystem}_may_include_${name}})
    endforeach()
endforeach()
