#include "widgets/field_selection.h"

namespace talvor {

FieldStep fieldStep(FieldKey key, bool selected, bool hasText) {
  switch (key) {
    case FieldKey::FocusIn:
    case FieldKey::SelectAll: return {FieldChange::None, hasText, false, false};
    case FieldKey::Typed:
      // The typed character replaces the selected text.
      return {selected ? FieldChange::ClearAll : FieldChange::None, false, true, false};
    case FieldKey::Erase:
      if (selected) return {FieldChange::ClearAll, false, false, false};
      return {FieldChange::None, false, true, false};
    case FieldKey::Move: return {FieldChange::None, false, true, false};
    case FieldKey::Confirm: return {FieldChange::None, selected, true, false};
    case FieldKey::ClearAll: return {FieldChange::ClearAll, false, false, false};
    case FieldKey::ClearToEnd:
      // A selected text is cleared whole, as typing would replace it whole.
      return {selected ? FieldChange::ClearAll : FieldChange::ClearToEnd, false, false, false};
    case FieldKey::Escape: return {FieldChange::None, selected, false, true};
    case FieldKey::Other: return {FieldChange::None, false, false, true};
  }
  return {};
}

}  // namespace talvor
