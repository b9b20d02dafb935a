#include "tools/doctor/messages.h"

namespace wardrift::doctor {

const MessageCatalogue& englishMessages() {
  static const MessageCatalogue catalogue(kDoctorMessagesEn);
  return catalogue;
}

}  // namespace wardrift::doctor
