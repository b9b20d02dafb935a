/*
 * Builds the catalogue on the first call; later calls share it.
 */
#include "tools/doctor/doctor_messages.h"

namespace wardrift::doctor {

const MessageCatalogue& doctorMessages() {
  static const MessageCatalogue catalogue(kDoctorMessagesEn);
  return catalogue;
}

}  // namespace wardrift::doctor
