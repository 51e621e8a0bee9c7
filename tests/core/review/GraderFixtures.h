#pragma once

// Cameras and measurements shared by the grader tests.

#include "NumberFormat.h"
#include "core/review/ReviewGrader.h"

#include <QTest>
#include <cmath>

namespace GraderFixtures {

// A Sony body with in-body stabilisation and an 82 mm thread on its zoom.
inline CameraContext sony()
{
    CameraContext c;
    c.modelID = QStringLiteral("sony-a7iv");
    c.bodyName = QStringLiteral("Sony A7 IV");
    c.lensName = QStringLiteral("Sigma 24-70mm f/2.8 DG DN Art");
    c.brand = CameraBrand::sony;
    c.body.hasIBIS = true;
    c.lens = LensSpec{24, 70, 2.8, false, 82};
    return c;
}

// A Canon body without stabilisation and a prime with no known thread.
inline CameraContext canon()
{
    CameraContext c;
    c.bodyName = QStringLiteral("Canon EOS R8");
    c.lensName = QStringLiteral("RF 50mm f/1.8");
    c.brand = CameraBrand::canon;
    c.lens = LensSpec{50, 50, 1.8, false, std::nullopt};
    return c;
}

inline CameraContext phone()
{
    CameraContext c;
    c.bodyName = QStringLiteral("iPhone 15 Pro");
    c.lensName = QStringLiteral("built-in lens");
    c.brand = CameraBrand::apple;
    c.body.hasIBIS = true;
    c.lens = LensSpec{13, 120, 1.8, true, std::nullopt};
    c.isPhone = true;
    return c;
}

// Picked by name in data tables.
inline CameraContext camera(const QString &name)
{
    if (name == QLatin1String("phone"))
        return phone();
    if (name == QLatin1String("canon"))
        return canon();
    return sony();
}

inline FrameStats frame(double luma, double clipped = 0, double crushed = 0, double time = 0)
{
    FrameStats f;
    f.time = time;
    f.meanLuma = luma;
    f.clipped = clipped;
    f.crushed = crushed;
    f.p5 = 0.02; // a normal contrast range: not a log look
    f.p95 = 0.95;
    f.meanR = f.meanG = f.meanB = 0.4;
    return f;
}

inline ClipMetrics video(int frameCount = 10, double luma = 0.45)
{
    ClipMetrics m;
    m.media.kind = ReviewKind::video;
    m.media.duration = 10;
    m.media.fps = 25;
    m.media.width = 1920;
    m.media.height = 1080;
    for (int i = 0; i < frameCount; ++i)
        m.frames.append(frame(luma, 0, 0, i * 0.5));
    return m;
}

inline ClipMetrics photo(double luma = 0.45)
{
    ClipMetrics m;
    m.media.kind = ReviewKind::photo;
    m.media.width = 6000;
    m.media.height = 4000;
    m.frames.append(frame(luma));
    return m;
}

// Motion sampled at 10 per second: still, moving sideways at `speed`, still again.
inline QList<MotionSample> move(double stillBefore, double moving, double stillAfter, double speed = 0.2)
{
    QList<MotionSample> samples;
    const double total = stillBefore + moving + stillAfter;
    for (int i = 1; i * 0.1 <= total + 1e-9; ++i) {
        const double t = i * 0.1;
        const bool inMove = t > stillBefore && t <= stillBefore + moving + 1e-9;
        samples.append({t, inMove ? speed : 0, 0});
    }
    return samples;
}

inline ReviewGrader grader(const ClipMetrics &m, const CameraContext &c = sony(), Region r = Region::pal50Hz)
{
    return ReviewGrader{m, c, r};
}

} // namespace GraderFixtures

Q_DECLARE_METATYPE(CheckStatus)
Q_DECLARE_METATYPE(Region)
