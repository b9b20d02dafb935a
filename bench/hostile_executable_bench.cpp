// The doctor's read of the largest executables it takes, from the file on
// disk to its answer: the most sections the format allows, each of them the
// whole image of 128 MiB (refused), and one section of the whole image (laid
// out). Each file is written once, sparse, in the temporary folder.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/doctor/game_image.h"
#include "tools/doctor/tests/pe_writer.h"

namespace wardrift {
namespace {

class SparseExecutable {
 public:
  SparseExecutable(const std::string& name, std::uint16_t sections)
      : path_(std::filesystem::temp_directory_path() / name) {
    std::vector<std::uint8_t> headers =
        doctor::testing_support::sectionsOverAndOver(sections, doctor::kMaxImageSize);
    {
      std::ofstream file(path_, std::ios::binary);
      file.write(reinterpret_cast<const char*>(headers.data()),
                 static_cast<std::streamsize>(headers.size()));
    }
    std::filesystem::resize_file(path_, doctor::kMaxImageSize);
  }
  ~SparseExecutable() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  SparseExecutable(const SparseExecutable&) = delete;
  SparseExecutable& operator=(const SparseExecutable&) = delete;

  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

void readExecutable(benchmark::State& state, std::uint16_t sections, bool laidOut) {
  SparseExecutable file("wardrift-bench-" + std::to_string(sections) + "-sections.exe", sections);
  for (auto _ : state) {
    doctor::GameImageRead read = doctor::readGameImage(file.path());
    if (read.image.has_value() != laidOut) {
      state.SkipWithError(("unexpected answer: " + read.error).c_str());
      return;
    }
    benchmark::DoNotOptimize(read);
  }
}

void mostSectionsEachTheWholeImage(benchmark::State& state) {
  readExecutable(state, 0xFFFF, false);
}

void oneSectionOfTheWholeImage(benchmark::State& state) {
  readExecutable(state, 1, true);
}

BENCHMARK(mostSectionsEachTheWholeImage)->Unit(benchmark::kMillisecond);
BENCHMARK(oneSectionOfTheWholeImage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wardrift
