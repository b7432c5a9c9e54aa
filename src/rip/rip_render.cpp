#include "rip/rip_render.h"

#include <algorithm>
#include <cstdlib>

#include "rip/rip_button.h"
#include "rip/rip_font.h"
#include "rip/rip_reader.h"

namespace talvor {
namespace {

using Pattern = std::array<std::uint8_t, 8>;

// RIP_FILL_STYLE patterns 0-11, top row first, bit 7 leftmost; aligned to
// the screen's own 8 x 8 grid.
constexpr std::array<Pattern, 12> kFillPatterns = {{
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},
    {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70},
    {0xF0, 0x78, 0x3C, 0x1E, 0x0F, 0x87, 0xC3, 0xE1},
    {0xA5, 0xD2, 0x69, 0xB4, 0x5A, 0x2D, 0x96, 0x4B},
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},
}};

// Line styles 0-3 as RIP terminals draw them: bit 0 is the first pixel of
// the line, bit 1 the next. (The custom pattern of style 4 is drawn the
// same way, from its lowest bit.)
constexpr std::array<std::uint16_t, 4> kLineStyles = {0xFFFF, 0xCCCC, 0xFC78, 0xF8F8};

constexpr std::array<std::uint8_t, 16> kDefaultPalette = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

struct TextWindow {
  int x0 = 0, y0 = 0, x1 = 79, y1 = 42;  // cells, inclusive
  bool wrap = true;
  int size = 0;
  bool active = true;
  int col = 0, row = 0;  // the cursor, in screen cells
};

struct Clip {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;
};

class Renderer {
 public:
  Renderer(std::size_t lastPage, const Font8x8* font) : lastPage_(lastPage), font_(font ? *font : pcFont8x8()) {
    pixels_.assign(static_cast<std::size_t>(kRipWidth * kRipHeight), 0);
    resetWindows();
  }

  void run(std::string_view bytes) {
    RipReader reader(bytes);
    RipItem item;
    while (!done() && reader.next(item)) {
      line_ = item.line;
      if (item.kind == RipItemKind::Text)
        text(item.bytes);
      else
        command(item.name, item.bytes);
    }
    if (!done() && (drawn_ || pages_.empty())) takePage(reader.line());
  }

  std::vector<RipPicture>& pages() { return pages_; }
  std::vector<RipUndrawn>& undrawn() { return undrawn_; }

 private:
  bool done() const { return lastPage_ != 0 && pages_.size() >= lastPage_; }

  void takePage(std::size_t endLine) {
    RipPicture p;
    p.pixels = pixels_;
    p.palette = palette_;
    p.endLine = endLine;
    p.labels = std::move(labels_);
    labels_.clear();
    pages_.push_back(std::move(p));
    drawn_ = false;
  }

  void note(std::string_view name, std::string_view reason) {
    for (RipUndrawn& u : undrawn_)
      if (u.command == name && u.reason == reason) {
        ++u.count;
        return;
      }
    undrawn_.push_back({std::string(name), std::string(reason), line_, 1});
  }

  // --- pixels -----------------------------------------------------------

  void putScreen(int x, int y, int colour) {
    if (x < 0 || y < 0 || x >= kRipWidth || y >= kRipHeight) return;
    pixels_[static_cast<std::size_t>(y * kRipWidth + x)] = static_cast<std::uint8_t>(colour & 15);
  }
  std::uint8_t getScreen(int x, int y) const { return pixels_[static_cast<std::size_t>(y * kRipWidth + x)]; }

  bool inViewport(int gx, int gy) const {
    return viewportOn_ && gx >= viewport_.x0 && gx <= viewport_.x1 && gy >= viewport_.y0 && gy <= viewport_.y1 &&
           gx < kRipWidth && gy < kRipHeight;
  }

  // A pixel at viewport coordinates, clipped by the viewport.
  void plot(int x, int y, int colour, bool useWriteMode) {
    const int gx = viewport_.x0 + x, gy = viewport_.y0 + y;
    if (!inViewport(gx, gy)) return;
    auto& p = pixels_[static_cast<std::size_t>(gy * kRipWidth + gx)];
    p = static_cast<std::uint8_t>((useWriteMode && xorMode_ ? (p ^ colour) : colour) & 15);
    drawn_ = true;
  }

  // Fills viewport rectangle r with the fill pattern and colour.
  void fillRect(RipRect r) {
    if (r.x0 > r.x1) std::swap(r.x0, r.x1);
    if (r.y0 > r.y1) std::swap(r.y0, r.y1);
    const RipRect g = r.moved(viewport_.x0, viewport_.y0);
    const int x0 = std::max({g.x0, viewport_.x0, 0}), x1 = std::min({g.x1, viewport_.x1, kRipWidth - 1});
    const int y0 = std::max({g.y0, viewport_.y0, 0}), y1 = std::min({g.y1, viewport_.y1, kRipHeight - 1});
    if (!viewportOn_ || x0 > x1 || y0 > y1) return;
    for (int y = y0; y <= y1; ++y) {
      const std::uint8_t bits = fillPattern_[static_cast<std::size_t>(y & 7)];
      std::uint8_t* row = &pixels_[static_cast<std::size_t>(y * kRipWidth)];
      for (int x = x0; x <= x1; ++x)
        row[x] = ((bits >> (7 - (x & 7))) & 1) ? static_cast<std::uint8_t>(fillColour_) : 0;
    }
    drawn_ = true;
  }

  // A solid rectangle of one colour (button faces), viewport coordinates.
  void solidRect(RipRect r, int colour) {
    for (int y = r.y0; y <= r.y1; ++y)
      for (int x = r.x0; x <= r.x1; ++x) plot(x, y, colour, false);
  }

  // A line in the current colour, style and thickness, from (x0,y0) on.
  void line(int x0, int y0, int x1, int y1) {
    const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    const bool xMajor = dx >= dy;
    const int half = thickness_ == 3 ? 1 : 0;
    int step = 0;
    auto dot = [&](int x, int y) {
      if ((linePattern_ >> (step++ & 15)) & 1) {
        for (int t = -half; t <= half; ++t) {
          if (xMajor)
            plot(x, y + t, drawColour_, true);
          else
            plot(x + t, y, drawColour_, true);
        }
      }
    };
    int x = x0, y = y0;
    if (xMajor) {
      int err = dx / 2;
      for (int i = 0; i <= dx; ++i) {
        dot(x, y);
        err -= dy;
        if (err < 0) {
          y += sy;
          err += dx;
        }
        x += sx;
      }
    } else {
      int err = dy / 2;
      for (int i = 0; i <= dy; ++i) {
        dot(x, y);
        err -= dx;
        if (err < 0) {
          x += sx;
          err += dy;
        }
        y += sy;
      }
    }
  }

  // Font 0 text at viewport coordinates; only the glyphs' pixels are drawn.
  void drawText(int x, int y, std::string_view text, int colour, bool useWriteMode) {
    for (unsigned char c : text) {
      const Glyph8x8& glyph = font_[c];
      for (int r = 0; r < 8; ++r)
        for (int b = 0; b < 8; ++b)
          if ((glyph[static_cast<std::size_t>(r)] >> (7 - b)) & 1)
            for (int sy = 0; sy < fontSize_; ++sy)
              for (int sx = 0; sx < fontSize_; ++sx)
                plot(x + b * fontSize_ + sx, y + r * fontSize_ + sy, colour, useWriteMode);
      x += 8 * fontSize_;
    }
  }

  bool canDrawFont(std::string_view name) {
    if (fontNumber_ != 0) {
      note(name, "text in the scalable fonts 1-10 is not drawn");
      return false;
    }
    if (direction_ != 0) {
      note(name, "vertical text is not drawn");
      return false;
    }
    return true;
  }

  // --- state ------------------------------------------------------------

  void resetWindows() {
    std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
    viewport_ = {0, 0, kRipWidth - 1, kRipHeight - 1};
    viewportOn_ = true;
    window_ = TextWindow{};
    palette_ = kDefaultPalette;
    clip_.reset();
    labels_.clear();
  }

  void command(std::string_view name, std::string_view args) {
    const RipCommandForm* form = findRipCommand(name);
    if (!form) {
      note(name, "unknown command");
      return;
    }
    int n[18] = {};
    std::string_view text;
    if (form->pointList) {
      const RipArgs parsed = parseRipArgs(*form, args);
      if (parsed.status != RipArgs::Status::Ok) {
        note(name, "arguments cut short or not MegaNums");
        return;
      }
      polygon(name, parsed.numbers);
      return;
    }
    std::size_t given = 0;
    if (parseFixedArgs(*form, args, n, given) != RipArgs::Status::Ok) {
      note(name, "arguments cut short or not MegaNums");
      return;
    }
    if (form->text) text = args.substr(given);
    dispatch(name, n, text);
  }

  void dispatch(std::string_view name, const int* n, std::string_view text) {
    if (name.size() == 1) {
      switch (name[0]) {
        case 'w': return textWindow(n);
        case 'v':
          viewport_ = {n[0], n[1], n[2], n[3]};
          viewportOn_ = !(n[0] == 0 && n[1] == 0 && n[2] == 0 && n[3] == 0);
          return;
        case '*':
          if (drawn_) takePage(line_);
          if (done()) return;
          return resetWindows();
        case 'e': return eraseWindow();
        case 'E':
          if (viewportOn_) {
            for (int y = viewport_.y0; y <= std::min(viewport_.y1, kRipHeight - 1); ++y)
              for (int x = viewport_.x0; x <= std::min(viewport_.x1, kRipWidth - 1); ++x) putScreen(x, y, 0);
            drawn_ = true;
          }
          return;
        case 'g':
          if (window_.active) {
            window_.col = std::min(window_.x0 + n[0], window_.x1);
            window_.row = std::min(window_.y0 + n[1], window_.y1);
          }
          return;
        case 'H':
          window_.col = window_.x0;
          window_.row = window_.y0;
          return;
        case '>': return eraseCells(window_.col, window_.x1, window_.row);
        case 'c': drawColour_ = n[0] & 15; return;
        case 'Q':
          for (std::size_t i = 0; i < 16; ++i) palette_[i] = static_cast<std::uint8_t>(n[i] & 63);
          return;
        case 'a': palette_[static_cast<std::size_t>(n[0] & 15)] = static_cast<std::uint8_t>(n[1] & 63); return;
        case 'W': xorMode_ = n[0] == 1; return;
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
        case 'X': plot(n[0], n[1], drawColour_, false); return;
        case 'L': return line(n[0], n[1], n[2], n[3]);
        case 'R':
          line(n[0], n[1], n[2], n[1]);
          line(n[2], n[1], n[2], n[3]);
          line(n[2], n[3], n[0], n[3]);
          line(n[0], n[3], n[0], n[1]);
          return;
        case 'B': return fillRect({n[0], n[1], n[2], n[3]});
        case 'Z': return bezier(n);
        case 'F': return floodFill(n[0], n[1], n[2] & 15);
        case '=':
          linePattern_ =
              n[0] >= 0 && n[0] <= 3 ? kLineStyles[static_cast<std::size_t>(n[0])] : static_cast<std::uint16_t>(n[1]);
          thickness_ = n[2] == 3 ? 3 : 1;
          return;
        case 'S':
          fillPattern_ = kFillPatterns[static_cast<std::size_t>(std::clamp(n[0], 0, 11))];
          fillColour_ = n[1] & 15;
          return;
        case 's':
          for (std::size_t i = 0; i < 8; ++i) fillPattern_[i] = static_cast<std::uint8_t>(n[i]);
          fillColour_ = n[8] & 15;
          return;
        case '#': return;
        default: return note(name, "circles, ovals, arcs and pie slices are not drawn");
      }
    }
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
    if (name == "1C") return getImage(n);
    if (name == "1P") return putImage(name, n);
    if (name == "1G") return copyRegion(n);
    if (name == "1I") return note(name, "icon files are not drawn");
    if (name == "1R") return note(name, "scenes read from the terminal's disk are not drawn");
    // Queries, definitions, file transfers: nothing to draw.
  }

  void textAt(std::string_view name, int x, int y, std::string_view raw) {
    const std::string s = ripUnescape(raw);
    if (canDrawFont(name)) drawText(x, y, s, drawColour_, true);
    curX_ = x + labelWidth(s, fontSize_);
    curY_ = y;
  }

  void regionText(std::string_view name, int justify, std::string_view raw) {
    if (justify != 0) return note(name, "justified region text is not drawn");
    if (!canDrawFont(name)) return;
    const int height = 8 * fontSize_;
    if (regionY_ + height - 1 > region_.y1) return;  // falls off the region
    drawText(region_.x0, regionY_, ripUnescape(raw), drawColour_, true);
    regionY_ += height;
  }

  // --- buttons ----------------------------------------------------------

  void button(const int* n, std::string_view raw) {
    const RipButtonStyle& s = style_;
    if (s.has(ripflag::kIcon) || s.has(ripflag::kClipboard) || !s.has(ripflag::kPlain)) {
      return note("1U", "icon and clipboard buttons are not drawn");
    }
    const RipButtonBox box = buttonBox(s, n[0], n[1], n[2], n[3]);
    if (box.face.empty()) return;
    solidRect(box.face, s.surfaceColour);
    if (s.has(ripflag::kBevel)) bevel(box.face, s.bevel, s.brightColour, s.darkColour, s.cornerColour);
    // Sunken: a one-pixel inverted bevel on the face's own edge.
    if (s.has(ripflag::kSunken)) ring(box.face, 0, s.darkColour, s.brightColour, s.cornerColour);
    if (s.has(ripflag::kChisel)) chisel(box.face);
    if (s.has(ripflag::kRecess)) {
      // A black outline round the image, and an inverted bevel round that.
      outline(box.image.grown(1), 0);
      ring(box.image.grown(2), 0, s.darkColour, s.brightColour, s.cornerColour);
    }
    if ((n[5] & 1) != 0) note("1U", "buttons drawn as selected are drawn unselected");
    const ButtonText text = splitButtonText(raw);
    if (text.label.empty()) return;
    if (s.orientation != static_cast<int>(LabelOrientation::Centre))
      return note("1U", "labels above, below or beside their button are not drawn");
    if (!canDrawFont("1U")) return;
    const int width = labelWidth(text.label, fontSize_);
    const RipPoint at = centreLabelPlace(s, box.face, width, fontSize_);
    if (s.has(ripflag::kDropShadow)) drawText(at.x + 1, at.y + 1, text.label, s.shadowColour, false);
    drawText(at.x, at.y, text.label, s.labelColour, false);
    labels_.push_back({text.label,
                       box.face.moved(viewport_.x0, viewport_.y0),
                       {at.x + viewport_.x0, at.y + viewport_.y0},
                       fontSize_,
                       static_cast<std::uint8_t>(s.labelColour),
                       static_cast<std::uint8_t>(s.surfaceColour),
                       line_});
    // The hot key: its first place in the label, in the underline colour.
    const std::size_t key = n[4] == 255 ? std::string::npos : text.label.find(static_cast<char>(n[4]));
    if (key == std::string::npos) return;
    const int keyX = at.x + static_cast<int>(key) * 8 * fontSize_;
    if (s.has2(ripflag::kHighlightHotkey)) drawText(keyX, at.y, text.label.substr(key, 1), s.underlineColour, false);
    if (s.has(ripflag::kUnderline)) {
      const int y = at.y + 7 * fontSize_;  // just under the baseline
      for (int x = keyX; x < keyX + 8 * fontSize_; ++x) plot(x, y, s.underlineColour, false);
    }
  }

  // A bevel of n pixels outside r: top and left in `top`, bottom and right
  // in `bottom`, the diagonal of each corner in the corner colour.
  void bevel(const RipRect& r, int n, int top, int bottom, int corner) {
    const RipRect o = r.grown(n);
    for (int i = 0; i < n; ++i) ring(o, i, top, bottom, corner);
  }

  // Ring i (0 = outermost) of rectangle o.
  void ring(const RipRect& o, int i, int top, int bottom, int corner) {
    const int x0 = o.x0 + i, y0 = o.y0 + i, x1 = o.x1 - i, y1 = o.y1 - i;
    for (int x = x0 + 1; x < x1; ++x) {
      plot(x, y0, top, false);
      plot(x, y1, bottom, false);
    }
    for (int y = y0 + 1; y < y1; ++y) {
      plot(x0, y, top, false);
      plot(x1, y, bottom, false);
    }
    plot(x0, y0, corner, false);
    plot(x1, y0, corner, false);
    plot(x0, y1, corner, false);
    plot(x1, y1, corner, false);
  }

  void outline(const RipRect& r, int colour) {
    for (int x = r.x0; x <= r.x1; ++x) {
      plot(x, r.y0, colour, false);
      plot(x, r.y1, colour, false);
    }
    for (int y = r.y0; y <= r.y1; ++y) {
      plot(r.x0, y, colour, false);
      plot(r.x1, y, colour, false);
    }
  }

  // A groove inside the face: a dark outline with a bright one a pixel
  // below and to the right of it.
  void chisel(const RipRect& face) {
    const RipPoint in = chiselInset(face.height());
    const RipRect r{face.x0 + in.x, face.y0 + in.y, face.x1 - in.x - 1, face.y1 - in.y - 1};
    outline(r.moved(1, 1), style_.brightColour);
    outline(r, style_.darkColour);
  }

  // --- other commands -----------------------------------------------------

  void polygon(std::string_view name, const std::vector<int>& v) {
    const int count = v[0];
    if (count < 1) return;
    auto px = [&](int i) { return v[static_cast<std::size_t>(1 + 2 * i)]; };
    auto py = [&](int i) { return v[static_cast<std::size_t>(2 + 2 * i)]; };
    if (name == "p") fillPolygon(v);
    for (int i = 0; i + 1 < count; ++i) line(px(i), py(i), px(i + 1), py(i + 1));
    if (name != "l" && count > 1) line(px(count - 1), py(count - 1), px(0), py(0));
  }

  // Even-odd fill of the polygon's inside, at pixel centres.
  void fillPolygon(const std::vector<int>& v) {
    const int count = v[0];
    int top = kRipHeight, bottom = -1;
    for (int i = 0; i < count; ++i) {
      top = std::min(top, v[static_cast<std::size_t>(2 + 2 * i)]);
      bottom = std::max(bottom, v[static_cast<std::size_t>(2 + 2 * i)]);
    }
    std::vector<int> xs;
    for (int y = top; y <= bottom; ++y) {
      xs.clear();
      for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        const int xa = v[static_cast<std::size_t>(1 + 2 * i)], ya = v[static_cast<std::size_t>(2 + 2 * i)];
        const int xb = v[static_cast<std::size_t>(1 + 2 * j)], yb = v[static_cast<std::size_t>(2 + 2 * j)];
        if ((ya <= y && yb > y) || (yb <= y && ya > y)) xs.push_back(xa + (y - ya) * (xb - xa) / (yb - ya));
      }
      std::sort(xs.begin(), xs.end());
      for (std::size_t k = 0; k + 1 < xs.size(); k += 2) fillRect({xs[k], y, xs[k + 1], y});
    }
  }

  void bezier(const int* n) {
    const int segments = std::max(n[8], 1);
    int lastX = n[0], lastY = n[1];
    for (int i = 1; i <= segments; ++i) {
      const double t = static_cast<double>(i) / segments, u = 1 - t;
      const double x = u * u * u * n[0] + 3 * u * u * t * n[2] + 3 * u * t * t * n[4] + t * t * t * n[6];
      const double y = u * u * u * n[1] + 3 * u * u * t * n[3] + 3 * u * t * t * n[5] + t * t * t * n[7];
      const int xi = static_cast<int>(x + 0.5), yi = static_cast<int>(y + 0.5);
      line(lastX, lastY, xi, yi);
      lastX = xi;
      lastY = yi;
    }
  }

  // Every pixel joined to (x,y) that is not the border colour, up to the
  // viewport's edges, takes the fill pattern.
  void floodFill(int x, int y, int border) {
    const int gx = viewport_.x0 + x, gy = viewport_.y0 + y;
    if (!inViewport(gx, gy) || getScreen(gx, gy) == border) return;
    std::vector<std::uint8_t> seen(pixels_.size(), 0);
    std::vector<std::pair<int, int>> stack{{gx, gy}};
    std::vector<std::pair<int, int>> region;
    while (!stack.empty()) {
      const auto [cx, cy] = stack.back();
      stack.pop_back();
      if (!inViewport(cx, cy)) continue;
      const auto at = static_cast<std::size_t>(cy * kRipWidth + cx);
      if (seen[at] || pixels_[at] == border) continue;
      seen[at] = 1;
      region.emplace_back(cx, cy);
      stack.insert(stack.end(), {{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}});
    }
    for (const auto& [px, py] : region) {
      const bool on = (fillPattern_[static_cast<std::size_t>(py & 7)] >> (7 - (px & 7))) & 1;
      putScreen(px, py, on ? fillColour_ : 0);
    }
    drawn_ = true;
  }

  void getImage(const int* n) {
    const RipRect r = RipRect{n[0], n[1], n[2], n[3]}.moved(viewport_.x0, viewport_.y0);
    if (r.empty() || r.x0 < 0 || r.y0 < 0 || r.x1 >= kRipWidth || r.y1 >= kRipHeight) return;
    Clip c;
    c.width = r.width();
    c.height = r.height();
    for (int y = r.y0; y <= r.y1; ++y)
      for (int x = r.x0; x <= r.x1; ++x) c.pixels.push_back(getScreen(x, y));
    clip_ = std::move(c);
  }

  void putImage(std::string_view name, const int* n) {
    if (!clip_) return;
    const int mode = n[2];
    if (mode > 4) return note(name, "unknown paste mode");
    const int gx = viewport_.x0 + n[0];
    if (gx + clip_->width > kRipWidth) return;  // off the right edge: ignored
    for (int y = 0; y < clip_->height; ++y)
      for (int x = 0; x < clip_->width; ++x) {
        const int sx = gx + x, sy = viewport_.y0 + n[1] + y;
        if (!inViewport(sx, sy)) continue;
        const int c = clip_->pixels[static_cast<std::size_t>(y * clip_->width + x)];
        const int old = getScreen(sx, sy);
        const int v = mode == 0 ? c : mode == 1 ? (old ^ c) : mode == 2 ? (old | c) : mode == 3 ? (old & c) : (~c & 15);
        putScreen(sx, sy, v);
      }
    drawn_ = true;
  }

  void copyRegion(const int* n) {
    const int x0 = n[0] / 8 * 8, x1 = (n[2] + 7) / 8 * 8;
    const int y0 = n[1], y1 = n[3], dest = n[5];
    if (y1 < y0 || x1 <= x0 || dest + (y1 - y0) >= kRipHeight || x1 > kRipWidth || y1 >= kRipHeight) return;
    std::vector<std::uint8_t> rows;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x < x1; ++x) rows.push_back(getScreen(x, y));
    std::size_t k = 0;
    for (int y = dest; y <= dest + (y1 - y0); ++y)
      for (int x = x0; x < x1; ++x) putScreen(x, y, rows[k++]);
    drawn_ = true;
  }

  // --- the text window ----------------------------------------------------

  void textWindow(const int* n) {
    const bool off = n[0] == 0 && n[1] == 0 && n[2] == 0 && n[3] == 0;
    const bool same =
        n[0] == window_.x0 && n[1] == window_.y0 && n[2] == window_.x1 && n[3] == window_.y1 && n[5] == window_.size;
    window_.wrap = n[4] != 0;
    if (same && window_.active) return;  // the cursor stays
    window_.x0 = n[0];
    window_.y0 = n[1];
    window_.x1 = std::min(n[2], 79);
    window_.y1 = std::min(n[3], 42);
    window_.size = n[5];
    window_.active = !off;
    window_.col = window_.x0;
    window_.row = window_.y0;
  }

  void eraseCells(int fromCol, int toCol, int row) {
    if (!window_.active) return;
    for (int c = fromCol; c <= toCol; ++c)
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) putScreen(c * 8 + x, row * 8 + y, 0);
  }

  void eraseWindow() {
    for (int r = window_.y0; r <= window_.y1; ++r) eraseCells(window_.x0, window_.x1, r);
    window_.col = window_.x0;
    window_.row = window_.y0;
  }

  void newLine() {
    if (window_.row < window_.y1) {
      ++window_.row;
      return;
    }
    if (!window_.wrap) return;
    // Scroll the window's pixels up one text row.
    for (int y = window_.y0 * 8; y < window_.y1 * 8; ++y)
      for (int x = window_.x0 * 8; x < window_.x1 * 8 + 8; ++x) putScreen(x, y, getScreen(x, y + 8));
    eraseCells(window_.x0, window_.x1, window_.y1);
  }

  void putCell(unsigned char c) {
    if (window_.col > window_.x1) {
      if (!window_.wrap) return;  // cut at the right margin
      window_.col = window_.x0;
      newLine();
    }
    const Glyph8x8& glyph = font_[c];
    const int fg = fg_ | (bold_ ? 8 : 0);
    const int px = window_.col * 8, py = window_.row * 8;
    bool any = false;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        const bool on = (glyph[static_cast<std::size_t>(y)] >> (7 - x)) & 1;
        any = any || on;
        putScreen(px + x, py + y, on ? fg : bg_);
      }
    // Black text on black paints nothing a caller would see.
    if ((any && fg != bg_) || bg_ != 0) drawn_ = true;
    ++window_.col;
  }

  void text(std::string_view bytes) {
    for (unsigned char c : bytes) {
      if (escape_ > 0) {
        ansi(c);
        continue;
      }
      if (!window_.active || window_.size != 0) {
        if (window_.active) note("w", "text windows in fonts other than 8x8 are not drawn");
        continue;
      }
      switch (c) {
        case '\x1b': escape_ = 1; break;
        case '\r': window_.col = window_.x0; break;
        case '\n': newLine(); break;
        case '\f': eraseWindow(); break;
        case '\b':
          if (window_.col > window_.x0) --window_.col;
          break;
        case '\t': window_.col = std::min(window_.x1 + 1, window_.x0 + ((window_.col - window_.x0) / 8 + 1) * 8); break;
        case '\a':
        case '\0': break;
        default:
          if (c >= 32) putCell(c);
      }
    }
  }

  // ESC [ parameters final-byte, for the text window.
  void ansi(unsigned char c) {
    if (escape_ == 1) {
      if (c == '[') {
        escape_ = 2;
        params_.clear();
      } else {
        escape_ = 0;
      }
      return;
    }
    if ((c >= '0' && c <= '9') || c == ';' || c == '?' || c == '=') {
      params_.push_back(static_cast<char>(c));
      return;
    }
    escape_ = 0;
    std::vector<int> p;
    int value = -1;
    for (char ch : params_) {
      if (ch >= '0' && ch <= '9')
        value = (value < 0 ? 0 : value * 10) + (ch - '0');
      else if (ch == ';') {
        p.push_back(value);
        value = -1;
      }
    }
    p.push_back(value);
    const auto arg = [&](std::size_t i, int fallback) { return i < p.size() && p[i] >= 0 ? p[i] : fallback; };
    switch (c) {
      case 'm':
        for (std::size_t i = 0; i < p.size(); ++i) {
          const int a = arg(i, 0);
          if (a == 0) {
            fg_ = 7;
            bg_ = 0;
            bold_ = false;
          } else if (a == 1)
            bold_ = true;
          else if (a == 22)
            bold_ = false;
          else if (a >= 30 && a <= 37)
            fg_ = kAnsiColour[a - 30];
          else if (a >= 40 && a <= 47)
            bg_ = kAnsiColour[a - 40];
        }
        return;
      case 'H':
      case 'f':
        window_.row = std::clamp(window_.y0 + arg(0, 1) - 1, window_.y0, window_.y1);
        window_.col = std::clamp(window_.x0 + arg(1, 1) - 1, window_.x0, window_.x1);
        return;
      case 'A': window_.row = std::max(window_.y0, window_.row - arg(0, 1)); return;
      case 'B': window_.row = std::min(window_.y1, window_.row + arg(0, 1)); return;
      case 'C': window_.col = std::min(window_.x1, window_.col + arg(0, 1)); return;
      case 'D': window_.col = std::max(window_.x0, window_.col - arg(0, 1)); return;
      case 'J':
        if (arg(0, 0) == 2)
          eraseWindow();
        else
          note("ESC[J", "partial screen erases are not drawn");
        return;
      case 'K': return eraseCells(window_.col, window_.x1, window_.row);
      case 's':
        savedCol_ = window_.col;
        savedRow_ = window_.row;
        return;
      case 'u':
        window_.col = savedCol_;
        window_.row = savedRow_;
        return;
      case '!': return;  // RIP version query
      default: note(std::string("ESC[") + static_cast<char>(c), "ANSI code not drawn");
    }
  }

  static constexpr int kAnsiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

  std::size_t lastPage_;
  const Font8x8& font_;
  std::size_t line_ = 1;
  std::vector<std::uint8_t> pixels_;
  std::array<std::uint8_t, 16> palette_{};
  RipRect viewport_;
  bool viewportOn_ = true;
  TextWindow window_;
  int fg_ = 15, bg_ = 0;  // the text window's colours; RIP terminals start in white
  bool bold_ = false;
  int escape_ = 0;
  std::string params_;
  int savedCol_ = 0, savedRow_ = 0;
  int drawColour_ = 15;
  bool xorMode_ = false;
  Pattern fillPattern_ = kFillPatterns[1];
  int fillColour_ = 15;
  std::uint16_t linePattern_ = 0xFFFF;
  int thickness_ = 1;
  int fontNumber_ = 0, direction_ = 0, fontSize_ = 1;
  int curX_ = 0, curY_ = 0;
  RipButtonStyle style_;
  RipRect region_;
  int regionY_ = 0;
  std::optional<Clip> clip_;
  bool drawn_ = false;
  std::vector<RipDrawnLabel> labels_;  // of the screen being drawn
  std::vector<RipPicture> pages_;
  std::vector<RipUndrawn> undrawn_;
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

RipRendering renderRipPages(std::string_view bytes, const Font8x8* font) {
  Renderer r(0, font);
  r.run(bytes);
  return {std::move(r.pages()), std::move(r.undrawn())};
}

std::optional<RipPicture> renderRipPage(std::string_view bytes, std::size_t n, std::vector<RipUndrawn>* undrawn,
                                        const Font8x8* font) {
  if (n == 0) return std::nullopt;
  Renderer r(n, font);
  r.run(bytes);
  if (undrawn) *undrawn = std::move(r.undrawn());
  if (r.pages().size() < n) return std::nullopt;
  return std::move(r.pages()[n - 1]);
}

}  // namespace talvor
