#pragma once
// Names as DOS wrote them: PCBoard's files come from a system where
// DOORS.LST and doors.lst are one name, and land on disks where they are
// two. A name typed in one case finds the file written in another.
#include <string>
#include <vector>

namespace talvor {

struct CaseVariants {
  // The name to open: the name itself when anything of that name exists (or
  // its folder cannot be read, or no other name fits), else the one name of
  // its folder that differs from it only in the case of ASCII letters,
  // joined to the folder part as given.
  std::string path;
  // The names of the folder that differ from the given one only in case,
  // sorted, when it does not exist itself; more than one means none is
  // taken. At most kMaxVariantsListed are kept, count says how many there are.
  std::vector<std::string> names;
  std::size_t count = 0;
  bool ambiguous() const { return count > 1; }
};

inline constexpr std::size_t kMaxVariantsListed = 8;

CaseVariants findCaseVariants(const std::string& path);

// "doors.lst, Doors.Lst and DOORS.lst" (with "and N more" past the names kept).
std::string caseVariantList(const CaseVariants& variants);

}  // namespace talvor
