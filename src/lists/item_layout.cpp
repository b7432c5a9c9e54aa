#include "lists/item_layout.h"

#include "lists/list_kind.h"
#include "base/text_helpers.h"

namespace talvor {

std::size_t descriptionWidth(int fileType) {
  const KindInfo* k = kindInfo(fileType);
  return k ? k->descriptionWidth : 0;
}

std::size_t descriptionColumn(int fileType) {
  const KindInfo* k = kindInfo(fileType);
  return k ? k->descriptionColumn : 10;
}

std::size_t numberColumn(int fileType) {
  const KindInfo* k = kindInfo(fileType);
  return k ? k->numberColumn : 0;
}

std::string_view numberField(std::string_view entry, int fileType) {
  const std::size_t column = numberColumn(fileType);
  if (column == 0) return {};
  return fromColumn(entry, column);
}

double itemNumber(std::string_view entry, int fileType) { return numericValue(numberField(entry, fileType)); }

std::string buildEntry(int fileType, std::string_view name, std::string_view description, std::string_view numberText) {
  const KindInfo* k = kindInfo(fileType);
  if (k == nullptr) return {};
  std::string entry;
  if (k->nameWidth > 0) entry = padTo(name.substr(0, k->nameWidth), k->descriptionColumn - 1);
  entry += padTo(description, k->descriptionWidth);
  entry += numberText;
  return entry;
}

std::string headerCaption(int fileType, bool afterConvertedLoad) {
  const KindInfo* k = kindInfo(fileType);
  if (k == nullptr) return {};
  return std::string(afterConvertedLoad ? k->convertedHeader : k->header);
}

std::string defaultConvertedFileName(int fileType) {
  const KindInfo* k = kindInfo(fileType);
  return k ? std::string(k->convertedFileName) : std::string();
}

}  // namespace talvor
