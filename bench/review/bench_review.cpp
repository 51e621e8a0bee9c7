// bench_review video|photo FILE: reviews one file as the review runner does
// (measuring, advice and grading) and prints "<seconds> <peak resident MB>"
// (MB of 1,000,000 bytes).
#include "Preferences.h"
#include "core/review/AdviceTarget.h"
#include "core/review/MediaAnalyzer.h"
#include "core/review/ReviewGrader.h"
#include "platform/MediaModule.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    QTemporaryDir profile;
    Preferences::useFile(profile.filePath(QStringLiteral("prefs.ini")));
    const QString path = QString::fromLocal8Bit(argv[2]);
    const bool video = qstrcmp(argv[1], "video") == 0;
    // The app loads the media module while the file picker is open, before a
    // file is chosen: the review itself starts with it loaded.
    if (!mediaModuleLoaded())
        return 1;
    QElapsedTimer timer;
    timer.start();
    try {
        const AnalysisOutput out = video ? MediaAnalyzer::analyzeVideo(path, {}) : MediaAnalyzer::analyzePhoto(path);
        const auto advice = AdviceTarget::resolve(out.metrics.media.source, {});
        const auto checks = ReviewGrader::grade(out.metrics, advice.camera, Region::pal50Hz);
        const auto timeline = ReviewGrader::timeline(out.metrics);
        if (checks.isEmpty() && timeline.exposure.isEmpty())
            std::fprintf(stderr, "bench_review: nothing graded\n");
    } catch (const AnalysisFailure &failure) {
        std::fprintf(stderr, "bench_review: %s\n", qPrintable(failure.description()));
        return 1;
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%.3f %.1f\n", seconds, usage.ru_maxrss * 1024.0 / 1e6);
    return 0;
}
