/*
 * Carries the descriptions of a loaded list over to the same list read again. refreshEntries first
 * indexes the loaded entries by key, or, for kinds matched by place, compares the two lists index
 * by index. It then walks the new list, so the result has that list's order and length, and marks
 * the loaded entries it used; those left unmarked are the dropped ones. NameList keeps the names
 * short for the summary that refreshSummary words from the result.
 */
#include "lists/list_refresh.h"

#include <algorithm>
#include <deque>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "base/text_helpers.h"

namespace talvor {
namespace {

// "lord" padded to 8 columns and "LORD" both give "LORD"; an entry shorter than the field is taken
// as it is.
std::string nameKey(const KindInfo& kind, std::string_view entry) {
  return upperAscii(trimTrailingBlanksView(entry.substr(0, kind.nameWidth)));
}

// The key is compared as text, not by value: "  7" and "7" match, "07" and "7" do not.
std::string numberKey(const KindInfo& kind, std::string_view entry) {
  std::string_view field = fromColumn(entry, kind.numberColumn);
  const std::size_t first = field.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  field.remove_prefix(first);
  return std::string(trimTrailingBlanksView(field));
}

}  // namespace

std::string refreshedEntry(const KindInfo& kind, std::string_view fresh, std::string_view loaded) {
  const std::size_t start = kind.descriptionColumn - 1;
  if (kind.descriptionWidth == 0) {
    // A description runs to the end; without one the entry is the name alone.
    const std::string_view description = fromColumn(loaded, kind.descriptionColumn);
    // With nothing typed to carry over, the new entry stays whole, along with any description of
    // its own.
    if (trimTrailingBlanksView(description).empty()) return std::string(fresh);
    std::string entry(start, ' ');
    // The name is laid over blanks up to the description column, so a 3-byte name is followed by 6
    // blanks and the description still starts at column 10.
    entry.replace(0, std::min(kind.nameWidth, fresh.size()), fresh.substr(0, kind.nameWidth));
    entry += description;
    return entry;
  }
  std::string entry = padTo(std::string_view(fresh).substr(0, start), start);
  // Padding to the full width holds the number in its column: a 4-character conference description
  // gets 18 blanks, and the number follows at column 23.
  entry += padTo(fromColumn(loaded, kind.descriptionColumn).substr(0, kind.descriptionWidth), kind.descriptionWidth);
  entry += fromColumn(fresh, kind.descriptionColumn + kind.descriptionWidth);
  return entry;
}

std::string refreshKeyOf(const KindInfo& kind, std::string_view entry) {
  return kind.refreshKey == RefreshKey::Number ? numberKey(kind, entry) : nameKey(kind, entry);
}

namespace {

// Loaded entries by key, each taken once, in the loaded list's order.
class KeyedEntries {
 public:
  void add(std::string key, std::size_t index) {
    if (!key.empty()) byKey_[std::move(key)].push_back(index);
  }
  // The first loaded entry not yet taken with this key, or -1.
  long take(const std::string& key) {
    if (key.empty()) return -1;
    auto it = byKey_.find(key);
    if (it == byKey_.end() || it->second.empty()) return -1;
    const std::size_t index = it->second.front();
    // Taking the index out keeps one loaded entry from serving two new ones. With the same key at
    // 0 and 3, calls return 0, then 3, then -1.
    it->second.pop_front();
    return static_cast<long>(index);
  }

 private:
  std::unordered_map<std::string, std::deque<std::size_t>> byKey_;
};

// Names of entries, kept while they fit in kRefreshNamesWidth characters.
class NameList {
 public:
  void add(std::vector<std::string>& names, std::string name) {
    // The 2 is for the ", " between names. Names of 8 characters add up to 8, 18, 28 and 38; a
    // fifth would make 48, over the limit of 40.
    const std::size_t width = used_ + (names.empty() ? 0 : 2) + name.size();
    // The first name is taken however long it is. After one refusal the list stays closed, so a
    // shorter name later on cannot slip in and the names remain the first ones in order.
    if (full_ || (width > kRefreshNamesWidth && !names.empty())) {
      full_ = true;
      return;
    }
    used_ = width;
    names.push_back(std::move(name));
  }

 private:
  std::size_t used_ = 0;
  bool full_ = false;
};

std::string countAndNames(std::size_t count, const char* what, const std::vector<std::string>& names) {
  std::string text = std::to_string(count) + " " + what;
  if (names.empty()) return text;
  text += " (";
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += ", ";
    text += names[i];
  }
  // Six entries of which four names fit end in "and 2 more".
  if (count > names.size()) text += " and " + std::to_string(count - names.size()) + " more";
  return text + ")";
}

}  // namespace

std::string refreshItemName(const KindInfo& kind, std::string_view entry) {
  const auto trimmed = [](std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return std::string(first == std::string_view::npos ? std::string_view()
                                                       : trimTrailingBlanksView(text.substr(first)));
  };
  // A kind with a name field stops here even when the name is blank; only the others fall back
  // from description to number.
  if (kind.nameWidth > 0) return trimmed(entry.substr(0, std::min(kind.nameWidth, entry.size())));
  const std::string_view field = fromColumn(entry, kind.descriptionColumn);
  std::string name =
      trimmed(kind.descriptionWidth == 0 ? field : field.substr(0, std::min(kind.descriptionWidth, field.size())));
  if (!name.empty() || kind.numberColumn == 0) return name;
  return trimmed(fromColumn(entry, kind.numberColumn));
}

RefreshResult refreshEntries(const KindInfo& kind, const std::vector<std::string>& loaded,
                             const std::vector<std::string>& reread, const std::vector<std::string>* asRead) {
  // Loaded entries that stand as the list gave them: nobody typed in them.
  std::unordered_set<std::string_view> unedited;
  // The views point into asRead's strings, which outlast the set. Without asRead the set is empty,
  // and each match goes through refreshedEntry.
  if (asRead != nullptr) unedited.insert(asRead->begin(), asRead->end());
  RefreshResult result;
  result.entries.reserve(reread.size());
  const auto keyOf = [&kind](const std::string& entry) { return refreshKeyOf(kind, entry); };
  KeyedEntries keyed;
  if (kind.refreshKey != RefreshKey::PositionAndName)
    for (std::size_t i = 0; i < loaded.size(); ++i) keyed.add(keyOf(loaded[i]), i);

  std::vector<bool> taken(loaded.size(), false);
  NameList addedNames;
  for (std::size_t i = 0; i < reread.size(); ++i) {
    const std::string& fresh = reread[i];
    long match = -1;
    if (kind.refreshKey == RefreshKey::PositionAndName) {
      // An item inserted at the front shifts the rest: loaded A, B against new X, A, B matches
      // nothing, giving 3 added and 2 dropped. Two blank names at the same place do match.
      if (i < loaded.size() && nameKey(kind, loaded[i]) == nameKey(kind, fresh)) match = static_cast<long>(i);
    } else {
      match = keyed.take(keyOf(fresh));
    }
    if (match < 0) {
      result.entries.push_back(fresh);
      ++result.added;
      addedNames.add(result.addedNames, refreshItemName(kind, fresh));
    } else {
      taken[static_cast<std::size_t>(match)] = true;
      const std::string& old = loaded[static_cast<std::size_t>(match)];
      // The test is by text, not by place: a loaded entry equal to any entry of asRead counts as
      // unedited.
      result.entries.push_back(unedited.contains(old) ? fresh : refreshedEntry(kind, fresh, old));
      ++result.kept;
    }
  }
  // Cannot wrap below 0, since a loaded entry is matched at most once and kept never exceeds their
  // number.
  result.dropped = loaded.size() - result.kept;
  NameList droppedNames;
  for (std::size_t i = 0; i < loaded.size(); ++i)
    if (!taken[i]) droppedNames.add(result.droppedNames, refreshItemName(kind, loaded[i]));
  return result;
}

std::vector<std::string> refreshNamesThatFit(const std::vector<std::string>& names) {
  std::vector<std::string> kept;
  NameList list;
  for (const std::string& name : names) list.add(kept, name);
  return kept;
}

std::string refreshSummary(const RefreshResult& result) {
  return std::to_string(result.kept) + " kept, " + countAndNames(result.added, "added", result.addedNames) + ", " +
         countAndNames(result.dropped, "dropped", result.droppedNames);
}

}  // namespace talvor
