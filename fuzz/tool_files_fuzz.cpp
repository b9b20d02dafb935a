// The files the tools read from players and modders, as arbitrary bytes: the
// doctor's game executable, laid out and examined, with both of its reports
// written in full; and the catalogue tool's item table file. Reading outside
// the buffer is caught by the sanitizer; a broken invariant aborts.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/host_addresses.h"
#include "shop_input.h"
#include "tools/catalogue/input_error.h"
#include "tools/catalogue/item_table_file.h"
#include "tools/common/codes.h"
#include "tools/common/offline_host.h"
#include "tools/common/open_failure.h"
#include "tools/doctor/examination.h"
#include "tools/doctor/examine_image.h"
#include "tools/doctor/json_report.h"
#include "tools/doctor/library_file.h"
#include "tools/doctor/messages.h"
#include "tools/doctor/pe_image.h"
#include "tools/doctor/text_report.h"
#include "tools/doctor/verdict.h"

namespace wardrift::fuzz {
namespace {

// What the doctor finds beside the executable, from the input's last bytes:
// every part of the reports gets written.
doctor::ShopFindings shopFindings(FuzzedDataProvider& input) {
  // The flags are drawn independently, so contradictory findings turn up too, such as a file that
  // was not found but still has picks and a clothes section. The code after this must cope with
  // any mix.
  doctor::ShopFindings shop;
  shop.path = "GAME\\data\\shopping.dat";
  shop.pathTooLong = input.ConsumeBool();
  shop.found = input.ConsumeBool();
  // A reason for a failed open is drawn only when the path fitted and no file was found. An
  // exhausted input yields false and then 0, so an empty input lands here with the enumerator of
  // value 0. The range ends at kOther: an enumerator placed after it would never be drawn.
  if (!shop.found && !shop.pathTooLong) {
    shop.openFailure = static_cast<OpenFailure>(
        input.ConsumeIntegralInRange(0, static_cast<int>(OpenFailure::kOther)));
  }
  shop.byteOrderMark = input.ConsumeBool();
  shop.utf16 = input.ConsumeBool();
  shop.clothesSection = input.ConsumeBool();
  // One byte per slot, modulo 4: a byte of 7 gives 3 picks, a byte of 4 gives none.
  for (std::uint32_t& picks : shop.picks) picks = input.ConsumeIntegralInRange(0, 3);
  shop.notTaken = input.ConsumeIntegral<std::uint32_t>();
  return shop;
}

// Up to two files of each kind beside the game, of any kind a library can be.
std::vector<doctor::LibraryFile> libraryFiles(FuzzedDataProvider& input, const char* name) {
  std::vector<doctor::LibraryFile> files(input.ConsumeIntegralInRange(0, 2));
  for (doctor::LibraryFile& file : files) {
    file.path = std::string("GAME\\") + name;
    file.kind = static_cast<doctor::LibraryKind>(
        input.ConsumeIntegralInRange(0, static_cast<int>(doctor::LibraryKind::kDamaged)));
    // Version and company are drawn whatever the kind, and the reason is set for each file, so the
    // reports also meet a damaged library that has a version.
    file.version = input.ConsumeBool() ? "1.2.3.4" : "";
    file.companyName = input.ConsumeBool() ? "Microsoft Corporation" : "";
    file.reason = "cut";
  }
  return files;
}

// Takes the findings by value because it fills in the image and then moves them into the verdict;
// the caller's copy stays as it was.
void examineExecutable(std::span<const std::uint8_t> file, doctor::DoctorFindings findings) {
  doctor::PeReadResult pe = doctor::readPeImage(file);
  if (!pe.image) {
    require(!pe.error.empty() && pe.error.find('\n') == std::string::npos,
            "a refused executable gets a one-line reason");
    return;
  }
  require(pe.image->base == host::kImageBase, "only an image at the game's base is laid out");
  // Has to come before the bytes are moved into the host below, which leaves nothing here to
  // measure.
  require(!pe.image->bytes.empty() && pe.image->bytes.size() <= doctor::kMaxImageSize,
          "the image's size is plausible");

  OfflineHost host;
  host.useCodeImage(std::move(pe.image->bytes), pe.image->base);
  findings.image = doctor::examineImage(host);
  doctor::Examination examination = doctor::judge(std::move(findings));
  int exitCode = doctor::exitCodeOf(examination.verdict);
  require(exitCode >= 0 && exitCode <= 2, "the verdict's exit code is 0, 1 or 2");

  const MessageCatalogue& messages = doctor::englishMessages();
  std::string text = doctor::textReport(examination, messages, 80);
  require(!text.empty() && text.back() == '\n', "the text report ends its line");
  std::string object = doctor::jsonReport(examination, messages);
  // The first newline must also be the last character: "{}\n" has size 3 and its newline at 2,
  // while "{\n}\n" has size 4 and its first newline at 1, so it fails.
  require(
      object.starts_with('{') && object.ends_with("}\n") && object.find('\n') == object.size() - 1,
      "the JSON report is one object on one line");
}

void readItemTable(std::string_view text) {
  ItemTableLines items;
  try {
    items = parseItemTable(text, "items.txt");
  } catch (const InputError& error) {
    const Place& place = error.finding().place;
    require(place.line != 0 || error.finding().code == code::kTableUtf16,
            "a refused item table names the line, or says it is UTF-16");
    return;
  }
  for (const auto& [name, flag] : items) {
    require(!name.empty() && name.find_first_of(" \t\r\n,") == std::string::npos,
            "an item name is one field");
    require(flag <= 1, "a flag is 0 or 1");
  }
}

}  // namespace
}  // namespace wardrift::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wardrift;
  using namespace wardrift::fuzz;
  // The provider takes numbers and flags from the end of the input and the remaining bytes from
  // its front, so the executable starts at the input's first byte and a real one used as a seed
  // keeps its offsets. The findings must be drawn before the remaining bytes are taken, as nothing
  // is left afterwards.
  FuzzedDataProvider input(data, size);
  doctor::DoctorFindings findings{};
  findings.shop = shopFindings(input);
  if (input.ConsumeBool()) findings.dropped = doctor::Dropped{"GAME\\data\\shopping.dat", true};
  findings.executable = "GAME\\game.exe";
  findings.install.pluginCopies = libraryFiles(input, "wardrift.asi");
  findings.install.loaders = libraryFiles(input, "dinput8.dll");
  std::vector<std::uint8_t> file = input.ConsumeRemainingBytes<std::uint8_t>();

  examineExecutable(file, findings);
  readItemTable({reinterpret_cast<const char*>(file.data()), file.size()});
  return 0;
}
