// The doctor's messages, compiled in from messages/en.txt.
#pragma once

#include <string_view>

#include "tools/common/message.h"

namespace wardrift {
extern const std::string_view kDoctorMessagesEn;  // the file's bytes
}

namespace wardrift::doctor {

// The English catalogue, read once.
const MessageCatalogue& englishMessages();

}  // namespace wardrift::doctor
