#pragma once
// Where a file went: the full path of a name as typed (relative names are
// taken from the current directory), for the messages that report a write.
#include <cstddef>
#include <string>
#include <string_view>

namespace talvor {

// The widest line a message box shows whole, in characters.
inline constexpr std::size_t kMessageLineWidth = 74;

// The absolute, normalised path of name ("./a/../DoorsR" in /bbs gives
// "/bbs/DoorsR"); name itself when it is empty or the current directory
// cannot be found.
std::string fullPathOf(const std::string& name);

// text cut to at most width characters (UTF-8 sequences count as one) by
// putting "..." in place of its middle, so that both ends stay readable.
std::string shortenedInMiddle(std::string_view text, std::size_t width);

// A write's message: name and word ("Ripdoors Saved"), then CR LF and the
// full path of name, each line shortened in the middle to fit a message
// box, so that the word and the end of the name always show.
std::string withWrittenPath(const std::string& name, std::string_view word);

}  // namespace talvor
