#pragma once
// The one writer of every file the program makes (Save, Make Rip, the
// editor's Save, Config and the recovery file).
//
// A new version is written to a temporary file next to the target, synced,
// and renamed over it on commit(): until then the old file is untouched, and
// a writer destroyed without commit() removes its temporary file. What the
// target is decides the rest:
//  - a symbolic link is written through: its target is replaced, in the
//    target's own folder, and the link stays; only a link the kernel's
//    protected-symlinks rule would follow is (base/link_rule.h), any other
//    is refused before anything is made;
//  - an existing file keeps its mode, owner and group;
//  - a file the user may not write is refused ("Permission denied"), and so
//    is anything that is not a regular file ("Path/File access error");
//  - a file with more than one hard link, a file whose owner cannot be kept
//    and a writable file in a folder where no temporary file can be made are
//    written in place instead (overwritten, cut to length, synced). That
//    path is NOT atomic: a failure or a kill part way leaves a damaged file
//    (a failure is still reported). A full disk and the file size limit are
//    checked before the first byte is overwritten.
// The files of one run are committed together by OutputSet
// (base/output_set.h), through finish() and publishKeepingOld().
// A file that already holds exactly the new bytes is left as it is (its
// inode and modification time stay): the bytes are compared with it as they
// are written, a piece at a time, and commit() then drops the new version.
// Temporary files are named ".<target name>.talvor-<pid>-XXXXXX"; those of
// the same target whose process is gone are removed by its next save.
#include <sys/stat.h>
#include <string>
#include <string_view>

#include "base/posix_file.h"

namespace talvor {

class AtomicFileWriter {
 public:
  enum class Target {
    Replace,    // create the file or replace it as described above
    CreateNew,  // create it only while nothing of that name exists (links
                // not followed); a taken name throws with systemError() EEXIST
  };

  // A save that is one of a run into one folder (the pictures of a
  // preview) leaves two things to the caller, done once for the run: the
  // stale temporary files of every target (removeStaleTemporaries) and the
  // sync of the folder after the last commit (syncFolderOf).
  enum class Run { Alone, OneOfMany };

  explicit AtomicFileWriter(std::string path, Target target = Target::Replace,
                            Run run = Run::Alone);  // throws FileError
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  void write(std::string_view bytes);      // buffered; throws FileError
  void writeLine(std::string_view line) {  // line and CR LF
    write(line);
    write("\r\n");
  }
  void commit();  // finish() and publish(); throws FileError

  // commit() in two steps, for a set of files (OutputSet): finish() writes
  // out, syncs and closes the temporary file (it holds no descriptor after),
  // publish() renames it over the target. write() is refused after finish().
  void finish();   // throws FileError
  void publish();  // throws FileError
  // publish() that keeps the old file under the temporary name (an atomic
  // exchange of the two names), so that restoreOld() can put it back and
  // dropOld() removes it. Throws FileError.
  void publishKeepingOld();
  void restoreOld();  // best effort
  void dropOld();     // best effort
  // Another process did publishKeepingOld() and restoreOld() or dropOld()
  // for this writer (OutputSet): its temporary name is none of ours now.
  void forgetTemporary() { tempPath_.clear(); }
  const std::string& target() const { return target_; }

  // True when the file is written in place (see above).
  bool inPlace() const { return inPlace_; }
  // True after commit() when the file held these bytes already and was left
  // untouched.
  bool unchanged() const { return unchanged_; }

 private:
  FileDescriptor openExisting(const struct stat& st) const;
  bool createTemporary(mode_t mode, int& err);
  void writeInPlace(FileDescriptor existing);
  void removeTemporary();
  [[noreturn]] void fail(int err);
  void openForComparison(const struct stat& st);
  void compareWithOld(std::string_view bytes);
  bool sameAsOld();
  void endComparison();
  void writeOut(std::string_view bytes);
  void flushBuffer();
  void commitInPlace();
  void checkFinished() const;

  std::string path_;    // as given
  std::string target_;  // the file written: path_ with its links followed
  Target targetKind_;
  Run run_;
  FileDescriptor fd_;
  std::string tempPath_;
  bool inPlace_ = false;
  bool failed_ = false;
  bool unchanged_ = false;
  bool finished_ = false;
  bool oldKept_ = false;           // the old file waits under tempPath_
  bool createdByPublish_ = false;  // the target did not exist before
  std::string buffer_;
  // The old file, read alongside while the new bytes still match it.
  FileDescriptor old_;
  off_t oldSize_ = 0;
  off_t compared_ = 0;
  // Bytes written, and how many of them are on their way to disk.
  off_t written_ = 0;
  off_t writtenBack_ = 0;
};

// Syncs the folder that holds path, so that the names renamed into it last
// are on disk too. Best effort, as commit() does it.
void syncFolderOf(const std::string& path);

// Makes a write past the file size limit fail with EFBIG (reported as a full
// disk) instead of ending the program with SIGXFSZ. Every writer calls it.
void ignoreFileSizeSignal();

}  // namespace talvor
