// talvor convert: a PCBoard list to a converted file, as File > Load File
// and Save write it; with --keep-descriptions, as File > Refresh from
// PCBoard List and Save would from an earlier converted file.
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "base/entry_order.h"
#include "base/entry_spill_sort.h"
#include "base/file_errors.h"
#include "base/file_io.h"
#include "base/run_outputs.h"
#include "cli/cli_commands.h"
#include "cli/inputs.h"
#include "cli/options.h"
#include "cli/run_errors.h"
#include "cli/standard_input.h"
#include "lists/convfile_format.h"
#include "lists/list_refresh.h"
#include "lists/refresh_join.h"

namespace talvor {
namespace {

constexpr const char* kConvertHelp =
    "Usage: talvor convert --kind KIND [--level N] LIST [-o CONVERTED]\n"
    "                      [--keep-descriptions OLD] [-v]\n"
    "\n"
    "Reads the PCBoard list LIST of KIND (doors, conferences, directories,\n"
    "bulletins or scripts) and writes it as a converted file, the bytes Save\n"
    "writes after File > Load File. A LIST of - is read from standard input.\n"
    "\n"
    "  --kind KIND                what LIST is (DOORS.LST, CNAMES, DIR.LST, BLT.LST,\n"
    "                             SCRIPT.LST)\n"
    "  --level N                  doors and conferences: keep those open to level N\n"
    "                             (0-255; default 255, everything)\n"
    "  -o, --output CONVERTED     the converted file (default: Ripdoors, Ripconfs,\n"
    "                             RipDirs, RipBlt or RipScrpt; - for standard\n"
    "                             output); replaced without a question, only once it\n"
    "                             is complete, and left as it is when its bytes would\n"
    "                             not change; never LIST itself\n"
    "  --keep-descriptions OLD    take the descriptions from the converted file OLD\n"
    "                             of the same kind, as Refresh from PCBoard List does:\n"
    "                             doors by name, conferences and directories by\n"
    "                             number, bulletins and scripts by place and name.\n"
    "                             OLD may be CONVERTED itself (it is read first); an\n"
    "                             OLD that is not there yet is a first run, with no\n"
    "                             descriptions to keep\n"
    "  -v, --verbose              say on standard error what --keep-descriptions did\n"
    "                             (\"2 kept, 1 added, 3 dropped\")\n";

constexpr cli::KnownOption kConvertOptions[] = {{"--kind", cli::OptionValue::Kind},
                                                {"--level", cli::OptionValue::Text},
                                                {"-o", cli::OptionValue::File, "--output"},
                                                {"--keep-descriptions", cli::OptionValue::File},
                                                {"-v", cli::OptionValue::None, "--verbose"}};

// Standard output, for BatchedLines.
struct StreamBytes {
  std::ostream& out;
  void write(std::string_view bytes) { out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())); }
};

// Lines gathered into large writes: a list may have millions of short ones.
template <typename Out>
class BatchedLines {
 public:
  explicit BatchedLines(Out& out) : out_(out), batch_(std::make_unique_for_overwrite<char[]>(kBatch)) {}
  void writeLine(std::string_view line) {
    if (line.size() + 2 > kBatch - used_) {
      flush();
      if (line.size() + 2 > kBatch) {
        out_.write(line);
        out_.write("\r\n");
        return;
      }
    }
    if (!line.empty()) std::memcpy(batch_.get() + used_, line.data(), line.size());
    used_ += line.size();
    batch_[used_++] = '\r';
    batch_[used_++] = '\n';
  }
  // Called once everything is written (a failure writes no more).
  void flush() {
    out_.write({batch_.get(), used_});
    used_ = 0;
  }

 private:
  static constexpr std::size_t kBatch = std::size_t{1} << 18;
  Out& out_;
  std::unique_ptr<char[]> batch_;
  std::size_t used_ = 0;
};

// A write failure of the converted file, said with its name.
template <typename Work>
void asOutput(const std::string& output, Work&& work) {
  try {
    work();
  } catch (const FileError& e) {
    throw cli::InputError(output, "", e.description());
  }
}

// The converted file, for BatchedLines: made at the first write, so that
// a list that turns out bad, or a sort that fails, leaves no trace; a
// failed write said with its name.
struct OutputLines {
  const std::string& output;
  std::optional<AtomicFileWriter>& file;
  void write(std::string_view bytes) {
    asOutput(output, [&] {
      if (!file) file.emplace(output);
      file->write(bytes);
    });
  }
};

// False for an entry the converted file leaves out (convertedLine): it
// has no place in the file's order either.
bool writtenEntry(const KindInfo& kind, std::string_view entry) {
  std::string_view line;
  return convertedLine(entry, kind.kind, line);
}

// Thrown by StreamedConvert at the first entry out of the list's order.
struct OutOfOrder {};

// The converted file written while the list is read, for a list whose
// entries come in the list's order already (as most are written): no entry
// is kept. The file is made when the first large write is due, so that a
// small list that turns out bad leaves no trace at all; until commit() it
// is a temporary file (AtomicFileWriter).
class StreamedConvert final : public EntrySink {
 public:
  StreamedConvert(std::string output, const KindInfo& kind) : output_(std::move(output)), kind_(kind), lines_(*this) {
    lines_.writeLine(convertedKindLine(kind_.kind));
  }
  void add(std::string_view entry) override {
    ++count_;
    // An entry the file leaves out has no place in its order.
    if (!writtenEntry(kind_, entry)) return;
    // A sorted list keeps entries in strictly rising order as they are (as
    // sortAsAdded does); any other entry needs them all.
    if (kind_.sorted) {
      if (hasLast_ && compareEntries({last_.data(), lastSize_}, entry) >= 0) throw OutOfOrder{};
      if (entry.size() > last_.size()) last_.resize(entry.size());
      if (!entry.empty()) std::memcpy(last_.data(), entry.data(), entry.size());
      lastSize_ = entry.size();
      hasLast_ = true;
    }
    writeConvertedEntry(lines_, kind_.kind, entry);
  }
  void commit() {
    lines_.flush();
    asOutput(output_, [this] { file_->commit(); });
  }
  std::size_t count() const { return count_; }
  // For lines_: the file, made at the first write.
  void write(std::string_view bytes) {
    asOutput(output_, [this, bytes] {
      if (!file_) file_.emplace(output_);
      file_->write(bytes);
    });
  }

 private:
  std::string output_;
  const KindInfo& kind_;
  BatchedLines<StreamedConvert> lines_;
  std::optional<AtomicFileWriter> file_;
  std::vector<char> last_;  // the entry before, lastSize_ bytes
  std::size_t lastSize_ = 0;
  bool hasLast_ = false;
  std::size_t count_ = 0;
};

// The list converted as it is read, the entries' count; nullopt (nothing
// written) when it is not in order.
std::optional<std::size_t> convertInOrder(const InputFile& list, const KindInfo& kind, double maxLevel,
                                          const std::string& output) {
  try {
    StreamedConvert file(output, kind);
    cli::readPcbListInto(list, kind, maxLevel, file);
    file.commit();
    return file.count();
  } catch (const OutOfOrder&) {
    return std::nullopt;
  }
}

// A run of a sort that cannot be kept on disk, said with the list and the
// folder (an InputError, so that the list's reader does not take it for
// its own).
template <typename Work>
void asSorting(const InputFile& list, const std::string& folder, Work&& work) {
  try {
    work();
  } catch (const FileError& e) {
    throw cli::InputError(cli::shownInput(list), "", "cannot sort it in pieces in " + folder + ": " + e.description());
  }
}

// Entries into a sort, its failures said as asSorting does.
class SortedInput final : public EntrySink {
 public:
  SortedInput(const InputFile& list, const std::string& folder, EntrySink& sort)
      : list_(list), folder_(folder), sort_(sort) {}
  void add(std::string_view entry) override {
    asSorting(list_, folder_, [&] { sort_.add(entry); });
  }

 private:
  const InputFile& list_;
  const std::string& folder_;
  EntrySink& sort_;
};

// The converted file written from the entries produce(take) hands to take,
// once they are all known: to standard output, or to a file replaced only
// when it is complete.
template <typename Produce>
void writeProduced(const std::string& output, const KindInfo& kind, std::ostream& out, Produce&& produce) {
  const auto writeAll = [&](auto& lines) {
    lines.writeLine(convertedKindLine(kind.kind));
    produce([&](std::string_view entry) { writeConvertedEntry(lines, kind.kind, entry); });
    lines.flush();
  };
  if (cli::isStandardStream(output)) {
    StreamBytes bytes{out};
    BatchedLines<StreamBytes> lines(bytes);
    writeAll(lines);
    return;
  }
  std::optional<AtomicFileWriter> file;
  OutputLines lines{output, file};
  BatchedLines<OutputLines> batched(lines);
  writeAll(batched);  // the kind line at least: the file is made
  asOutput(output, [&] { file->commit(); });
}

// The entries of a list as they are read, into the spill sorter: those
// the converted file writes (in the list's order, or as they come for a
// kind that keeps no order), and the count of them all.
class SpilledEntries final : public EntrySink {
 public:
  SpilledEntries(const InputFile& list, const KindInfo& kind)
      : list_(list),
        kind_(kind),
        entries_(kind.sorted ? EntrySpillSort::Order::Sorted : EntrySpillSort::Order::AsAdded) {}
  void add(std::string_view entry) override {
    ++count_;
    if (!writtenEntry(kind_, entry)) return;
    // Equal bytes take any order among themselves: a stretch of them is
    // one entry and a count until another comes (a record list of NULs,
    // refused at its end, is never sorted).
    if (repeats_ > 0 && entry == repeated_) {
      ++repeats_;
      return;
    }
    addRepeated();
    repeated_.assign(entry);
    repeats_ = 1;
  }
  std::size_t count() const { return count_; }
  // Every entry the file writes, in its order. A failed write of the
  // output is for `take` to report.
  void drain(const std::function<void(std::string_view)>& take) {
    addRepeated();
    asSorting([&] { entries_.drain(take); });
  }

 private:
  template <typename Work>
  void asSorting(Work&& work) {
    talvor::asSorting(list_, entries_.folder(), work);
  }

  void addRepeated() {
    asSorting([&] {
      for (; repeats_ > 0; --repeats_) entries_.add(repeated_);
    });
  }

  const InputFile& list_;
  const KindInfo& kind_;
  EntrySpillSort entries_;
  std::size_t count_ = 0;
  std::string repeated_;  // the last entry, repeats_ times over
  std::size_t repeats_ = 0;
};

// The list read whole into the spill sorter, then written in its order.
// Returns the entries' count.
std::size_t convertSpilled(const InputFile& list, const KindInfo& kind, double maxLevel, const std::string& output,
                           std::ostream& out) {
  SpilledEntries entries(list, kind);
  cli::readPcbListInto(list, kind, maxLevel, entries);
  writeProduced(output, kind, out, [&](const auto& take) { entries.drain(take); });
  return entries.count();
}

// The list converted: written as it is read where it can be, else read
// whole through the spill sorter (memory bounded, runs on disk) and written
// in its order. Returns the entries' count.
std::size_t convertList(const InputFile& list, const KindInfo& kind, double maxLevel, const std::string& output,
                        std::ostream& out) {
  // Standard input cannot be read a second time, and standard output
  // cannot take back what a bad list would leave there.
  cli::refuseNulRecordList(list, kind);
  if (!list.isStandardInput() && !cli::isStandardStream(output)) {
    // Not in order: read again, through the sorter.
    if (const std::optional<std::size_t> count = convertInOrder(list, kind, maxLevel, output)) return *count;
  }
  return convertSpilled(list, kind, maxLevel, output, out);
}

int convert(const CliArgs& args, std::ostream& out, std::ostream& err) {
  const cli::ParsedArgs parsed = cli::parseArgs(args, convertOptions());
  if (parsed.help) {
    out << kConvertHelp;
    return cli::kExitDone;
  }
  if (parsed.operands.size() != 1) throw cli::UsageError("give one PCBoard list");
  const std::string* kindName = parsed.value("--kind");
  if (kindName == nullptr) throw cli::UsageError("--kind is needed: what the list is");
  const KindInfo& kind = cli::parseKind(*kindName);
  const double maxLevel = cli::parseLevel(parsed, kind);
  const std::string& listPath = parsed.operands[0];
  const std::string output = parsed.has("-o") ? *parsed.value("-o") : std::string(kind.convertedFileName);
  const std::string* oldPath = parsed.value("--keep-descriptions");
  cli::readStandardInputOnce({listPath, oldPath != nullptr ? *oldPath : std::string()});
  // Both inputs are opened now; everything later asks the open files.
  const InputFile list = cli::openInput(listPath);
  const std::optional<InputFile> oldFile = oldPath != nullptr ? cli::openInputIfAny(*oldPath) : std::nullopt;
  // OLD is no input here: it is read whole before CONVERTED replaces it.
  refuseOutputsOverInputs({{&list, "the PCBoard list"}}, {{output, "the converted file"}});

  if (!oldFile) {
    // No earlier converted file (or a first run): every entry is added.
    const std::size_t count = convertList(list, kind, maxLevel, output, out);
    if (parsed.has("-v")) err << refreshSummary({{}, 0, count, 0, {}, {}}) << '\n';
    return cli::kExitDone;
  }
  // Both lists through sorts with runs on disk: memory does not grow with them.
  cli::refuseNulRecordList(list, kind);
  RefreshJoin join(kind);
  SortedInput fresh(list, join.folder(), join.fresh());
  cli::readPcbListInto(list, kind, maxLevel, fresh);
  SortedInput loaded(*oldFile, join.folder(), join.loaded());
  const KindInfo& oldKind = cli::readConvertedListInto(*oldFile, loaded);
  if (&oldKind != &kind)
    throw cli::InputError(
        cli::shownInput(*oldFile), "line 1",
        "a converted file of " + std::string(oldKind.cliName) + ", not of " + std::string(kind.cliName));
  // The loaded list as the main window holds it, refreshed as Refresh does.
  RefreshResult kept;
  writeProduced(output, kind, out,
                [&](const auto& take) { asSorting(list, join.folder(), [&] { kept = join.finish(take); }); });
  if (parsed.has("-v")) err << refreshSummary(kept) << '\n';
  return cli::kExitDone;
}

}  // namespace

std::span<const cli::KnownOption> convertOptions() { return kConvertOptions; }

int runConvertCommand(const CliArgs& args, std::ostream& out, std::ostream& err) {
  return cli::runGuarded("convert", err, [&] { return convert(args, out, err); });
}

}  // namespace talvor
