#pragma once

#include <QPointF>
#include <optional>
#include <span>

// Picture measures over luma planes (values 0..1, row after row), through OpenCV.
namespace ImageVision {

// How far the content of `to` moved from `from`, in pixels (+x right, +y down);
// nothing when the planes differ in size or are too small to register.
std::optional<QPointF> shift(std::span<const float> from, std::span<const float> to, int width, int height);

// The tilt of the dominant near-horizontal straight edge, in radians,
// counter-clockwise positive (a horizon rising to the right is positive);
// nothing when the picture holds no long enough line.
std::optional<double> horizonAngle(std::span<const float> gray, int width, int height);

} // namespace ImageVision
