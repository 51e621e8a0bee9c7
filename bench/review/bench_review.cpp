// bench_review video|photo FILE: analyses one file as the review does and
// prints "<seconds> <peak resident MB>".
#include "Preferences.h"
#include "core/review/MediaAnalyzer.h"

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
    QElapsedTimer timer;
    timer.start();
    try {
        if (video)
            MediaAnalyzer::analyzeVideo(path, {});
        else
            MediaAnalyzer::analyzePhoto(path);
    } catch (const AnalysisFailure &failure) {
        std::fprintf(stderr, "bench_review: %s\n", qPrintable(failure.description()));
        return 1;
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%.3f %.1f\n", seconds, usage.ru_maxrss / 1024.0);
    return 0;
}
