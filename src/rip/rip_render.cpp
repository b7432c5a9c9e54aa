#include "rip/rip_render.h"

#include <algorithm>

#include "rip/rip_button.h"
#include "rip/rip_ellipse.h"
#include "rip/rip_font.h"
#include "rip/rip_raster.h"
#include "rip/rip_reader.h"
#include "rip/rip_stroke_font.h"
#include "rip/rip_text_window.h"
#include "rip/rip_undrawn.h"

namespace talvor {
namespace {

constexpr std::array<std::uint8_t, 16> kDefaultPalette = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

// Reads the file's commands and text in order, draws them on the raster
// and its text window, and hands on the screen at the end of each page.
class Renderer {
 public:
  Renderer(const RipPageHandler& handler, const Font8x8* font)
      : handler_(handler), font_(font ? *font : pcFont8x8()), window_(raster_, font_, undrawn_) {
    resetWindows();
    wanted_ = wants(1);
    raster_.setPixelsWanted(wanted_);
  }

  void run(RipReader& reader) {
    RipItem item;
    while (!stopped_ && reader.next(item)) {
      undrawn_.setLine(item.line);
      if (item.kind == RipItemKind::Text)
        window_.write(item.bytes);
      else if (item.cut)
        note(item.name, "commands longer than 65,536 bytes are not drawn");
      else
        command(item.name, item.bytes);
      if (raster_.pixelWork() > handler_.drawingBound) {
        stopped_ = true;
        if (handler_.overBound) handler_.overBound(item.line);
      }
    }
    if (!stopped_ && (raster_.drawn() || pages_ == 0)) takePage(reader.line());
  }

  std::size_t pages() const { return pages_; }
  std::vector<RipUndrawn>& undrawn() { return undrawn_.entries(); }

 private:
  bool wants(std::size_t n) const { return !handler_.wants || handler_.wants(n); }
  void note(std::string_view name, std::string_view reason) { undrawn_.note(name, reason); }
  void noteApproximate(std::string_view name, std::string_view reason) { undrawn_.note(name, reason, true); }

  void takePage(std::size_t endLine) {
    ++pages_;
    if (wanted_ && handler_.take) {
      const RipScreen screen{pages_, raster_.pixels(), palette_, endLine, labels_};
      stopped_ = !handler_.take(screen);
    }
    labels_.clear();
    raster_.resetDrawn();
    wanted_ = wants(pages_ + 1);
    raster_.setPixelsWanted(wanted_);
  }

  void resetWindows() {
    raster_.clear();
    window_.reset();
    palette_ = kDefaultPalette;
    labels_.clear();
  }

  // --- commands ------------------------------------------------------------

  void command(std::string_view name, std::string_view args) {
    const RipCommandForm* form = findRipCommand(name);
    if (!form) {
      note(name, "unknown command");
      return;
    }
    int n[18] = {};
    std::string_view text;
    // Arguments cut short are obeyed as terminals obey them: a number short
    // of digits is the value of those it has, missing numbers are 0, and a
    // point list keeps its whole points.
    if (form->pointList) {
      RipArgs parsed = parseRipArgs(*form, args);
      if (parsed.status == RipArgs::Status::NotMegaNum) return note(name, "arguments are not MegaNums");
      if (parsed.numbers.empty()) return;  // not even the count
      const int whole = static_cast<int>((parsed.numbers.size() - 1) / 2);
      parsed.numbers[0] = std::min(parsed.numbers[0], whole);
      raster_.polygon(parsed.numbers, name != "l", name == "p");
      return;
    }
    std::size_t given = 0;
    if (parseFixedArgs(*form, args, n, given) == RipArgs::Status::NotMegaNum) {
      note(name, "arguments are not MegaNums");
      return;
    }
    if (form->text) text = args.substr(std::min(given, args.size()));
    if (name.size() == 1)
      drawingCommand(name, n, text);
    else
      levelOneCommand(name, n, text);
  }

  // The one-letter commands of level 0.
  void drawingCommand(std::string_view name, const int* n, std::string_view text) {
    switch (name[0]) {
      case 'w': return window_.define(n);
      case 'v': return raster_.setViewport({n[0], n[1], n[2], n[3]});
      case '*':
        if (raster_.drawn()) takePage(undrawn_.line());
        if (stopped_) return;
        return resetWindows();
      case 'e': return window_.erase();
      case 'E': return raster_.eraseViewport();
      case 'g': return window_.moveCursor(n[0], n[1]);
      case 'H': return window_.home();
      case '>': return window_.eraseToLineEnd();
      case 'c': return raster_.setColour(n[0]);
      case 'Q':
        for (std::size_t i = 0; i < 16; ++i) palette_[i] = static_cast<std::uint8_t>(n[i] & 63);
        return;
      case 'a': palette_[static_cast<std::size_t>(n[0] & 15)] = static_cast<std::uint8_t>(n[1] & 63); return;
      case 'W': return raster_.setXorMode(n[0] == 1);
      case 'm':
        curX_ = n[0];
        curY_ = n[1];
        return;
      case 'T': return textAt(name, curX_, curY_, text);
      case '@': return textAt(name, n[0], n[1], text);
      case 'Y':
        fontNumber_ = n[0];
        direction_ = n[1];
        fontSize_ = std::clamp(n[2], 1, 10);
        return;
      case 'X': return raster_.plot(n[0], n[1], raster_.colour(), false);
      case 'L': return raster_.line(n[0], n[1], n[2], n[3]);
      case 'R': return raster_.rectangle({n[0], n[1], n[2], n[3]});
      case 'B': return raster_.fillRect({n[0], n[1], n[2], n[3]});
      case 'Z': return raster_.bezier(n);
      case 'C': return raster_.ellipseArc(n[0], n[1], 0, 360, n[2], ripCircleYRadius(n[2]));
      case 'A': return raster_.ellipseArc(n[0], n[1], n[2], n[3], n[4], ripCircleYRadius(n[4]));
      case 'O':
      case 'V': return raster_.ellipseArc(n[0], n[1], n[2], n[3], n[4], n[5]);
      case 'o': return raster_.filledEllipse(n[0], n[1], n[2], n[3]);
      case 'I': return raster_.pieSlice(n[0], n[1], n[2], n[3], n[4], ripCircleYRadius(n[4]));
      case 'i': return raster_.pieSlice(n[0], n[1], n[2], n[3], n[4], n[5]);
      case 'F': return raster_.floodFill(n[0], n[1], n[2] & 15);
      case '=':
        return raster_.setLineStyle(n[0] >= 0 && n[0] <= 3 ? ripLineStyle(n[0]) : static_cast<std::uint16_t>(n[1]),
                                    n[2] == 3 ? 3 : 1);
      case 'S': return raster_.setFill(ripFillPattern(n[0]), n[1]);
      case 's': {
        RipFillPattern pattern;
        for (std::size_t i = 0; i < 8; ++i) pattern[i] = static_cast<std::uint8_t>(n[i]);
        return raster_.setFill(pattern, n[8]);
      }
      default: return;  // |# and the rest: nothing to draw
    }
  }

  // The two-character commands of level 1: buttons, regions, the clipboard.
  void levelOneCommand(std::string_view name, const int* n, std::string_view text) {
    if (name == "1K" || name == "1M" || name == "1E") return;  // mouse fields are not seen
    if (name == "1B") {
      style_ = buttonStyleFrom(n);
      return;
    }
    if (name == "1U") return button(n, text);
    if (name == "1T") {
      region_ = {n[0], n[1], n[2], n[3]};
      regionY_ = n[1];
      return;
    }
    if (name == "1t") return regionText(name, n[0], text);
    if (name == "1C") return raster_.copyToClip({n[0], n[1], n[2], n[3]});
    if (name == "1P") {
      if (!raster_.pasteClip(n[0], n[1], n[2])) note(name, "unknown paste mode");
      return;
    }
    if (name == "1G") return raster_.copyRows(n[0], n[1], n[2], n[3], n[5]);
    if (name == "1I") return note(name, "icon " + iconFileName(ripUnescape(text)) + " (icon files are not at hand)");
    if (name == "1R") return note(name, "scenes read from the terminal's disk are not drawn");
    // Queries, definitions, file transfers: nothing to draw.
  }

  // --- text in font 0 ------------------------------------------------------

  // Font 0 text at viewport coordinates; only the glyphs' pixels are drawn.
  void drawText(int x, int y, std::string_view text, int colour, bool useWriteMode) {
    if (raster_.settled()) return;
    raster_.drawGlyphs(x, y, text, font_, fontSize_, colour, useWriteMode);
  }

  bool canDrawFont(std::string_view name) {
    if (fontNumber_ != 0) {
      note(name, "labels and region text in the stroke fonts are not drawn");
      return false;
    }
    if (direction_ != 0) {
      note(name, "vertical text is not drawn");
      return false;
    }
    return true;
  }

  void textAt(std::string_view name, int x, int y, std::string_view raw) {
    const std::string s = ripUnescape(raw);
    if (fontNumber_ >= 1 && fontNumber_ <= kStrokeFonts) return strokeTextAt(name, x, y, s);
    if (canDrawFont(name)) drawText(x, y, s, raster_.colour(), true);
    curX_ = x + labelWidth(s, fontSize_);
    curY_ = y;
  }

  // Text in a stroke font, in Hershey letters instead of the terminals' own.
  void strokeTextAt(std::string_view name, int x, int y, const std::string& s) {
    noteApproximate(name, "text in the stroke fonts 1-10, in Hershey letters of the size asked");
    for (const StrokeSegment& l : strokeText(fontNumber_, fontSize_, direction_, x, y, s))
      raster_.solidLine(l.x0, l.y0, l.x1, l.y1, raster_.colour());
    const int length = strokeTextLength(fontNumber_, fontSize_, s);
    curX_ = direction_ == 0 ? x + length : x;
    curY_ = direction_ == 0 ? y : y - length;
  }

  void regionText(std::string_view name, int justify, std::string_view raw) {
    if (justify != 0) return note(name, "justified region text is not drawn");
    if (!canDrawFont(name)) return;
    const int height = 8 * fontSize_;
    if (regionY_ + height - 1 > region_.y1) return;  // falls off the region
    drawText(region_.x0, regionY_, ripUnescape(raw), raster_.colour(), true);
    regionY_ += height;
  }

  // --- buttons -------------------------------------------------------------

  void button(const int* n, std::string_view raw) {
    const RipButtonStyle& s = style_;
    const bool icon = s.has(ripflag::kIcon);
    if (!icon && (s.has(ripflag::kClipboard) || !s.has(ripflag::kPlain)))
      return note("1U", "clipboard buttons are not drawn");
    const RipButtonBox box = buttonBox(s, n[0], n[1], n[2], n[3]);
    const ButtonText text = splitButtonText(raw);
    // The icon's file is not at hand: its button gets the frame alone, round
    // the face that x1,y1 give.
    if (icon) note("1U", "its icon " + iconFileName(text.icon) + " (icon files are not at hand); the frame is drawn");
    if (!buttonHasFace(s, box)) return;
    if (!icon) raster_.solidRect(box.face, s.surfaceColour);
    if (s.has(ripflag::kBevel)) bevel(box.face, s.bevel, s.brightColour, s.darkColour, s.cornerColour);
    // Sunken: a one-pixel inverted bevel on the face's own edge.
    if (s.has(ripflag::kSunken) && !box.face.empty()) ring(box.face, 0, s.darkColour, s.brightColour, s.cornerColour);
    if (s.has(ripflag::kChisel) && !box.face.empty()) chisel(box.face);
    if (s.has(ripflag::kRecess)) {
      // A black outline round the image, and an inverted bevel round that.
      raster_.outline(box.image.grown(1), 0);
      ring(box.image.grown(2), 0, s.darkColour, s.brightColour, s.cornerColour);
    }
    if ((n[5] & 1) != 0) note("1U", "buttons drawn as selected are drawn unselected");
    if (text.label.empty() || box.face.empty()) return;
    if (s.orientation != static_cast<int>(LabelOrientation::Centre))
      return note("1U", "labels above, below or beside their button are not drawn");
    if (!canDrawFont("1U")) return;
    const int width = labelWidth(text.label, fontSize_);
    const RipPoint at = centreLabelPlace(s, box.face, width, fontSize_);
    if (s.has(ripflag::kDropShadow)) drawText(at.x + 1, at.y + 1, text.label, s.shadowColour, false);
    drawText(at.x, at.y, text.label, s.labelColour, false);
    const RipRect& viewport = raster_.viewport();
    labels_.push_back({text.label,
                       box.face.moved(viewport.x0, viewport.y0),
                       {at.x + viewport.x0, at.y + viewport.y0},
                       fontSize_,
                       static_cast<std::uint8_t>(s.labelColour),
                       static_cast<std::uint8_t>(s.surfaceColour),
                       undrawn_.line()});
    // The hot key: its first place in the label, in the underline colour.
    const std::size_t key = n[4] == 255 ? std::string::npos : text.label.find(static_cast<char>(n[4]));
    if (key == std::string::npos) return;
    const int keyX = at.x + static_cast<int>(key) * 8 * fontSize_;
    if (s.has2(ripflag::kHighlightHotkey)) drawText(keyX, at.y, text.label.substr(key, 1), s.underlineColour, false);
    if (s.has(ripflag::kUnderline) && !raster_.settled()) {
      const int y = at.y + 7 * fontSize_;  // just under the baseline
      for (int x = keyX; x < keyX + 8 * fontSize_; ++x) raster_.plot(x, y, s.underlineColour, false);
    }
  }

  // A bevel of n pixels outside r: top and left in `top`, bottom and right
  // in `bottom`, the diagonal of each corner in the corner colour.
  void bevel(const RipRect& r, int n, int top, int bottom, int corner) {
    if (raster_.settled()) return;
    const RipRect o = r.grown(n);
    // Rings round the whole viewport, or wholly past one of its sides, show
    // nothing: skip them, so that a bevel of a thousand pixels costs only
    // the rings on screen.
    const RipRect& v = raster_.viewport();
    const int right = v.x1 - v.x0, low = v.y1 - v.y0;
    for (int i = 0; i < n; ++i) {
      const int x0 = o.x0 + i, y0 = o.y0 + i, x1 = o.x1 - i, y1 = o.y1 - i;
      const bool round = x0 < 0 && y0 < 0 && x1 > right && y1 > low;
      const bool past =
          (x0 > right && x1 > right) || (x0 < 0 && x1 < 0) || (y0 > low && y1 > low) || (y0 < 0 && y1 < 0);
      if (!round && !past) ring(o, i, top, bottom, corner);
    }
  }

  // Ring i (0 = outermost) of rectangle o.
  void ring(const RipRect& o, int i, int top, int bottom, int corner) {
    if (raster_.settled()) return;
    const int x0 = o.x0 + i, y0 = o.y0 + i, x1 = o.x1 - i, y1 = o.y1 - i;
    // Each side in one go, clipped: a bevel far wider than the screen costs
    // what it shows, not its length. Bottom and right come second, as they
    // win where a flat ring's sides meet.
    raster_.solidRect({x0 + 1, y0, x1 - 1, y0}, top);
    raster_.solidRect({x0 + 1, y1, x1 - 1, y1}, bottom);
    raster_.solidRect({x0, y0 + 1, x0, y1 - 1}, top);
    raster_.solidRect({x1, y0 + 1, x1, y1 - 1}, bottom);
    raster_.plot(x0, y0, corner, false);
    raster_.plot(x1, y0, corner, false);
    raster_.plot(x0, y1, corner, false);
    raster_.plot(x1, y1, corner, false);
  }

  // A groove inside the face: a dark outline with a bright one a pixel
  // below and to the right of it.
  void chisel(const RipRect& face) {
    const RipPoint in = chiselInset(face.height());
    const RipRect r{face.x0 + in.x, face.y0 + in.y, face.x1 - in.x - 1, face.y1 - in.y - 1};
    raster_.outline(r.moved(1, 1), style_.brightColour);
    raster_.outline(r, style_.darkColour);
  }

  const RipPageHandler& handler_;
  const Font8x8& font_;
  RipUndrawnLog undrawn_;
  RipRaster raster_;
  RipTextWindow window_;
  std::array<std::uint8_t, 16> palette_{};
  int fontNumber_ = 0, direction_ = 0, fontSize_ = 1;
  int curX_ = 0, curY_ = 0;
  RipButtonStyle style_;
  RipRect region_;
  int regionY_ = 0;
  std::vector<RipDrawnLabel> labels_;  // of the screen being drawn
  std::size_t pages_ = 0;              // ended so far
  bool wanted_ = true;                 // the page being drawn
  bool stopped_ = false;
};

}  // namespace

std::uint32_t egaMasterRgb(unsigned colour) {
  // Bits 2-0 are red, green, blue at two thirds; bits 5-3 add one third.
  const auto channel = [colour](unsigned high, unsigned low) -> std::uint32_t {
    return ((colour >> high) & 1) * 0xAAu + ((colour >> low) & 1) * 0x55u;
  };
  return (channel(2, 5) << 16) | (channel(1, 4) << 8) | channel(0, 3);
}

const std::array<std::uint8_t, 16>& defaultRipPalette() { return kDefaultPalette; }

std::uint32_t RipPicture::rgbAt(int x, int y) const { return egaMasterRgb(palette[at(x, y) & 15]); }

RipPicture RipScreen::picture() const {
  RipPicture p;
  p.pixels.assign(pixels.begin(), pixels.end());
  p.palette = palette;
  p.endLine = endLine;
  p.labels.assign(labels.begin(), labels.end());
  return p;
}

std::size_t renderRipStream(RipReader& reader, const RipPageHandler& handler, std::vector<RipUndrawn>* undrawn,
                            const Font8x8* font) {
  Renderer r(handler, font);
  r.run(reader);
  if (undrawn) *undrawn = std::move(r.undrawn());
  return r.pages();
}

RipRendering renderRipPages(std::string_view bytes, const Font8x8* font) {
  RipRendering rendering;
  RipReader reader(bytes);
  const RipPageHandler keepAll{{},
                               [&](const RipScreen& screen) {
                                 rendering.pages.push_back(screen.picture());
                                 return true;
                               },
                               {}};
  renderRipStream(reader, keepAll, &rendering.undrawn, font);
  return rendering;
}

std::optional<RipPicture> renderRipPage(std::string_view bytes, std::size_t n, std::vector<RipUndrawn>* undrawn,
                                        const Font8x8* font) {
  if (n == 0) return std::nullopt;
  std::optional<RipPicture> page;
  RipReader reader(bytes);
  const RipPageHandler onlyN{[n](std::size_t k) { return k == n; },
                             [&](const RipScreen& screen) {
                               page = screen.picture();
                               return false;
                             },
                             {}};
  renderRipStream(reader, onlyN, undrawn, font);
  return page;
}

}  // namespace talvor
