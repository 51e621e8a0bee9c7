#include "ImageVision.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <vector>

namespace ImageVision {

std::optional<QPointF> shift(std::span<const float> from, std::span<const float> to, int width, int height)
{
    if (width < 8 || height < 8 || from.size() != size_t(width) * height || to.size() != from.size())
        return std::nullopt;
    const cv::Mat a(height, width, CV_32F, const_cast<float *>(from.data()));
    const cv::Mat b(height, width, CV_32F, const_cast<float *>(to.data()));
    // The window keeps the frame edges from dominating the correlation.
    cv::Mat window;
    cv::createHanningWindow(window, a.size(), CV_32F);
    const cv::Point2d s = cv::phaseCorrelate(a, b, window);
    if (!std::isfinite(s.x) || !std::isfinite(s.y))
        return std::nullopt;
    return QPointF(s.x, s.y);
}

std::optional<double> horizonAngle(std::span<const float> gray, int width, int height)
{
    if (width < 16 || height < 16 || gray.size() != size_t(width) * height)
        return std::nullopt;
    cv::Mat plane(height, width, CV_32F, const_cast<float *>(gray.data()));
    cv::Mat bytes;
    plane.convertTo(bytes, CV_8U, 255.0);
    cv::GaussianBlur(bytes, bytes, cv::Size(5, 5), 0);
    cv::Mat edges;
    cv::Canny(bytes, edges, 50, 150);
    std::vector<cv::Vec4i> lines;
    const double minLength = 0.4 * width;
    cv::HoughLinesP(edges, lines, 1, CV_PI / 360, int(0.2 * width), minLength, 0.02 * width);
    // The longest line within 30 degrees of level stands for the horizon.
    double bestLength = 0;
    std::optional<double> best;
    for (const cv::Vec4i &l : lines) {
        const double dx = l[2] - l[0];
        const double dy = l[3] - l[1];
        const double length = std::hypot(dx, dy);
        double angle = std::atan2(-dy, dx); // image rows grow downwards
        if (angle > CV_PI / 2)
            angle -= CV_PI;
        else if (angle < -CV_PI / 2)
            angle += CV_PI;
        if (std::abs(angle) > CV_PI / 6 || length <= bestLength)
            continue;
        bestLength = length;
        best = angle;
    }
    return best;
}

} // namespace ImageVision
