#include "padtool/diagnosis/closed_form_start.hpp"

#include <Eigen/Dense>
#include <cmath>

namespace padtool {

namespace {

using Matrix2c = Eigen::Matrix2cd;

// Where a part sits in a T or a Pi: the port whose live node it touches, or both.
struct Shape {
  bool t = false;          // a T (Z), or a Pi (Y)
  std::size_t in = 0;      // the part at the input: a series arm (T) or a shunt (Pi)
  std::size_t out = 0;     // the part at the output
  std::size_t middle = 0;  // the shunt of a T, the series part of a Pi
};

bool touches(const Part& part, NodeIndex node) {
  return part.from == node || part.to == node;
}

std::optional<Shape> shape_of(const Topology& topology) {
  if (topology.parts.size() != 3 || topology.ports.size() != 2)
    return std::nullopt;
  const Port& in = topology.ports[0];
  const Port& out = topology.ports[1];
  if (in.minus != out.minus)
    return std::nullopt;
  const NodeIndex common = in.minus;
  std::optional<std::size_t> at_in, at_out, middle;
  for (std::size_t i = 0; i < 3; ++i) {
    const Part& part = topology.parts[i];
    const bool i_in = touches(part, in.plus), i_out = touches(part, out.plus);
    if (i_in && i_out)
      middle = i;  // a Pi's series part
    else if (i_in)
      at_in = i;
    else if (i_out)
      at_out = i;
    else if (touches(part, common))
      middle = i;  // a T's shunt
  }
  if (!at_in || !at_out || !middle)
    return std::nullopt;
  const bool t = !touches(topology.parts[*middle], in.plus);
  // A T's arms are series parts that do not reach the common line; a Pi's are shunts to it.
  const bool arms_to_common =
      touches(topology.parts[*at_in], common) && touches(topology.parts[*at_out], common);
  if (t == arms_to_common)
    return std::nullopt;
  return Shape{t, *at_in, *at_out, *middle};
}

}  // namespace

std::optional<std::vector<double>> closed_form_values(const Topology& topology,
                                                      const MeasuredTwoPort& measured,
                                                      std::size_t point) {
  const std::optional<Shape> shape = shape_of(topology);
  if (!shape || measured.one_path)
    return std::nullopt;
  const MeasuredPoint s = measured.mean_at(point);
  Matrix2c S;
  S << s.s11(), s.s12(), s.s21(), s.s22();
  const Eigen::Vector2cd root(std::sqrt(measured.reference_ohms[0]),
                              std::sqrt(measured.reference_ohms[1]));
  const Matrix2c unit = Matrix2c::Identity();
  const Eigen::FullPivLU<Matrix2c> less(unit - S);
  if (!less.isInvertible())
    return std::nullopt;
  const Matrix2c Z = root.asDiagonal() * less.solve(unit + S) * root.asDiagonal();
  std::vector<double> ohms(3);
  if (shape->t) {
    ohms[shape->middle] = ((Z(0, 1) + Z(1, 0)) / 2.0).real();
    ohms[shape->in] = Z(0, 0).real() - ohms[shape->middle];
    ohms[shape->out] = Z(1, 1).real() - ohms[shape->middle];
  } else {
    const Eigen::FullPivLU<Matrix2c> z(Z);
    if (!z.isInvertible())
      return std::nullopt;
    const Matrix2c Y = z.inverse();
    const double y12 = ((Y(0, 1) + Y(1, 0)) / 2.0).real();
    ohms[shape->middle] = -1.0 / y12;
    ohms[shape->in] = 1.0 / (Y(0, 0).real() + y12);
    ohms[shape->out] = 1.0 / (Y(1, 1).real() + y12);
  }
  for (const double value : ohms)
    if (!std::isfinite(value) || value <= 0.0)
      return std::nullopt;
  return ohms;
}

}  // namespace padtool
