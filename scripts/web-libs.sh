# Sourced by scripts/web: builds SDL2, SDL2_image, SDL2_ttf (with FreeType), SDL2_mixer,
# libpng, zlib and SQLite for WebAssembly from Debian's source packages, once, into a cache
# folder that outlives build trees and clones (emscripten's own ports download, and cannot
# work without a network). The cache is keyed by this file and the emscripten version, so a
# change to a recipe builds a fresh one.

# deb-src lines in a private apt configuration, so the machine's own sources stay as they are.
web_apt() { # apt-get args...
  local conf=$PINAFORE_WEB_WORK/apt
  if [ ! -d "$conf/lists" ]; then
    mkdir -p "$conf/lists/partial" "$conf/parts"
    : >"$conf/empty.list"
    local src
    for src in /etc/apt/sources.list.d/*.sources; do
      [ -f "$src" ] && sed 's/^Types: deb$/Types: deb-src/' "$src" >"$conf/parts/$(basename "$src")"
    done
    [ -f /etc/apt/sources.list ] && sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$conf/parts/main.list"
  fi
  apt-get -o Dir::Etc::SourceList="$conf/empty.list" -o Dir::Etc::SourceParts="$conf/parts" \
    -o Dir::State::Lists="$conf/lists" "$@"
}

web_fetch_sources() {
  local dir=$PINAFORE_WEB_WORK/sources
  [ -f "$dir/.done" ] && return 0
  mkdir -p "$dir"
  web_apt update -qq
  (cd "$dir" && web_apt source --download-only -qq libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype \
    libpng1.6 zlib sqlite3 2>&1 | grep -v "unsandboxed" || true)
  touch "$dir/.done"
}

web_unpack() { # source-package-prefix -> prints the unpacked folder
  local tarball
  tarball=$(ls "$PINAFORE_WEB_WORK"/sources/"$1"_*.orig.tar.* | grep -v -e ft2demos -e ft2docs -e www | head -1)
  local out=$PINAFORE_WEB_WORK/unpacked/$1
  rm -rf "$out" && mkdir -p "$out"
  tar xf "$tarball" -C "$out" --strip-components=1
  echo "$out"
}

web_cmake_lib() { # source-dir build-name [cmake args...]
  local src=$1 name=$2; shift 2
  emcmake cmake -S "$src" -B "$PINAFORE_WEB_WORK/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$WEB_PREFIX" -DCMAKE_PREFIX_PATH="$WEB_PREFIX" -DCMAKE_FIND_ROOT_PATH="$WEB_PREFIX" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS="$WEB_CFLAGS" -DCMAKE_CXX_FLAGS="$WEB_CFLAGS" "$@" >/dev/null
  cmake --build "$PINAFORE_WEB_WORK/build/$name" -j "$WEB_JOBS" >/dev/null
  cmake --install "$PINAFORE_WEB_WORK/build/$name" >/dev/null
}

web_build_zlib() {
  local src; src=$(web_unpack zlib)
  (cd "$src" && CFLAGS="$WEB_CFLAGS" emconfigure ./configure --static --prefix="$WEB_PREFIX" >/dev/null &&
    emmake make -j "$WEB_JOBS" libz.a >/dev/null && emmake make install >/dev/null)
}

web_build_sqlite() {
  # The amalgamation is generated with the machine's own compiler and tclsh, then compiled for the web.
  local src; src=$(web_unpack sqlite3)
  (cd "$src" && ./configure --disable-tcl >/dev/null && make sqlite3.c >/dev/null)
  mkdir -p "$WEB_PREFIX/lib" "$WEB_PREFIX/include"
  emcc $WEB_CFLAGS -O2 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=1 -c "$src/sqlite3.c" -o "$src/sqlite3.o"
  emar rcs "$WEB_PREFIX/lib/libsqlite3.a" "$src/sqlite3.o"
  cp "$src/sqlite3.h" "$WEB_PREFIX/include/"
}

web_build_all() {
  web_fetch_sources
  web_build_zlib
  web_cmake_lib "$(web_unpack libpng1.6)" libpng -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_ROOT="$WEB_PREFIX"
  web_build_sqlite
  web_cmake_lib "$(web_unpack libsdl2)" sdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=ON \
    -DSDL_PTHREADS=ON
  web_cmake_lib "$(web_unpack freetype)" freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$WEB_PREFIX"
  web_cmake_lib "$(web_unpack libsdl2-ttf)" sdl2_ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DSDL2TTF_SAMPLES=OFF
  web_cmake_lib "$(web_unpack libsdl2-image)" sdl2_image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_PNG=ON
  web_cmake_lib "$(web_unpack libsdl2-mixer)" sdl2_mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF
}

# Sets WEB_PREFIX to the cached libraries, building them first when the cache has none.
web_libraries() {
  local key
  key=$( (cat "$PINAFORE_ROOT/scripts/web-libs.sh"; emcc --version | head -1) | sha256sum | cut -c1-12)
  local cache=${PINAFORE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pinafore/web-libs}
  WEB_PREFIX=$cache/$key
  [ -f "$WEB_PREFIX/.complete" ] && return 0
  echo "== building the web libraries into $WEB_PREFIX (once)"
  PINAFORE_WEB_WORK=$cache/work-$key
  WEB_CFLAGS="-pthread -O2"
  WEB_JOBS=${JOBS:-4}
  rm -rf "$WEB_PREFIX" "$PINAFORE_WEB_WORK/unpacked" "$PINAFORE_WEB_WORK/build"
  mkdir -p "$WEB_PREFIX"
  web_build_all
  rm -rf "$PINAFORE_WEB_WORK/unpacked" "$PINAFORE_WEB_WORK/build"
  touch "$WEB_PREFIX/.complete"
}
