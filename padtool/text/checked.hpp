#pragma once
// A value, or the one-line reason there is none: the one shape every check of padtool returns.
// The reason is written as padtool prints it after "padtool: " ("--load: 'abc' is not a
// number"), or as the part of it that the caller leads with its option ("needs more than ...").
// A check that has no value to give returns Checked<void>: fine, or the reason.
//
//   Checked<Report> report = run_request(request);
//   if (!report)
//     std::cerr << "padtool: " << report.reason() << "\n";
//
// The request's argument checks deep inside it throw the same one line instead
// (BadArgument), which the request's check (request/request_job.hpp) catches once and returns
// as a Checked reason.

#include <optional>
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

/// A check with no value to give: fine (default), or the reason.
template <>
class Checked<void> {
 public:
  Checked() = default;
  Checked(Reason reason) : reason_(std::move(reason.text)) {}  // NOLINT: a reason converts

  bool ok() const { return !reason_.has_value(); }
  explicit operator bool() const { return ok(); }

  /// The reason; only when !ok().
  const std::string& reason() const { return *reason_; }

 private:
  std::optional<std::string> reason_;
};

}  // namespace padtool
