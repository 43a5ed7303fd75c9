// The plain class name of a type ("RemoteConfigManager", without namespaces), used to
// name the scene objects that singletons create and in their log lines.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace Kova::Utilities {

template <class T>
const std::string& TypeName() {
  static const std::string name = [] {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && demangled ? demangled.get() : typeid(T).name();
    auto colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
  }();
  return name;
}

}  // namespace Kova::Utilities
