// The doctor's run for its window: the same arguments, the same search and
// examination as from a prompt, given as the window shows them.
#pragma once

#include <span>
#include <string>

#include "tools/common/message.h"
#include "tools/doctor/doctor_window.h"

namespace wardrift::doctor {

struct WindowRun {
  DoctorWindow window;
  int exitCode;  // as the same run from a prompt gives it
};

// `program` is the doctor's own path, as for runDoctor.
WindowRun runForWindow(std::span<const std::string> args, const std::string& program,
                       const MessageCatalogue& words);

}  // namespace wardrift::doctor
