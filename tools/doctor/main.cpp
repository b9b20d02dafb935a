// wardrift-doctor's entry: the tools' one shell around the doctor's run; in
// the windowed program, around its window when Explorer starts it.
#include "tools/common/tool_main.h"
#include "tools/doctor/doctor.h"

#ifdef WARDRIFT_DOCTOR_WINDOW
#include "tools/doctor/window_entry.h"
#endif

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
#ifdef WARDRIFT_DOCTOR_WINDOW
  if (wardrift::doctor::opensAWindow(argc, argv)) {
    return wardrift::toolMain("wardrift-doctor", argc, argv, wardrift::doctor::runWindow);
  }
#endif
#else
int main(int argc, char** argv) {
#endif
  return wardrift::toolMain("wardrift-doctor", argc, argv, wardrift::doctor::runDoctor);
}
