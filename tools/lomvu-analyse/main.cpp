/*
 * Measures each photo or clip named on the command line and grades it as the application's footage
 * review does. Output is either indented text or, with --json, one compact JSON object per file
 * and line. For each path, analyse detects the kind and runs the photo or video analyzer. It then
 * resolves whose camera the advice is for from the file's own capture source, and grades the
 * metrics for the chosen mains region into an Outcome. The JSON writers leave out unknown optional
 * fields and write non-finite numbers as null. The exit status is 1 when any file failed.
 */
#include "Preferences.h"
#include "core/review/AdviceTarget.h"
#include "core/review/CheckTitles.h"
#include "core/review/MediaAnalyzer.h"
#include "core/review/ReviewGrader.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThreadPool>
#include <cmath>
#include <cstdio>

namespace {

// JSON has no NaN or infinity: such a value is written as null.
QJsonValue number(double v) { return std::isfinite(v) ? QJsonValue(v) : QJsonValue(); }

// An empty optional adds no key at all, rather than a null. A QString goes in as text; any other T
// is converted to double and passed through number, so a NaN value becomes null. The if constexpr
// keeps the double conversion from being compiled for strings.
template <class T> void putOptional(QJsonObject &o, const char *key, const std::optional<T> &v)
{
    if (!v)
        return;
    if constexpr (std::is_same_v<T, QString>)
        o.insert(QLatin1String(key), *v);
    else
        o.insert(QLatin1String(key), number(double(*v)));
}

// Builds the capture-source object field by field; a source that knows nothing yields an empty
// object.
QJsonObject sourceJson(const CaptureSource &s)
{
    QJsonObject o;
    putOptional(o, "make", s.make);
    putOptional(o, "model", s.model);
    putOptional(o, "lens", s.lens);
    putOptional(o, "software", s.software);
    putOptional(o, "gamma", s.gamma);
    putOptional(o, "captureFps", s.captureFps);
    putOptional(o, "formatFps", s.formatFps);
    return o;
}

QJsonObject mediaJson(const MediaInfo &m)
{
    // The kind is written by its raw enum name; width and height go in as integers, without the
    // finite check that the floating values get.
    QJsonObject o{{"kind", QString::fromLatin1(EnumTraits<ReviewKind>::raw(m.kind))},
                  {"duration", number(m.duration)},
                  {"fps", number(m.fps)},
                  {"width", m.width},
                  {"height", m.height},
                  {"summary", m.summary()}};
    putOptional(o, "codec", m.codec);
    putOptional(o, "exposureTime", m.exposureTime);
    putOptional(o, "aperture", m.aperture);
    putOptional(o, "iso", m.iso);
    putOptional(o, "focal", m.focal);
    putOptional(o, "focal35", m.focal35);
    if (m.source)
        o.insert("source", sourceJson(*m.source));
    return o;
}

// Turns each per-sample series into its own array: frame statistics, motion vectors, horizon
// angles and face samples, with each face's rectangle as [x, y, width, height].
QJsonObject metricsJson(const ClipMetrics &m)
{
    QJsonArray frames, motion, horizon, faces;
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
    for (const MotionSample &s : m.motion)
        motion.append(QJsonObject{{"time", number(s.time)}, {"vx", number(s.vx)}, {"vy", number(s.vy)}});
    for (const double a : m.horizonDegrees)
        horizon.append(number(a));
    for (const FaceSample &f : m.faces) {
        QJsonObject face{{"time", number(f.time)},
                         {"rect", QJsonArray{number(f.rect.x()), number(f.rect.y()), number(f.rect.width()),
                                             number(f.rect.height())}}};
        putOptional(face, "quality", f.quality);
        putOptional(face, "sharpnessRatio", f.sharpnessRatio);
        faces.append(face);
    }
    QJsonObject o{{"media", mediaJson(m.media)},     {"frames", frames}, {"motion", motion},
                  {"horizonDegrees", horizon},       {"faces", faces},   {"faceFramesChecked", m.faceFramesChecked},
                  {"hasAudioTrack", m.hasAudioTrack}};
    // The audio object appears only when levels were measured; hasAudioTrack still tells an
    // unreadable track from none, which printText shows as "unreadable" and "none".
    if (m.audio) {
        QJsonArray levels;
        for (const double l : m.audio->levels)
            levels.append(number(l));
        o.insert("audio", QJsonObject{{"peakDB", number(m.audio->peakDB)},
                                      {"loudDB", number(m.audio->loudDB)},
                                      {"noiseDB", number(m.audio->noiseDB)},
                                      {"levels", levels}});
    }
    return o;
}

// Result for one file. An empty error means metrics hold the measurements. kind is set as soon as
// the type is recognised, so the JSON can name the kind even of a file whose analysis then failed.
struct Outcome {
    std::optional<ReviewKind> kind;
    std::optional<ClipMetrics> metrics;
    QList<ReviewCheck> checks;
    L adviceNote;
    QString error;
};

// Returns before any analysis when the type is not recognised. Only AnalysisFailure is caught and
// turned into a per-file error, so main goes on to the next file; other exceptions leave this
// function.
Outcome analyse(const QString &path, Region region)
{
    Outcome out;
    out.kind = MediaAnalyzer::kind(path);
    if (!out.kind) {
        out.error = errorDescription(ReviewError::unsupported);
        return out;
    }
    try {
        const AnalysisOutput result =
            *out.kind == ReviewKind::video ? MediaAnalyzer::analyzeVideo(path, {}) : MediaAnalyzer::analyzePhoto(path);
        // No store here: the advice is for the file's own camera, or general.
        const AdviceTarget::Result target = AdviceTarget::resolve(result.metrics.media.source, {});
        out.metrics = result.metrics;
        out.adviceNote = target.note;
        out.checks = ReviewGrader::grade(result.metrics, target.camera, region);
    } catch (const AnalysisFailure &failure) {
        out.error = failure.description();
    }
    return out;
}

// Text form: the path, then either one error line, or the media summary, sample counts, the advice
// note when it has text and one "[status] title: value. what" line per check, then a blank line.
void printText(const QString &path, const Outcome &o)
{
    std::printf("%s\n", qPrintable(path));
    if (!o.error.isEmpty()) {
        std::printf("  error: %s\n\n", qPrintable(o.error));
        return;
    }
    // Relies on analyse having filled metrics whenever error is empty.
    const ClipMetrics &m = *o.metrics;
    std::printf("  %s\n", qPrintable(m.media.summary()));
    // Sizes are cast to long long to match %lld whatever the container's size type. Sound reads
    // "measured" with audio levels, "unreadable" with a track but no measurement, otherwise
    // "none".
    std::printf("  frames %lld, motion samples %lld, horizons %lld, faces %lld of %d stills, sound %s\n",
                static_cast<long long>(m.frames.size()), static_cast<long long>(m.motion.size()),
                static_cast<long long>(m.horizonDegrees.size()), static_cast<long long>(m.faces.size()),
                m.faceFramesChecked, m.audio ? "measured" : (m.hasAudioTrack ? "unreadable" : "none"));
    if (!o.adviceNote.text().isEmpty())
        std::printf("  %s\n", qPrintable(o.adviceNote.text()));
    for (const ReviewCheck &c : o.checks)
        std::printf("  [%s] %s: %s. %s\n", EnumTraits<CheckStatus>::raw(c.status), qPrintable(title(c.id).text()),
                    qPrintable(c.value.text()), qPrintable(c.what.text()));
    std::printf("\n");
}

// JSON form: file and kind (null for an unrecognised type) always; a failed file carries only
// error, a successful one metrics and checks.
QJsonObject json(const QString &path, const Outcome &o)
{
    QJsonObject obj{{"file", path}};
    obj.insert("kind", o.kind ? QJsonValue(QString::fromLatin1(EnumTraits<ReviewKind>::raw(*o.kind))) : QJsonValue());
    if (!o.error.isEmpty()) {
        obj.insert("error", o.error);
        return obj;
    }
    obj.insert("metrics", metricsJson(*o.metrics));
    QJsonArray checks;
    // detail joins value and what with ". ", the same text the plain output prints after the
    // title.
    for (const ReviewCheck &c : o.checks)
        checks.append(QJsonObject{{"id", QString::fromLatin1(EnumTraits<CheckID>::raw(c.id))},
                                  {"status", QString::fromLatin1(EnumTraits<CheckStatus>::raw(c.status))},
                                  {"title", title(c.id).text()},
                                  {"detail", c.value.text() + QStringLiteral(". ") + c.what.text()}});
    obj.insert("checks", checks);
    return obj;
}

} // namespace

int main(int argc, char *argv[])
{
    // Uses the offscreen platform unless the caller named one, so the tool runs with no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("lomvu-analyse"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Measures and grades clips and photos as Lomvu's footage review does."));
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("clips and photos"),
                                 QStringLiteral("FILE..."));
    parser.addOption({QStringLiteral("json"), QStringLiteral("one JSON object per file, one per line")});
    parser.addOption(
        {QStringLiteral("region"), QStringLiteral("mains region: pal or ntsc"), QStringLiteral("region"), "pal"});
    parser.addOption({QStringLiteral("lang"), QStringLiteral("language: en or pt"), QStringLiteral("lang"), "en"});
    // No default value, so isSet tells whether the pool size is left alone.
    parser.addOption({QStringLiteral("threads"),
                      QStringLiteral("threads that measure frames (default: one per core); the results do not "
                                     "depend on it"),
                      QStringLiteral("count")});
    parser.addHelpOption();
    parser.process(app);
    const QStringList files = parser.positionalArguments();
    const QString lang = parser.value(QStringLiteral("lang"));
    const QString regionName = parser.value(QStringLiteral("region"));
    // No files, or a language or region outside the two accepted values, shows the help and exits
    // with status 2.
    if (files.isEmpty() || (lang != u"en" && lang != u"pt") || (regionName != u"pal" && regionName != u"ntsc"))
        parser.showHelp(2);
    const Region region = regionName == u"ntsc" ? Region::ntsc60Hz : Region::pal50Hz;
    if (parser.isSet(QStringLiteral("threads"))) {
        bool ok = false;
        const int threads = parser.value(QStringLiteral("threads")).toInt(&ok);
        // Accepts 1 to 256; "0", "x" or "300" all show the help.
        if (!ok || threads < 1 || threads > 256)
            parser.showHelp(2);
        QThreadPool::globalInstance()->setMaxThreadCount(threads);
    }

    // The texts follow the language preference, kept here in a throwaway file.
    QTemporaryDir profile;
    // The temporary directory lives until main returns, so the preference file stays in place for
    // every file analysed.
    Preferences::useFile(profile.filePath(QStringLiteral("prefs.ini")));
    Preferences::instance().setAppLanguage(lang);

    // A failed file does not stop the loop; it only turns the final exit status into 1.
    bool failed = false;
    for (const QString &path : files) {
        const Outcome o = analyse(path, region);
        failed = failed || !o.error.isEmpty();
        if (parser.isSet(QStringLiteral("json")))
            std::printf("%s\n", QJsonDocument(json(path, o)).toJson(QJsonDocument::Compact).constData());
        else
            printText(path, o);
        // Flushes after each file so results appear one by one when stdout is a pipe.
        std::fflush(stdout);
    }
    return failed ? 1 : 0;
}
