#include "lists/menu_sources.h"

#include <algorithm>

#include "base/entry_order.h"
#include "base/run_failures.h"
#include "lists/list_inputs.h"
#include "lists/refresh_join.h"

namespace talvor {
namespace {

// Entries of a list (added by read) refreshed with OLD's as Refresh from
// PCBoard List does, in the list's order: both lists go through sorts with
// runs on disk (lists/refresh_join.h), so the refresh takes no more memory
// as they grow. Without OLD's entries, the list's entries in its order.
EntryList refreshed(const KindInfo& kind, const std::vector<std::string>& oldEntries,
                    const std::function<void(EntrySink&)>& read) {
  EntryList entries;
  if (oldEntries.empty()) {
    read(entries);
    if (kind.sorted) sortAsAdded(entries);  // as inListOrder
    return entries;
  }
  RefreshJoin join(kind);
  read(join.fresh());
  for (const std::string& entry : oldEntries) join.loaded().add(entry);
  join.finish([&entries](std::string_view entry) { entries.add(entry); });
  return entries;
}

// A PCBoard list: one menu set of the list as read, or one per level.
void readListSources(const MenuSourcePlan& plan, const InputFile& input, const std::vector<LevelListInput>& levelCopies,
                     const InputFile* old, MenuSources& out) {
  const KindInfo& kind = *plan.kind;
  out.kind = &kind;
  if (plan.perLevel)
    out.listBytes = readInputBytes(input);
  else
    readPcbListInto(input, kind, plan.maxLevel, out.listEntries);
  // OLD's entries in the file's order, as convert takes them (the refresh
  // puts them in the list's order): an OLD not made yet keeps nothing.
  if (old != nullptr) {
    CommandList oldList = readConvertedListFile(*old);
    if (oldList.kind != &kind)
      throw InputError(
          shownInput(*old), "line 1",
          "a converted file of " + std::string(oldList.kind->cliName) + ", not of " + std::string(kind.cliName));
    out.oldEntries = std::move(oldList.entries);
  }
  std::vector<int> levels;
  if (plan.perLevel) {
    levels = plan.allLevels ? readMenuLevels(input.path(), out.listBytes, kind) : plan.levels;
    // A level with a list of its own is a level to make, doors of it in
    // the main list or not.
    if (plan.allLevels) {
      for (const LevelListInput& copy : levelCopies) levels.push_back(copy.level);
      std::sort(levels.begin(), levels.end());
      levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    }
    if (levels.empty())
      throw InputError(shownInput(input), "",
                       "names no " + std::string(kind.cliName) + ": there is no level to make a menu for");
  }
  // A menu set per level, or of the list refreshed with OLD's descriptions:
  // its entries made when it is written, a level read from the bytes kept.
  // A level's copy is read when its set is written: one copy's bytes are
  // held at a time.
  const auto madeSet = [&out, &kind, &input, &levelCopies](std::optional<int> level) {
    const InputFile* copy = nullptr;
    for (const LevelListInput& c : levelCopies)
      if (level && c.level == *level) copy = c.file;
    return MenuSource{level,
                      [&out, &kind, &input, level, copy] {
                        return SetEntries{nullptr, refreshed(kind, out.oldEntries, [&](EntrySink& entries) {
                                            if (copy != nullptr)
                                              readPcbListBytes(copy->path(), readInputBytes(*copy), kind, *level,
                                                               entries);
                                            else if (level)
                                              readPcbListBytes(input.path(), out.listBytes, kind, *level, entries);
                                            else
                                              for (const std::string_view entry : out.listEntries) entries.add(entry);
                                          })};
                      },
                      copy};
  };
  if (plan.perLevel) {
    for (const int level : levels) out.sets.push_back(madeSet(level));
  } else if (!out.oldEntries.empty()) {
    out.sets.push_back(madeSet(std::nullopt));
  } else {
    // The one menu of a list as read goes from the entries as the reader
    // keeps them, in the list's order, without a string each.
    out.sets.push_back({std::nullopt, [&out] { return SetEntries{&out.listEntries, {}}; }});
    if (kind.sorted) sortAsAdded(out.listEntries);  // as inListOrder
  }
}

}  // namespace

void readMenuSources(const MenuSourcePlan& plan, const InputFile& input, const std::vector<LevelListInput>& levelCopies,
                     const InputFile* old, MenuSources& out) {
  if (plan.kind != nullptr) {
    readListSources(plan, input, levelCopies, old, out);
    return;
  }
  // A converted file: one menu set, of its entries in the list's order.
  out.kind = &readConvertedListFile(input, out.listEntries);
  out.sets.push_back({std::nullopt, [&out] { return SetEntries{&out.listEntries, {}}; }});
  if (out.kind->sorted) sortAsAdded(out.listEntries);  // as inListOrder
}

}  // namespace talvor
