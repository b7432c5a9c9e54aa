#pragma once
// The files of one run (a menu of every level, a RIP menu and its text
// menus) as one set: each is written to its temporary file and synced, and
// only when all of them are complete do they replace their old versions,
// one rename after another while a lock on their folders is held. A failure
// at any step leaves every old file as it was (the files renamed already are
// exchanged back) and no temporary file behind. The renames are done by a
// child process, so that a kill of the run once they began (kill -9 too)
// does not leave the set half replaced; a crash of the machine then can.
//
// Each file is closed as soon as it is finished, so a set of any size holds
// no descriptors between its files. Two runs writing the same folders take
// turns: the second waits for the first to finish its renames, then puts
// its own whole set in place.
#include <memory>
#include <string>
#include <vector>

#include "base/atomic_file_writer.h"
#include "base/file_errors.h"

namespace talvor {

// A failure of a set, with the file it met.
class OutputSetError : public FileError {
 public:
  OutputSetError(const FileError& error, std::string path) : FileError(error), path_(std::move(path)) {}
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

class OutputSet {
 public:
  OutputSet() = default;
  ~OutputSet();
  OutputSet(const OutputSet&) = delete;
  OutputSet& operator=(const OutputSet&) = delete;

  // A new file of the set, its temporary file made. Throws FileError.
  AtomicFileWriter& add(std::string path);
  // Writes out, syncs and closes every file added so far that is not yet.
  // Throws OutputSetError.
  void finishAll();
  // finishAll(), then every file in place. Throws OutputSetError.
  void commit();

  struct Member {
    std::string path;
    std::unique_ptr<AtomicFileWriter> file;
  };

 private:
  std::vector<Member> members_;
  std::size_t finished_ = 0;
};

}  // namespace talvor
