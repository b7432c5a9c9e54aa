#pragma once
// Table tests: cases of an input and what should come of it, run by one loop
// that names the failing case and shows its input, with the bytes a
// terminal cannot show escaped; no case needs a message of its own.
//
//   const test::Case<std::string, std::string> cases[] = {{"Wow!", "Wow\\!"}, ...};
//   test::expectTable(cases, [](const std::string& in) { return ripText(in); });
//
// An input of several values is a std::tuple; run may take it whole or as
// separate arguments.
#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <source_location>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace talvor::test {

template <class Input, class Expected>
struct Case {
  Input input;
  Expected expected;
};

// How a failure shows a value. Text is quoted as C writes it: printable
// ASCII as it is, \r \n \t \\ \", every other byte (CP437 too) as \xNN.
std::string printable(std::string_view bytes);
inline std::string printable(const std::string& text) { return printable(std::string_view(text)); }
inline std::string printable(const char* text) { return text ? printable(std::string_view(text)) : "nullptr"; }
template <class A, class B>
std::string printable(const std::pair<A, B>& pair);
template <class... T>
std::string printable(const std::tuple<T...>& tuple);
template <class T>
std::string printable(const std::vector<T>& values);
// Anything else: an enum by its number, the rest as GoogleTest prints it.
template <class T>
std::string printable(const T& value);

template <class A, class B>
std::string printable(const std::pair<A, B>& pair) {
  return "(" + printable(pair.first) + ", " + printable(pair.second) + ")";
}

template <class... T>
std::string printable(const std::tuple<T...>& tuple) {
  std::string out = "(";
  std::apply(
      [&out](const auto&... value) {
        std::size_t n = 0;
        ((out += (n++ == 0 ? "" : ", ") + printable(value)), ...);
      },
      tuple);
  return out + ")";
}

template <class T>
std::string printable(const std::vector<T>& values) {
  std::string out = "{";
  for (std::size_t i = 0; i < values.size(); ++i) out += (i == 0 ? "" : ", ") + printable(values[i]);
  return out + "}";
}

template <class T>
std::string printable(const T& value) {
  if constexpr (std::is_enum_v<T>)
    return std::to_string(static_cast<long long>(value));
  else
    return ::testing::PrintToString(value);
}

namespace table_detail {

// "case 3 of 9, input (1, \"ZORK\")"
template <class Input>
std::string caseName(std::size_t number, std::size_t count, const Input& input) {
  return "case " + std::to_string(number) + " of " + std::to_string(count) + ", input " + printable(input);
}

template <class Run, class Input>
decltype(auto) call(Run& run, const Input& input) {
  if constexpr (std::is_invocable_v<Run&, const Input&>)
    return run(input);
  else
    return std::apply(run, input);
}

}  // namespace table_detail

// Checks run(input) == expected for every case (a floating-point result to
// within a few units in the last place). A failure is traced to the line
// that called, with the case's number and input.
template <class Cases, class Run>
void expectTable(const Cases& cases, Run run, std::source_location where = std::source_location::current()) {
  const std::size_t count = std::size(cases);
  std::size_t number = 0;
  for (const auto& c : cases) {
    const ::testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()),
                                       table_detail::caseName(++number, count, c.input));
    const auto actual = table_detail::call(run, c.input);
    if constexpr (std::is_floating_point_v<std::decay_t<decltype(c.expected)>>)
      EXPECT_DOUBLE_EQ(static_cast<double>(actual), static_cast<double>(c.expected));
    else
      EXPECT_EQ(actual, c.expected);
  }
}

// For cases whose checks are more than one result: body(input, expected)
// runs for every case (or body(input), when the cases are bare inputs),
// traced like expectTable. A fatal failure (ASSERT_...) in body ends the
// loop, as it would end the test around a plain loop.
template <class Cases, class Body>
void forEachCase(const Cases& cases, Body body, std::source_location where = std::source_location::current()) {
  const std::size_t count = std::size(cases);
  std::size_t number = 0;
  for (const auto& c : cases) {
    ++number;
    if constexpr (requires {
                    c.input;
                    c.expected;
                  }) {
      const ::testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()),
                                         table_detail::caseName(number, count, c.input));
      body(c.input, c.expected);
    } else {
      const ::testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()),
                                         table_detail::caseName(number, count, c));
      body(c);
    }
    if (::testing::Test::HasFatalFailure()) return;
  }
}

}  // namespace talvor::test
