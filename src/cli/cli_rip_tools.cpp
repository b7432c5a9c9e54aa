#include "cli/cli_rip_tools.h"

#include <charconv>
#include <optional>
#include <vector>

#include "rip/png_writer.h"
#include "rip/rip_check.h"
#include "rip/rip_reader.h"
#include "rip/rip_render.h"
#include "base/file_errors.h"
#include "base/file_io.h"

namespace talvor {
namespace {

constexpr const char* kCheckUsage =
    "usage: talvor check FILE...\n"
    "Checks RIP menu files and reports each problem as FILE:LINE: message:\n"
    "commands a RIP terminal does not know or cannot read, buttons whose text\n"
    "is not icon<>label<>host command, labels wider than their buttons, buttons\n"
    "off the 640 x 350 screen, mouse fields that overlap, more than 128 of them\n"
    "in a scene or left over from the last scene, and RIP data that does not\n"
    "end with |#. Text variables ($DATE$ ...) in labels and texts are reported\n"
    "as warnings. Exit status: 0 when no file has an error (warnings alone give\n"
    "0), 1 when one has or cannot be read, 2 for a bad command line.\n";

constexpr const char* kPreviewUsage =
    "usage: talvor preview FILE [--page N | --all] -o OUT.png [--scale K]\n"
    "Draws a page of a RIP file as a RIP terminal shows it (640 x 350, the 16\n"
    "EGA colours) into a PNG file. A page is the screen just before each scene\n"
    "reset that follows drawing, and the screen at the end of the file.\n"
    "  --page N   the page to draw (default 1)\n"
    "  --all      every page, into OUT-1.png, OUT-2.png ...\n"
    "  -o OUT     the PNG file to write\n"
    "  --scale K  each pixel as K x K pixels (1-8, default 1)\n"
    "Commands that cannot be drawn are named on standard error.\n"
    "Exit status: 0 when the pictures were written, 1 when a file cannot be\n"
    "read or written or the page does not exist, 2 for a bad command line.\n";

std::optional<std::string> readFile(const std::string& path, std::ostream& err) {
  try {
    return readWholeFile(path);
  } catch (const FileError& e) {
    err << "talvor: " << path << ": " << e.description() << "\n";
    return std::nullopt;
  }
}

std::optional<int> positiveNumber(const std::string& text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
  return value;
}

int usageError(std::ostream& err, const std::string& tool, const std::string& message) {
  err << "talvor " << tool << ": " << message << " (try talvor " << tool << " --help)\n";
  return 2;
}

// OUT.png -> OUT-n.png; a name without ".png" gets "-n" at its end.
std::string numberedName(const std::string& out, std::size_t n) {
  const std::string suffix = "-" + std::to_string(n);
  if (out.size() > 4) {
    std::string ext = out.substr(out.size() - 4);
    for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    if (ext == ".png") return out.substr(0, out.size() - 4) + suffix + out.substr(out.size() - 4);
  }
  return out + suffix;
}

std::string pictureToPng(const RipPicture& picture, int scale) {
  std::vector<std::uint32_t> palette;
  for (std::uint8_t c : picture.palette) palette.push_back(egaMasterRgb(c));
  return encodeIndexedPng(kRipWidth, kRipHeight, picture.pixels, palette, scale);
}

bool writeFile(const std::string& path, const std::string& bytes, std::ostream& err) {
  try {
    AtomicFileWriter writer(path);
    writer.write(bytes);
    writer.commit();
    return true;
  } catch (const FileError& e) {
    err << "talvor: " << path << ": " << e.description() << "\n";
    return false;
  }
}

void reportUndrawn(const std::string& file, const std::vector<RipUndrawn>& undrawn, std::ostream& err) {
  for (const RipUndrawn& u : undrawn) {
    const std::string name = u.command.rfind("ESC[", 0) == 0 ? u.command : ripCommandShown(u.command);
    err << "talvor: " << file << ":" << u.firstLine << ": " << name << " not drawn: " << u.reason;
    if (u.count > 1) err << " (" << u.count << " times)";
    err << "\n";
  }
}

}  // namespace

int runCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::vector<std::string> files;
  bool optionsDone = false;
  for (const std::string& a : args) {
    if (!optionsDone && a == "--help") {
      out << kCheckUsage;
      return 0;
    }
    if (!optionsDone && a == "--") {
      optionsDone = true;
      continue;
    }
    if (!optionsDone && a.size() > 1 && a[0] == '-') return usageError(err, "check", "unknown option '" + a + "'");
    files.push_back(a);
  }
  if (files.empty()) return usageError(err, "check", "no file to check");
  int status = 0;
  for (const std::string& file : files) {
    const std::optional<std::string> bytes = readFile(file, err);
    if (!bytes) {
      status = 1;
      continue;
    }
    for (const RipProblem& p : checkRip(*bytes)) {
      out << file << ":" << p.line << ": " << (p.isWarning ? "warning: " : "") << p.message << "\n";
      if (!p.isWarning) status = 1;
    }
  }
  return status;
}

int runPreviewCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string file, output;
  std::optional<int> page;
  bool all = false;
  int scale = 1;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    if (a == "--help") {
      out << kPreviewUsage;
      return 0;
    }
    if (a == "--all") {
      all = true;
    } else if (a == "--page") {
      const auto v = value();
      if (!v) return usageError(err, "preview", "--page needs a page number");
      page = positiveNumber(*v);
      if (!page) return usageError(err, "preview", "--page needs a page number from 1, not '" + *v + "'");
    } else if (a == "-o") {
      const auto v = value();
      if (!v || v->empty()) return usageError(err, "preview", "-o needs the name of the PNG file");
      output = *v;
    } else if (a == "--scale") {
      const auto v = value();
      const std::optional<int> k = v ? positiveNumber(*v) : std::nullopt;
      if (!k || *k > 8) return usageError(err, "preview", "--scale needs a whole number from 1 to 8");
      scale = *k;
    } else if (a.size() > 1 && a[0] == '-') {
      return usageError(err, "preview", "unknown option '" + a + "'");
    } else if (!file.empty()) {
      return usageError(err, "preview", "one RIP file at a time");
    } else {
      file = a;
    }
  }
  if (file.empty()) return usageError(err, "preview", "no RIP file given");
  if (output.empty()) return usageError(err, "preview", "no output file given (-o OUT.png)");
  if (all && page) return usageError(err, "preview", "--page and --all do not go together");

  const std::optional<std::string> bytes = readFile(file, err);
  if (!bytes) return 1;
  try {
    if (all) {
      const RipRendering rendering = renderRipPages(*bytes);
      reportUndrawn(file, rendering.undrawn, err);
      for (std::size_t n = 0; n < rendering.pages.size(); ++n)
        if (!writeFile(numberedName(output, n + 1), pictureToPng(rendering.pages[n], scale), err)) return 1;
      return 0;
    }
    std::vector<RipUndrawn> undrawn;
    const std::size_t wanted = static_cast<std::size_t>(page.value_or(1));
    const std::optional<RipPicture> picture = renderRipPage(*bytes, wanted, &undrawn);
    reportUndrawn(file, undrawn, err);
    if (!picture) {
      const std::size_t pages = renderRipPages(*bytes).pages.size();
      err << "talvor: " << file << ": has " << pages << (pages == 1 ? " page" : " pages") << ", no page " << wanted
          << "\n";
      return 1;
    }
    return writeFile(output, pictureToPng(*picture, scale), err) ? 0 : 1;
  } catch (const std::exception& e) {
    err << "talvor: " << output << ": " << e.what() << "\n";
    return 1;
  }
}

}  // namespace talvor
