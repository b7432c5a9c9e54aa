// Names typed in another case than the disk holds them in.
#include "base/case_variant.h"

#include <gtest/gtest.h>
#include <filesystem>

#include "support/temp_dir.h"

namespace talvor {
namespace {

TEST(CaseVariants, OneNameDifferingOnlyInCaseIsTaken) {
  test::TempDir dir;
  dir.write("doors.lst", "x");
  const CaseVariants v = findCaseVariants(dir.file("DOORS.LST"));
  EXPECT_EQ(v.path, dir.file("doors.lst"));
  EXPECT_EQ(v.count, 1u);
  EXPECT_FALSE(v.ambiguous());
}

TEST(CaseVariants, TheNameItselfWinsAndNoMatchLeavesIt) {
  test::TempDir dir;
  dir.write("DOORS.LST", "x");
  dir.write("doors.lst", "y");
  const CaseVariants exact = findCaseVariants(dir.file("DOORS.LST"));
  EXPECT_EQ(exact.path, dir.file("DOORS.LST"));
  EXPECT_EQ(exact.count, 0u);
  // Not a case variant: a letter more, or a different non-ASCII byte.
  dir.write("caf\xc3\xa9", "z");
  for (const char* name : {"DOORS.LSTX", "CAF\xc3\x89", "missing"}) {
    const CaseVariants none = findCaseVariants(dir.file(name));
    EXPECT_EQ(none.path, dir.file(name)) << name;
    EXPECT_EQ(none.count, 0u) << name;
  }
  // A missing folder, and a name without one (the current folder).
  EXPECT_EQ(findCaseVariants(dir.file("nope/DOORS.LST")).path, dir.file("nope/DOORS.LST"));
  test::ChangeDirectory cd(dir.path());
  EXPECT_EQ(findCaseVariants("Caf\xc3\xa9").path, "caf\xc3\xa9");
}

TEST(CaseVariants, TwoOrMoreAreNamedAndNoneTaken) {
  test::TempDir dir;
  for (const char* name : {"Doors.Lst", "doors.lst", "DOORS.lst"}) dir.write(name, "x");
  const CaseVariants v = findCaseVariants(dir.file("DOORS.LST"));
  EXPECT_TRUE(v.ambiguous());
  EXPECT_EQ(v.path, dir.file("DOORS.LST"));
  EXPECT_EQ(caseVariantList(v), "DOORS.lst, Doors.Lst and doors.lst");
  // A crowded folder lists the first few and counts the rest.
  test::TempDir many;
  std::string name = "aaaaaaaaaaa";
  for (int i = 0; i < 12; ++i) {
    std::string variant = name;
    for (int b = 0; b < 4; ++b)
      if (i & (1 << b)) variant[static_cast<std::size_t>(b)] = 'A';
    many.write(variant, "x");
  }
  const CaseVariants crowd = findCaseVariants(many.file("AAAAAAAAAAA"));
  EXPECT_EQ(crowd.count, 12u);
  EXPECT_EQ(crowd.names.size(), kMaxVariantsListed);
  EXPECT_NE(caseVariantList(crowd).find(" and 4 more"), std::string::npos);
}

}  // namespace
}  // namespace talvor
