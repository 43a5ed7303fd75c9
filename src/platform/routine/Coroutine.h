// The C++20 coroutine names (std::coroutine_handle, std::suspend_always, ...) for the
// routines. Where the C++ library ships only the older experimental header (the web's libc++),
// its names are brought into std, so the routine code reads the same everywhere.
// Rule: include this instead of <coroutine>.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
