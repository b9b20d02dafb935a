// The doctor's messages, compiled in from messages/<code>.txt: English, the
// source, and a catalogue for each other language a player may read.
#pragma once

#include <string_view>

#include "tools/common/message.h"

namespace wardrift {
// The files' bytes.
extern const std::string_view kDoctorMessagesEn;
extern const std::string_view kDoctorMessagesRu;
extern const std::string_view kDoctorMessagesPtBr;
extern const std::string_view kDoctorMessagesEs;
extern const std::string_view kDoctorMessagesDe;
extern const std::string_view kDoctorMessagesFr;
extern const std::string_view kDoctorMessagesPl;
extern const std::string_view kDoctorMessagesZhCn;
}  // namespace wardrift

namespace wardrift::doctor {

// The English catalogue, read once: the JSON's, whatever the player reads.
const MessageCatalogue& englishMessages();

// The catalogue of `language`, a code of allLanguages(), read once. Any
// other code throws std::out_of_range: their test makes sure each language
// has its catalogue.
const MessageCatalogue& messagesIn(std::string_view language);

}  // namespace wardrift::doctor
