// A name written beside an existing file takes that file's case.
#include "base/case_pattern.h"

#include <gtest/gtest.h>

#include "support/table.h"

namespace talvor {
namespace {

TEST(CasePattern, FollowsAllLowerOrAllUpperAndLeavesMixedCase) {
  const test::Case<std::tuple<std::string, std::string>, std::string> cases[] = {
      {{"doors", "DOORSR"}, "doorsr"},
      {{"DOORS", "doorsr"}, "DOORSR"},
      {{"Doors", "DoorsR"}, "DoorsR"},  // mixed: the name as it is
      {{"dOORS", "DOORSR"}, "DOORSR"},
      {{"brdm40", "BRDM40G"}, "brdm40g"},  // digits take no case
      {{"BRDM40", "brdm40g"}, "BRDM40G"},
      {{"news.spa", "NEWSR.SPA"}, "newsr.spa"},
      {{"1234", "Ab1"}, "Ab1"},  // no letter: as it is
      {{"", "Ab"}, "Ab"},
      {{"caf\x82", "CAF\x82R"}, "caf\x82r"},  // PC character set bytes stay
  };
  test::expectTable(
      cases, [](const std::string& existing, const std::string& name) { return inCasePatternOf(existing, name); });
}

}  // namespace
}  // namespace talvor
