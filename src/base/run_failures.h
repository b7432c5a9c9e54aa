#pragma once
// How a run of a command fails, below the command line: refused before it
// writes anything for what it was asked, or stopped by a file it reads or
// writes. The command line shows each as its message and exit code.
#include <stdexcept>
#include <string>

namespace talvor {

// What the run was asked cannot be done (an output over an input, a name it
// cannot make): nothing is written. The message is one line.
class RunRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Bad input or a failed write in file (as messages name it), where in it
// when known ("line 67"), and the description ("Input past end of file").
class InputError : public std::runtime_error {
 public:
  InputError(std::string file, std::string where, std::string description)
      : std::runtime_error(description),
        file_(std::move(file)),
        where_(std::move(where)),
        description_(std::move(description)) {}
  const std::string& file() const { return file_; }
  const std::string& where() const { return where_; }
  const std::string& description() const { return description_; }

 private:
  std::string file_, where_, description_;
};

}  // namespace talvor
