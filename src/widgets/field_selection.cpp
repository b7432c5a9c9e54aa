#include "widgets/field_selection.h"

#include <algorithm>

namespace talvor {
namespace {

// The end of the selection that stays put while Shift+Home or Shift+End
// moves the other: the end away from the cursor, or the cursor itself.
std::size_t anchorOf(const FieldState& field) {
  const FieldRange& s = field.selected;
  if (s.empty()) return field.cursor;
  return field.cursor == s.from ? s.to : s.from;
}

}  // namespace

FieldStep fieldStep(FieldKey key, const FieldState& field) {
  const std::size_t length = field.length;
  const std::size_t cursor = std::min(field.cursor, length);
  const FieldRange& selected = field.selected;
  const FieldRange all{0, length};
  switch (key) {
    case FieldKey::FocusIn:
    case FieldKey::SelectAll: return {{}, length, all, false, false};
    case FieldKey::Typed:
      // The typed character replaces the selected text.
      return {selected, std::nullopt, {}, true, false};
    case FieldKey::Erase:
      if (!selected.empty()) return {selected, std::nullopt, {}, false, false};
      return {{}, std::nullopt, {}, true, false};
    case FieldKey::Move: return {{}, std::nullopt, {}, true, false};
    case FieldKey::Confirm: return {{}, std::nullopt, selected, true, false};
    case FieldKey::SelectToEnd: {
      const std::size_t anchor = std::min(anchorOf(field), length);
      return {{}, length, {anchor, length}, false, false};
    }
    case FieldKey::SelectToStart: return {{}, 0, {0, std::min(anchorOf(field), length)}, false, false};
    case FieldKey::ClearAll: return {all, std::nullopt, {}, false, false};
    case FieldKey::ClearToEnd: {
      // A selection goes with the rest: a whole one clears the field, as
      // typing would replace it whole.
      const std::size_t from = selected.empty() ? cursor : std::min(cursor, selected.from);
      return {{from, length}, std::nullopt, {}, false, false};
    }
    case FieldKey::Escape: return {{}, std::nullopt, selected, false, true};
    case FieldKey::Other: return {{}, std::nullopt, {}, false, true};
  }
  return {};
}

}  // namespace talvor
