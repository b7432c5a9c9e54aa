#include "cli/cli_rip_tools.h"

#include <charconv>
#include <limits>
#include <optional>
#include <vector>

#include "base/file_errors.h"
#include "base/file_io.h"
#include "cli/cli_files.h"
#include "cli/cli_support.h"
#include "rip/png_writer.h"
#include "rip/rip_check.h"
#include "rip/rip_reader.h"
#include "rip/rip_render.h"

namespace talvor {
namespace {

constexpr const char* kCheckUsage =
    "usage: talvor check FILE...\n"
    "Checks RIP menu files (- reads standard input) and reports each problem as FILE:LINE: message:\n"
    "commands a RIP terminal does not know or cannot read, buttons whose text\n"
    "is not icon<>label<>host command, labels wider than their buttons, buttons\n"
    "off the 640 x 350 screen, mouse fields that overlap, more than 128 of them\n"
    "in a scene or left over from the last scene, and RIP data that does not\n"
    "end with |#. Text variables ($DATE$ ...) in labels and texts are reported\n"
    "as warnings. Exit status: 0 when no file has an error (warnings alone give\n"
    "0), 1 when one has or cannot be read, 2 for a bad command line.\n";

constexpr const char* kPreviewUsage =
    "usage: talvor preview FILE [--page N | --all] -o OUT.png [--scale K]\n"
    "Draws a page of a RIP file (- reads standard input) as a RIP terminal\n"
    "shows it (640 x 350, the 16 EGA colours) into a PNG file. A page is the\n"
    "screen just before each scene reset that follows drawing, and the screen\n"
    "at the end of the file.\n"
    "  --page N   the page to draw (default 1)\n"
    "  --all      every page, into OUT-1.png, OUT-2.png ...\n"
    "  -o, --output OUT\n"
    "             the PNG file to write (- for standard output, without --all);\n"
    "             left as it is when its bytes would not change\n"
    "  --scale K  each pixel as K x K pixels (1-8, default 1)\n"
    "Commands that cannot be drawn are named on standard error.\n"
    "Exit status: 0 when the pictures were written, 1 when a file cannot be\n"
    "read or written or the page does not exist, 2 for a bad command line.\n";

constexpr cli::KnownOption kPreviewOptions[] = {
    {"--page", true}, {"--all", false}, {"-o", true, "--output"}, {"--scale", true}};

std::optional<std::string> readFile(const std::string& path, std::ostream& err) {
  try {
    if (cli::isStandardStream(path)) return cli::readStandardInput();
    return readWholeFile(path);
  } catch (const FileError& e) {
    err << cli::inputErrorLine(cli::InputError(cli::shownInputName(path), "", e.description()));
  } catch (const cli::InputError& e) {
    err << cli::inputErrorLine(e);
  }
  return std::nullopt;
}

// A whole number from 1 to highest, or the usage error message.
int numberOption(const std::string& text, int highest, const std::string& message) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > highest)
    throw cli::UsageError(message);
  return value;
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

bool writeFile(const std::string& path, const std::string& bytes, std::ostream& out, std::ostream& err) {
  if (cli::isStandardStream(path)) {
    out << bytes;
    return true;
  }
  try {
    AtomicFileWriter writer(path);
    writer.write(bytes);
    writer.commit();
    return true;
  } catch (const FileError& e) {
    err << cli::inputErrorLine(cli::InputError(path, "", e.description()));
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

int check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const cli::ParsedArgs parsed = cli::parseArgs(args, {});
  if (parsed.help) {
    out << kCheckUsage;
    return cli::kExitDone;
  }
  if (parsed.operands.empty()) throw cli::UsageError("no file to check");
  cli::readStandardInputOnce(parsed.operands);
  int status = cli::kExitDone;
  for (const std::string& file : parsed.operands) {
    const std::optional<std::string> bytes = readFile(file, err);
    if (!bytes) {
      status = cli::kExitBadInput;
      continue;
    }
    for (const RipProblem& p : checkRip(*bytes)) {
      out << cli::shownInputName(file) << ":" << p.line << ": " << (p.isWarning ? "warning: " : "") << p.message
          << "\n";
      if (!p.isWarning) status = cli::kExitBadInput;
    }
  }
  return status;
}

int preview(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const cli::ParsedArgs parsed = cli::parseArgs(args, kPreviewOptions);
  if (parsed.help) {
    out << kPreviewUsage;
    return cli::kExitDone;
  }
  if (parsed.operands.size() > 1) throw cli::UsageError("one RIP file at a time");
  if (parsed.operands.empty()) throw cli::UsageError("no RIP file given");
  const std::string& file = parsed.operands[0];
  const std::string* output = parsed.value("-o");
  if (output == nullptr || output->empty()) throw cli::UsageError("no output file given (-o OUT.png)");
  const bool all = parsed.has("--all");
  const std::string* pageText = parsed.value("--page");
  if (all && pageText != nullptr) throw cli::UsageError("--page and --all do not go together");
  if (all && cli::isStandardStream(*output))
    throw cli::UsageError("-o - writes one picture to standard output; --all writes one per page");
  const std::size_t wanted =
      pageText == nullptr
          ? 1
          : static_cast<std::size_t>(numberOption(*pageText, std::numeric_limits<int>::max(),
                                                  "--page needs a page number from 1, not '" + *pageText + "'"));
  const std::string* scaleText = parsed.value("--scale");
  const int scale = scaleText == nullptr ? 1 : numberOption(*scaleText, 8, "--scale needs a whole number from 1 to 8");

  const std::optional<std::string> bytes = readFile(file, err);
  if (!bytes) return cli::kExitBadInput;
  try {
    if (all) {
      const RipRendering rendering = renderRipPages(*bytes);
      reportUndrawn(cli::shownInputName(file), rendering.undrawn, err);
      std::vector<cli::RunFile> pictures;
      for (std::size_t n = 0; n < rendering.pages.size(); ++n)
        pictures.push_back({numberedName(*output, n + 1), "the picture"});
      cli::refuseOutputsOverInputs({{file, "the RIP file"}}, pictures);
      for (std::size_t n = 0; n < rendering.pages.size(); ++n)
        if (!writeFile(pictures[n].name, pictureToPng(rendering.pages[n], scale), out, err)) return cli::kExitBadInput;
      return cli::kExitDone;
    }
    std::vector<RipUndrawn> undrawn;
    const std::optional<RipPicture> picture = renderRipPage(*bytes, wanted, &undrawn);
    reportUndrawn(cli::shownInputName(file), undrawn, err);
    if (!picture) {
      const std::size_t pages = renderRipPages(*bytes).pages.size();
      err << "talvor: " << cli::shownInputName(file) << ": has " << pages << (pages == 1 ? " page" : " pages")
          << ", no page " << wanted << "\n";
      return cli::kExitBadInput;
    }
    cli::refuseOutputsOverInputs({{file, "the RIP file"}}, {{*output, "the picture"}});
    return writeFile(*output, pictureToPng(*picture, scale), out, err) ? cli::kExitDone : cli::kExitBadInput;
  } catch (const cli::UsageError&) {
    throw;
  } catch (const std::exception& e) {
    err << "talvor: " << *output << ": " << e.what() << "\n";
    return cli::kExitBadInput;
  }
}

}  // namespace

int runCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return cli::runGuarded("check", err, [&] { return check(args, out, err); });
}

int runPreviewCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return cli::runGuarded("preview", err, [&] { return preview(args, out, err); });
}

}  // namespace talvor
