# The web build: the same game compiled with emscripten for phones' browsers. SDL2 and the
# other libraries come from the folder scripts/web builds them into (PINAFORE_WEB_PREFIX);
# the page, its start-up script and its server are in web/. No X11, curl, tests or benchmarks.
set(PINAFORE_WEB_PREFIX "" CACHE PATH "Folder of the web builds of SDL2 and the other libraries (scripts/web)")
if(NOT EXISTS "${PINAFORE_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "PINAFORE_WEB_PREFIX must name the folder of libraries that scripts/web builds")
endif()

set(PINAFORE_OTHER_PLATFORM_SOURCES "\\.desktop\\.cpp$")
# Packed into the page's file system at /assets (see pinafore_web_page).
set(PINAFORE_ASSETS_DIR "/assets")

# Every library was built with threads; a few worker threads (the SDK callbacks, the analytics
# writer) run as the browser's workers, which needs the page served cross-origin isolated.
add_compile_options(-pthread -fexceptions)
add_link_options(-pthread -fexceptions)
# This clang finds the coroutine machinery in std::experimental (see routine/Coroutine.h) and
# says so at every coroutine.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# The header-only libraries come from the machine's packages; only their own folders are
# put on the include path (the machine's other headers are not the web's).
set(web_include "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${web_include}")
foreach(header nlohmann/json.hpp CLI/CLI.hpp)
  get_filename_component(folder "${header}" DIRECTORY)
  find_path(header_root "${header}" PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT header_root)
    message(FATAL_ERROR "${header} not found: install nlohmann-json3-dev and libcli11-dev")
  endif()
  file(CREATE_LINK "${header_root}/${folder}" "${web_include}/${folder}" SYMBOLIC)
  unset(header_root CACHE)
endforeach()

set(web_lib "${PINAFORE_WEB_PREFIX}/lib")
add_library(pinafore_web_libraries INTERFACE)
target_include_directories(pinafore_web_libraries SYSTEM INTERFACE "${PINAFORE_WEB_PREFIX}/include"
  "${PINAFORE_WEB_PREFIX}/include/SDL2" "${web_include}")
# By path: -lSDL2_mixer and friends would switch on emscripten's own ports, which download.
target_link_libraries(pinafore_web_libraries INTERFACE "${web_lib}/libSDL2_image.a" "${web_lib}/libSDL2_ttf.a"
  "${web_lib}/libfreetype.a" "${web_lib}/libSDL2_mixer.a" "${web_lib}/libSDL2.a" "${web_lib}/libpng16.a"
  "${web_lib}/libz.a" "${web_lib}/libsqlite3.a")
set(PINAFORE_PLATFORM_LIBS pinafore_web_libraries)
set(PINAFORE_CLI_LIB "")

# The game as pinafore.js + .wasm + .data (the assets) + .worker.js in site/, next to the page,
# each also gzip-compressed for the server.
function(pinafore_web_page target)
  set(site "${CMAKE_BINARY_DIR}/site")
  # SDL's audio and its callbacks use these; they are in a file because the shell would take
  # their $ for its own.
  file(WRITE "${CMAKE_BINARY_DIR}/web-library-functions.json" "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${site}")
  # Memory may grow past the first 256 MiB; with threads that makes JavaScript's reads of the
  # heap a little slower, which the game's little JavaScript does not feel.
  target_link_options(${target} PRIVATE -Wno-pthreads-mem-growth
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=268435456 -sPTHREAD_POOL_SIZE=4
    -sFETCH=1 -lidbfs.js -sFORCE_FILESYSTEM=1 -sMAX_WEBGL_VERSION=2 -sENVIRONMENT=web,worker
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/web-library-functions.json"
    "--pre-js=${CMAKE_SOURCE_DIR}/web/pre.js"
    "--preload-file=${CMAKE_SOURCE_DIR}/assets@/assets"
    "--exclude-file=*.md")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/pre.js"
    "${CMAKE_SOURCE_DIR}/web/index.html")
  file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${asset_files})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/web/index.html" "${site}/index.html"
    COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/assets/sprites/ui/app_icon.png" "${site}/icon.png"
    COMMAND gzip -kf9 "${site}/${target}.js" "${site}/${target}.wasm" "${site}/${target}.data"
      "${site}/${target}.worker.js"
    VERBATIM)
endfunction()
