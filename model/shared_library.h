// A system library opened when it is first wanted instead of linked
// (dlopen), so that a start that never needs it does not load it, and its
// functions found by name.
#pragma once

#include <dlfcn.h>

namespace kelmo {

class SharedLibrary {
 public:
  // extraFlags beside RTLD_NOW | RTLD_LOCAL: RTLD_NODELETE keeps the library
  // loaded once this is gone.
  explicit SharedLibrary(const char* file, int extraFlags = 0)
      : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL | extraFlags)) {}
  ~SharedLibrary() {
    if (handle_) dlclose(handle_);
  }
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // Sets function to the library's function of that name; false when the
  // library or the function is missing.
  template <typename Function>
  bool Find(Function& function, const char* name) const {
    function = handle_ ? reinterpret_cast<Function>(dlsym(handle_, name)) : nullptr;
    return function != nullptr;
  }

 private:
  void* handle_;
};

}  // namespace kelmo
