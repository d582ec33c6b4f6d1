# Compiles each public header of the library in a file of its own, as a host may include it, and twice, so
# that a header that leans on the includes of another, or that can be read only once, fails the build.
file(GLOB_RECURSE public_headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/include
     ${PROJECT_SOURCE_DIR}/include/tamsel/*.h)
set(header_units)
foreach(header IN LISTS public_headers)
    string(REGEX REPLACE "[/.]" "_" name ${header})
    set(unit ${PROJECT_BINARY_DIR}/headers_alone/${name}.cpp)
    file(CONFIGURE OUTPUT ${unit} CONTENT "#include <${header}>\n#include <${header}>\n")
    list(APPEND header_units ${unit})
endforeach()
add_library(headers_alone OBJECT ${header_units})
target_link_libraries(headers_alone PRIVATE tamsel)
