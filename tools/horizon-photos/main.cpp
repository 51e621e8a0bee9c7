// horizon-photos LIST [--threads N]: the horizon check on real photographs,
// each level as shipped and turned by ±1.5, ±4 and ±8 degrees, saved 960, 1920
// and 4000 px wide as JPEG of quality 90 and 60 with sensor grain, measured
// and graded as a photo review does. LIST has one photograph a line:
//   name<TAB>kind<TAB>angle<TAB>file
// kind is "horizon" when the picture shows one no one would miss, "none"
// otherwise; angle is the photo's own tilt as shipped (0 when level). Prints
// one line per photo and turn, then the counts that matter: level pictures
// read as tilted, pictures turned 4 degrees or more read as level, and size
// triples whose verdicts disagree.
#include "Preferences.h"
#include "core/review/MediaAnalyzer.h"
#include "core/review/ReviewGrader.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMutex>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <cmath>
#include <cstdio>
#include <random>

namespace {

// One line of LIST; horizon is true only when the kind field is exactly "horizon", and angle is
// the tilt the photo ships with.
struct Photo {
    QString name;
    bool horizon = false;
    double angle = 0;
    QString file;
};

// One photo, by its index into the photos vector, at one value from turns.
struct Job {
    int photo = 0;
    double turn = 0;
};

// Both fields stay empty when analysis threw or found nothing, and both count as "none" in the
// summary.
struct Reading {
    std::optional<double> angle;
    std::optional<CheckStatus> verdict;
};

// readings[q][w] pairs qualities[q] with widths[w], giving six readings per job.
struct Result {
    Job job;
    // [quality][size]
    Reading readings[2][3];
};

constexpr int widths[] = {960, 1920, 4000};
constexpr int qualities[] = {90, 60};
// Seven turns a photo, each measured at 3 widths and 2 qualities: 42 readings a photo.
constexpr double turns[] = {0, 1.5, -1.5, 4, -4, 8, -8};

// The photograph turned counter-clockwise by `turn`, then the middle 70% of
// it: no corner of the turn shows.
QImage turned(const QImage &source, double turn)
{
    QTransform t;
    t.rotate(-turn);
    const QImage image = turn == 0 ? source : source.transformed(t, Qt::SmoothTransformation);
    const QSize keep = source.size() * 0.7;
    return image.copy(QRect(QPoint((image.width() - keep.width()) / 2, (image.height() - keep.height()) / 2), keep));
}

// A sensor's grain: about five luma levels on every pixel.
void grain(QImage &image, unsigned seed)
{
    std::mt19937 rng(seed);
    std::normal_distribution<double> noise(0, 5);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int n = int(std::lround(noise(rng)));
            auto c = [n](int v) { return std::clamp(v + n, 0, 255); };
            row[x] = qRgb(c(qRed(row[x])), c(qGreen(row[x])), c(qBlue(row[x])));
        }
    }
}

// A missing verdict prints "-"; info leaves the switch and prints "info".
QString statusName(const std::optional<CheckStatus> &s)
{
    if (!s)
        return QStringLiteral("-");
    switch (*s) {
    case CheckStatus::pass:
        return QStringLiteral("pass");
    case CheckStatus::warn:
        return QStringLiteral("warn");
    case CheckStatus::fail:
        return QStringLiteral("fail");
    case CheckStatus::info:
        break;
    }
    return QStringLiteral("info");
}

// Reads the photo upright from its orientation tag, turns and crops it once, then writes, analyses
// and deletes one JPEG per width and quality; any exception leaves that reading empty.
Result measure(const std::vector<Photo> &photos, const Job &job, const QString &folder)
{
    Result r{job, {}};
    const Photo &photo = photos[size_t(job.photo)];
    QImageReader reader(photo.file);
    reader.setAutoTransform(true);
    QImage source = reader.read().convertToFormat(QImage::Format_RGB32);
    // Enough pixels for the widest picture of the middle 70%, and no more.
    if (source.width() > 5800)
        source = source.scaledToWidth(5800, Qt::SmoothTransformation);
    const QImage middle = turned(source, job.turn);
    for (int w = 0; w < 3; ++w) {
        QImage picture = middle.scaledToWidth(widths[w], Qt::SmoothTransformation);
        // The seed depends only on photo and width, so both qualities of a width, and every turn
        // of a photo, get the same noise sequence.
        grain(picture, unsigned(job.photo * 7919 + widths[w]));
        for (int q = 0; q < 2; ++q) {
            // Photo, turn, width and quality all appear in the name, so jobs running at once never
            // write the same file.
            const QString path = QStringLiteral("%1/%2-%3-%4-%5.jpg")
                                     .arg(folder)
                                     .arg(job.photo)
                                     .arg(job.turn)
                                     .arg(widths[w])
                                     .arg(qualities[q]);
            picture.save(path, "JPG", qualities[q]);
            try {
                const ClipMetrics m = MediaAnalyzer::analyzePhoto(path).metrics;
                Reading &reading = r.readings[q][w];
                if (!m.horizonDegrees.isEmpty())
                    reading.angle = m.horizonDegrees.first();
                // graded with a default CameraContext and the 50 Hz region; no check at all leaves
                // the verdict empty.
                const std::optional<ReviewCheck> check = ReviewGrader{m, CameraContext(), Region::pal50Hz}.horizon();
                if (check)
                    reading.verdict = check->status;
            } catch (...) {
            }
            QFile::remove(path);
        }
    }
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("list"), QStringLiteral("the photographs, one a line"));
    parser.addOption({QStringLiteral("threads"), QStringLiteral("pictures measured at once"), QStringLiteral("count"),
                      QStringLiteral("3")});
    parser.addHelpOption();
    parser.process(app);
    // Usage errors, an unreadable list and malformed lines all exit with 2.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);
    QFile list(parser.positionalArguments().first());
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return 2;
    std::vector<Photo> photos;
    while (!list.atEnd()) {
        const QString line = QString::fromUtf8(list.readLine()).trimmed();
        // Blank lines and lines starting with # are skipped; any other line must split into
        // exactly four tab-separated fields.
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList f = line.split(u'\t');
        if (f.size() != 4)
            return 2;
        photos.push_back({f[0], f[1] == u"horizon", f[2].toDouble(), f[3]});
    }
    QTemporaryDir profile;
    // Preferences is pointed at a file in a temporary folder that is deleted when main returns;
    // the JPEGs are written to the same folder.
    Preferences::useFile(profile.filePath(QStringLiteral("prefs.ini")));
    QThreadPool pool;
    // A value that is not a number reads as 0 and is raised to one thread.
    pool.setMaxThreadCount(std::max(1, parser.value(QStringLiteral("threads")).toInt()));
    std::vector<Job> jobs;
    for (int p = 0; p < int(photos.size()); ++p)
        for (const double t : turns)
            jobs.push_back({p, t});
    const QString folder = profile.path();
    // blockingMapped returns results in the order of jobs, photo by photo, which the lastPhoto
    // header below relies on.
    const QList<Result> results = QtConcurrent::blockingMapped<QList<Result>>(
        &pool, jobs, [&](const Job &job) { return measure(photos, job, folder); });

    int levelTilted = 0, levelReadings = 0, levelNone = 0;
    int turnedLevel = 0, turnedReadings = 0, turnedNone = 0, turnedRead = 0;
    int smallReadings = 0, smallNone = 0, smallRight = 0;
    int triples = 0, disagreeing = 0;
    int horizonLevelNone = 0, horizonLevelReadings = 0;
    int lastPhoto = -1;
    for (const Result &r : results) {
        const Photo &photo = photos[size_t(r.job.photo)];
        if (r.job.photo != lastPhoto) {
            std::printf("%s (%s%s)\n", qPrintable(photo.name), photo.horizon ? "horizon" : "no horizon",
                        photo.angle != 0 ? qPrintable(QStringLiteral(", shipped at %1°").arg(photo.angle)) : "");
            lastPhoto = r.job.photo;
        }
        // The true tilt adds the shipped angle to the turn, e.g. shipped 1.0 and turned -1.5 gives
        // -0.5, which counts as level.
        const double truth = photo.angle + r.job.turn;
        QStringList cells;
        for (int q = 0; q < 2; ++q) {
            ++triples;
            bool same = true;
            for (int w = 0; w < 3; ++w) {
                const Reading &x = r.readings[q][w];
                same = same && x.verdict == r.readings[q][0].verdict;
                cells << QStringLiteral("%1/%2 %3 %4")
                             .arg(widths[w])
                             .arg(qualities[q])
                             .arg(x.angle ? QString::number(*x.angle, 'f', 2) : QStringLiteral("none"), 6)
                             .arg(statusName(x.verdict), -4);
                const bool tilted = x.verdict == CheckStatus::warn || x.verdict == CheckStatus::fail;
                // Three bins by true tilt: within 0.5° is level, 4° or more is turned, and
                // anything between falls in the small bin.
                if (std::abs(truth) <= 0.5) {
                    ++levelReadings;
                    levelTilted += tilted;
                    levelNone += !x.angle;
                    if (photo.horizon) {
                        ++horizonLevelReadings;
                        horizonLevelNone += !x.angle;
                    }
                } else if (std::abs(truth) >= 4) {
                    ++turnedReadings;
                    turnedLevel += x.verdict == CheckStatus::pass;
                    turnedNone += !x.angle;
                    turnedRead += x.angle && std::abs(*x.angle - truth) <= 0.7;
                } else {
                    ++smallReadings;
                    smallNone += !x.angle;
                    smallRight += x.angle && std::abs(*x.angle - truth) <= 0.7;
                }
            }
            // A triple disagrees when any width's verdict differs from the 960 px one, an empty
            // verdict included.
            disagreeing += !same;
        }
        std::printf("  %+5.1f°  %s\n", r.job.turn, qPrintable(cells.join(QStringLiteral(" | "))));
    }
    // Each result holds 6 readings.
    std::printf("\nphotos %zu, readings %d\n", photos.size(), int(results.size()) * 6);
    std::printf("level (within 0.5°): %d readings, %d read as warn or fail, %d without a horizon "
                "(of those with a horizon: %d of %d)\n",
                levelReadings, levelTilted, levelNone, horizonLevelNone, horizonLevelReadings);
    std::printf("turned 4° or more: %d readings, %d read as pass, %d without a horizon, %d read within 0.7°\n",
                turnedReadings, turnedLevel, turnedNone, turnedRead);
    std::printf("turned 1.5°: %d readings, %d without a horizon, %d read within 0.7°\n", smallReadings, smallNone,
                smallRight);
    std::printf("size triples (960, 1920, 4000 px) whose verdicts disagree: %d of %d\n", disagreeing, triples);
    // Exit is 0 only when no level reading was graded warn or fail and no turned reading passed;
    // disagreements and missing horizons do not change it.
    return levelTilted == 0 && turnedLevel == 0 ? 0 : 1;
}
