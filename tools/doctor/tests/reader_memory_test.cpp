// The doctor with the reader's memory failing: its own program, whose reader
// memory can be told to fail (the plug-in's code has no other allocation to
// fail).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "faults/counting_memory.h"
#include "game_copy.h"
#include "pe_writer.h"

namespace wardrift::doctor {
namespace {

using testing::HasSubstr;
using testing_support::DoctorRun;
using testing_support::GameCopy;
using testing_support::HostExecutable;
using testing_support::libraryFile;

// Each request of the reader's memory in turn fails, up to the first run that
// makes no request beyond it: a shop file read in part would count too few
// clothes, or none, and blame the file.
TEST(DoctorMemory, EveryFailedReaderRequestIsAnErrorNotAVerdictOnTheShopFile) {
  GameCopy game;
  game.writeExecutable(HostExecutable().bytes());
  game.write("data/shopping.dat",
             "section prices\nsection Clothes\ntorso_a, x, torso_a, 0\nhat, x, hat, 17\n");
  game.write("wardrift.asi", libraryFile());
  std::size_t failedRequests = 0;
  for (std::size_t request = 1;; ++request) {
    counting_memory::arm(request);
    DoctorRun run = game.run({"--json"});
    bool failed = counting_memory::failed();
    counting_memory::disarm();
    if (!failed) break;
    EXPECT_EQ(run.exitCode, 2) << "request " << request;
    EXPECT_THAT(run.err, HasSubstr("out of memory")) << "request " << request;
    EXPECT_THAT(run.out, HasSubstr("\"verdict\": \"error\"")) << "request " << request;
    ++failedRequests;
  }
  EXPECT_GE(failedRequests, 2u);
}

}  // namespace
}  // namespace wardrift::doctor
