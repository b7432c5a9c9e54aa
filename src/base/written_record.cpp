/*
 * Keeps a file that lists what the program wrote, with a hash of each file's bytes, and judges
 * from it whether a file may be replaced. Loading reduces every line to two hashes, sorted by path
 * hash for quick lookup. New notes wait in pending_, where lookups see them first, until save
 * merges them with the old lines into a new record. Notes that are never saved do not reach the
 * disk.
 */
#include "base/written_record.h"

#include <sys/stat.h>
#include <algorithm>
#include <cerrno>

#include "base/atomic_file_writer.h"
#include "base/bounded_line_reader.h"
#include "base/file_errors.h"
#include "base/file_io.h"
#include "base/fnv1a_hash.h"

namespace talvor {
namespace {

constexpr std::size_t kHashDigits = 16;

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

[[noreturn]] void damaged(const std::string& why, std::size_t line) {
  throw FileError("Damaged record of written files: " + why, "line " + std::to_string(line));
}

struct RecordLine {
  std::uint64_t hash = 0;
  std::string path;
};

RecordLine parseLine(std::string_view line, std::size_t number) {
  // The shortest valid line has 18 bytes: 16 digits, the blank and one byte of path. The length is
  // tested first so that the index is in range.
  if (line.size() < kHashDigits + 2 || line[kHashDigits] != ' ')
    damaged("a line is 16 hexadecimal digits, a blank and a path", number);
  RecordLine parsed;
  for (std::size_t i = 0; i < kHashDigits; ++i) {
    const int digit = hexValue(line[i]);
    if (digit < 0) damaged("the hash is not 16 hexadecimal digits", number);
    // Each digit moves the earlier ones up four bits, so "1F" at the end adds 1, then 1 * 16 + 15
    // = 31. Sixteen digits fill the 64 bits exactly.
    parsed.hash = parsed.hash << 4 | static_cast<std::uint64_t>(digit);
  }
  std::optional<std::string> path = unescapeRecordPath(line.substr(kHashDigits + 1));
  if (!path) damaged("a '%' in the path is not followed by two hexadecimal digits", number);
  // Tested after unescaping, so a path that begins with "%2F" counts as absolute.
  if (path->empty() || path->front() != '/') damaged("the path is not absolute", number);
  parsed.path = std::move(*path);
  return parsed;
}

// The record's lines after its header, in order, each checked to follow
// the one before it.
class RecordLines {
 public:
  explicit RecordLines(ByteSource& source) : lines_(source, kWrittenRecordMaxLineBytes) {
    std::string_view line;
    if (!lines_.next(line) || line != kWrittenRecordHeader)
      damaged(std::string("the first line is not \"") + kWrittenRecordHeader + "\"", 1);
  }
  bool next(RecordLine& out) {
    std::string_view line;
    if (!lines_.next(line)) return false;
    out = parseLine(line, lines_.lineNumber());
    // Strictly rising paths are what lets save merge in one pass. The unescaped paths are
    // compared, in the same order save sorts its notes by.
    if (havePrevious_ && out.path == previous_)
      damaged("the path of line " + std::to_string(lines_.lineNumber() - 1) + " again", lines_.lineNumber());
    if (havePrevious_ && out.path < previous_) damaged("the lines are not sorted by path", lines_.lineNumber());
    previous_ = out.path;
    havePrevious_ = true;
    return true;
  }

 private:
  BoundedLineReader lines_;
  std::string previous_;
  bool havePrevious_ = false;
};

// Uses lstat, so a dangling link counts as existing. Errors other than ENOENT throw: taking an
// unreachable record for an absent one would make save drop its old lines.
bool recordExists(const std::string& path) {
  struct stat st = {};
  if (::lstat(path.c_str(), &st) == 0) return true;
  if (errno == ENOENT) return false;
  throwSystemError(errno, path);
}

void writeRecordLine(AtomicFileWriter& out, std::uint64_t hash, const std::string& path) {
  out.writeLine(hashHex(hash) + " " + escapeRecordPath(path));
}

}  // namespace

std::string escapeRecordPath(const std::string& path) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(path.size());
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    // A control byte such as a line feed would break the line format, so it becomes "%0A"; '%' is
    // escaped to keep the text reversible. The unsigned value matters: bytes from 0x80 up could be
    // negative as char and pass for control bytes.
    if (byte < 0x20 || c == '%' || byte == 0x7f) {
      text += '%';
      text += kDigits[byte >> 4];
      text += kDigits[byte & 0xf];
    } else {
      text += c;
    }
  }
  return text;
}

std::optional<std::string> unescapeRecordPath(std::string_view text) {
  std::string path;
  path.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      path += text[i];
      continue;
    }
    // Two characters must follow the '%': in "a%4" i is 1 and 1 + 2 reaches the size 3, so the
    // text is refused.
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = hexValue(text[i + 1]);
    const int low = hexValue(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    path += static_cast<char>(high << 4 | low);
    i += 2;
  }
  return path;
}

// An empty text means the verdict does not speak against replacing the file.
std::string replaceVerdictText(const ReplaceVerdict& verdict, const std::string& path) {
  using Reason = ReplaceVerdict::Reason;
  switch (verdict.reason) {
    case Reason::ChangedSince: return path + " was changed since this program wrote it: left as it is";
    case Reason::NotWrittenByUs: return path + " was not written by this program: left as it is";
    case Reason::NotARegularFile: return path + " is not a regular file: left as it is";
    case Reason::Missing:
    case Reason::AsWritten:
    case Reason::SameBytes: break;
  }
  return {};
}

WrittenRecord WrittenRecord::load(const std::string& path) {
  WrittenRecord record;
  record.path_ = path;
  // Without a record file the result is empty but keeps its path, so that save can create the
  // file.
  if (!recordExists(path)) return record;
  FileByteSource source(path);
  RecordLines lines(source);
  // Sorted by path, the lines are not sorted by the path's hash.
  for (RecordLine line; lines.next(line);) record.table_.push_back({fnv1a(line.path), line.hash});
  // hashOf searches by halves and needs this order.
  std::sort(record.table_.begin(), record.table_.end(),
            [](const Entry& a, const Entry& b) { return a.pathHash < b.pathHash; });
  record.table_.shrink_to_fit();
  return record;
}

std::optional<std::uint64_t> WrittenRecord::hashOf(const std::string& path) const {
  // A note is newer than the table's entry for the same path, which stays old until save.
  if (const auto noted = pending_.find(path); noted != pending_.end()) return noted->second;
  const std::uint64_t key = fnv1a(path);
  const auto found = std::lower_bound(table_.begin(), table_.end(), key,
                                      [](const Entry& entry, std::uint64_t k) { return entry.pathHash < k; });
  // lower_bound may stop at the next larger key, so equality has to be checked.
  if (found == table_.end() || found->pathHash != key) return std::nullopt;
  return found->bytesHash;
}

// Judges the bytes on disk now, with the record before newHash: a file that matches both is
// AsWritten. If the record has hash 5, the file now 7 and newHash is 9, the verdict is
// ChangedSince; with no entry it would be NotWrittenByUs.
ReplaceVerdict WrittenRecord::mayReplace(const std::string& path, std::optional<std::uint64_t> newHash) const {
  using Reason = ReplaceVerdict::Reason;
  struct stat st = {};
  // stat follows links, so a link to a regular file is judged by its target's bytes.
  if (::stat(path.c_str(), &st) != 0) {
    const int err = errno;
    if (err != ENOENT && err != ENOTDIR) throwSystemError(err, path);
    if (::lstat(path.c_str(), &st) != 0) return {Reason::Missing};
    // A link to nothing: a file would be written through it, somewhere else.
    return {Reason::NotARegularFile};
  }
  if (!S_ISREG(st.st_mode)) return {Reason::NotARegularFile};
  const std::uint64_t now = fnv1aOfFile(path);
  const std::optional<std::uint64_t> written = hashOf(path);
  if (written && *written == now) return {Reason::AsWritten};
  if (newHash && *newHash == now) return {Reason::SameBytes};
  return {written ? Reason::ChangedSince : Reason::NotWrittenByUs};
}

void WrittenRecord::noteWritten(const std::string& path, std::uint64_t hash) {
  // parseLine demands an absolute path as well; a relative one saved here would make the next load
  // throw.
  if (path.empty() || path.front() != '/') throw FileError(errtext::kBadFileName, path);
  pending_[path] = hash;
}

// The table holds hashes of paths, not the paths, so the old lines have to be read from disk again
// to be written out.
void WrittenRecord::save() {
  std::vector<std::pair<std::string, std::uint64_t>> noted(pending_.begin(), pending_.end());
  std::sort(noted.begin(), noted.end());
  AtomicFileWriter out(path_);
  out.writeLine(kWrittenRecordHeader);
  std::vector<Entry> table;
  table.reserve(table_.size() + noted.size());
  auto next = noted.begin();
  // Builds the new table from the same pairs as the lines, so memory and file agree after the
  // commit.
  const auto keep = [&](std::uint64_t hash, const std::string& path) {
    writeRecordLine(out, hash, path);
    table.push_back({fnv1a(path), hash});
  };
  if (recordExists(path_)) {
    // The old lines and the noted files, both sorted by path, merged.
    FileByteSource source(path_);
    // Read after the writer was opened on the same path, so the merge relies on the old record
    // staying in place until commit.
    RecordLines lines(source);
    for (RecordLine line; lines.next(line);) {
      // With old lines /a and /c and notes for /b and /c, this writes /a, then /b, then /c with
      // the noted hash in place of the old one.
      for (; next != noted.end() && next->first < line.path; ++next) keep(next->second, next->first);
      if (next != noted.end() && next->first == line.path) {
        keep(next->second, next->first);
        ++next;
      } else {
        keep(line.hash, line.path);
      }
    }
  }
  // Notes sorting after the last old line, or all of them when there was no record.
  for (; next != noted.end(); ++next) keep(next->second, next->first);
  // Members change only after the commit, so a failure up to here leaves the notes pending and the
  // loaded table as it was.
  out.commit();
  std::sort(table.begin(), table.end(), [](const Entry& a, const Entry& b) { return a.pathHash < b.pathHash; });
  table_ = std::move(table);
  pending_.clear();
}

}  // namespace talvor
