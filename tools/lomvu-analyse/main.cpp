// Runs the application's review engine on files and prints what it measured
// and how it graded it, for checking the engine against real footage.
//
//   lomvu-analyse FILE... [--json] [--region pal|ntsc] [--lang en|pt]
//
// With --json: one JSON object per line and file, {"file", "kind", "error"} or
// {"file", "kind", "metrics", "checks"}. Exits 1 when any file failed, 2 for
// bad arguments.

#include "core/review/AdviceTarget.h"
#include "AppLanguage.h"
#include "core/review/CheckTitles.h"
#include "core/review/MediaAnalyzer.h"
#include "Preferences.h"
#include "core/review/ReviewGrader.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>

namespace {

QJsonValue number(double v) { return std::isfinite(v) ? QJsonValue(v) : QJsonValue(QJsonValue::Null); }

template <class T> QJsonValue optional(const std::optional<T> &v)
{
    if (!v)
        return QJsonValue::Null;
    if constexpr (std::is_same_v<T, QString>)
        return *v;
    else
        return number(double(*v));
}

QJsonObject sourceJson(const CaptureSource &s)
{
    return {{"make", optional(s.make)},
            {"model", optional(s.model)},
            {"lens", optional(s.lens)},
            {"software", optional(s.software)},
            {"gamma", optional(s.gamma)},
            {"captureFps", optional(s.captureFps)},
            {"formatFps", optional(s.formatFps)},
            {"displayName", s.displayName()}};
}

QJsonObject metricsJson(const ClipMetrics &m)
{
    const MediaInfo &media = m.media;
    QJsonObject info{{"kind", rawValue(media.kind)},
                     {"duration", number(media.duration)},
                     {"fps", number(media.fps)},
                     {"width", media.width},
                     {"height", media.height},
                     {"codec", optional(media.codec)},
                     {"exposureTime", optional(media.exposureTime)},
                     {"aperture", optional(media.aperture)},
                     {"iso", optional(media.iso)},
                     {"focal", optional(media.focal)},
                     {"focal35", optional(media.focal35)},
                     {"source", media.source ? QJsonValue(sourceJson(*media.source)) : QJsonValue(QJsonValue::Null)},
                     {"summary", media.summary()}};
    QJsonArray frames;
    for (const FrameStats &f : m.frames)
        frames.append(QJsonObject{{"time", number(f.time)},
                                  {"meanLuma", number(f.meanLuma)},
                                  {"clipped", number(f.clipped)},
                                  {"crushed", number(f.crushed)},
                                  {"p5", number(f.p5)},
                                  {"p95", number(f.p95)},
                                  {"meanR", number(f.meanR)},
                                  {"meanG", number(f.meanG)},
                                  {"meanB", number(f.meanB)}});
    QJsonArray motion;
    for (const MotionSample &s : m.motion)
        motion.append(QJsonObject{{"time", number(s.time)}, {"vx", number(s.vx)}, {"vy", number(s.vy)}});
    QJsonArray horizon;
    for (double d : m.horizonDegrees)
        horizon.append(number(d));
    QJsonArray faces;
    for (const FaceSample &f : m.faces)
        faces.append(QJsonObject{{"time", number(f.time)},
                                 {"rect", QJsonObject{{"x", number(f.rect.x())},
                                                      {"y", number(f.rect.y())},
                                                      {"width", number(f.rect.width())},
                                                      {"height", number(f.rect.height())}}},
                                 {"quality", optional(f.quality)},
                                 {"sharpnessRatio", optional(f.sharpnessRatio)}});
    QJsonValue audio = QJsonValue::Null;
    if (m.audio) {
        QJsonArray levels;
        for (double l : m.audio->levels)
            levels.append(number(l));
        audio = QJsonObject{{"peakDB", number(m.audio->peakDB)},
                            {"loudDB", number(m.audio->loudDB)},
                            {"noiseDB", number(m.audio->noiseDB)},
                            {"levels", levels}};
    }
    return {{"media", info},
            {"frames", frames},
            {"motion", motion},
            {"horizonDegrees", horizon},
            {"faces", faces},
            {"faceFramesChecked", m.faceFramesChecked},
            {"audio", audio},
            {"hasAudioTrack", m.hasAudioTrack}};
}

void printText(const QString &file, const ClipMetrics &m, const QList<ReviewCheck> &checks, const QString &camera)
{
    std::printf("%s\n  %s\n", qPrintable(file), qPrintable(m.media.summary()));
    if (m.media.source)
        std::printf("  device: %s\n", qPrintable(m.media.source->displayName()));
    std::printf("  advice for: %s\n", qPrintable(camera));
    std::printf("  frames %lld, motion samples %lld, horizons %lld, faces %lld of %d stills%s\n",
                qint64(m.frames.size()), qint64(m.motion.size()), qint64(m.horizonDegrees.size()),
                qint64(m.faces.size()), m.faceFramesChecked, m.hasAudioTrack ? ", sound" : "");
    if (m.audio)
        std::printf("  sound: peak %.1f dB, loud %.1f dB, noise %.1f dB\n", m.audio->peakDB, m.audio->loudDB,
                    m.audio->noiseDB);
    for (const ReviewCheck &c : checks)
        std::printf("  [%s] %s: %s\n", EnumTraits<CheckStatus>::raw(c.status), qPrintable(title(c.id).text()),
                    qPrintable(c.value.text()));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lomvu-analyse"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Measures clips and photos as Lomvu's review does."));
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("clips or photos"), QStringLiteral("FILE..."));
    parser.addOption({QStringLiteral("json"), QStringLiteral("one JSON object per file")});
    parser.addOption({QStringLiteral("region"), QStringLiteral("mains region"), QStringLiteral("pal|ntsc"),
                      QStringLiteral("pal")});
    parser.addOption({QStringLiteral("lang"), QStringLiteral("language of the texts"), QStringLiteral("en|pt"),
                      QStringLiteral("en")});
    parser.addHelpOption();
    if (!parser.parse(app.arguments())) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    const QString region = parser.value(QStringLiteral("region"));
    const QString lang = parser.value(QStringLiteral("lang"));
    if (parser.positionalArguments().isEmpty() || (region != QLatin1String("pal") && region != QLatin1String("ntsc")) ||
        (lang != QLatin1String("en") && lang != QLatin1String("pt"))) {
        std::fprintf(stderr, "%s", qPrintable(parser.helpText()));
        return 2;
    }

    // The language is read from the preferences, which live in a throwaway file here.
    QTemporaryDir prefs;
    Preferences::useFile(prefs.filePath(QStringLiteral("prefs.ini")));
    Preferences::instance().setAppLanguage(lang);
    const Region mains = region == QLatin1String("ntsc") ? Region::ntsc60Hz : Region::pal50Hz;
    const bool json = parser.isSet(QStringLiteral("json"));

    int failures = 0;
    for (const QString &file : parser.positionalArguments()) {
        const auto kind = MediaAnalyzer::kind(file);
        QJsonObject out{{"file", file}, {"kind", kind ? QJsonValue(rawValue(*kind)) : QJsonValue(QJsonValue::Null)}};
        try {
            if (!kind)
                throw AnalysisFailure(ReviewError::unsupported);
            const AnalysisOutput output =
                *kind == ReviewKind::photo ? MediaAnalyzer::analyzePhoto(file) : MediaAnalyzer::analyzeVideo(file, {});
            const AdviceTarget::Result advice = AdviceTarget::resolve(output.metrics.media.source, {});
            const QList<ReviewCheck> checks = ReviewGrader::grade(output.metrics, advice.camera, mains);
            if (!json) {
                printText(file, output.metrics, checks, advice.camera.bodyName);
                continue;
            }
            QJsonArray list;
            for (const ReviewCheck &c : checks) {
                list.append(QJsonObject{{"id", rawValue(c.id)},
                                        {"status", rawValue(c.status)},
                                        {"title", title(c.id).text()},
                                        {"value", c.value.text()},
                                        {"detail", c.what.text()},
                                        {"fix", c.fix ? QJsonValue(c.fix->text()) : QJsonValue(QJsonValue::Null)}});
            }
            out.insert(QStringLiteral("metrics"), metricsJson(output.metrics));
            out.insert(QStringLiteral("checks"), list);
        } catch (const AnalysisFailure &failure) {
            ++failures;
            out.insert(QStringLiteral("error"), failure.description());
            if (!json) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(failure.description()));
                continue;
            }
        }
        std::printf("%s\n", QJsonDocument(out).toJson(QJsonDocument::Compact).constData());
        std::fflush(stdout);
    }
    return failures == 0 ? 0 : 1;
}
