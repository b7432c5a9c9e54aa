#pragma once
// Everything a command needs from the person at the keyboard. Commands see
// only this interface; the terminal program implements it with real dialogs,
// the tests with a script of answers. No default arguments on purpose: every
// call says what it shows.
#include <cstddef>
#include <string>

namespace talvor {

enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

// The speaker cues of the program.
enum class Tone { Click, Warning, ShortWarning, Cancelled, DoubleTone, StartSweep };

// What an input box's text field holds. Text is CP437 bytes: characters
// CP437 lacks are refused as they are typed. Path is a file name in the
// system's own bytes (UTF-8), taken as typed.
enum class InputKind { Text, Path };

// An input box that takes text of any length.
inline constexpr std::size_t kNoLengthLimit = 0;

// Where the keyboard focus goes after a command.
enum class FocusTarget { De, De4, MainWindow, FileWindow, Editor };

class Operator {
 public:
  virtual ~Operator() = default;

  // message is UTF-8 and may hold CR LF line breaks; an empty title means none.
  // defaultButton is what Enter answers at once: Ok for an OK box, Yes or No
  // for a question (No where Yes would throw work away).
  virtual Answer messageBox(const std::string& message, Buttons buttons, Answer defaultButton,
                            const std::string& title) = 0;

  // Returns the confirmed text, or empty text when cancelled (the two are
  // alike to the caller). prompt and title are UTF-8; defaultText and the
  // answer are bytes of the given kind. maxLength is the most characters the
  // field takes (shown with the box), or kNoLengthLimit.
  virtual std::string inputBox(const std::string& prompt, const std::string& title, const std::string& defaultText,
                               InputKind kind, std::size_t maxLength) = 0;

  virtual void tone(Tone cue) = 0;

  // The busy window: opened (or brought to the front), its message set, its
  // frame advanced, closed. frameIndex is 1-10; frame holds CP437 bytes.
  virtual void busyOpened(const std::string& message) = 0;
  virtual void busyFrame(int frameIndex, const std::string& frame) = 0;
  virtual void busyClosed() = 0;

  virtual void focus(FocusTarget target) = 0;
};

}  // namespace talvor
