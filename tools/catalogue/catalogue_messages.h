// The catalogue tool's messages: tools/catalogue/messages/en.txt, compiled in.
#pragma once

#include <string_view>

#include "tools/common/message.h"

namespace wardrift {

extern const std::string_view kCatalogueMessagesEn;

const MessageCatalogue& catalogueMessages();

}  // namespace wardrift
