// The doctor's words for players, compiled in from messages/en.txt.
#pragma once

#include <string_view>

#include "tools/common/message.h"

namespace wardrift {

extern const std::string_view kDoctorMessagesEn;

namespace doctor {

// The catalogue of the player's language.
const MessageCatalogue& doctorMessages();

}  // namespace doctor
}  // namespace wardrift
