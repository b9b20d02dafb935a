// The catalogue tool against large and hostile shop files: each form's time
// against the plain report's on the same file, its peak memory against the
// file's size, and the plug-in's reader speed, which the tool's sentence on a
// file too large for it quotes. Each run is the whole program's work (read
// FILE and TABLE, examine, write) in a child process of its own, so that its
// peak memory is its own.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/large_catalogue.h"
#include "catalogue/load_catalogue.h"
#include "tools/catalogue/run_catalogue_tool.h"
#include "tools/common/offline_host.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Run {
  double seconds;
  double peakMegabytes;
  int exitCode;
};

// One run of the tool in a child process: its time, peak memory and status.
Run runTool(const std::vector<std::string>& args) {
  auto start = Clock::now();
  pid_t child = fork();
  if (child == 0) {
    // The output made as the shell would write it, to nowhere.
    wardrift::ToolResult result = wardrift::runCatalogueTool(args);
    if (result.moreOut) result.moreOut([](std::string_view) { return true; });
    _exit(result.exitCode);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return {seconds, static_cast<double>(usage.ru_maxrss) / 1024.0,
          WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

std::string written(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
  return path.string();
}

std::string tableText(const std::vector<std::pair<std::string, std::uint8_t>>& table) {
  std::string text;
  for (const auto& [name, flag] : table) text += name + " " + std::to_string(flag) + "\n";
  return text;
}

// Each form on `shop`, its time as a multiple of the report's and its peak
// memory as a multiple of the file's size.
void compareForms(const char* title, const std::string& shop, const std::string& table,
                  const std::string& name) {
  double megabytes = static_cast<double>(fs::file_size(shop)) / (1024.0 * 1024.0);
  std::printf("\n%s: %.1f MB\n", title, megabytes);
  std::printf("  %-22s %9s %9s %10s %9s\n", "form", "seconds", "x report", "peak MB", "x file");
  const std::vector<std::pair<const char*, std::vector<std::string>>> forms{
      {"report", {"--items", table, shop}},
      {"--check", {"--check", "--items", table, shop}},
      {"--why", {"--why", name, "--items", table, shop}},
      {"--picks", {"--picks", "--items", table, shop}},
      {"--draw 1000", {"--draw", "1000", "--seed", "1", "--items", table, shop}},
      {"--json (report)", {"--json", "--items", table, shop}},
      {"--check --json", {"--check", "--json", "--items", table, shop}},
      {"--why --json", {"--why", name, "--json", "--items", table, shop}},
  };
  double report = 0;
  for (const auto& [form, args] : forms) {
    Run run = runTool(args);
    if (report == 0) report = run.seconds;
    std::printf("  %-22s %9.3f %9.2f %10.1f %9.2f\n", form, run.seconds, run.seconds / report,
                run.peakMegabytes, run.peakMegabytes / megabytes);
  }
}

// The plug-in's reader on a file from the disk's cache, as a re-dress reads
// it: megabytes a second.
double readerSpeed(const std::string& shop,
                   const std::vector<std::pair<std::string, std::uint8_t>>& table) {
  double best = 0;
  for (int round = 0; round < 3; ++round) {
    wardrift::OfflineHost host;
    host.useItemTable(table, static_cast<std::uint32_t>(table.size()));
    wardrift::ClothesCatalogue catalogue;
    auto start = Clock::now();
    wardrift::loadCatalogueFile(shop.c_str(), catalogue, host);
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    double speed = static_cast<double>(fs::file_size(shop)) / (1024.0 * 1024.0) / seconds;
    best = std::max(best, speed);
  }
  return best;
}

}  // namespace

int main() {
  fs::path dir =
      fs::temp_directory_path() / ("wardrift-catalogue-bench-" + std::to_string(getpid()));
  fs::create_directories(dir);
  auto table = wardrift::largeItemTable();
  std::string tableFile = written(dir / "items.txt", tableText(table));

  // About 32 MB of entry lines over 600 names, with notes and lines not taken.
  std::string large = written(dir / "large.dat", wardrift::largeShopFile(900000));
  std::printf("the plug-in's reader: %.0f MB a second (the best of three, from the disk's cache)\n",
              readerSpeed(large, table));
  compareForms("entry lines over 600 names", large, tableFile, "item7");
  fs::remove(large);

  // The same ten times over: past the size a re-dress reads without a wait,
  // as large as the 32-bit .exe is asked to take.
  std::string huge = written(dir / "huge.dat", wardrift::largeShopFile(9000000));
  compareForms("entry lines over 600 names, ten times over", huge, tableFile, "item7");
  fs::remove(huge);

  // Near names: 20,000 table names, and 20,000 lines each one letter from one.
  std::vector<std::pair<std::string, std::uint8_t>> names;
  std::string nearLines = "section prices\nsection Clothes\n";
  for (int i = 0; i < 20000; ++i) {
    names.emplace_back("garment_" + std::to_string(i), 1);
    nearLines += "garmnt_" + std::to_string(i) + ", x, part, 0\n";
  }
  compareForms("20,000 lines one letter from 20,000 table names",
               written(dir / "near.dat", nearLines), written(dir / "names.txt", tableText(names)),
               "garmnt_7");

  // One garment named by 160,000 lines, each with a note.
  std::string oneName = "section prices\nsection Clothes\n";
  for (int i = 0; i < 160000; ++i) oneName += "hat, x, hat, 5\n";
  compareForms("160,000 lines naming one garment, each with a note",
               written(dir / "one_name.dat", oneName), tableFile, "hat");

  fs::remove_all(dir);
  return 0;
}
