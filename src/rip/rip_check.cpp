/*
 * Checks a stream of RIP commands and hands each problem found, with its line and whether it is
 * only a warning, to a callback. The checkRip overloads wrap bytes or a ByteSource in a RipReader
 * and run one Checker over it. Each command is looked up by name, its arguments are parsed by the
 * form found, and dispatch() then either updates the drawing state (button style, viewport, font)
 * or checks a button, mouse field or text against it. Results therefore depend on command order: a
 * button is judged by the style, font and viewport set before it, a mouse field by those since the
 * last clear.
 */
#include "rip/rip_check.h"

#include <algorithm>
#include <array>

#include "rip/rip_button.h"
#include "rip/rip_reader.h"
#include "rip/rip_render.h"

namespace talvor {
namespace {

bool isVariableChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Overlap checks stop here: a scene this full is reported already.
constexpr std::size_t kMaxComparedFields = 1024;

// State is never reset between runs, so each stream needs a new Checker. Mouse fields and viewport
// are held in screen coordinates; button and field numbers are relative to the viewport until
// moved by its corner.
class Checker {
 public:
  explicit Checker(const std::function<void(const RipProblem&)>& report) : report_(report) {}

  // Problems are found in the order of their lines: those of the framing
  // at the end of the file, the missing |# last.
  void run(RipReader& reader) {
    RipItem item;
    while (reader.next(item)) {
      if (item.kind != RipItemKind::Command) continue;
      line_ = item.line;
      // Copied, because the next call of next() refills item and the name is needed after the
      // loop.
      lastCommand_.assign(item.name);
      sawCommand_ = true;
      if (item.cut)
        warn(ripCommandShown(item.name) + ": command longer than " + std::to_string(kRipLongestCommand) +
             " bytes, checked without its middle");
      command(item.name, item.bytes);
    }
    for (const RipReadProblem& p : reader.problems())
      add(p.line, p.fault == RipReadFault::ContinuationAtEnd
                      ? "line continuation (\"\\\" at a line end) at the end of the file"
                      : "\"\\\" at the end of the file escapes nothing");
    // The last line: the one the final line end closes, if the file ends in one.
    const std::size_t lastLine = reader.line() - (reader.lastByteEndsLine() && reader.line() > 1 ? 1 : 0);
    // Data without a single command gets no complaint about a missing |#.
    if (sawCommand_ && lastCommand_ != "#") add(lastLine, "the RIP data does not end with |# (end of scene)");
  }

 private:
  void add(std::size_t line, std::string message, bool warning = false) {
    report_({line, std::move(message), warning});
  }
  void add(std::string message) { add(line_, std::move(message)); }
  void warn(std::string message) { add(line_, std::move(message), true); }

  // Parses the arguments by the command's form and passes them on. Unknown names and arguments
  // that are no MegaNum end here, so they never change the state; a fixed form cut short goes on
  // with the numbers as terminals read them.
  void command(std::string_view name, std::string_view args) {
    const RipCommandForm* form = findRipCommand(name);
    if (!form) {
      if (name.empty())
        add("\"|\" without a command after it");
      else if (isRip2Command(name))
        warn(ripCommandShown(name) + ": RIPscrip 2.0 command, ignored by 1.54 terminals");
      else
        add("unknown command " + ripCommandShown(name));
      return;
    }
    // Zeroed, and at least as long as the count of any fixed form must be, since the loops below
    // index it up to form->count.
    int n[18] = {};
    std::size_t given = 0;
    if (form->pointList) {
      const RipArgs parsed = parseRipArgs(*form, args);
      if (parsed.status == RipArgs::Status::NotMegaNum) return notMegaNum(name, parsed.badArg);
      if (parsed.status == RipArgs::Status::CutShort) {
        // The first number is the point count, the rest are x,y pairs: 6 numbers read give (6 - 1)
        // / 2 = 2 whole points, the odd coordinate dropped.
        const std::size_t points = parsed.numbers.empty() ? 0 : (parsed.numbers.size() - 1) / 2;
        warn(cutShort(name, parsed.needed, parsed.given) + ": terminals draw the " + std::to_string(points) +
             " whole point" + (points == 1 ? "" : "s") + " given");
      }
      return;
    }
    // given has two meanings: after NotMegaNum it is the number of the bad argument, otherwise the
    // offset in args where the text begins.
    const RipArgs::Status status = parseFixedArgs(*form, args, n, given);
    if (status == RipArgs::Status::NotMegaNum) return notMegaNum(name, given);
    if (status == RipArgs::Status::CutShort) {
      // Terminals take the digits there are, and 0 for each missing number.
      std::size_t needed = 0;
      for (std::size_t k = 0; k < form->count; ++k) needed += form->widths[k];
      std::string read;
      for (std::size_t k = 0; k < form->count; ++k) read += (k ? " " : "") + std::to_string(n[k]);
      warn(cutShort(name, needed, args.size()) + ": terminals read " + (form->count == 1 ? "it as " : "them as ") +
           read + (form->text ? " and no text" : ""));
    }
    // The min keeps substr from throwing when given lies past the end of args.
    const std::string_view text = form->text ? args.substr(std::min(given, args.size())) : "";
    dispatch(name, n, text);
  }

  static std::string cutShort(std::string_view name, std::size_t needed, std::size_t given) {
    return ripCommandShown(name) + ": arguments cut short (" + std::to_string(needed) + " digits needed, " +
           std::to_string(given) + " given)";
  }
  void notMegaNum(std::string_view name, std::size_t arg) {
    add(ripCommandShown(name) + ": argument " + std::to_string(arg) + " is not a MegaNum (digits 0-9 and A-Z)");
  }

  void dispatch(std::string_view name, const int* n, std::string_view text) {
    if (name == "1U") return button(n, text);
    if (name == "1B") {
      style_ = buttonStyleFrom(n);
      return;
    }
    if (name == "1M") {
      // n[0] is not part of the rectangle. With the viewport's corner at 100,50 a field
      // 10,20,30,40 becomes 110,70,130,90 on the screen.
      const RipRect r = RipRect{n[1], n[2], n[3], n[4]}.moved(viewport_.x0, viewport_.y0);
      return mouseField(r, "|1M");
    }
    if (name == "1K" || name == "*") {
      clearFields();
      if (name == "*") viewport_ = {0, 0, kRipWidth - 1, kRipHeight - 1};
      return;
    }
    if (name == "#") {
      sceneEnded_ = true;
      return;
    }
    if (name == "v") {
      viewport_ = {n[0], n[1], n[2], n[3]};
      return;
    }
    if (name == "Y") {
      font_ = n[0];
      // A size of 0 counts as 1, so a label's computed width is never 0 for want of a size.
      fontSize_ = std::clamp(n[2], 1, 10);
      return;
    }
    if (name == "@" || name == "T" || name == "1t") {
      unescaped_.clear();
      appendRipUnescaped(unescaped_, text);
      variables(unescaped_, "a text");
    }
  }

  // The bands hold indices into fields_, so both must be emptied together. The two flags go too,
  // letting the next scene report its own problems.
  void clearFields() {
    fields_.clear();
    fieldCount_ = 0;
    for (auto& band : bands_) band.clear();
    sceneEnded_ = false;
    tooMany_ = false;
  }

  // Splits the text, then checks separators, face, label width, variables and screen bounds, and
  // last enters the mouse field. A button without a face stops early and adds no field.
  void button(const int* n, std::string_view raw) {
    std::string_view text = raw;
    if (raw.find('\\') != std::string_view::npos) {
      // text and label then point into unescaped_, so nothing may refill it before this method is
      // done with them.
      unescaped_.clear();
      appendRipUnescaped(unescaped_, raw);
      text = unescaped_;
    }
    // icon<>label<>host command
    std::size_t separators = 0;
    std::string_view label;
    const std::size_t first = text.find("<>");
    if (first != std::string_view::npos) {
      ++separators;
      const std::size_t second = text.find("<>", first + 2);
      // In "A<>Go<>x" first is 1 and second is 5, so the label is the 5 - 1 - 2 = 2 characters
      // from index 3, "Go". Without any separator the label stays empty.
      label = text.substr(first + 2, second == std::string_view::npos ? std::string_view::npos : second - first - 2);
      for (std::size_t at = second; at != std::string_view::npos; at = text.find("<>", at + 2)) ++separators;
    }
    // Up to three blocks: [icon][<>label][<>host command].
    if (separators > 2)
      add("|1U: button text has " + std::to_string(separators) +
          " \"<>\" separators, at most 2 (icon<>label<>host command)");
    const RipButtonBox box = buttonBox(style_, n[0], n[1], n[2], n[3]);
    if (!buttonHasFace(style_, box)) {
      add("|1U: button has no face (its style gives no size and x1,y1 do not lie past x0,y0)");
      return;
    }
    // An icon button without a size of its own is as large as its icon,
    // which only the terminal knows: its corner alone is checked.
    const bool iconSized = style_.has(ripflag::kIcon) && box.face.empty();
    if (!iconSized && !label.empty() && font_ == 0 &&
        style_.orientation == static_cast<int>(LabelOrientation::Centre)) {
      // Font 0 has a fixed 8 pixels a character: "Quit" at size 2 is 4 * 8 * 2 = 64 pixels wide,
      // too wide for a 60-pixel face.
      const int width = labelWidth(label, fontSize_);
      if (width > box.face.width())
        add("|1U: label is " + std::to_string(width) + " pixels wide, wider than its " +
            std::to_string(box.face.width()) + "-pixel face");
    }
    variables(label, "a label");
    const RipRect whole = (iconSized ? RipRect{n[0], n[1], n[0], n[1]} : box.whole).moved(viewport_.x0, viewport_.y0);
    if (whole.x0 < 0 || whole.y0 < 0 || whole.x1 >= kRipWidth || whole.y1 >= kRipHeight)
      add("|1U: button lies partly outside the 640 x 350 screen (x " + std::to_string(whole.x0) + "-" +
          std::to_string(whole.x1) + ", y " + std::to_string(whole.y0) + "-" + std::to_string(whole.y1) + ")");
    if (style_.has(ripflag::kMouse))
      mouseField((iconSized ? whole : box.image.moved(viewport_.x0, viewport_.y0)), "|1U");
  }

  void mouseField(const RipRect& r, const char* name) {
    if (sceneEnded_ && fieldCount_ > 0)
      add(std::string(name) + ": mouse fields of the previous scene were not cleared (|1K or |* after |#)");
    // Cleared here so that a forgotten clear is reported once per |#, not for each field after it.
    sceneEnded_ = false;
    // Fields are kept by the bands of screen rows they cross, so that each is
    // compared only with its neighbours.
    const std::size_t first = bandOf(r.y0), last = bandOf(r.y1);
    if (fields_.size() < kMaxComparedFields) {
      // Points into fields_, so it must not be used after the push_back below, which may move the
      // elements.
      const Field* clash = nullptr;
      for (std::size_t b = first; b <= last && !clash; ++b)
        for (std::size_t k : bands_[b])
          if (overlapsWidely(fields_[k].rect, r) && (!clash || fields_[k].line < clash->line)) clash = &fields_[k];
      if (clash) add(std::string(name) + ": mouse field overlaps the one on line " + std::to_string(clash->line));
    }
    // Past that, fields are counted, not kept: the count is all that is said.
    if (fields_.size() < kMaxComparedFields) {
      // The size before push_back is the index the new field is about to get, so the bands are
      // filled first.
      for (std::size_t b = first; b <= last; ++b) bands_[b].push_back(fields_.size());
      fields_.push_back({r, line_});
    }
    ++fieldCount_;
    if (fieldCount_ > static_cast<std::size_t>(kMaxMouseFields) && !tooMany_) {
      tooMany_ = true;
      add(std::string(name) + ": more than " + std::to_string(kMaxMouseFields) + " mouse fields in one scene");
    }
  }

  // Fields that share no more than one row or column of pixels are
  // neighbours drawn edge to edge, not an overlap a caller would notice.
  static bool overlapsWidely(const RipRect& a, const RipRect& b) {
    if (!a.overlaps(b)) return false;
    // Columns 0-99 and 99-150 share one column: w is 99 - 99 + 1 = 1, so the pair is let pass.
    const int w = std::min(a.x1, b.x1) - std::max(a.x0, b.x0) + 1;
    const int h = std::min(a.y1, b.y1) - std::max(a.y0, b.y0) + 1;
    return w > 1 && h > 1;
  }

  // $NAME$ in a text the caller sees: terminals put the date, the caller's
  // name or nothing in its place.
  void variables(std::string_view text, const char* where) {
    for (std::size_t i = text.find('$'); i != std::string_view::npos; i = text.find('$', i + 1)) {
      std::size_t j = i + 1;
      while (j < text.size() && j - i - 1 < 12 && isVariableChar(text[j])) ++j;
      // At least one and at most 12 name characters must stand between the signs: "$$" and "$5 "
      // are passed over, and the search resumes at the next "$".
      if (j > i + 1 && j < text.size() && text[j] == '$') {
        add(line_,
            "text variable " + std::string(text.substr(i, j - i + 1)) + " in " + where +
                ": RIP terminals show something else in its place",
            true);
        // The closing "$" is used up and cannot open another name: "$A$B$" reports $A$ alone.
        i = j;
      }
    }
  }

  struct Field {
    RipRect rect;
    std::size_t line;
  };
  static constexpr int kBandHeight = 16;
  static constexpr std::size_t kBands = (kRipHeight + kBandHeight - 1) / kBandHeight + 2;  // and off-screen
  // Band 0 takes rows above the screen and the last band those below. With 350 rows there are 22 +
  // 2 = 24 bands: row 40 is in band 3, row 349 in band 22, row 350 in band 23. Testing for
  // negative rows first keeps them from being cast to huge indices.
  static std::size_t bandOf(int y) {
    if (y < 0) return 0;
    if (y >= kRipHeight) return kBands - 1;
    return 1 + static_cast<std::size_t>(y / kBandHeight);
  }
  // Indices rather than pointers, as fields_ moves its elements when it grows. A field is listed
  // in every band it crosses.
  std::array<std::vector<std::size_t>, kBands> bands_;

  std::size_t line_ = 1;
  std::string lastCommand_;
  bool sawCommand_ = false;
  RipButtonStyle style_;
  RipRect viewport_{0, 0, kRipWidth - 1, kRipHeight - 1};
  int font_ = 0, fontSize_ = 1;
  std::vector<Field> fields_;  // the first kMaxComparedFields of the scene
  std::size_t fieldCount_ = 0;
  bool sceneEnded_ = false;
  bool tooMany_ = false;
  std::string unescaped_;
  // A reference, so the caller's function must outlive the Checker.
  const std::function<void(const RipProblem&)>& report_;
};

}  // namespace

std::vector<RipProblem> checkRip(std::string_view bytes) {
  std::vector<RipProblem> problems;
  checkRip(bytes, [&](const RipProblem& p) { problems.push_back(p); });
  return problems;
}

void checkRip(std::string_view bytes, const std::function<void(const RipProblem&)>& report) {
  RipReader reader(bytes);
  Checker(report).run(reader);
}

// Reports while reading, so a caller may already have received problems before the source is read
// to its end.
void checkRip(ByteSource& source, const std::function<void(const RipProblem&)>& report) {
  RipReader reader(source);
  Checker(report).run(reader);
}

}  // namespace talvor
