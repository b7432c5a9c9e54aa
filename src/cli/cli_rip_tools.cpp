#include "cli/cli_rip_tools.h"

#include <sys/stat.h>
#include <algorithm>
#include <charconv>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <vector>

#include "base/file_errors.h"
#include "base/file_io.h"
#include "base/path_parts.h"
#include "base/posix_file.h"
#include "base/run_outputs.h"
#include "base/temp_file_names.h"
#include "cli/inputs.h"
#include "cli/options.h"
#include "cli/page_picture_names.h"
#include "cli/run_errors.h"
#include "cli/spooled_input.h"
#include "cli/standard_input.h"
#include "rip/display_file.h"
#include "rip/font_file.h"
#include "rip/png_writer.h"
#include "rip/rip_check.h"
#include "rip/rip_reader.h"
#include "rip/rip_render.h"
#include "rip/text_screen_image.h"

namespace talvor {
namespace {

constexpr const char* kCheckUsage =
    "usage: talvor check FILE...\n"
    "Checks RIP menu files (- reads standard input) and reports each problem as FILE:LINE: message:\n"
    "commands a RIP terminal does not know or cannot read, button texts of more\n"
    "than three <> blocks (icon<>label<>host command), labels wider than their\n"
    "buttons, buttons off the 640 x 350 screen, mouse fields that overlap, more\n"
    "than 128 of them in a scene or left over from the last scene, and RIP data\n"
    "that does not end with |#. Text variables ($DATE$ ...), arguments cut short\n"
    "and RIPscrip 2.0 commands are reported as warnings. Exit status: 0 when no\n"
    "file has an error (warnings alone give 0), 1 when one has or cannot be\n"
    "read, 2 for a bad command line.\n";

constexpr const char* kPreviewUsage =
    "usage: talvor preview FILE [--page N | --all] -o OUT.png [--scale K]\n"
    "                           [--font FONT]\n"
    "Draws a page of a RIP file (- reads standard input) as a RIP terminal\n"
    "shows it (640 x 350, the 16 EGA colours) into a PNG file. A page is the\n"
    "screen just before each scene reset that follows drawing, and the screen\n"
    "at the end of the file.\n"
    "A file without RIP commands (an ANSI or plain display file, such as the\n"
    "text menus) is drawn as a caller's PC shows it: an 80 x 25 text screen,\n"
    "640 x 400 in the VGA's 8 x 16 font, with ANSI escapes and PCBoard's @X\n"
    "colours and @ codes; a page is the screen at each More? prompt (@MORE@,\n"
    "or a full screen while @PON@) and at the end of the file.\n"
    "  --page N     the page to draw (default 1)\n"
    "  --all        every page, into OUT-1.png, OUT-2.png ...\n"
    "  -o, --output OUT\n"
    "               the PNG file to write (- for standard output, without\n"
    "               --all); left as it is when its bytes would not change\n"
    "  --scale K    each pixel as K x K pixels (1-8, default 1)\n"
    "  --font FONT  the 8 x 8 font of a RIP file's text, instead of the PC's\n"
    "               own: a PSF1 or PSF2 font, or a table of 256 glyphs of 8\n"
    "               bytes (2,048 bytes)\n"
    "Commands that cannot be drawn, and text in the stroke fonts (drawn in\n"
    "Hershey letters), are named on standard error.\n"
    "Exit status: 0 when the pictures were written, 1 when a file cannot be\n"
    "read or written or the page does not exist, 2 for a bad command line.\n";

constexpr cli::KnownOption kPreviewOptions[] = {{"--page", cli::OptionValue::Text},
                                                {"--all", cli::OptionValue::None},
                                                {"-o", cli::OptionValue::File, "--output"},
                                                {"--scale", cli::OptionValue::Text},
                                                {"--font", cli::OptionValue::File}};

// Runs read; a file it cannot read, or input it finds bad, is reported on
// err as the error of the input at path, and the answer is false.
template <typename Read>
bool readingInput(const std::string& path, std::ostream& err, Read&& read) {
  // Only these two error types are handled. Anything else, such as std::bad_alloc or a usage
  // error, passes through to the caller, and preview relies on that for its out-of-memory message.
  try {
    read();
    return true;
  } catch (const FileError& e) {
    err << cli::inputErrorLine(cli::InputError(cli::shownInputName(path), "", e.description()));
  } catch (const cli::InputError& e) {
    err << cli::inputErrorLine(e);
  }
  return false;
}

// A whole number from 1 to highest, or the usage error message.
int numberOption(const std::string& text, int highest, const std::string& message) {
  int value = 0;
  // from_chars skips no spaces and takes no plus sign. It stops at the first character that is not
  // a digit, so "12x" parses as 12 and is refused because end falls short of the text's end. Empty
  // text and numbers too large for int come back as an error in ec, and "-2" parses but fails the
  // lower bound.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > highest)
    throw cli::UsageError(message);
  return value;
}

std::string screenToPng(const RipScreen& screen, int scale) {
  std::vector<std::uint32_t> palette;
  palette.reserve(screen.palette.size());
  for (std::uint8_t c : screen.palette) palette.push_back(egaMasterRgb(c));
  return encodeIndexedPng(kRipWidth, kRipHeight, screen.pixels, palette, scale);
}

// --all writes OUT-1.png ... beside OUT: an OUT that exists as something
// other than a regular file (a device such as /dev/full, a folder) is
// refused as a write to OUT itself would be, and nothing is made beside it.
void requireFileName(const std::string& out) {
  struct stat st = {};
  if (statName(out, st) != 0 || S_ISREG(st.st_mode)) return;
  if (S_ISDIR(st.st_mode)) throwSystemError(EISDIR, out);
  throw FileError(errtext::kPathFileAccess);
}

bool writeFile(const std::string& path, const std::string& bytes, std::ostream& out, std::ostream& err,
               AtomicFileWriter::Run run = AtomicFileWriter::Run::Alone) {
  // Standard output gets the bytes directly, with no temporary file and no commit step.
  if (cli::isStandardStream(path)) {
    out << bytes;
    return true;
  }
  try {
    // Creating, writing and committing share one try block, so a FileError at any of the three is
    // reported under the output's name and gives false.
    AtomicFileWriter writer(path, AtomicFileWriter::Target::Replace, run);
    writer.write(bytes);
    writer.commit();
    return true;
  } catch (const FileError& e) {
    err << cli::inputErrorLine(cli::InputError(path, "", e.description()));
    return false;
  }
}

// The pages of a preview, drawn as they are read and written as each ends.
struct PreviewRun {
  // These references point into preview's parsed arguments, which must outlive the run.
  const std::string& file;
  const std::string& output;
  bool all;
  // Counts from 1; not looked at when all is set.
  std::size_t wanted;
  int scale;
  std::ostream& out;
  std::ostream& err;
  std::size_t page = 1;  // the page being read
  // Tells of the last write tried. When it stays false without failed being set, no wanted page
  // ever came.
  bool written = false;
  bool failed = false;

  bool wants(std::size_t n) {
    // Noted even for a page that is skipped, so that running out of memory can be reported with
    // the page being drawn at the time.
    page = n;
    return all || n == wanted;
  }

  bool take(const RipScreen& screen) {
    return write(screen.number, [&] { return screenToPng(screen, scale); });
  }

  // A display file's pages: counted here, as the reader hands on each.
  bool takeText(const TextScreenPage& screen) {
    // Counted before the test, so the first page is number 1. A page that is not wanted answers
    // true, to go on to the next.
    ++textPages;
    if (!wants(textPages)) return true;
    return write(textPages, [&] { return textScreenPng(screen.cells, scale); });
  }
  std::size_t textPages = 0;

  template <typename Encode>
  bool write(std::size_t number, Encode encode) {
    const std::string name = all ? cli::pagePictureName(output, number) : output;
    std::string png;
    try {
      png = encode();
    } catch (const std::runtime_error& e) {
      err << "talvor: " << cli::shownInputName(file) << ": page " << number << ": " << e.what() << "\n";
      failed = true;
      return false;
    }
    // --all: each picture synced and renamed into place as it is written;
    // the stale temporary files of all of them are removed first and the
    // folder is synced once at the end (see preview()).
    written = writeFile(name, png, out, err, all ? AtomicFileWriter::Run::OneOfMany : AtomicFileWriter::Run::Alone);
    failed = !written;
    return all && written;
  }
};

void reportUndrawn(const std::string& file, const std::vector<RipUndrawn>& undrawn, std::ostream& err) {
  for (const RipUndrawn& u : undrawn) {
    if (u.others) {
      err << "talvor: " << file << ":" << u.firstLine << ": " << u.count
          << (u.count == 1 ? " more command" : " more commands")
          << " not drawn, of kinds not named here (only the first " << kUndrawnKinds << " kinds are)\n";
      continue;
    }
    // ANSI codes and PCBoard's @CODE@s as written; RIP commands (one is "@") with their "|".
    const bool pcbCode = u.command.size() > 2 && u.command.front() == '@' && u.command.back() == '@';
    const bool asWritten = u.command.rfind("ESC[", 0) == 0 || pcbCode;
    const std::string name = asWritten ? u.command : ripCommandShown(u.command);
    err << "talvor: " << file << ":" << u.firstLine << ": " << name
        << (u.approximate ? " drawn approximately: " : " not drawn: ") << u.reason;
    if (u.count > 1) err << " (" << u.count << " times)";
    err << "\n";
  }
}

// The font of --font, opened once; nullopt, after the message, when it
// cannot be used.
struct FontOption {
  InputFile file;
  LoadedFont font;
};
std::optional<FontOption> readFontOption(const std::string& path, std::ostream& err) {
  try {
    InputFile file = cli::openInput(path);
    if (file.stamp().size > static_cast<off_t>(kLargestFontFile))
      throw std::runtime_error("not a font of 8 x 8 glyphs: larger than 1 MB");
    LoadedFont font = parseFont8x8(cli::readInputBytes(file));
    if (font.builtIn > 0)
      err << "talvor: " << path << ": " << font.builtIn << " of the 256 PC characters are not in the font: "
          << "drawn in the built-in one\n";
    return FontOption{std::move(file), font};
  } catch (const cli::InputError& e) {
    err << cli::inputErrorLine(e);
  } catch (const std::exception& e) {
    err << "talvor: " << path << ": " << e.what() << "\n";
  }
  return std::nullopt;
}

int check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const cli::ParsedArgs parsed = cli::parseArgs(args, checkOptions());
  if (parsed.help) {
    out << kCheckUsage;
    return cli::kExitDone;
  }
  if (parsed.operands.empty()) throw cli::UsageError("no file to check");
  cli::readStandardInputOnce(parsed.operands);
  int status = cli::kExitDone;
  for (const std::string& file : parsed.operands) {
    // Each file is read a piece at a time and its problems said as found.
    const auto report = [&](const RipProblem& p) {
      out << cli::shownInputName(file) << ":" << p.line << ": " << (p.isWarning ? "warning: " : "") << p.message
          << "\n";
      if (!p.isWarning) status = cli::kExitBadInput;
    };
    // Opened when its turn comes: a check of thousands of files holds one.
    const bool read = readingInput(file, err, [&] {
      const InputFile input = cli::openInput(file);
      checkRip(*input.bytes(), report);
    });
    if (!read) status = cli::kExitBadInput;
  }
  return status;
}

// What preview's options ask for, checked before any file is read.
struct PreviewChoice {
  const std::string& file;
  const std::string& output;
  bool all;
  std::size_t wanted;
  int scale;
  const std::string* fontFile;
};

PreviewChoice previewChoiceOf(const cli::ParsedArgs& parsed) {
  if (parsed.operands.size() > 1) throw cli::UsageError("one RIP file at a time");
  if (parsed.operands.empty()) throw cli::UsageError("no RIP file given");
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
  return {parsed.operands[0], *output, all, wanted, scale, parsed.value("--font")};
}

// The file drawn, opened once, at the start: every later step reads that
// open file. A file without RIP commands is a display file, drawn as a
// text screen; the file is read up to its first command to know, then
// drawn from its start. Standard input keeps what that first reading took
// for the drawing (all of it for a display file).
struct DrawnFile {
  std::optional<InputFile> input;
  std::optional<cli::SpooledInput> standardInput;
  bool displayFile = false;
};

bool lookAt(const std::string& file, std::ostream& err, DrawnFile& drawn) {
  return readingInput(file, err, [&] {
    drawn.input.emplace(cli::openInput(file));
    if (drawn.input->isStandardInput()) {
      drawn.standardInput.emplace(std::make_unique<cli::StandardInputSource>());
      drawn.displayFile = !holdsRipCommands(drawn.standardInput->first());
    } else {
      drawn.displayFile = !holdsRipCommands(*drawn.input->bytes());
    }
  });
}

// What drawing the pages found.
struct DrawnPages {
  std::vector<RipUndrawn> undrawn;
  std::size_t pages = 0;
  std::size_t overBoundAt = 0;  // the line where drawing reached its bound
};

// Draws the file's pages from its start, each written as it ends. False,
// after the message, when the file cannot be read or drawn.
bool drawPages(DrawnFile& drawn, PreviewRun& run, const std::optional<FontOption>& font, std::uint64_t drawingScreens,
               DrawnPages& found) {
  try {
    return readingInput(run.file, run.err, [&] {
      const std::unique_ptr<ByteSource> fileSource = drawn.standardInput ? nullptr : drawn.input->bytes();
      ByteSource& source = fileSource ? *fileSource : drawn.standardInput->second();
      if (drawn.displayFile) {
        const auto take = [&run](TextScreenPage&& screen) { return run.takeText(screen); };
        found.undrawn = drawDisplayFile(source, take);
        found.pages = run.textPages;
        return;
      }
      RipReader reader(source);
      const RipPageHandler handler{
          [&](std::size_t n) { return run.wants(n); }, [&](const RipScreen& screen) { return run.take(screen); },
          [&](std::size_t line) { found.overBoundAt = line; }, drawingScreens * kRipWidth * kRipHeight};
      found.pages = renderRipStream(reader, handler, &found.undrawn, font ? &font->font.glyphs : nullptr);
    });
  } catch (const std::bad_alloc&) {
    run.err << "talvor: " << cli::shownInputName(run.file) << ": not enough memory to draw page " << run.page << "\n";
    return false;
  }
}

// The exit code once the pages are drawn, after what went wrong is said.
int previewResult(const PreviewRun& run, const DrawnPages& found, std::uint64_t drawingScreens) {
  const std::string shown = cli::shownInputName(run.file);
  reportUndrawn(shown, found.undrawn, run.err);
  if (found.overBoundAt != 0) {
    const std::size_t written = run.all ? found.pages : run.written ? 1 : 0;
    run.err << "talvor: " << shown << ":" << found.overBoundAt << ": drawing stopped: the file has drawn as much as "
            << drawingScreens << " whole screens, the most one file may draw; " << written
            << (written == 1 ? " picture" : " pictures") << " written\n";
    return cli::kExitBadInput;
  }
  if (run.failed) return cli::kExitBadInput;
  if (!run.all && !run.written) {
    run.err << "talvor: " << shown << ": has " << found.pages << (found.pages == 1 ? " page" : " pages") << ", no page "
            << run.wanted << "\n";
    return cli::kExitBadInput;
  }
  return cli::kExitDone;
}

int preview(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, std::uint64_t drawingScreens) {
  const cli::ParsedArgs parsed = cli::parseArgs(args, previewOptions());
  if (parsed.help) {
    out << kPreviewUsage;
    return cli::kExitDone;
  }
  const PreviewChoice choice = previewChoiceOf(parsed);
  const std::string& output = choice.output;
  if (choice.all) {
    try {
      requireFileName(output);
    } catch (const FileError& e) {
      err << cli::inputErrorLine(cli::InputError(output, "", e.description()));
      return cli::kExitBadInput;
    }
  }
  DrawnFile drawn;
  if (!lookAt(choice.file, err, drawn) || !drawn.input) return cli::kExitBadInput;
  if (drawn.displayFile && choice.fontFile != nullptr)
    throw cli::UsageError("--font is the 8 x 8 font of RIP files; " + cli::shownInputName(choice.file) +
                          " holds no RIP command and is drawn in the VGA's 8 x 16 font");
  std::optional<FontOption> font;
  if (choice.fontFile != nullptr) {
    font = readFontOption(*choice.fontFile, err);
    if (!font) return cli::kExitBadInput;
  }
  // No output may be the file drawn: the single picture, and every page's
  // name that exists already (a name that does not cannot be it).
  std::vector<RunFile> pictures;
  for (const std::string& name : choice.all ? cli::existingPagePictures(output) : std::vector<std::string>{output})
    pictures.push_back({name, "the picture"});
  std::vector<RunInput> inputs{{&*drawn.input, drawn.displayFile ? "the display file" : "the RIP file"}};
  if (font) inputs.push_back({&font->file, "the font"});
  refuseOutputsOverInputs(inputs, choice.all ? clashingOutputs(inputs, pictures) : pictures);
  PreviewRun run{choice.file, output, choice.all, choice.wanted, choice.scale, out, err};
  if (choice.all)
    removeStaleTemporaries(folderOf(output), [&](std::string_view t) { return cli::isPagePictureName(t, output); });
  // However the run ends, the names of the pictures written are on disk.
  const struct FolderSync {
    const std::string* output;
    ~FolderSync() {
      if (output) syncFolderOf(*output);
    }
  } folderSync{choice.all ? &output : nullptr};
  DrawnPages found;
  if (!drawPages(drawn, run, font, drawingScreens, found)) return cli::kExitBadInput;
  return previewResult(run, found, drawingScreens);
}

}  // namespace

std::span<const cli::KnownOption> checkOptions() { return {}; }

std::span<const cli::KnownOption> previewOptions() { return kPreviewOptions; }

// check lets its usage errors escape, so it has to run inside runGuarded, whose result is the
// command's exit status.
int runCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return cli::runGuarded("check", err, [&] { return check(args, out, err); });
}

int runPreviewCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return runPreviewCommand(args, out, err, kRipDrawingScreens);
}

int runPreviewCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                      std::uint64_t drawingScreens) {
  return cli::runGuarded("preview", err, [&] { return preview(args, out, err, drawingScreens); });
}

}  // namespace talvor
