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
# Content folders no first screen shows stay out of the preloaded package and lie next to
# the page under assets/, each file fetched alone when a load first asks (AssetFiles.h). The
# icons come only so; the later folders also come together in pinafore-later.data, which the
# page reads while the game's loading screen shows (web/pre.js).
set(PINAFORE_WEB_ON_DEMAND sprites/icons/dress sprites/icons/items)
set(PINAFORE_WEB_LATER sprites/doll sprites/themes sprites/rewards)
list(TRANSFORM PINAFORE_WEB_ON_DEMAND APPEND "/\"" OUTPUT_VARIABLE on_demand_names)
list(TRANSFORM PINAFORE_WEB_LATER APPEND "/\"" OUTPUT_VARIABLE later_names)
list(APPEND on_demand_names ${later_names})
list(TRANSFORM on_demand_names PREPEND "\"")
list(JOIN on_demand_names "," on_demand_names)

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
# each also gzip-compressed for the server, with the later package and the on-demand folders.
find_program(PINAFORE_NODE node REQUIRED)
function(pinafore_web_page target)
  set(site "${CMAKE_BINARY_DIR}/site")
  # Called from src/, where the platform library's sources are.
  set_source_files_properties("${CMAKE_SOURCE_DIR}/src/platform/storage/AssetFiles.web.cpp"
    PROPERTIES COMPILE_DEFINITIONS "PINAFORE_ASSETS_ON_DEMAND=${on_demand_names}")
  # The automation scripts are for the desktop's command line; the on-demand folders are
  # copied beside the page instead.
  set(on_demand_excluded "")
  set(on_demand_copies "")
  foreach(folder IN LISTS PINAFORE_WEB_ON_DEMAND PINAFORE_WEB_LATER)
    list(APPEND on_demand_excluded "--exclude-file=*/assets/${folder}")
    list(APPEND on_demand_copies COMMAND ${CMAKE_COMMAND} -E copy_directory "${CMAKE_SOURCE_DIR}/assets/${folder}"
      "${site}/assets/${folder}")
  endforeach()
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
    "--exclude-file=*.md" "--exclude-file=*/assets/scripts" ${on_demand_excluded}
    # Only the page's browser test calls it (platform/app/ObjectQuery.web.cpp).
    "-Wl,--undefined=pinafore_object_point")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/pre.js"
    "${CMAKE_SOURCE_DIR}/web/index.html" "${CMAKE_SOURCE_DIR}/web/pack.mjs")
  file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${asset_files})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/web/index.html" "${site}/index.html"
    COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/assets/sprites/ui/app_icon.png" "${site}/icon.png"
    # The internet check asks the page's own site for this (empty) file.
    COMMAND ${CMAKE_COMMAND} -E touch "${site}/online"
    COMMAND ${CMAKE_COMMAND} -E rm -rf "${site}/assets"
    ${on_demand_copies}
    COMMAND "${PINAFORE_NODE}" "${CMAKE_SOURCE_DIR}/web/pack.mjs" "${CMAKE_SOURCE_DIR}/assets" "${site}/pinafore-later"
      ${PINAFORE_WEB_LATER}
    COMMAND gzip -kf9 "${site}/${target}.js" "${site}/${target}.wasm" "${site}/${target}.data"
      "${site}/${target}.worker.js" "${site}/pinafore-later.json"
    VERBATIM)
endfunction()
