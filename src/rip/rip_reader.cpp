/*
 * Splits a byte stream into runs of plain text and RIP commands, then turns a command's argument
 * bytes into numbers and text. Bytes go from source_ through piece_ into buffer_, which in_ views
 * and pos_ walks; RipReader::next hands out one item per call and remembers in inCommands_ and
 * atLineStart_ what may begin at pos_. Items are views into the buffer or into joined_, so they
 * must be used or copied before the next call. The command's name then selects a form through
 * findRipCommand, and parseRipArgs reads the arguments by that form's digit widths.
 */
#include "rip/rip_reader.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

#include "base/cp437.h"

namespace talvor {
namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Bytes that end or interrupt a command's run of plain bytes: "|", "\", CR, LF.
constexpr std::array<bool, 256> kCommandStops = [] {
  std::array<bool, 256> t{};
  t['|'] = t['\\'] = t['\r'] = t['\n'] = true;
  return t;
}();

// A word with its high bit set in each byte of x that equals b: the
// borrow trick finds the lowest such byte exactly.
constexpr std::uint64_t kOnes = 0x0101010101010101u;
constexpr std::uint64_t kHighs = 0x8080808080808080u;
// XOR turns each byte equal to b into zero, and subtracting one from a zero byte sets its high
// bit; ~y rules out bytes whose high bit was set already. A borrow can also flag a 0x01 byte just
// above a true match, so only the lowest flag may be used.
std::uint64_t bytesEqual(std::uint64_t x, char b) {
  const std::uint64_t y = x ^ (kOnes * static_cast<unsigned char>(b));
  return (y - kOnes) & ~y & kHighs;
}

// From i, the first byte of in that is a command stop (or in.size()).
// Eight bytes are looked at a time: a menu file is mostly plain bytes.
std::size_t skipPlain(std::string_view in, std::size_t i) {
  // The lowest bits of the word are the first byte in memory only on a little-endian machine;
  // others use the byte loop alone.
  if constexpr (std::endian::native == std::endian::little) {
    for (; i + 8 <= in.size(); i += 8) {
      std::uint64_t x;
      std::memcpy(&x, in.data() + i, 8);
      const std::uint64_t found = bytesEqual(x, '|') | bytesEqual(x, '\\') | bytesEqual(x, '\r') | bytesEqual(x, '\n');
      // Wrong flags lie above a real one in each of the four results, so the lowest bit of their
      // union is a real stop. A stop in byte 2 sets bit 23, and 23 / 8 = 2.
      if (found != 0) return i + static_cast<std::size_t>(std::countr_zero(found)) / 8;
    }
  }
  while (i < in.size() && !kCommandStops[static_cast<unsigned char>(in[i])]) ++i;
  // The byte loop covers the last seven bytes or fewer, so the word reads never pass the end of
  // in.
  return i;
}
bool startsRipMidLine(char c) { return c == '\x01' || c == '\x02'; }  // SOH, STX

// The RIPscrip 1.54 command set.
struct FormRow {
  const char* name;
  const char* symbol;
  // How many base-36 digits each number takes, in order. The lists live only as long as the rows
  // array, so makeForm copies them out.
  std::initializer_list<std::uint8_t> widths;
  bool pointList;
  bool text;
};

RipCommandForm makeForm(const FormRow& row) {
  RipCommandForm form{row.name, row.symbol, {}, 0, row.pointList, row.text};
  // count serves as the next free index. form.widths must have room for the longest row, the 16
  // numbers of RIP_SET_PALETTE.
  for (std::uint8_t w : row.widths) form.widths[form.count++] = w;
  return form;
}

const std::vector<RipCommandForm>& commandTable() {
  // Built once on first use and not changed afterwards, so the pointers that Lookup and
  // findRipCommand hand out stay valid.
  static const std::vector<RipCommandForm> kTable = [] {
    const FormRow rows[] = {
        {"w", "RIP_TEXT_WINDOW", {2, 2, 2, 2, 1, 1}, false, false},
        {"v", "RIP_VIEWPORT", {2, 2, 2, 2}, false, false},
        {"*", "RIP_RESET_WINDOWS", {}, false, false},
        {"e", "RIP_ERASE_WINDOW", {}, false, false},
        {"E", "RIP_ERASE_VIEW", {}, false, false},
        {"g", "RIP_GOTOXY", {2, 2}, false, false},
        {"H", "RIP_HOME", {}, false, false},
        {">", "RIP_ERASE_EOL", {}, false, false},
        {"c", "RIP_COLOR", {2}, false, false},
        {"Q", "RIP_SET_PALETTE", {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, false, false},
        {"a", "RIP_ONE_PALETTE", {2, 2}, false, false},
        {"W", "RIP_WRITE_MODE", {2}, false, false},
        {"m", "RIP_MOVE", {2, 2}, false, false},
        {"T", "RIP_TEXT", {}, false, true},
        {"@", "RIP_TEXT_XY", {2, 2}, false, true},
        {"Y", "RIP_FONT_STYLE", {2, 2, 2, 2}, false, false},
        {"X", "RIP_PIXEL", {2, 2}, false, false},
        {"L", "RIP_LINE", {2, 2, 2, 2}, false, false},
        {"R", "RIP_RECTANGLE", {2, 2, 2, 2}, false, false},
        {"B", "RIP_BAR", {2, 2, 2, 2}, false, false},
        {"C", "RIP_CIRCLE", {2, 2, 2}, false, false},
        {"O", "RIP_OVAL", {2, 2, 2, 2, 2, 2}, false, false},
        {"o", "RIP_FILLED_OVAL", {2, 2, 2, 2}, false, false},
        {"A", "RIP_ARC", {2, 2, 2, 2, 2}, false, false},
        {"V", "RIP_OVAL_ARC", {2, 2, 2, 2, 2, 2}, false, false},
        {"I", "RIP_PIE_SLICE", {2, 2, 2, 2, 2}, false, false},
        {"i", "RIP_OVAL_PIE_SLICE", {2, 2, 2, 2, 2, 2}, false, false},
        {"Z", "RIP_BEZIER", {2, 2, 2, 2, 2, 2, 2, 2, 2}, false, false},
        {"P", "RIP_POLYGON", {}, true, false},
        {"p", "RIP_FILL_POLYGON", {}, true, false},
        {"l", "RIP_POLYLINE", {}, true, false},
        {"F", "RIP_FILL", {2, 2, 2}, false, false},
        {"=", "RIP_LINE_STYLE", {2, 4, 2}, false, false},
        {"S", "RIP_FILL_STYLE", {2, 2}, false, false},
        {"s", "RIP_FILL_PATTERN", {2, 2, 2, 2, 2, 2, 2, 2, 2}, false, false},
        {"#", "RIP_NO_MORE", {}, false, false},
        {"1M", "RIP_MOUSE", {2, 2, 2, 2, 2, 1, 1, 5}, false, true},
        {"1K", "RIP_KILL_MOUSE_FIELDS", {}, false, false},
        {"1T", "RIP_BEGIN_TEXT", {2, 2, 2, 2, 2}, false, false},
        {"1t", "RIP_REGION_TEXT", {1}, false, true},
        {"1E", "RIP_END_TEXT", {}, false, false},
        {"1C", "RIP_GET_IMAGE", {2, 2, 2, 2, 1}, false, false},
        {"1P", "RIP_PUT_IMAGE", {2, 2, 2, 1}, false, false},
        {"1W", "RIP_WRITE_ICON", {1}, false, true},
        {"1I", "RIP_LOAD_ICON", {2, 2, 2, 1, 2}, false, true},
        {"1B", "RIP_BUTTON_STYLE", {2, 2, 2, 4, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 6}, false, false},
        {"1U", "RIP_BUTTON", {2, 2, 2, 2, 2, 1, 1}, false, true},
        {"1D", "RIP_DEFINE", {3, 2}, false, true},
        {"1\x1b", "RIP_QUERY", {1, 3}, false, true},
        {"1G", "RIP_COPY_REGION", {2, 2, 2, 2, 2, 2}, false, false},
        {"1R", "RIP_READ_SCENE", {8}, false, true},
        {"1F", "RIP_FILE_QUERY", {2, 4}, false, true},
        {"9\x1b", "RIP_ENTER_BLOCK_MODE", {1, 1, 2, 4}, false, true},
    };
    std::vector<RipCommandForm> table;
    for (const FormRow& row : rows) table.push_back(makeForm(row));
    return table;
  }();
  return kTable;
}

// Level-0 commands are looked up by their one letter.
struct Lookup {
  // An entry left null means that no such command exists at that level.
  std::array<const RipCommandForm*, 256> level0{};
  std::array<const RipCommandForm*, 256> level1{};
  std::array<const RipCommandForm*, 256> level9{};
};

const Lookup& lookup() {
  static const Lookup kLookup = [] {
    Lookup l;
    // Two-byte names that do not begin with '1' go to level9, which holds as long as '9' is the
    // only other level in the table. Another level would need its own array here and its own test
    // in findRipCommand.
    for (const RipCommandForm& form : commandTable()) {
      const auto last = static_cast<unsigned char>(form.name.back());
      if (form.name.size() == 1)
        l.level0[last] = &form;
      else if (form.name[0] == '1')
        l.level1[last] = &form;
      else
        l.level9[last] = &form;
    }
    return l;
  }();
  return kLookup;
}

}  // namespace

const RipCommandForm* findRipCommand(std::string_view name) {
  if (name.empty()) return nullptr;
  const auto last = static_cast<unsigned char>(name.back());
  if (name.size() == 1) return lookup().level0[last];
  // readCommand can collect more than one level digit, as in "12M"; such names match nothing.
  if (name.size() != 2) return nullptr;
  if (name[0] == '1') return lookup().level1[last];
  if (name[0] == '9') return lookup().level9[last];
  return nullptr;
}

// Tries to have in_ reach end, but the data may stop earlier, so callers test the size again.
// Reading can move the buffer: indexes such as pos_ stay good, while views taken before do not.
void RipReader::need(std::size_t end) {
  while (in_.size() < end && readMore()) {
  }
}

bool RipReader::readMore() {
  if (ended_) return false;
  // An empty piece from the source means the end of the data. What is left of a large piece waits
  // in piece_ for later calls, so its bytes must stay valid until they are used up.
  if (piece_.empty()) piece_ = source_->next();
  // At most a chunk at a time, however large the source's pieces.
  std::string_view taken = piece_.substr(0, kRipReadChunk);
  piece_.remove_prefix(taken.size());
  ended_ = taken.empty();
  // A terminal reads nothing after a Ctrl-Z: the source is read no further.
  const std::size_t stop = taken.find('\x1a');
  if (stop != std::string_view::npos) {
    taken = taken.substr(0, stop);
    // With Ctrl-Z as the first byte of the chunk nothing is added, and the call returns false like
    // any other end.
    ended_ = true;
  }
  const std::size_t got = taken.size();
  buffer_.append(taken);
  // append may have moved the storage, so the view is taken again.
  in_ = buffer_;
  if (got > 0) lastByte_ = buffer_.back();
  return got > 0;
}

void RipReader::dropRead() {
  // Waiting until a full chunk has been used keeps the remaining bytes from being shifted for
  // every item. The erase moves them to the front, so this may be called only while no view into
  // in_ is in use.
  if (source_ == nullptr || pos_ < kRipReadChunk) return;
  buffer_.erase(0, pos_);
  in_ = buffer_;
  pos_ = 0;
}

bool isRip2Command(std::string_view name) {
  // None of these names is in commandTable, so findRipCommand returns null for them; this tells
  // them apart from unknown commands.
  for (std::string_view n : {"d", "N", "!", "1b", "1i", "1p", "1w"})
    if (name == n) return true;
  return false;
}

bool RipReader::skipLineEnd() {
  // Two bytes are needed so that a CR LF split between two chunks is still taken as one line end
  // and counted once.
  need(pos_ + 2);
  if (pos_ >= in_.size()) return false;
  if (in_[pos_] == '\r') {
    ++pos_;
    if (pos_ < in_.size() && in_[pos_] == '\n') ++pos_;
  } else if (in_[pos_] == '\n') {
    ++pos_;
  } else {
    return false;
  }
  ++line_;
  return true;
}

bool RipReader::next(RipItem& item) {
  dropRead();
  need(pos_ + 3);  // the longest look ahead: "!|" after a line end
  if (pos_ >= in_.size()) return false;
  item.cut = false;
  // While inCommands_ is set, pos_ is at a "|": readCommand leaves it set only after seeing one
  // there.
  if (inCommands_) return readCommand(item);
  if (atLineStart_ && in_[pos_] == '!' && pos_ + 1 < in_.size() && in_[pos_ + 1] == '|') {
    // Steps over the "!" because readCommand expects pos_ at the "|".
    ++pos_;
    inCommands_ = true;
    return readCommand(item);
  }
  if (startsRipMidLine(in_[pos_]) && pos_ + 1 < in_.size() && in_[pos_ + 1] == '|') {
    ++pos_;
    inCommands_ = true;
    return readCommand(item);
  }
  readText(item);
  return true;
}

void RipReader::readText(RipItem& item) {
  item.kind = RipItemKind::Text;
  item.line = line_;
  item.name = {};
  const std::size_t start = pos_;
  // Streamed, the run ends two bytes before what is held, so that every
  // look ahead below sees real bytes; the next run goes on from there.
  const std::size_t end = ended_ ? in_.size() : in_.size() - 2;
  // Stop where RIP data begins: "!|" at a line start, SOH/STX and "|" anywhere.
  while (pos_ < end) {
    const char c = in_[pos_];
    // The first byte is let through, since next has already ruled it out as the start of a
    // command; the run so takes at least one byte.
    if (pos_ > start && startsRipMidLine(c) && pos_ + 1 < in_.size() && in_[pos_ + 1] == '|') break;
    ++pos_;
    // In CR LF the CR is passed over and the LF counts the line; a CR on its own counts by itself.
    if (c == '\n' || (c == '\r' && (pos_ >= in_.size() || in_[pos_] != '\n'))) {
      ++line_;
      if (pos_ + 1 < in_.size() && in_[pos_] == '!' && in_[pos_ + 1] == '|') break;
    }
  }
  // Tells the following call whether a "!|" at pos_ stands at a line start.
  atLineStart_ = pos_ > 0 && isLineEnd(in_[pos_ - 1]);
  item.bytes = in_.substr(start, pos_ - start);
}

// Moves i to the byte that stops the command and says what kind of stop it is. from is the start
// of the bytes to be kept; both are indexes, so they stay good when reading moves the buffer.
RipReader::Stop RipReader::scanCommand(std::size_t& i, std::size_t from, bool& cut) {
  for (;;) {
    i = skipPlain(in_, i);
    if (i >= in_.size()) {
      // Bytes are dropped only once more than a whole chunk is in excess, so that a very long
      // command is not trimmed at each read. Everything before from stays in place, and i is
      // pulled back to the new end.
      if (source_ != nullptr && i - from > kRipLongestCommand + kRipReadChunk) {
        // Too long to hold: keep its start, forget what came since.
        buffer_.erase(from + kRipLongestCommand, i - from - kRipLongestCommand);
        in_ = buffer_;
        i = from + kRipLongestCommand;
        cut = true;
      }
      if (!readMore()) return Stop::End;
      continue;
    }
    const char c = in_[i];
    if (c == '|') return Stop::Bar;
    if (isLineEnd(c)) return Stop::LineEnd;
    // A "\\": what follows it decides.
    need(i + 2);
    if (i + 1 >= in_.size()) return Stop::EscapeAtEnd;
    // i is left on the backslash, so the caller gets the text before it and finds the line end at
    // i + 1.
    if (isLineEnd(in_[i + 1])) return Stop::Continued;
    // An escaped byte is passed over unseen, so an escaped "|" does not end the command. Both
    // bytes stay in the result, and ripUnescape resolves them later.
    i += 2;
  }
}

bool RipReader::readCommand(RipItem& item) {
  // pos_ is at the "|".
  item.kind = RipItemKind::Command;
  item.line = line_;
  const std::size_t start = ++pos_;
  bool cut = false;
  std::size_t i = pos_;
  Stop stop = scanCommand(i, start, cut);
  if (stop == Stop::EscapeAtEnd) {
    problems_.push_back({line_, RipReadFault::EscapeAtEnd});
    // The lone backslash is kept in the command; appendRipUnescaped drops it when the text is
    // unescaped.
    i = in_.size();
  }
  bool endsLine = stop == Stop::LineEnd;
  std::string_view command;
  if (stop != Stop::Continued) {
    // What is looked at after the command (its "|" or line end) is read in
    // first: reading more may move the bytes that command views.
    need(i + 2);
    command = in_.substr(start, i - start);
    pos_ = i;
  } else {
    // Join the lines into joined_, leaving out each "\\" and line end.
    joined_.assign(in_.substr(start, i - start));
    // The first part has been copied by now, which it must be, as the loop's skipLineEnd and
    // dropRead can move the bytes it came from.
    pos_ = i + 1;  // at the line end
    for (;;) {
      skipLineEnd();
      dropRead();
      need(pos_ + 1);
      if (pos_ >= in_.size()) {
        // skipLineEnd has already counted the line end, so the line with the backslash is the one
        // before line_.
        problems_.push_back({line_ - 1, RipReadFault::ContinuationAtEnd});
        break;
      }
      std::size_t j = pos_;
      stop = scanCommand(j, pos_, cut);
      if (stop == Stop::EscapeAtEnd) {
        problems_.push_back({line_, RipReadFault::EscapeAtEnd});
        j = in_.size();
      }
      endsLine = stop == Stop::LineEnd;
      const std::string_view part = in_.substr(pos_, j - pos_);
      if (source_ != nullptr && joined_.size() + part.size() > kRipLongestCommand) {
        // The first part may already be longer than the limit, because scanCommand tolerates an
        // extra chunk; the min keeps the subtraction from wrapping below zero.
        joined_.append(part.substr(0, kRipLongestCommand - std::min(joined_.size(), kRipLongestCommand)));
        cut = true;
      } else {
        joined_.append(part);
      }
      if (stop != Stop::Continued) {
        pos_ = j;
        break;
      }
      pos_ = j + 1;
    }
    command = joined_;
  }
  // The name: level digits (the first 1-9), then the command letter.
  std::size_t n = 0;
  // Digits count as a level only at the front: "1M" followed by arguments gives the name "1M",
  // while "c0F" gives "c" with "0F" left as arguments.
  if (n < command.size() && command[n] >= '1' && command[n] <= '9') {
    ++n;
    while (n < command.size() && command[n] >= '0' && command[n] <= '9') ++n;
  }
  // Takes the letter if there is one. A bare "|" gives an empty name, for which findRipCommand
  // returns null.
  if (n < command.size()) ++n;
  item.name = command.substr(0, n);
  item.bytes = command.substr(n);
  item.cut = cut;
  // When command views in_, the earlier need(i + 2) has already asked for this byte and for the
  // one skipLineEnd looks at, so the item's views are not moved from under it here.
  need(pos_ + 1);
  if (pos_ >= in_.size() || in_[pos_] != '|') {
    // The line (or the file) ends the RIP data.
    inCommands_ = false;
    if (endsLine) skipLineEnd();
    // Lets the next line open with "!|" and return to commands.
    atLineStart_ = true;
  }
  return true;
}

// out must have room for form.count numbers. The meaning of given depends on the status: bytes
// read for Ok and CutShort, but the number of the bad argument, counted from 1, for NotMegaNum.
RipArgs::Status parseFixedArgs(const RipCommandForm& form, std::string_view args, int* out, std::size_t& given) {
  std::size_t at = 0;
  for (std::size_t k = 0; k < form.count; ++k) {
    // Six and eight digits reach past an int (36^6 > 2^31): the value is
    // summed wide and kept at the int's highest.
    std::int64_t value = 0;
    for (std::size_t d = 0; d < form.widths[k]; ++d, ++at) {
      if (at >= args.size()) {
        // What terminals read: the digits there are.
        out[k] = static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
        given = at;
        return RipArgs::Status::CutShort;
      }
      const int digit = megaDigit(args[at]);
      if (digit < 0) {
        given = k + 1;
        return RipArgs::Status::NotMegaNum;
      }
      // Digit values 1 and 35 make 1 * 36 + 35 = 71. Eight digits, the widest in the table, stay
      // far below the limit of 64 bits.
      value = value * 36 + digit;
    }
    out[k] = static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
  }
  given = at;
  return RipArgs::Status::Ok;
}

RipArgs parseRipArgs(const RipCommandForm& form, std::string_view args) {
  RipArgs result;
  std::size_t needed = 0;
  for (std::size_t k = 0; k < form.count; ++k) needed += form.widths[k];
  // Fills with zeros, so numbers that parseFixedArgs does not reach read as 0.
  result.numbers.resize(form.count);
  std::size_t given = 0;
  result.status = parseFixedArgs(form, args, result.numbers.data(), given);
  if (result.status == RipArgs::Status::CutShort) {
    result.needed = needed;
    result.given = args.size();
    return result;
  }
  if (result.status == RipArgs::Status::NotMegaNum) {
    // On this status given carries an argument number, not a length.
    result.badArg = given;
    return result;
  }
  std::size_t at = needed;
  if (form.pointList) {
    // npoints:2, then npoints x,y pairs.
    auto number = [&](std::size_t argNo, int& value) {
      value = 0;
      // at is shared between calls, so each call goes on where the last one stopped, and the
      // numbers must be asked for in order.
      for (int d = 0; d < 2; ++d, ++at) {
        const int digit = at < args.size() ? megaDigit(args[at]) : -1;
        if (digit < 0) {
          if (at >= args.size()) {
            result.status = RipArgs::Status::CutShort;
            result.given = args.size();
          } else {
            result.status = RipArgs::Status::NotMegaNum;
            result.badArg = argNo;
          }
          return false;
        }
        value = value * 36 + digit;
      }
      return true;
    };
    int count = 0;
    if (!number(1, count)) {
      // Without a readable count, only the two digits of the count itself are known to be needed.
      result.needed = 2;
      return result;
    }
    result.numbers.push_back(count);
    // Two digits for the count and four for each point: three points need 2 + 12 = 14.
    result.needed = 2 + 4 * static_cast<std::size_t>(count);
    for (int p = 0; p < 2 * count; ++p) {
      int value = 0;
      // The argument number is p + 2, as the count was argument 1. Coordinates read so far are
      // kept, so when the status is not Ok the list may be shorter than its count says.
      if (!number(static_cast<std::size_t>(p) + 2, value)) return result;
      result.numbers.push_back(value);
    }
  }
  // The text is passed on raw, with its backslashes still in it.
  if (form.text) result.text = args.substr(std::min(at, args.size()));
  return result;
}

// Makes a command name printable for messages: an escape byte becomes "<ESC>", other control bytes
// a caret and a letter, so that byte 1 gives "^A", and bytes from 127 up are converted from CP437
// to UTF-8.
std::string ripCommandShown(std::string_view name) {
  std::string s = "|";
  for (char c : name) {
    if (c == '\x1b')
      s += "<ESC>";
    else if (static_cast<unsigned char>(c) < 32)
      s += {'^', static_cast<char>(c + 64)};
    else if (static_cast<unsigned char>(c) >= 127)
      appendUtf8(s, cp437ToUnicode(static_cast<unsigned char>(c)));
    else
      s += c;
  }
  return s;
}

void appendRipUnescaped(std::string& out, std::string_view raw) {
  std::size_t i = 0;
  while (i < raw.size()) {
    const std::size_t slash = raw.find('\\', i);
    if (slash == std::string_view::npos) {
      out.append(raw, i, std::string_view::npos);
      return;
    }
    out.append(raw, i, slash - i);
    // The byte after a backslash is copied as it is, even another backslash, so a pair of them
    // gives one. A backslash at the very end has nothing to protect and is dropped; i then passes
    // the end and the loop stops.
    if (slash + 1 < raw.size()) out.push_back(raw[slash + 1]);
    i = slash + 2;
  }
}

std::string ripUnescape(std::string_view raw) {
  std::string out;
  out.reserve(raw.size());
  appendRipUnescaped(out, raw);
  return out;
}

ButtonText splitButtonText(std::string_view raw) {
  // Escapes are resolved before the split, so an escaped "<" or ">" still forms a separator.
  const std::string text = ripUnescape(raw);
  ButtonText b;
  std::string* blocks[] = {&b.icon, &b.label, &b.hostCommand};
  std::size_t block = 0;
  std::size_t i = 0;
  for (;;) {
    const std::size_t sep = text.find("<>", i);
    if (sep == std::string::npos) {
      blocks[block]->append(text, i, std::string::npos);
      break;
    }
    ++b.separators;
    // Only the first two separators divide the text: "a<>b<>c<>d" gives icon "a", label "b" and
    // host command "c<>d", with separators at 3.
    if (block < 2) {
      blocks[block]->append(text, i, sep - i);
      ++block;
    } else {
      blocks[block]->append(text, i, sep + 2 - i);  // the host command keeps later "<>"
    }
    i = sep + 2;
  }
  return b;
}

}  // namespace talvor
