// Analysing a clip against decoding all of it: the engine samples frames and
// must not decode what it does not use. Both clips are made once with ffmpeg
// and kept in the folder given as the argument.
//
//   bench_analyse CLIP_FOLDER

#include "core/review/AdviceTarget.h"
#include "core/review/MediaAnalyzer.h"
#include "core/review/ReviewGrader.h"
#include "MediaFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QCoreApplication>
#include <QProcess>
#include <cstdio>
#include <sys/resource.h>

namespace {

// Returns true at once when the clip already has bytes, since a missing file reports size 0;
// ffmpeg writes to a side name and the rename comes only after success, so an interrupted encode
// never leaves a partial clip that this size check would accept.
bool make(const QString &path, int seconds)
{
    if (QFileInfo(path).size() > 0)
        return true;
    // A synthetic 1080p30 picture and a 440 Hz tone, encoded as H.264 with a keyframe every 60
    // frames (2 s at 30 fps); -shortest ends the file with the shorter input.
    if (!MediaFiles::ffmpeg(path + QStringLiteral(".part.mp4"),
                            {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                             QStringLiteral("testsrc2=size=1920x1080:rate=30:duration=%1").arg(seconds),
                             QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                             QStringLiteral("sine=frequency=440:duration=%1").arg(seconds), QStringLiteral("-c:v"),
                             QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("veryfast"),
                             QStringLiteral("-g"), QStringLiteral("60"), QStringLiteral("-pix_fmt"),
                             QStringLiteral("yuv420p"), QStringLiteral("-c:a"), QStringLiteral("aac"),
                             QStringLiteral("-shortest")}))
        return false;
    return QFile::rename(path + QStringLiteral(".part.mp4"), path);
}

// Seconds for ffmpeg to decode every frame and sample of the file.
double decodeTime(const QString &path)
{
    QElapsedTimer timer;
    // Started before the process is launched, so ffmpeg's own start-up counts as part of the
    // decode time.
    timer.start();
    QProcess ffmpeg;
    // One thread and the null muxer: the output is thrown away, so the figure is single-threaded
    // decoding of every frame and sample.
    ffmpeg.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-threads"),
                                            QStringLiteral("1"), QStringLiteral("-i"), path, QStringLiteral("-f"),
                                            QStringLiteral("null"), QStringLiteral("-")});
    // -1 waits with no time limit, however long the 10 min clip takes.
    ffmpeg.waitForFinished(-1);
    return timer.nsecsElapsed() / 1e9;
}

// Seconds for the whole review of the file: measuring, advice and grading.
double analysisTime(const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    // Measuring, advice, grading and timeline all fall inside the timer; the results are only cast
    // to void.
    const AnalysisOutput out = MediaAnalyzer::analyzeVideo(path, {});
    const auto advice = AdviceTarget::resolve(out.metrics.media.source, {});
    const auto checks = ReviewGrader::grade(out.metrics, advice.camera, Region::pal50Hz);
    const auto timeline = ReviewGrader::timeline(out.metrics);
    (void)checks;
    (void)timeline;
    return timer.nsecsElapsed() / 1e9;
}

void line(const char *figure, double value, const char *goalText, bool ok)
{
    // The figure is padded to 40 columns so that the values line up.
    std::printf("%-40s  %.3f  goal %s  %s\n", figure, value, goalText, ok ? "ok" : "MISS");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // With no argument the clips go to the temp folder; make reuses them on later runs.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    QDir().mkpath(folder);
    const QString shortClip = QDir(folder).filePath(QStringLiteral("clip-20s-1080p30.mp4"));
    const QString longClip = QDir(folder).filePath(QStringLiteral("clip-10min-1080p30.mp4"));
    // Exit 2 means the clips could not be made; 1 is kept for a missed goal.
    if (!make(shortClip, 20) || !make(longClip, 600)) {
        std::fprintf(stderr, "could not make the clips with ffmpeg\n");
        return 2;
    }
    int status = 0;
    try {
        // Each ratio against a decode measured right before it; the best of three.
        const struct {
            const char *figure;
            QString path;
            double goal;
            const char *goalText;
        } cases[] = {{"review analysis / decode, 20 s 1080p30", shortClip, 1.0, "<1.0"},
                     {"review analysis / decode, 10 min 1080p30", longClip, 0.35, "<0.35"}};
        for (const auto &c : cases) {
            double best = 1e9;
            for (int i = 0; i < 3; ++i) {
                // Each ratio uses its own fresh decode, and the best of three is kept: decode 2.0
                // s with analysis 0.6 s gives 0.30, under the 0.35 goal.
                const double decode = decodeTime(c.path);
                best = std::min(best, analysisTime(c.path) / decode);
            }
            line(c.figure, best, c.goalText, best < c.goal);
            // Only sets the status, so every figure is still printed.
            if (best >= c.goal)
                status = 1;
        }
    } catch (const AnalysisFailure &failure) {
        std::fprintf(stderr, "analysis failed: %s\n", qPrintable(failure.description()));
        return 2;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is in kilobytes on Linux, so this is MiB, the peak over both clips' runs.
    const double peakMB = usage.ru_maxrss / 1024.0;
    line("review analysis peak RSS MB", peakMB, "<250", peakMB < 250);
    // A memory miss returns 1 even when every ratio met its goal.
    return peakMB < 250 ? status : 1;
}
