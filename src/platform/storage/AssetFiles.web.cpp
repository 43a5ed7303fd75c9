#include "platform/storage/AssetFiles.h"

#include <emscripten.h>
#include <emscripten/fetch.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/Resources.h"

// The folders left out of the preloaded package, each "folder/" (cmake/Web.cmake names them
// and puts them next to the page under assets/).
#ifndef PINAFORE_ASSETS_ON_DEMAND
#error "PINAFORE_ASSETS_ON_DEMAND must list the content folders fetched on demand"
#endif

namespace engine::asset_files {

namespace {

// Fetches under way: the file's name and who waits for it.
std::map<std::string, std::vector<std::function<void()>>, std::less<>>& Pending() {
  static std::map<std::string, std::vector<std::function<void()>>, std::less<>> pending;
  return pending;
}

// A file of an on-demand folder that is not here yet. Names are the asset loader's ids,
// relative to the content folder; anything leaving it is never fetched.
bool IsFetched(const std::string& relative) {
  if (relative.find("..") != std::string::npos || relative.starts_with('/')) return false;
  bool onDemand = false;
  for (std::string_view folder : {PINAFORE_ASSETS_ON_DEMAND})
    if (relative.starts_with(folder)) onDemand = true;
  return onDemand && !Resources::PathOf(relative);
}

void Store(const std::string& relative, const char* data, size_t size) {
  const std::filesystem::path file = Resources::Folder() / relative;
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary);
  out.write(data, static_cast<std::streamsize>(size));
  if (!out) Log::Warning("AssetFiles: cannot keep the fetched \"" + relative + "\"");
}

void Arrived(emscripten_fetch_t* fetch) {
  const std::string relative = static_cast<const char*>(fetch->userData);
  std::free(fetch->userData);
  if (fetch->status == 200) Store(relative, fetch->data, static_cast<size_t>(fetch->numBytes));
  else Log::Warning("AssetFiles: \"" + relative + "\" could not be fetched (HTTP " + std::to_string(fetch->status) + ")");
  emscripten_fetch_close(fetch);
  auto found = Pending().find(relative);
  if (found == Pending().end()) return;
  std::vector<std::function<void()>> waiting = std::move(found->second);
  Pending().erase(found);
  for (auto& ready : waiting) ready();
}

// The page's own copy, with its relative address (the page's folder holds assets/).
std::string AddressOf(const std::string& relative) { return "assets/" + relative; }

// A synchronous read has to take the answer as text (a page's thread may not ask for bytes
// synchronously); each character is one byte of the file.
EM_JS(int, FetchNow, (const char* address, const char* file), {
  var request = new XMLHttpRequest();
  request.open('GET', UTF8ToString(address), false);
  request.overrideMimeType('text/plain; charset=x-user-defined');
  try {
    request.send(null);
  } catch (e) {
    return 0;
  }
  if (request.status !== 200) return 0;
  var text = request.responseText;
  var bytes = new Uint8Array(text.length);
  for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 0xff;
  var path = UTF8ToString(file);
  FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
  FS.writeFile(path, bytes);
  return 1;
});

}  // namespace

void WhenPresent(const std::string& relative, std::function<void()> ready) {
  if (!IsFetched(relative)) {
    ready();
    return;
  }
  auto [entry, first] = Pending().try_emplace(relative);
  entry->second.push_back(std::move(ready));
  if (!first) return;
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.onsuccess = Arrived;
  attr.onerror = Arrived;
  attr.userData = strdup(relative.c_str());
  emscripten_fetch(&attr, AddressOf(relative).c_str());
}

void PresentNow(const std::string& relative) {
  if (!IsFetched(relative)) return;
  const std::string file = (Resources::Folder() / relative).string();
  if (!FetchNow(AddressOf(relative).c_str(), file.c_str()))
    Log::Warning("AssetFiles: \"" + relative + "\" could not be fetched");
}

}  // namespace engine::asset_files
