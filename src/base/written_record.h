#pragma once
// The record of the files a board run wrote. A board run names no output
// one by one: it makes every menu the board's lists call for, so it may
// replace only files it wrote itself. The record, a small text file kept
// beside the converted files, holds for each file written its path and the
// FNV-1a hash of its bytes (base/fnv1a_hash.h). A file that still hashes to
// what the record says was written there is ours to replace; any other
// existing file was made or edited by hand and is left alone.
//
// The text, CR LF lines:
//   Talvor written files 1
//   <16 hex digits> <absolute path>
// one line a file, sorted by path; in a path "%" and every control byte
// are written %XX (two upper-case hex digits), so that a line end or a
// Ctrl-Z in a name cannot end its line.
//
// Memory: the record is read into a table of two 64-bit hashes a file (the
// path's and the bytes'), 16 bytes, where its line takes 20 or more: the
// table never holds more than the record itself. The files noted since the
// last save are kept with their paths until the next save (saveDue()).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace talvor {

inline constexpr const char* kWrittenRecordHeader = "Talvor written files 1";
// Room for a path of PATH_MAX bytes, each of them escaped.
inline constexpr std::size_t kWrittenRecordMaxLineBytes = 16 * 1024;
inline constexpr std::size_t kWrittenRecordMinPending = 4096;

// Whether an existing file may be replaced, and why.
struct ReplaceVerdict {
  enum class Reason {
    Missing,          // nothing of that name: yes
    AsWritten,        // its bytes are what the record says was written there: yes
    SameBytes,        // it holds exactly the new bytes already (nothing is replaced): yes
    ChangedSince,     // the record has it, but its bytes changed since: no, edited by hand
    NotWrittenByUs,   // the record does not have it: no, made by hand
    NotARegularFile,  // a folder, a device, a FIFO: no
  };
  Reason reason = Reason::Missing;
  bool allowed() const {
    return reason == Reason::Missing || reason == Reason::AsWritten || reason == Reason::SameBytes;
  }
};

// A sentence for the operator about a file left alone ("DOORSR was edited
// since it was written: left as it is"); empty for a verdict that allows.
std::string replaceVerdictText(const ReplaceVerdict& verdict, const std::string& path);

class WrittenRecord {
 public:
  // The record at path; a missing record is an empty one (every existing
  // file then counts as made by hand). Throws FileError, with where =
  // "line N" for a damaged record: no header, a line without its hash and
  // path, a path that is not absolute or badly escaped, a path listed
  // twice, lines out of order, a line longer than kWrittenRecordMaxLineBytes.
  static WrittenRecord load(const std::string& path);

  const std::string& path() const { return path_; }
  std::size_t size() const { return table_.size() + pending_.size(); }

  // The hash last written to path (absolute), if the record has it.
  std::optional<std::uint64_t> hashOf(const std::string& path) const;

  // May the file at path be replaced? newHash, the hash of the bytes to be
  // written, lets a file that holds them already count as ours (a run that
  // stopped after its files were in place, before its record was). Reads
  // the file to hash it; throws FileError when it cannot be read.
  ReplaceVerdict mayReplace(const std::string& path, std::optional<std::uint64_t> newHash = {}) const;

  // After a set of files is committed: path (absolute) now holds bytes of
  // that hash. Kept in memory until save().
  void noteWritten(const std::string& path, std::uint64_t hash);
  // Files noted since the last save.
  std::size_t pendingCount() const { return pending_.size(); }
  // True when the files noted are a quarter of those saved, or at least
  // kWrittenRecordMinPending: a run that saves whenever this says so (and at
  // its end) writes the record a bounded number of times over (each save
  // grows it by a quarter), and holds the paths of a quarter of it at most.
  bool saveDue() const { return pending_.size() >= std::max(kWrittenRecordMinPending, table_.size() / 4); }

  // Writes the record anew, atomically (base/atomic_file_writer.h): its
  // lines as read, those of the files noted replaced. The work is the size
  // of the record. Throws FileError.
  void save();

 private:
  struct Entry {
    std::uint64_t pathHash;
    std::uint64_t bytesHash;
  };
  std::string path_;
  std::vector<Entry> table_;  // sorted by pathHash
  std::unordered_map<std::string, std::uint64_t> pending_;
};

// A path as the record writes it, and back; nullopt for a bad escape.
std::string escapeRecordPath(const std::string& path);
std::optional<std::string> unescapeRecordPath(std::string_view text);

}  // namespace talvor
