#pragma once
// A value, or the one-line reason there is none: the one shape every check of padtool returns.
// The reason is written as padtool prints it after "padtool: " ("--load: 'abc' is not a
// number").
//
//   Checked<Report> report = run_request(request);
//   if (!report)
//     std::cerr << "padtool: " << report.reason() << "\n";

#include <string>
#include <utility>
#include <variant>

namespace padtool {

/// Why a request or a value was refused, in one line.
struct Reason {
  std::string text;
};

template <class T>
class Checked {
 public:
  Checked(T value) : held_(std::move(value)) {}         // NOLINT: a value converts to a checked one
  Checked(Reason reason) : held_(std::move(reason)) {}  // NOLINT: so does a reason

  bool ok() const { return std::holds_alternative<T>(held_); }
  explicit operator bool() const { return ok(); }

  /// The value; only when ok().
  const T& operator*() const& { return std::get<T>(held_); }
  T& operator*() & { return std::get<T>(held_); }
  T&& operator*() && { return std::get<T>(std::move(held_)); }
  const T* operator->() const { return &std::get<T>(held_); }
  T* operator->() { return &std::get<T>(held_); }

  /// The reason; only when !ok().
  const std::string& reason() const { return std::get<Reason>(held_).text; }

 private:
  std::variant<T, Reason> held_;
};

}  // namespace padtool
