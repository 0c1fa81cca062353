find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(ENGINE_PACKAGES REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image glesv2 bullet-float64 raqm freetype2 fontconfig openal libenet sqlite3 libcrypto spdlog fmt
  libcurl cpp-httplib icu-uc icu-i18n)
# Only their headers: the libraries are loaded when they are first needed.
pkg_check_modules(FFMPEG REQUIRED libavformat libavcodec libavutil libswscale libswresample)
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::ENGINE_PACKAGES Threads::Threads ${CMAKE_DL_LIBS})
target_include_directories(engine_libraries SYSTEM INTERFACE ${FFMPEG_INCLUDE_DIRS})

pkg_check_modules(APP_PACKAGES REQUIRED IMPORTED_TARGET tomlplusplus)
add_library(app_libraries INTERFACE)
target_link_libraries(app_libraries INTERFACE PkgConfig::APP_PACKAGES)
