/*
 * Decides whether a file on disk may be overwritten, asking the operator when needed.
 * whatReplacing compares the name with the tracked records and their stamps; mayReplace turns its
 * result into a question for one file, mayReplaceSet into one for several. After a write the
 * caller takes a new stamp with trackFile or rememberWritten, or the next write would find the
 * file changed.
 */
#include "app/file_replace.h"

#include <algorithm>

#include "app/app.h"
#include "base/file_identity.h"
#include "base/posix_file.h"
#include "base/written_path.h"

namespace talvor {
namespace {

// Only Yes gives true. The click follows whatever the answer was.
bool askDefaultNo(App& app, const std::string& text, std::string_view title) {
  app.op.tone(Tone::Warning);
  const Answer a = app.op.messageBox(text, Buttons::YesNo, Answer::No, std::string(title));
  app.op.tone(Tone::Click);
  return a == Answer::Yes;
}

// "<name> changed on disk since it was loaded", the name shortened to fit.
std::string changedText(const std::string& name) {
  // The fixed text takes 36 characters, so the name gets kMessageLineWidth less 36. The
  // subtraction is unsigned: the line width must not be below that.
  const std::size_t room = kMessageLineWidth - std::string_view(kChangedOnDiskText).size();
  return shortenedInMiddle(name, room) + kChangedOnDiskText;
}

}  // namespace

std::optional<TrackedFile> trackFile(const std::string& path) {
  const std::optional<FileStamp> stamp = stampOf(path);
  if (!stamp) return std::nullopt;
  return TrackedFile{path, *stamp};
}

void rememberWritten(std::vector<TrackedFile>& files, const std::string& path) {
  // The same file may be recorded under another path, so both are compared. If no new stamp can be
  // taken, the old records are still dropped and the file counts as unknown.
  std::erase_if(files, [&path](const TrackedFile& f) { return f.path == path || isSameFile(f.path, path); });
  if (std::optional<TrackedFile> file = trackFile(path)) files.push_back(std::move(*file));
}

bool goOnThoughChanged(App& app, const TrackedFile& file, std::string_view what, std::string_view title) {
  if (!stampOf(file.path) || unchangedSince(file.path, file.stamp)) return true;
  return askDefaultNo(app, changedText(file.path) + "\r\n" + std::string(what), title);
}

namespace {

// What writing name needs: nothing (no file there, or one this run knows
// unchanged), or a question; which one, for a known file changed on disk.
enum class Needs { Nothing, Question, ChangedQuestion };

Needs whatReplacing(const std::string& name, const std::vector<TrackedFile>& known, KnownAs knownAs) {
  // Only a file is replaced: anything else there fails the write, which says so.
  struct stat st = {};
  if (name.empty() || statName(name, st) != 0 || !S_ISREG(st.st_mode)) return Needs::Nothing;
  for (const TrackedFile& file : known) {
    // The first record of the same file decides. If it changed on disk, Loaded gives
    // ChangedQuestion and Written gives the plain Question, as for a file with no record.
    if (!isSameFile(name, file.path)) continue;
    if (unchangedSince(name, file.stamp)) return Needs::Nothing;
    return knownAs == KnownAs::Loaded ? Needs::ChangedQuestion : Needs::Question;
  }
  return Needs::Question;
}

}  // namespace

bool mayReplace(App& app, const std::string& name, std::string_view question, std::string_view title,
                const std::vector<TrackedFile>& known, KnownAs knownAs) {
  switch (whatReplacing(name, known, knownAs)) {
    case Needs::Nothing: return true;
    case Needs::ChangedQuestion: return askDefaultNo(app, name + kChangedOnDiskText + "\r\n" + kOverwriteAnyway, title);
    case Needs::Question: break;
  }
  return askDefaultNo(app, std::string(question) + "\r\n" + fullPathOf(name), title);
}

std::vector<std::string> mayReplaceSet(App& app, const std::vector<std::string>& names, std::string_view question,
                                       std::string_view title, const std::vector<TrackedFile>& known) {
  std::vector<std::string> asked;
  for (const std::string& name : names)
    if (whatReplacing(name, known, KnownAs::Written) != Needs::Nothing) asked.push_back(name);
  std::string text(question);
  for (const std::string& name : asked) text += "\r\n" + fullPathOf(name);
  // With names a, b and c where only b needs a question, the box lists b: Yes returns all three,
  // No returns a and c in their order. When nothing needs a question, no box is shown.
  if (asked.empty() || askDefaultNo(app, text, title)) return names;
  std::vector<std::string> unasked;
  for (const std::string& name : names)
    if (std::find(asked.begin(), asked.end(), name) == asked.end()) unasked.push_back(name);
  return unasked;
}

}  // namespace talvor
