#include "tools/catalogue/input_error.h"

#include "tools/catalogue/catalogue_messages.h"
#include "tools/common/display_text.h"

namespace wardrift {

// The base class is initialized before finding_, so the text is formatted while `message` is still
// whole; only then is it moved into the finding.
InputError::InputError(std::string_view code, Message message, Place place)
    : std::runtime_error(catalogueMessages().format(message)),
      finding_{code, Severity::kProblem, std::move(place), std::move(message), std::nullopt, {}} {}

std::string errorText(const InputError& error) {
  const Place& place = error.finding().place;
  std::string text;
  if (place.line != 0) text = place.file + ":" + std::to_string(place.line) + ": ";
  return shownText(text + error.what());
}

}  // namespace wardrift
