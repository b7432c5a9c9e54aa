#pragma once
// Reads RIPscrip 1.54 data: splits bytes into RIP commands and the text
// between them, the way a RIP terminal sees them. A line that starts with
// "!|" (or a Ctrl-A / Ctrl-B followed by "|" anywhere) holds commands, each
// after a "|"; a "\" quotes the next byte, and a "\" just before a line end
// continues the command on the next line. Everything else is text for the
// text window, up to a Ctrl-Z.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_source.h"

namespace talvor {

enum class RipItemKind { Command, Text };

// One command or one run of text. The views stay valid until the next call
// of RipReader::next() (a continued command is joined in the reader).
struct RipItem {
  RipItemKind kind = RipItemKind::Text;
  std::size_t line = 0;    // 1-based line where the item starts
  std::string_view name;   // level digits and command letter: "w", "1U"; empty for text
  std::string_view bytes;  // the arguments (escapes kept), or the text
  bool cut = false;        // a streamed command longer than kRipLongestCommand: its middle is left out
};

// A streamed reader reads this much at a time and hands text on in runs of
// at most about this length.
inline constexpr std::size_t kRipReadChunk = std::size_t{1} << 16;
// A streamed reader holds no command longer than this (the longest command
// a menu has is a polygon of 5,182 bytes): past it, the command is cut.
inline constexpr std::size_t kRipLongestCommand = std::size_t{1} << 16;

// Faults in the framing itself, found while reading.
enum class RipReadFault { ContinuationAtEnd, EscapeAtEnd };
struct RipReadProblem {
  std::size_t line;
  RipReadFault fault;
};

// The bytes a terminal reads: those before the first Ctrl-Z, the DOS end
// of file (RIP art often carries a SAUCE record after it).
inline std::string_view ripData(std::string_view bytes) { return bytes.substr(0, bytes.find('\x1a')); }

class RipReader {
 public:
  // Bytes held in memory: items are views into them, never cut.
  explicit RipReader(std::string_view bytes) : in_(ripData(bytes)) {
    if (!in_.empty()) lastByte_ = in_.back();
  }
  // Bytes read from source as they are needed: the reader holds a few
  // chunks, however long the input. Reading ends at a Ctrl-Z.
  explicit RipReader(ByteSource& source) : source_(&source), ended_(false) {}
  // The next item; false at the end of the bytes.
  bool next(RipItem& item);
  const std::vector<RipReadProblem>& problems() const { return problems_; }
  // Line of the last byte read (the number of lines so far).
  std::size_t line() const { return line_; }
  // Whether the last byte read is a CR or LF (at the end: whether the data
  // ends with a line end).
  bool lastByteEndsLine() const { return lastByte_ == '\r' || lastByte_ == '\n'; }

 private:
  enum class Stop { Bar, LineEnd, Continued, EscapeAtEnd, End };
  bool readCommand(RipItem& item);
  void readText(RipItem& item);
  // From i, the next "|", line end, "\" before a line end, "\" that ends
  // the input, or the end; i is left there. A streamed command longer than
  // kRipLongestCommand from `from` on loses bytes after that length.
  Stop scanCommand(std::size_t& i, std::size_t from, bool& cut);
  // Skips one line end at pos_ (CR LF, LF or CR); true when there was one.
  bool skipLineEnd();
  // Streamed: reads until the bytes before index end are there, or the
  // input ends. Held bytes keep their indexes.
  void need(std::size_t end);
  bool readMore();
  // Streamed: forgets the bytes before pos_ once they fill a chunk.
  void dropRead();

  ByteSource* source_ = nullptr;
  std::string_view piece_;  // of source_, not read in yet
  bool ended_ = true;       // nothing more to read from source_
  std::string buffer_;      // streamed: the bytes held, in_ views them
  std::string_view in_;
  char lastByte_ = '\0';
  std::size_t pos_ = 0;
  std::size_t line_ = 1;
  bool atLineStart_ = true;
  bool inCommands_ = false;  // pos_ is at the "|" of a command
  std::string joined_;       // a command that was continued over lines
  std::vector<RipReadProblem> problems_;
};

// What a command's arguments are: fixed MegaNum widths, then perhaps a
// point list (a count and that many x,y pairs) or a text.
struct RipCommandForm {
  std::string_view name;
  std::string_view symbol;  // RIP_LINE ...
  std::array<std::uint8_t, 16> widths;
  std::uint8_t count;  // number of fixed numbers
  bool pointList;      // npoints:2 and x:2 y:2 pairs follow
  bool text;           // a text parameter follows the numbers
};

// The command of that name in RIPscrip 1.54, or nullptr.
const RipCommandForm* findRipCommand(std::string_view name);

// Whether the name is one of the commands RIPscrip 2.0 and 2.A added
// (|d, |N, |1b, |1i, |1p, |1w, and |! that starts a comment): terminals of
// 1.54 pass over them.
bool isRip2Command(std::string_view name);

// Value of a MegaNum digit (0-9, A-Z), or -1.
inline int megaDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return -1;
}

// A command's arguments taken apart by its form.
struct RipArgs {
  enum class Status { Ok, CutShort, NotMegaNum };
  Status status = Status::Ok;
  std::size_t needed = 0;  // CutShort: digits needed / given
  std::size_t given = 0;
  std::size_t badArg = 0;    // NotMegaNum: 1-based number of the argument
  std::vector<int> numbers;  // fixed numbers, then point pairs
  std::string_view text;     // raw text parameter (escapes kept)
};
RipArgs parseRipArgs(const RipCommandForm& form, std::string_view args);
// The same without allocating: numbers go to out (at most out.size()),
// used for the fixed-width commands. Cut short, the last number read holds
// the value of the digits it has, and the numbers after it are untouched.
RipArgs::Status parseFixedArgs(const RipCommandForm& form, std::string_view args, int* out, std::size_t& given);

// A command's name as the file spells it, "|" first, for messages in UTF-8:
// ESC as <ESC>, other control bytes as ^X, PC characters as their glyphs.
std::string ripCommandShown(std::string_view name);

// A text parameter with its "\" escapes taken out.
std::string ripUnescape(std::string_view raw);
// Appends the same to out.
void appendRipUnescaped(std::string& out, std::string_view raw);

// The blocks of a button text ("icon<>label<>host command") after
// unescaping, and how many "<>" separators it has.
struct ButtonText {
  std::string icon;
  std::string label;
  std::string hostCommand;
  std::size_t separators = 0;
};
ButtonText splitButtonText(std::string_view raw);

}  // namespace talvor
