// Colour changes joined without overlapping copies.
//
// FINAL CUT 0.9.1 joins the SGR escape sequences of one screen update into
// one (SGRoptimizer::combineParameter()) by moving each one's parameters
// towards the start of the string with memcpy: where the gap left behind
// is shorter than the parameters, source and destination overlap, which is
// undefined behaviour (and AddressSanitizer ends the program there). The
// library reaches combineParameter() by a jump bound inside its own object
// file, so this definition takes the place of SGRoptimizer::optimize(),
// which the rest of the library calls through its symbol table: it finds
// the sequences with the library's findParameter() and joins them as the
// library does, with memmove.
#include <final/final.h>

#include <cstddef>
#include <cstring>
#include <string_view>

#include "tui/library_fixes/library_release.h"

static_assert(std::string_view{F_VERSION} == "0.9.1",
              "written for the SGRoptimizer of FINAL CUT 0.9.1: compare its combineParameter() first");

using Optimize = void (*)(finalcut::SGRoptimizer*);
TALVOR_LIBRARY_DEFINITION(Optimize, _ZN8finalcut12SGRoptimizer8optimizeEv)

namespace finalcut {

void SGRoptimizer::optimize() {
  static const auto library = talvor::fc::library__ZN8finalcut12SGRoptimizer8optimizeEv();
  static const bool written_for = talvor::fc::isLibraryRelease(library, {"0.9.1"});
  if (!written_for) {
    // Another release's own; without one the sequences stay as they are,
    // which draws the same.
    if (library != nullptr) library(this);
    return;
  }
  findParameter();
  if (csi_parameter.size() < 2) return;
  // The parameters of every sequence after the first go, joined by ';',
  // where the first one's final 'm' was; "Esc [ m" counts as 0.
  const parameter& first = csi_parameter.front();
  std::size_t write = first.end;
  std::size_t read = 0;
  if (first.start == first.end) seq[write++] = '0';
  seq[write++] = ';';
  std::size_t count = 1;
  for (auto p = csi_parameter.cbegin() + 1; p != csi_parameter.cend(); ++p) {
    ++count;
    const std::size_t size = p->end - p->start;
    std::memmove(&seq[write], &seq[p->start], size);
    write += size;
    read = p->end + 1;
    if (seq[p->end] == 'm') {
      if (p->start == p->end) seq[write++] = '0';
      seq[write++] = count != csi_parameter.size() ? ';' : 'm';
    }
  }
  const std::size_t rest = seq.size() - read;
  std::memmove(&seq[write], &seq[read], rest);
  seq.resize(write + rest);
}

}  // namespace finalcut
