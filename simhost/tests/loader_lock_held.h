// Another module's start-up holding the loader lock: loader_lock_holder.dll
// loaded on a thread of its own, its DllMain waiting until this object lets
// it go, at its end.
#pragma once

#include <windows.h>

#include <atomic>
#include <thread>

namespace wardrift::sim {

class LoaderLockHeldElsewhere {
 public:
  LoaderLockHeldElsewhere();
  ~LoaderLockHeldElsewhere();
  LoaderLockHeldElsewhere(const LoaderLockHeldElsewhere&) = delete;
  LoaderLockHeldElsewhere& operator=(const LoaderLockHeldElsewhere&) = delete;

  // Whether the module's DllMain runs now, holding the lock; the constructor
  // waits a few seconds at most for it to begin.
  bool held() const { return began_ && !loaded_; }

 private:
  HANDLE held_;
  HANDLE release_;
  std::atomic<bool> loaded_{false};
  bool began_ = false;
  std::thread loading_;
};

}  // namespace wardrift::sim
