/*
 * Pairs each language code with its compiled-in text and parses them all into catalogues on the
 * first request; later calls only search that list.
 */
#include "tools/doctor/messages.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tools/common/language.h"

namespace wardrift::doctor {
namespace {

struct Source {
  std::string_view language;
  // A reference, so that filling kSources does not read the view, which another source file
  // defines and may not have initialised yet.
  const std::string_view& text;
};

const std::array kSources = {
    Source{"en", kDoctorMessagesEn},      Source{"ru", kDoctorMessagesRu},
    Source{"pt-BR", kDoctorMessagesPtBr}, Source{"es", kDoctorMessagesEs},
    Source{"de", kDoctorMessagesDe},      Source{"fr", kDoctorMessagesFr},
    Source{"pl", kDoctorMessagesPl},      Source{"zh-CN", kDoctorMessagesZhCn},
};

}  // namespace

const MessageCatalogue& englishMessages() {
  return messagesIn(kEnglish);
}

const MessageCatalogue& messagesIn(std::string_view language) {
  static const auto catalogues = [] {
    std::vector<std::pair<std::string_view, MessageCatalogue>> read;
    for (const Source& source : kSources) read.emplace_back(source.language, source.text);
    return read;
  }();
  // Codes must match exactly: "pt-br" does not find "pt-BR" and throws. The list never changes
  // once built, so returned references stay valid.
  for (const auto& [code, catalogue] : catalogues) {
    if (code == language) return catalogue;
  }
  throw std::out_of_range("no messages in " + std::string(language));
}

}  // namespace wardrift::doctor
