#include "tools/catalogue/catalogue_messages.h"

namespace wardrift {

const MessageCatalogue& catalogueMessages() {
  static const MessageCatalogue messages(kCatalogueMessagesEn);
  return messages;
}

}  // namespace wardrift
