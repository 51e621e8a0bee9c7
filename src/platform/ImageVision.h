#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <optional>
#include <span>
#include <vector>

// Picture measures over luma planes (values 0..1, row after row), through OpenCV.
namespace ImageVision {

// A luma plane made ready for registration once, so that a frame paired with
// the one before and the one after is reduced only once: at most 320 wide,
// with how much it was reduced and how much texture it holds.
struct RegistrationPlane {
    std::vector<float> pixels; // row after row
    int width = 0;             // 0 when the picture is too small to register
    int height = 0;
    double scale = 1;   // pixels of the original plane per pixel of this one
    double texture = 0; // mean gradient
};
RegistrationPlane registrationPlane(std::span<const float> gray, int width, int height);

// How far the content of `to` moved from `from`, in pixels (+x right, +y down);
// nothing when the planes differ in size or are too small to register. Frames
// with too little texture, or whose correlation peak is too weak to trust, give
// a shift of zero: a flat picture cannot show movement.
std::optional<QPointF> shift(std::span<const float> from, std::span<const float> to, int width, int height);
// As above, in pixels of the picture `to` was made from: the two planes may
// come from pictures of different sizes, as long as they were reduced to the
// same plane size.
std::optional<QPointF> shift(const RegistrationPlane &from, const RegistrationPlane &to);

// The camera's roll as the scene's level lines show it, in radians,
// counter-clockwise positive (a horizon rising to the right is positive): the
// angle of one straight line of near-level edges across most of the width,
// or of the level edges of a grid whose upright edges stand square to them,
// and the upright edges too when there are any. Nothing when nothing level in
// the picture agrees on one (a single slanted edge, a flat or busy picture,
// parallel lines at many heights, two lines across the picture that
// disagree). The same for any size of the same picture.
std::optional<double> horizonAngle(std::span<const float> gray, int width, int height);

// One frontal face found in a picture.
struct Face {
    QRectF box;         // normalised 0..1, origin at the top left
    int neighbours = 0; // how many overlapping detections agreed on it
};

// Whether the face detector is loaded and usable on this thread; when it is
// not, faces() finds nothing, so a build without it must fail its tests.
bool faceDetectorReady();

// Frontal faces of about 0.04 of the picture's width and more (the centre of
// the picture is searched a second time, enlarged, for the small ones), in a
// fixed order that does not say which is largest: callers pick. A face the
// second, independent detector does not confirm is left out. Each box is
// sized again in fine steps, so that a small face's width is right to a few
// per cent, whichever search found it.
std::vector<Face> faces(std::span<const float> gray, int width, int height);

// Our stand-in for a capture quality of the face in `area` (pixels of the
// plane), from 0 (unusable) to 1 (sharp, well exposed, clearly detected).
double faceQuality(std::span<const float> gray, int width, int height, const QRect &area, int neighbours);

} // namespace ImageVision
