#pragma once
// Builders of small board configuration files for the tests: PCBOARD.DAT,
// CNAMES records with their menus and lists, PCBML.DAT.
#include <map>
#include <string>

#include "lists/pcboard_dat.h"

namespace talvor::test {

// A PCBOARD.DAT of `count` lines, line n "n" unless set in `lines`
// (line 1 the 15.x version, line 108 "0" unless set).
inline std::string pcboardDat(const std::map<std::size_t, std::string>& lines, std::size_t count = 150,
                              const std::string& eol = "\r\n") {
  std::string out;
  for (std::size_t n = 1; n <= count; ++n) {
    const auto found = lines.find(n);
    if (found != lines.end())
      out += found->second;
    else if (n == 1)
      out += kPcboardDatVersion15;
    else if (n == kPcboardDatLastLine)
      out += "0";
    else
      out += std::to_string(n);
    out += eol;
  }
  return out;
}

// One CNAMES record of conference `name` (stem of its menus and lists):
// line 20 public, lines 21/22 NAMED / C:\PCB\NAME\DOORS.LST and so on.
inline std::string boardConferenceRecord(const std::string& name, bool isPublic = true,
                                         const std::string& eol = "\r\n") {
  std::string r;
  for (std::size_t line = 1; line <= 33; ++line) {
    switch (line) {
      case 1: r += name; break;
      case 20: r += isPublic ? "-1" : "0"; break;
      case 21: r += name + "D"; break;
      case 22: r += "C:\\PCB\\" + name + "\\DOORS.LST"; break;
      case 24: r += name + "B"; break;
      case 25: r += name + "\\BLT.LST"; break;
      case 27: r += name + "S"; break;
      case 28: r += "..\\" + name + "\\SCRIPT.LST"; break;
      case 30: r += name + "F"; break;
      case 31: r += "D:\\" + name + "\\DIR.LST"; break;
      case 26:
      case 29:
      case 32: break;
      default: r += "0"; break;
    }
    r += eol;
  }
  return r;
}

}  // namespace talvor::test
