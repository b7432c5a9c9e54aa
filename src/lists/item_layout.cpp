/*
 * Builds list entries and reads their item numbers, taking the columns from a KindInfo.
 */
#include "lists/item_layout.h"

#include "base/text_helpers.h"

namespace talvor {

std::string_view numberField(std::string_view entry, const KindInfo& kind) {
  if (kind.numberedByPosition()) return {};
  return fromColumn(entry, kind.numberColumn);
}

double itemNumber(std::string_view entry, const KindInfo& kind) { return numericValue(numberField(entry, kind)); }

std::string buildEntry(const KindInfo& kind, std::string_view name, std::string_view description,
                       std::string_view numberText) {
  std::string entry;
  // The padding stops one short of the description column: for doors, 8 name bytes are padded to 9
  // and the description starts at 10.
  if (kind.nameWidth > 0) entry = padTo(name.substr(0, kind.nameWidth), kind.descriptionColumn - 1);
  entry += padTo(description, kind.descriptionWidth);
  entry += numberText;
  return entry;
}

}  // namespace talvor
