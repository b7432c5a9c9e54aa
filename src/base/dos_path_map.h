#pragma once
// DOS paths on Linux. PCBoard's files name their files as DOS saw them
// ("C:\PCB\GEN\BLT1", "..\GEN\BLT1", any case); the board runs today in
// DOSBox-X or DOSEMU with a Linux folder mounted as a drive. A map says
// which Linux folder each DOS folder is (--map 'C:\PCB=/srv/pcb',
// repeatable); a DOS path then leads to a Linux path through the mapped
// folder with the longest DOS prefix, each further name looked up on disk
// ignoring case, as DOS would.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace talvor {

// A --map value that cannot be used; what() says why.
class DosMapError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct DosFolderMapping {
  std::string dosFolder;  // "C:\PCB": drive letter upper case, "\" separators, no "\" at the end ("C:" a drive's root)
  std::string linuxFolder;  // "/srv/pcb": absolute, no "/" at the end (but "/" itself)
};

// Where a DOS path leads.
struct DosPathResult {
  enum class Outcome {
    Found,        // linuxPath exists
    Missing,      // the name `missing` is not in the folder `reached`
    Ambiguous,    // two or more names of `reached` differ from `missing` only in case
    OutsideMaps,  // dosPath lies in no mapped folder
    ClimbsOut,    // ".." goes above the root of a drive
  };
  Outcome outcome = Outcome::Found;
  std::string dosPath;    // the path made absolute, "." and ".." taken away ("C:\PCB\GEN\BLT1")
  std::string linuxPath;  // Found: the path as the disk names it
  std::string reached;    // Missing, Ambiguous: the last folder found (a Linux path)
  std::string missing;    // Missing, Ambiguous: the DOS name not found there
  // Missing: the name missing is the path's last, so that `reached` is the
  // folder it would be in (a file to be written there).
  bool lastNameMissing = false;
  std::string message;  // not Found: a sentence for the operator
  bool found() const { return outcome == Outcome::Found; }
};

class DosPathMap {
 public:
  // Adds one --map value, "DOS=LINUX": DOS a folder with its drive letter
  // ("C:\PCB", "c:/pcb", "D:"), LINUX an absolute folder. Throws
  // DosMapError for a value with no "=", an empty side, a DOS side
  // without a drive letter, a relative Linux side, or a DOS folder mapped
  // already.
  void add(std::string_view value);
  void add(DosFolderMapping mapping);
  const std::vector<DosFolderMapping>& mappings() const { return mappings_; }
  bool empty() const { return mappings_.empty(); }

  // The Linux path of dosPath. A relative dosPath ("..\GEN\BLT1",
  // "GEN\BLT1") is taken from dosHome, PCBoard's own folder (a DOS path
  // with a drive letter); one without a drive ("\PCB\GEN") is on dosHome's
  // drive; separators "\" or "/". The mapped folder of the longest DOS
  // prefix (names compared ignoring case) gives the start; each name after
  // it is looked up in the case the disk has it (base/case_variant.h): the
  // name as written when the disk has it so, as the program's inputs are
  // found, else the one name differing only in case; two or more such
  // names are Ambiguous.
  DosPathResult resolve(std::string_view dosPath, std::string_view dosHome) const;

  // The DOS folder that linuxFolder (absolute, as mapped) stands for, by
  // the mapping of the longest Linux prefix; nullopt when none holds it.
  std::optional<std::string> dosFolderOf(std::string_view linuxFolder) const;

 private:
  std::vector<DosFolderMapping> mappings_;
};

// The map guessed when none is given: the folder holding PCBOARD.DAT
// (pcboardFolder, a Linux path) stands for the parent of helpFolder, the
// help files' DOS folder of PCBOARD.DAT's line 24 ("C:\PCB\HELP\" makes
// C:\PCB that folder). nullopt when no guess fits: helpFolder is not an
// absolute DOS path with a drive letter and a name, or pcboardFolder holds
// no folder of the help folder's name (in any case).
std::optional<DosPathMap> guessDosPathMap(const std::string& pcboardFolder, std::string_view helpFolder);

}  // namespace talvor
