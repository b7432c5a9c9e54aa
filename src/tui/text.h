#pragma once
// Conversions between the program's texts and the widget library's strings.
// CP437 bytes always go to the screen as their glyphs, never raw.
#include <final/final.h>

#include <string>
#include <string_view>

namespace talvor::fc {

// CP437 bytes as their glyphs.
finalcut::FString fromCp437(std::string_view bytes);
// UTF-8 text (titles, prompts, paths); invalid bytes show as U+FFFD.
finalcut::FString fromUtf8(std::string_view utf8);
// Back to UTF-8.
std::string toUtf8(const finalcut::FString& text);
// Back to CP437; characters without a code are dropped.
std::string toCp437(const finalcut::FString& text);

// A colour number 0-15 of the PC palette.
inline finalcut::FColor pcColor(int n) { return static_cast<finalcut::FColor>(n); }

// The widget library names its signals by strings; these keep the names in
// one place.
template <typename Widget, typename Fn>
void onClicked(Widget& w, Fn&& fn) {
  w.addCallback("clicked", std::forward<Fn>(fn));
}
template <typename Widget, typename Fn>
void onActivate(Widget& w, Fn&& fn) {
  w.addCallback("activate", std::forward<Fn>(fn));
}

}  // namespace talvor::fc
