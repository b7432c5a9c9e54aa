#pragma once
// The load command behind the file window's OK button (and Enter in its
// name box or file list): hands the chosen file to the text editor, to a
// refresh of the loaded list, to the converted-file load or to one of the
// five PCBoard readers. After a failure
// everything is as before and the file window stays open.
namespace talvor {

struct App;

inline constexpr const char* kNoKindMessage = "ERROR A100 - Contact Quorvane Software";

void loadCommand(App& app);

}  // namespace talvor
