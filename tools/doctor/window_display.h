// The doctor's window on Windows: a task dialog of the system's common
// controls, in the system's visual style.
#pragma once

#include "tools/doctor/doctor_window.h"

namespace wardrift::doctor {

// The command ids of the window's buttons, which a program driving the
// window (a test, say) sends to click them.
inline constexpr int kCopyReportCommand = 101;
inline constexpr int kOpenGameFolderCommand = 102;
inline constexpr int kCloseCommand = 8;  // IDCLOSE

// Shows `window` until the player closes it.
void showDoctorWindow(const DoctorWindow& window);

}  // namespace wardrift::doctor
