#include "simhost/plugin_module.h"

namespace wardrift::sim {

std::string programFolder() {
  char path[MAX_PATH];
  DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path, length);
  return folder.substr(0, folder.rfind('\\') + 1);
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
