find_package(PkgConfig REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

pkg_check_modules(Format REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(Engine REQUIRED IMPORTED_TARGET
    sdl2 SDL2_mixer pangocairo pangoft2 fontconfig libcurl libcrypto libsecret-1 pugixml spdlog zlib)
pkg_check_modules(Server REQUIRED IMPORTED_TARGET libcrypto sqlite3 zlib)
# Header-only; server/http/HttpServer.cpp alone includes it.
find_package(Boost 1.74 REQUIRED)
# The tests' own HTTP clients and stand-in servers.
pkg_check_modules(Test REQUIRED IMPORTED_TARGET gmock cpp-httplib)
pkg_check_modules(Benchmark REQUIRED IMPORTED_TARGET benchmark)
