# The outside libraries, each as one target named lib::NAME.
find_package(PkgConfig REQUIRED)

function(kelmar_library name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
    add_library(lib::${name} ALIAS PkgConfig::${name})
endfunction()

kelmar_library(fmt fmt)
kelmar_library(stb stb)
kelmar_library(sdl sdl2)
kelmar_library(gles glesv2)
kelmar_library(fonts freetype2 fontconfig)
kelmar_library(openal openal)
kelmar_library(bullet bullet)
kelmar_library(enet libenet)
kelmar_library(curl libcurl)
kelmar_library(httpd libmicrohttpd gnutls)
kelmar_library(sqlite sqlite3)
kelmar_library(sodium libsodium)
kelmar_library(gtest gmock gtest)

# Recast ships no pkg-config file.
add_library(lib::recast INTERFACE IMPORTED GLOBAL)
target_link_libraries(lib::recast INTERFACE Recast Detour DetourCrowd)
