// The font system's configuration and font list, loaded while the rest of
// start-up goes on.
#pragma once

#include <thread>

namespace kelmo {

// Reading the font configuration and the list of installed fonts is the
// largest single piece of start-up and needs nothing of Qt: it runs on a
// thread of its own from construction, so that the application object and
// the settings are built meanwhile. Wait() before the first text is measured
// or drawn (the font system would otherwise load it a second time).
class FontSystemWarmUp {
 public:
  FontSystemWarmUp();
  ~FontSystemWarmUp();
  FontSystemWarmUp(const FontSystemWarmUp&) = delete;
  FontSystemWarmUp& operator=(const FontSystemWarmUp&) = delete;
  void Wait();

 private:
  std::thread loader_;
};

}  // namespace kelmo
