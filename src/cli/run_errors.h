#pragma once
// How a command ends: its errors, the message each gives and the exit code.
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace talvor::cli {

inline constexpr int kExitDone = 0;
inline constexpr int kExitBadInput = 1;  // or a failed write: nothing replaced
inline constexpr int kExitUsage = 2;

// Wrong usage: the message, on one line, after "talvor: COMMAND: ".
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Bad input or a failed write, shown as "talvor: FILE: where: description"
// ("talvor: CNAMES: line 67: Input past end of file"); without where when
// no place in the file is known.
class InputError : public std::runtime_error {
 public:
  InputError(std::string file, std::string where, std::string description);
  const std::string& file() const { return file_; }
  const std::string& where() const { return where_; }
  const std::string& description() const { return description_; }

 private:
  std::string file_, where_, description_;
};

// The message line of an input error, with its line end.
std::string inputErrorLine(const InputError& e);

// Runs a command's body and turns what it throws into the message and the
// exit code: UsageError 2, InputError (and any FileError) 1.
int runGuarded(std::string_view command, std::ostream& err, const std::function<int()>& body);

}  // namespace talvor::cli
