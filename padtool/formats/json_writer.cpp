// The JSON form of a report: one document. Stored reals convert to JSON numbers without loss
// (their 40-bit mantissa fits a double), so a reader gets the calculator's values exactly.
//
// A pad's figures become one object: each figure under its name, each group as an object of
// its own (or, unnamed, merged into the one around it), a group's per-part figures gathered in
// one "resistors" array with an object per part ({"name": "R1", <figure>: value, ..., "label":
// label}). A group that was not computed for the pad is left out; an absent value is null, and
// so is a perfect match, with a note beside it (figure.hpp).
#include <nlohmann/json.hpp>

#include <cmath>
#include <iomanip>
#include <sstream>

#include "padtool/formats/figure_value_json.hpp"
#include "padtool/formats/output_formats.hpp"
#include "padtool/formats/report_json.hpp"

namespace padtool {

nlohmann::ordered_json figure_value_json(const Value& value, Form form) {
  if (is_perfect_match(value, form))
    return nullptr;
  if (const auto* x = std::get_if<Extended>(&value))
    return static_cast<double>(*x);
  if (const auto* text = std::get_if<std::string>(&value))
    return *text;
  if (const auto* flag = std::get_if<bool>(&value))
    return *flag;
  if (const auto* count = std::get_if<std::uint64_t>(&value))
    return *count;
  return nullptr;
}

namespace {

using json = nlohmann::ordered_json;

void add_members(json& object, const Figure& group);

void add_per_part(json& object, const Figure& f) {
  json& parts = object["resistors"];
  if (parts.is_null()) {
    parts = json::array();
    for (const Part& part : f.parts)
      parts.push_back({{"name", part.name}});
  }
  for (std::size_t i = 0; i < f.parts.size(); ++i)
    parts[i][f.name] = figure_value_json(f.values[i]);
}

// The note beside a figure that wrote a perfect match as null.
void add_perfect_note(json& object, const Figure& m) {
  for (const Value& v : m.values)
    if (is_perfect_match(v, m.form)) {
      object[m.name + "_note"] = perfect_match_note();
      return;
    }
}

void add_member(json& object, const Figure& m) {
  switch (m.shape) {
    case Shape::kSingle:
      object[m.name] = figure_value_json(m.values.front(), m.form);
      add_perfect_note(object, m);
      break;
    case Shape::kPerPoint: {
      json list = json::array();
      list.get_ref<json::array_t&>().reserve(m.points.size());
      for (const double x : m.points)
        list.push_back(std::isnan(x) ? json(nullptr) : json(x));
      object[m.name] = std::move(list);
      break;
    }
    case Shape::kList: {
      json list = json::array();
      for (const Value& v : m.values)
        list.push_back(figure_value_json(v, m.form));
      object[m.name] = std::move(list);
      add_perfect_note(object, m);
      break;
    }
    case Shape::kPerPart:
      add_per_part(object, m);
      break;
    case Shape::kGroup:
      if (!m.computed)
        break;
      if (m.name.empty()) {
        add_members(object, m);
      } else {
        object[m.name] = json::object();
        add_members(object[m.name], m);
      }
      break;
  }
}

void add_members(json& object, const Figure& group) {
  for (const Figure& m : group.members)
    if (m.in_json)
      add_member(object, m);
  // Parts-list labels close each part's object.
  for (const Figure& m : group.members)
    if (m.shape == Shape::kPerPart && m.in_json)
      for (std::size_t i = 0; i < m.labels.size(); ++i)
        object["resistors"][i]["label"] = m.labels[i];
}

// The run's figures open the document. A named step group makes a list under its name of an
// object per step, its figures and its pads under "pads"; an unnamed one (the one step of a
// network analysed) adds its figures to the run's, and its one pad goes under the run's name
// for a pad (run_figures.hpp).
class JsonWriter : public ReportWriter {
 public:
  JsonWriter(std::ostream& out, int indent) : out_(out), indent_(indent) {}

  void begin_report(const Figure& run, const Report&) override {
    doc_ = json::object();
    add_members(doc_, run);
    pad_key_ = std::get<std::string>(run.value_of("pad_noun"));
  }
  void begin_step(const Figure& figures, const DesignStep&) override {
    steps_key_ = figures.name;
    if (steps_key_.empty()) {
      add_members(doc_, figures);
      return;
    }
    step_ = json::object();
    add_members(step_, figures);
    step_["pads"] = json::array();
  }
  void pad(const Figure& figures, const PadReport&) override {
    json object = json::object();
    add_members(object, figures);
    if (steps_key_.empty())
      doc_[pad_key_] = std::move(object);
    else
      step_["pads"].push_back(std::move(object));
  }
  void end_step() override {
    if (!steps_key_.empty())
      steps_.push_back(std::move(step_));
  }
  void end_report() override {
    if (!steps_key_.empty())
      doc_[steps_key_] = std::move(steps_);
    // Straight to the stream, `indent_` spaces a level (-1: one line): no copy of the whole
    // text in between.
    out_ << std::setw(indent_) << doc_ << "\n";
  }

 private:
  std::ostream& out_;
  int indent_;
  std::string pad_key_;
  std::string steps_key_;
  json doc_;
  json step_;
  json steps_ = json::array();
};

}  // namespace

std::unique_ptr<ReportWriter> json_writer(std::ostream& out) {
  return std::make_unique<JsonWriter>(out, 2);
}

std::string report_json(const Report& report, int indent) {
  std::ostringstream text;
  JsonWriter writer(text, indent);
  walk_report(report, writer);
  return text.str();
}

}  // namespace padtool
