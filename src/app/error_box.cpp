/*
 * Shows one error between two tones, so callers sound neither; an empty where adds no second line.
 */
#include "app/error_box.h"

#include "widgets/operator.h"

namespace talvor {

void reportError(Operator& op, const std::string& description, const std::string& where) {
  std::string text = "Error!!!  " + description;
  if (!where.empty()) text += "\r\n" + where;
  op.tone(Tone::Warning);
  op.messageBox(text, Buttons::Ok, Answer::Ok, "");
  op.tone(Tone::Click);
}

}  // namespace talvor
