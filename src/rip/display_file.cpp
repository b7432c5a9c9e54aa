#include "rip/display_file.h"

#include <algorithm>
#include <string>

#include "rip/rip_reader.h"
#include "rip/text_screen.h"

namespace talvor {
namespace {

// ANSI colour 0-7 (black, red, green, yellow, ...) as a PC colour.
constexpr int kAnsiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool startsWithNoCase(std::string_view text, std::string_view code) {
  if (text.size() < code.size()) return false;
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char c = text[i] >= 'a' && text[i] <= 'z' ? static_cast<char>(text[i] - 32) : text[i];
    if (c != code[i]) return false;
  }
  return true;
}

// The length of "@NAME@" at the start of text when it looks like one of
// PCBoard's codes (letters, digits, ':' and '_' between two @), else 0.
std::size_t pcbCodeLength(std::string_view text) {
  constexpr std::size_t kLongest = 24;
  for (std::size_t i = 1; i < text.size() && i <= kLongest; ++i) {
    const char c = text[i];
    if (c == '@') return i > 1 ? i + 1 : 0;
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ':' || c == '_')) return 0;
  }
  return 0;
}

// Bytes a step may look at past the one it reads: an @ code, with its @s.
constexpr std::size_t kLookahead = 26;
// An escape's parameters longer than this are no escape a terminal knows:
// the bytes after them are text again.
constexpr std::size_t kLongestEscape = 256;

bool isEscapeParameter(char c) { return (c >= '0' && c <= '9') || c == ';' || c == '?' || c == '='; }

// Reads the file as it comes, a piece at a time, holding no more of it
// than a piece and the few bytes a step looks ahead.
class DisplayFileReader {
 public:
  explicit DisplayFileReader(const std::function<bool(TextScreenPage&&)>& onPage) : onPage_(onPage) {}

  void feed(std::string_view bytes) {
    if (ended_ || stopped_) return;
    if (const std::size_t z = bytes.find('\x1A'); z != std::string_view::npos) {
      bytes = bytes.substr(0, z);
      ended_ = true;
    }
    held_.append(bytes);
    run(ended_);
  }

  void finish() {
    run(true);
    if (!stopped_ && (screen_.drawn() || pages_ == 0)) takePage();
  }
  bool stopped() const { return stopped_ || ended_; }

  std::vector<RipUndrawn>& undrawn() { return undrawn_.entries(); }

 private:
  // The steps the held bytes allow: all of them at the end, else those
  // whose look ahead is there.
  void run(bool atEnd) {
    in_ = held_;
    while (!stopped_ && at_ < in_.size()) {
      if (!atEnd && (in_.size() - at_ < kLookahead || (in_[at_] == '\x1b' && !escapeHeld()))) break;
      step();
    }
    if (at_ >= kRipReadChunk || at_ == held_.size()) {
      held_.erase(0, at_);
      at_ = 0;
    }
  }

  // Whether the escape at at_ is whole among the held bytes (or too long
  // to be one).
  bool escapeHeld() const {
    if (at_ + 1 >= in_.size()) return false;
    if (in_[at_ + 1] != '[') return true;
    for (std::size_t i = at_ + 2; i < in_.size(); ++i)
      if (!isEscapeParameter(in_[i]) || i - at_ - 2 >= kLongestEscape) return true;
    return false;
  }

  void step() {
    const auto c = static_cast<unsigned char>(in_[at_]);
    if (c == '@' && atCode()) return;
    ++at_;
    switch (c) {
      case '\x1b': return escape();
      case '\r':
        if (at_ >= in_.size() || in_[at_] != '\n') nextLine();
        return screen_.carriageReturn();
      case '\n': nextLine(); return lineFeed();
      case '\f': return clearScreen();
      case '\b': return screen_.backspace();
      case '\t': return screen_.tab();
      case '\a':
      case '\0': return;
      default: return put(c);
    }
  }

  void nextLine() { undrawn_.setLine(undrawn_.line() + 1); }

  void put(unsigned char c) {
    const int before = screen_.row();
    screen_.put(c);
    if (screen_.col() == 0 && screen_.row() != before) countLine();
  }

  void lineFeed() {
    screen_.lineFeed();
    countLine();
  }

  // A line gone by: with pausing on, a full screen asks More?.
  void countLine() {
    if (++linesSincePause_ >= kPcbPageLength && pausing_) morePrompt();
  }

  void clearScreen() {
    screen_.clear();
    linesSincePause_ = 0;
  }

  // PCBoard's @ codes; false when the @ is text.
  bool atCode() {
    const std::string_view rest = in_.substr(at_);
    if (rest.size() >= 4 && (rest[1] == 'X' || rest[1] == 'x') && hexDigit(rest[2]) >= 0 && hexDigit(rest[3]) >= 0) {
      pcbColour(hexDigit(rest[2]), hexDigit(rest[3]));
      at_ += 4;
      return true;
    }
    const std::size_t length = pcbCodeLength(rest);
    if (length == 0) return false;
    at_ += length;
    if (startsWithNoCase(rest, "@POFF@")) {
      pausing_ = false;
    } else if (startsWithNoCase(rest, "@PON@")) {
      pausing_ = true;
      linesSincePause_ = 0;
    } else if (startsWithNoCase(rest, "@MORE@")) {
      morePrompt();
    } else if (startsWithNoCase(rest, "@CLS@")) {
      clearScreen();
    } else {
      // In capitals it is one of PCBoard's (@USER@, @DATE@ ...); else plain text.
      const std::string_view code = rest.substr(0, length);
      if (std::none_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        undrawn_.note(code, "PCBoard puts in its value for each caller (shown as written)");
      for (unsigned char c : code) put(c);
    }
    return true;
  }

  void pcbColour(int background, int foreground) {
    if (background == 0 && foreground == 0) {
      savedFg_ = fg_;
      savedBg_ = bg_;
      savedBright_ = bright_;
      return;
    }
    if (background == 15 && foreground == 15) {
      fg_ = savedFg_;
      bg_ = savedBg_;
      bright_ = savedBright_;
    } else {
      fg_ = foreground & 7;
      bright_ = foreground > 7;
      bg_ = background & 7;  // 8-F: blinking, drawn still
    }
    applyColours();
  }

  void applyColours() {
    const int fg = fg_ | (bright_ ? 8 : 0);
    if (reverse_)
      screen_.setColours(bg_, fg & 7);
    else
      screen_.setColours(fg, bg_);
  }

  // The prompt at the cursor, the page taken, then the prompt gone again.
  void morePrompt() {
    const int row = screen_.row(), col = screen_.col();
    CellPicture under = screen_.cells();
    for (unsigned char c : kMorePromptText) {
      if (screen_.col() == kCellColumns - 1) break;
      screen_.put(c);
    }
    takePage();
    screen_.cells() = std::move(under);
    screen_.moveTo(row, col);
    linesSincePause_ = 0;
  }

  void takePage() {
    ++pages_;
    TextScreenPage page{screen_.cells(), undrawn_.line()};
    screen_.resetDrawn();
    if (!onPage_(std::move(page))) stopped_ = true;
  }

  // --- ANSI escapes ----------------------------------------------------------

  void escape() {
    if (at_ >= in_.size()) return;
    if (in_[at_++] != '[') return;  // ESC and the byte after it are dropped
    std::string params;
    while (at_ < in_.size() && params.size() < kLongestEscape) {
      const char c = in_[at_++];
      if (isEscapeParameter(c)) {
        params.push_back(c);
        continue;
      }
      return ansiCommand(c, params);
    }
    undrawn_.note("ESC[", "ANSI code cut short or too long");
  }

  void ansiCommand(char final, const std::string& params) {
    std::vector<int> p;
    int value = -1;
    for (char ch : params) {
      if (ch >= '0' && ch <= '9') {
        value = std::min((value < 0 ? 0 : value * 10) + (ch - '0'), 9999);
      } else if (ch == ';') {
        p.push_back(value);
        value = -1;
      }
    }
    p.push_back(value);
    const auto arg = [&](std::size_t i, int fallback) { return i < p.size() && p[i] >= 0 ? p[i] : fallback; };
    const bool privateMode = !params.empty() && (params[0] == '?' || params[0] == '=');
    if (privateMode) return undrawn_.note(std::string("ESC[") + params[0] + final, "ANSI mode not drawn");
    switch (final) {
      case 'm': return sgr(p);
      case 'H':
      case 'f': return screen_.moveTo(arg(0, 1) - 1, arg(1, 1) - 1);
      case 'A': return screen_.moveTo(screen_.row() - arg(0, 1), screen_.col());
      case 'B': return screen_.moveTo(screen_.row() + arg(0, 1), screen_.col());
      case 'C': return screen_.moveTo(screen_.row(), screen_.col() + arg(0, 1));
      case 'D': return screen_.moveTo(screen_.row(), screen_.col() - arg(0, 1));
      case 'J':
        if (arg(0, 0) == 2) linesSincePause_ = 0;
        return screen_.eraseInScreen(std::min(arg(0, 0), 2));
      case 'K': return screen_.eraseInLine(std::min(arg(0, 0), 2));
      case 's':
        savedRow_ = screen_.row();
        savedCol_ = screen_.col();
        return;
      case 'u': return screen_.moveTo(savedRow_, savedCol_);
      default: undrawn_.note(std::string("ESC[") + final, "ANSI code not drawn");
    }
  }

  void sgr(const std::vector<int>& p) {
    for (int a : p) {
      if (a <= 0) {
        fg_ = 7;
        bg_ = 0;
        bright_ = reverse_ = false;
      } else if (a == 1) {
        bright_ = true;
      } else if (a == 22) {
        bright_ = false;
      } else if (a == 7) {
        reverse_ = true;
      } else if (a == 27) {
        reverse_ = false;
      } else if (a >= 30 && a <= 37) {
        fg_ = kAnsiColour[a - 30];
      } else if (a == 39) {
        fg_ = 7;
      } else if (a >= 40 && a <= 47) {
        bg_ = kAnsiColour[a - 40];
      } else if (a == 49) {
        bg_ = 0;
      }  // blinking (5, 25) and the rest: drawn still
    }
    applyColours();
  }

  const std::function<bool(TextScreenPage&&)>& onPage_;
  std::string held_;     // the bytes read and not yet used up
  std::string_view in_;  // views held_
  bool ended_ = false;   // a Ctrl-Z was met
  std::size_t at_ = 0;
  PcTextScreen screen_;
  RipUndrawnLog undrawn_;
  int fg_ = 7, bg_ = 0;
  bool bright_ = false, reverse_ = false;
  int savedFg_ = 7, savedBg_ = 0;
  bool savedBright_ = false;
  int savedRow_ = 0, savedCol_ = 0;
  bool pausing_ = true;
  int linesSincePause_ = 0;
  std::size_t pages_ = 0;
  bool stopped_ = false;
};

}  // namespace

bool holdsRipCommands(std::string_view bytes) {
  RipReader reader(bytes);
  RipItem item;
  while (reader.next(item))
    if (item.kind == RipItemKind::Command) return true;
  return false;
}

bool holdsRipCommands(ByteSource& source) {
  RipReader reader(source);
  RipItem item;
  while (reader.next(item))
    if (item.kind == RipItemKind::Command) return true;
  return false;
}

std::vector<RipUndrawn> drawDisplayFile(std::string_view bytes, const std::function<bool(TextScreenPage&&)>& onPage) {
  DisplayFileReader reader(onPage);
  reader.feed(bytes);
  reader.finish();
  return std::move(reader.undrawn());
}

std::vector<RipUndrawn> drawDisplayFile(ByteSource& source, const std::function<bool(TextScreenPage&&)>& onPage) {
  DisplayFileReader reader(onPage);
  while (!reader.stopped()) {
    std::string_view piece = source.next();
    if (piece.empty()) break;
    // A chunk at a time, however large the source's pieces: the reader
    // copies what it holds.
    for (; !piece.empty() && !reader.stopped(); piece.remove_prefix(std::min(piece.size(), kRipReadChunk)))
      reader.feed(piece.substr(0, kRipReadChunk));
  }
  reader.finish();
  return std::move(reader.undrawn());
}

}  // namespace talvor
