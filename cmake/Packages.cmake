# The installed libraries, each as an imported target. packages.txt names their Debian packages.

find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(GTest REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(WebKit REQUIRED IMPORTED_TARGET wpe-webkit-1.1 wpebackend-fdo-1.0 wayland-server)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(Minizip REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(Pcre2 REQUIRED IMPORTED_TARGET libpcre2-8)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)

if(NOT DEFINED ENV{JAVA_HOME})
    file(GLOB debian_jdk "/usr/lib/jvm/java-17-openjdk-*")
    list(GET debian_jdk 0 debian_jdk)
    set(ENV{JAVA_HOME} "${debian_jdk}")
endif()
find_package(Java 17 REQUIRED COMPONENTS Runtime Development)
find_package(JNI REQUIRED COMPONENTS JVM)
