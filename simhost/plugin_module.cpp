/*
 * Builds the plug-in's path from the running program's own folder, so the working directory does
 * not matter, and checks addresses against the image size in a module's PE headers.
 */
#include "simhost/plugin_module.h"

namespace wardrift::sim {

std::string programFolder() {
  std::string path(MAX_PATH, '\0');
  DWORD length;
  // A length equal to the buffer size means a truncated path.
  while ((length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()))) ==
         path.size()) {
    path.resize(path.size() * 2);
  }
  path.resize(length);
  return path.substr(0, path.rfind('\\') + 1);
}

HMODULE loadPlugin() {
  return LoadLibraryA((programFolder() + "wardrift.asi").c_str());
}

bool insideModule(HMODULE module, HostAddress address) {
  auto base = reinterpret_cast<HostAddress>(module);
  auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(module);
  auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(base + dos->e_lfanew);
  return address >= base && address - base < nt->OptionalHeader.SizeOfImage;
}

}  // namespace wardrift::sim
