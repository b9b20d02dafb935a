#include "simhost/tests/loader_lock_held.h"

#include <string>

#include "simhost/plugin_module.h"
#include "simhost/tests/loader_lock_holder.h"

namespace wardrift::sim {

LoaderLockHeldElsewhere::LoaderLockHeldElsewhere()
    : held_(CreateEventW(nullptr, TRUE, FALSE, loaderLockEventName(L"held").c_str())),
      release_(CreateEventW(nullptr, TRUE, FALSE, loaderLockEventName(L"release").c_str())) {
  std::string holder = programFolder() + "loader_lock_holder.dll";
  loading_ = std::thread([this, holder] {
    LoadLibraryA(holder.c_str());
    loaded_ = true;
  });
  began_ = WaitForSingleObject(held_, 10000) == WAIT_OBJECT_0;
}

LoaderLockHeldElsewhere::~LoaderLockHeldElsewhere() {
  SetEvent(release_);
  loading_.join();
  CloseHandle(held_);
  CloseHandle(release_);
}

}  // namespace wardrift::sim
