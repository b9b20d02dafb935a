// wardrift-doctor's entry: the tools' one shell around the doctor's run.
#include "tools/common/tool_main.h"
#include "tools/doctor/doctor.h"

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
#else
int main(int argc, char** argv) {
#endif
  return wardrift::toolMain("wardrift-doctor", argc, argv, wardrift::doctor::runDoctor);
}
