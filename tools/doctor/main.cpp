#include <iostream>
#include <string>
#include <vector>

#include "tools/doctor/doctor.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return wardrift::doctor::runDoctor(args, std::cout, std::cerr);
}
