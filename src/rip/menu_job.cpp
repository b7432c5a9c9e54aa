#include "rip/menu_job.h"

#include <deque>
#include <functional>
#include <memory>
#include <variant>

#include "base/entry_list.h"
#include "base/entry_order.h"
#include "base/file_errors.h"
#include "base/input_file.h"
#include "base/output_set.h"
#include "base/run_failures.h"
#include "base/run_outputs.h"
#include "base/standard_stream.h"
#include "lists/bbs_config.h"
#include "lists/list_inputs.h"
#include "lists/list_refresh.h"
#include "rip/menu_file_names.h"

namespace talvor {
namespace {

// One output: a file of the run's set, or "-" for standard output, written
// as it goes. A failure names its file.
class Output final : public RipSink {
 public:
  Output(std::string name, std::ostream& standardOutput, OutputSet& set) : name_(std::move(name)) {
    if (isStandardStream(name_))
      stdout_ = &standardOutput;
    else
      guard([this, &set] { file_ = &set.add(name_); });
  }
  void write(std::string_view bytes) override {
    if (stdout_ != nullptr)
      *stdout_ << bytes;
    else
      guard([this, bytes] { file_->write(bytes); });
  }

 private:
  template <typename Work>
  void guard(Work&& work) {
    try {
      work();
    } catch (const FileError& e) {
      throw InputError(name_, "", e.description());
    }
  }
  std::string name_;
  AtomicFileWriter* file_ = nullptr;
  std::ostream* stdout_ = nullptr;
};

// A failure of the set, named by its file.
template <typename Work>
void guardSet(Work&& work) {
  try {
    work();
  } catch (const OutputSetError& e) {
    throw InputError(e.path(), "", e.description());
  }
}

// The BBS name of the page titles, cut as Make Rip cuts it.
std::string bbsNameOf(const MenuJob& job, const std::optional<InputFile>& config) {
  const std::string name = job.bbsText ? bbsNameOfText(*job.bbsText) : config ? storedBbsName(*config) : "";
  if (name.empty()) throw RunRefused("no BBS name: give --bbs NAME, or set it with Config (ripcfg.cfg)");
  return menuBbsName(name);
}

// The files of one menu set: the RIP menu, and the text menus when asked.
struct MenuSetNames {
  std::string rip;
  std::optional<TextMenuNames> text;
};

MenuSetNames setNames(const MenuJob& job, const KindInfo& kind, std::optional<int> level) {
  std::string rip = (job.out ? *job.out : std::string(kind.ripFileName)) + job.language;
  if (level) {
    // The command line checked a given OUT, and the kinds' own names end in R.
    std::optional<std::string> levelName = levelMenuName(rip, *level);
    if (!levelName) throw RunRefused("--levels puts each level before the final R of '" + rip + "'");
    rip = std::move(*levelName);
  }
  MenuSetNames names{rip, std::nullopt};
  if (job.textMenus) names.text = textMenuNamesFor(rip);
  return names;
}

// The outputs of one menu set (each a temporary file of the run's set).
struct MenuSetFiles {
  std::unique_ptr<Output> rip, ansi, plain;
  MenuSetFiles(const MenuSetNames& names, std::ostream& standardOutput, OutputSet& set)
      : rip(std::make_unique<Output>(names.rip, standardOutput, set)) {
    if (names.text) {
      ansi = std::make_unique<Output>(names.text->ansi, standardOutput, set);
      plain = std::make_unique<Output>(names.text->plain, standardOutput, set);
    }
  }
};

// The entries of one menu set as the writers take them: the list as the
// reader keeps it (no string each), or a string each.
using SetEntries = std::variant<std::reference_wrapper<const EntryList>, std::vector<std::string>>;

std::vector<std::string> stringsOf(const EntryList& entries) { return entries.strings(); }
const std::vector<std::string>& stringsOf(const std::vector<std::string>& entries) { return entries; }

// One menu set of the run: its files, and how its entries are got when it
// is written (a level's are read then, one level at a time).
struct MenuSet {
  std::optional<int> level;
  MenuSetNames names;
  std::function<SetEntries()> entries;
};

// What the menu sets are read from, kept while they are written.
struct MenuInputs {
  const KindInfo* kind = nullptr;
  CommandList converted;
  std::string listBytes;  // a list read again for each level
  EntryList listEntries;  // a list read once
  std::vector<std::string> oldEntries;
};

// A converted file: one menu set, of its entries in the list's order.
std::vector<MenuSet> convertedSets(const MenuJob& job, const InputFile& input, MenuInputs& in) {
  in.converted = readConvertedListFile(input);
  in.kind = in.converted.kind;
  in.converted.entries = inListOrder(*in.kind, std::move(in.converted.entries));
  return {{std::nullopt, setNames(job, *in.kind, std::nullopt),
           [&in] { return SetEntries(std::move(in.converted.entries)); }}};
}

// OLD's entries, as convert takes them: an OLD not made yet keeps nothing.
std::vector<std::string> oldEntriesOf(const InputFile& oldFile, const KindInfo& kind) {
  CommandList old = readConvertedListFile(oldFile);
  if (old.kind != &kind)
    throw InputError(shownInput(oldFile), "line 1",
                     "a converted file of " + std::string(old.kind->cliName) + ", not of " + std::string(kind.cliName));
  return inListOrder(kind, std::move(old.entries));
}

// Entries of a list refreshed as Refresh from PCBoard List does, then in
// the list's order.
std::vector<std::string> refreshed(const KindInfo& kind, const std::vector<std::string>& oldEntries,
                                   std::vector<std::string> entries) {
  if (!oldEntries.empty()) entries = refreshEntries(kind, oldEntries, entries).entries;
  return inListOrder(kind, std::move(entries));
}

// The levels of a menu per level: those given, or every level the list names.
std::vector<int> chosenLevels(const MenuJob& job, const InputFile& input, const MenuInputs& in) {
  std::vector<int> chosen = job.allLevels ? readMenuLevels(input.path(), in.listBytes, *in.kind) : job.levels;
  if (chosen.empty())
    throw InputError(shownInput(input), "",
                     "names no " + std::string(in.kind->cliName) + ": there is no level to make a menu for");
  return chosen;
}

// A PCBoard list: one menu set of the list as read (read a piece at a
// time, once), or one per level (its bytes kept and read again for each).
std::vector<MenuSet> listSets(const MenuJob& job, const InputFile& input, const std::optional<InputFile>& oldFile,
                              MenuInputs& in, std::vector<RunInput>& inputs) {
  const KindInfo& kind = *job.kind;
  in.kind = &kind;
  if (job.perLevel)
    in.listBytes = readInputBytes(input);
  else
    readPcbListInto(input, kind, job.maxLevel, in.listEntries);
  if (oldFile) {
    in.oldEntries = oldEntriesOf(*oldFile, kind);
    inputs.push_back({&*oldFile, "the converted file of the descriptions"});
  }
  std::vector<MenuSet> sets;
  if (job.perLevel) {
    for (const int level : chosenLevels(job, input, in))
      sets.push_back({level, setNames(job, kind, level), [&in, &kind, &input, level] {
                        return SetEntries(
                            refreshed(kind, in.oldEntries, readPcbListBytes(input.path(), in.listBytes, kind, level)));
                      }});
  } else if (!in.oldEntries.empty()) {
    sets.push_back({std::nullopt, setNames(job, kind, std::nullopt),
                    [&in, &kind] { return SetEntries(refreshed(kind, in.oldEntries, in.listEntries.strings())); }});
  } else {
    // The one menu of a list as read goes from the entries as the reader
    // keeps them, in the list's order, without a string each.
    if (kind.sorted) sortAsAdded(in.listEntries);  // as inListOrder
    sets.push_back(
        {std::nullopt, setNames(job, kind, std::nullopt), [&in] { return SetEntries(std::cref(in.listEntries)); }});
  }
  return sets;
}

// The outputs of the run, with what each is for the messages (kept in roles).
std::vector<RunFile> outputsOf(const std::vector<MenuSet>& sets, std::deque<std::string>& roles) {
  std::vector<RunFile> outputs;
  const auto output = [&](const std::string& name, const std::string& role) {
    outputs.push_back({name, roles.emplace_back(role)});
  };
  for (const MenuSet& set : sets) {
    const std::string of = set.level ? " of level " + std::to_string(*set.level) : "";
    output(set.names.rip, "the RIP menu" + of);
    if (set.names.text) {
      output(set.names.text->ansi, "the ANSI menu" + of);
      output(set.names.text->plain, "the plain text menu" + of);
    }
  }
  return outputs;
}

// Writes one menu set into temporary files of the run's set, then closes
// them: no descriptor is held to the end.
void writeMenuSet(const MenuSet& set, const KindInfo& kind, const MenuJob& job, std::string_view bbsName,
                  std::ostream& standardOutput, OutputSet& run) {
  std::visit(
      [&](const auto& entries) {
        if (!hasDescriptions(kind, entries))
          throw InputError(shownInputName(job.input), set.level ? "level " + std::to_string(*set.level) : "",
                           "no descriptions entered: the menu would have no items");
        MenuSetFiles files(set.names, standardOutput, run);
        writeRipMenu(*files.rip, kind, job.colours, bbsName, entries, {});
        if (files.ansi)
          writeTextMenus({files.ansi.get(), files.plain.get(), job.colourCodes}, kind, job.colours, bbsName,
                         stringsOf(entries), {});
      },
      set.entries());
  guardSet([&run] { run.finishAll(); });
}

}  // namespace

TextMenuNames textMenuNamesFor(const std::string& ripName) {
  std::optional<TextMenuNames> names = textMenuNames(ripName);
  if (!names)
    throw RunRefused(
        "--text-menus names the text menus after OUT, its final R replaced by G (ANSI) and "
        "dropped (plain): '" +
        ripName + "' does not end in R");
  return *names;
}

void makeMenus(const MenuJob& job, std::ostream& standardOutput) {
  const std::optional<InputFile> config = job.bbsText ? std::nullopt : openInputIfAny(kConfigFileName);
  const std::string bbsName = bbsNameOf(job, config);
  // Every input is opened now; everything later asks the open files.
  const InputFile inputFile = openInput(job.input);
  const std::optional<InputFile> oldFile = job.keepDescriptions ? openInputIfAny(*job.keepDescriptions) : std::nullopt;
  std::vector<RunInput> inputs = {{&inputFile, "the input"}};
  if (config) inputs.push_back({&*config, "the BBS name's file"});

  MenuInputs in;
  const std::vector<MenuSet> sets =
      job.kind == nullptr ? convertedSets(job, inputFile, in) : listSets(job, inputFile, oldFile, in, inputs);
  // Every name is known and checked before the first file is made.
  std::deque<std::string> roles;
  refuseOutputsOverInputs(inputs, outputsOf(sets, roles));

  // Every file of the run is written, synced and closed before the first
  // replaces its old version (OutputSet).
  OutputSet run;
  for (const MenuSet& set : sets) writeMenuSet(set, *in.kind, job, bbsName, standardOutput, run);
  guardSet([&run] { run.commit(); });
}

}  // namespace talvor
