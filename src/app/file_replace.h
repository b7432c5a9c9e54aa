#pragma once
// The one rule before a command replaces a file: a file that is not there
// is written; a file this run loaded or wrote, unchanged on disk since, is
// written again without a question; any other existing file is written only
// after a question that names it and defaults to No.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/tracked_file.h"

namespace talvor {

struct App;

// The tracked file as path is now, after this run wrote it; nullopt when
// it cannot be found.
std::optional<TrackedFile> trackFile(const std::string& path);

// Records path, as it is now, in files (replacing an older record of it).
void rememberWritten(std::vector<TrackedFile>& files, const std::string& path);

// The question for a file that is there and not the known one: question,
// then the file's full path on a second line.
inline constexpr const char* kChangedOnDiskText = " changed on disk since it was loaded";
inline constexpr const char* kOverwriteAnyway = "Overwrite?";

// True when name may be written (see above). known: the files this run read
// or wrote that a write of name may replace without asking; when they were
// loaded (KnownAs::Loaded), one that changed on disk since gets "<name>
// changed on disk since it was loaded" and "Overwrite?" instead of
// question. title: the box's title.
enum class KnownAs { Loaded, Written };
bool mayReplace(App& app, const std::string& name, std::string_view question, std::string_view title,
                const std::vector<TrackedFile>& known, KnownAs knownAs);

// The same for the files of one set, with one question for them all: the
// names mayReplace would ask about are listed under question, each by its
// full path on a line of its own. The names that may be written: all of
// them on Yes, on No those that needed no question.
std::vector<std::string> mayReplaceSet(App& app, const std::vector<std::string>& names, std::string_view question,
                                       std::string_view title, const std::vector<TrackedFile>& known);

// True when the operator, asked about a known file that changed on disk,
// goes on anyway (Yes; No is the default); true without a question when it
// did not change or is gone.
bool goOnThoughChanged(App& app, const TrackedFile& file, std::string_view what, std::string_view title);

}  // namespace talvor
