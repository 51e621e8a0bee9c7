/*
 * Checks the data side of media review without touching files: how MediaInfo::summary turns photo
 * and video facts into one line, the English and Portuguese title of every CheckID, and which
 * checks each ReviewKind gets. Each data function builds rows, using the small helpers in the
 * anonymous namespace for the summary rows. The matching test function fetches each row and
 * compares it with what the code under test returns.
 */
#include "core/review/CheckTitles.h"
#include "core/review/MediaMeasurements.h"

#include <QTest>
#include <limits>

class TestMediaMeasurements : public QObject {
    Q_OBJECT

private slots:
    void summary_data();
    void summary();
    void titles_data();
    void titles();
    void checksForKind();
};

namespace {

// Sets only kind and pixel size. The exposure facts stay unset, so each row adds just the ones it
// tests.
MediaInfo photo(int width, int height)
{
    MediaInfo m;
    m.kind = ReviewKind::photo;
    m.width = width;
    m.height = height;
    return m;
}

// Takes the size, the rate and the length in seconds. kind is not set here, so the video rows use
// MediaInfo's default kind.
MediaInfo video(int width, int height, double fps, double duration)
{
    MediaInfo m;
    m.width = width;
    m.height = height;
    m.fps = fps;
    m.duration = duration;
    return m;
}

// Either rate may be absent. The make is a fixed string, and none of the expected summaries show
// it.
CaptureSource rates(std::optional<double> capture, std::optional<double> format)
{
    CaptureSource s;
    s.make = QStringLiteral("Sony");
    s.captureFps = capture;
    s.formatFps = format;
    return s;
}

} // namespace

void TestMediaMeasurements::summary_data()
{
    QTest::addColumn<MediaInfo>("media");
    QTest::addColumn<QString>("expected");

    MediaInfo full = photo(6000, 4000);
    full.aperture = 2.8;
    full.exposureTime = 1.0 / 250;
    full.iso = 400;
    full.focal = 35;
    full.focal35 = 52;
    // In this row, 1.0/250 prints as 1/250. Only focal (35) reaches the text; focal35 (52) does
    // not.
    QTest::newRow("photo, every fact") << full << "6000×4000 · f/2.8 · 1/250 · ISO 400 · 35mm";
    QTest::newRow("photo without exposure facts") << photo(4032, 3024) << "4032×3024";

    MediaInfo rounded = photo(4000, 3000);
    rounded.aperture = 1.75;
    rounded.exposureTime = 2;
    rounded.focal = 24.5;
    // Here 1.75 rounds to one decimal as f/1.8. A 2-second exposure prints as 2s rather than as a
    // fraction, and focal 24.5 rounds up to 25mm.
    QTest::newRow("photo, rounded aperture and focal") << rounded << "4000×3000 · f/1.8 · 2s · 25mm";

    MediaInfo whole = photo(4000, 3000);
    // 4.0 prints as f/4, without a decimal. Exposure time 0 and a lone focal35 both drop out.
    whole.aperture = 4.0;
    whole.exposureTime = 0;
    whole.iso = 100;
    whole.focal35 = 26;
    QTest::newRow("photo, whole aperture, no usable shutter, equivalent focal ignored")
        << whole << "4000×3000 · f/4 · ISO 100";

    MediaInfo photoWithVideoFacts = photo(3000, 4000);
    photoWithVideoFacts.fps = 30;
    photoWithVideoFacts.duration = 12;
    photoWithVideoFacts.codec = QStringLiteral("HEVC");
    QTest::newRow("photo ignores video facts") << photoWithVideoFacts << "3000×4000";

    MediaInfo slowMotion = video(3840, 2160, 25, 42);
    slowMotion.source = rates(100, 25);
    QTest::newRow("slow motion, no codec") << slowMotion << "3840×2160 · 100p→25p · 0:42";

    MediaInfo truncated = video(1920, 1080, 29.97, 10);
    truncated.source = rates(119.88, 29.97);
    // With differing rates the fraction is cut: 119.88 becomes 119p and 29.97 becomes 29p. In the
    // rows below, the nominal 29.97 rounds to 30p instead.
    QTest::newRow("differing rates are cut to whole frames") << truncated << "1920×1080 · 119p→29p · 0:10";

    MediaInfo equal = video(1920, 1080, 29.97, 10);
    equal.source = rates(25, 25);
    // The source rates 25 and 25 match, so the arrow form is dropped. The clip's own 29.97 is
    // shown, rounded to 30p, and the 25 appears nowhere.
    QTest::newRow("equal rates use the nominal rate") << equal << "1920×1080 · 30p · 0:10";

    MediaInfo oneRate = video(1920, 1080, 50, 10);
    oneRate.source = rates(100, std::nullopt);
    QTest::newRow("one rate alone uses the nominal rate") << oneRate << "1920×1080 · 50p · 0:10";

    MediaInfo coded = video(1920, 1080, 29.97, 75.4);
    coded.codec = QStringLiteral("HEVC");
    // 75.4 seconds rounds to 75 and prints as 1:15.
    QTest::newRow("codec, minutes") << coded << "1920×1080 · 30p · HEVC · 1:15";

    MediaInfo graded = video(3840, 2160, 25, 3725);
    graded.codec = QStringLiteral("H.264");
    graded.source = rates(std::nullopt, std::nullopt);
    graded.source->gamma = QStringLiteral("s-log3-cine");
    // 3725 seconds is 62 minutes 5 seconds, and the minutes keep counting past 60 with no hours
    // field. The gamma follows the codec even when both source rates are absent.
    QTest::newRow("gamma after the codec, over an hour") << graded << "3840×2160 · 25p · H.264 · s-log3-cine · 62:05";

    QTest::newRow("no frame rate") << video(1920, 1080, 0, 7) << "1920×1080 · 0:07";
    // 59.5 seconds rounds up to 60, which carries into the minutes as 1:00.
    QTest::newRow("59.5 s rounds to a minute") << video(1080, 1920, 30, 59.5) << "1080×1920 · 30p · 1:00";
    QTest::newRow("zero duration") << video(1920, 1080, 24, 0) << "1920×1080 · 24p · 0:00";

    // Values that are not finite are left out of the summary rather than printed.
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("duration not a number is left out") << video(1920, 1080, 25, nan) << "1920×1080 · 25p";
    QTest::newRow("infinite rate is left out") << video(1920, 1080, inf, 5) << "1920×1080 · 0:05";
}

void TestMediaMeasurements::summary()
{
    QFETCH(MediaInfo, media);
    QFETCH(QString, expected);
    QCOMPARE(media.summary(), expected);
}

void TestMediaMeasurements::titles_data()
{
    QTest::addColumn<CheckID>("id");
    QTest::addColumn<QString>("en");
    QTest::addColumn<QString>("pt");

    // Rows are indexed by int(id), so they must follow the order of CheckID's values. The size
    // check catches an added or removed id, and a reordering shows up as title mismatches in
    // titles().
    const char *const rows[][2] = {
        {"Exposure", "Exposição"},
        {"Clipped highlights", "Altas luzes queimadas"},
        {"Exposure stays steady", "Exposição estável"},
        {"White balance", "Equilíbrio de brancos"},
        {"Camera shake", "Tremor da câmara"},
        {"Smooth movement", "Movimento suave"},
        {"Holds at start and end", "Pausas no início e no fim"},
        {"Level horizon", "Horizonte direito"},
        {"Headroom & eye line", "Espaço acima da cabeça e linha dos olhos"},
        {"Focus on the face", "Foco no rosto"},
        {"Audio clipping", "Áudio a saturar"},
        {"Audio level", "Nível de áudio"},
        {"Background noise", "Ruído de fundo"},
        {"Long enough to edit", "Duração suficiente para editar"},
        {"Frame rate", "Cadência"},
        {"Shutter speed vs shake", "Velocidade vs tremor"},
        {"ISO and noise", "ISO e ruído"},
        {"File", "Ficheiro"},
    };
    QCOMPARE(std::size(rows), EnumTraits<CheckID>::all.size());
    for (CheckID id : EnumTraits<CheckID>::all) {
        const auto &row = rows[int(id)];
        // The row tag is the enum's raw name. fromUtf8 keeps the accented Portuguese text intact.
        QTest::newRow(EnumTraits<CheckID>::raw(id)) << id << QString::fromUtf8(row[0]) << QString::fromUtf8(row[1]);
    }
}

void TestMediaMeasurements::titles()
{
    QFETCH(CheckID, id);
    QFETCH(QString, en);
    QFETCH(QString, pt);
    QCOMPARE(title(id).en, en);
    QCOMPARE(title(id).pt, pt);
}

void TestMediaMeasurements::checksForKind()
{
    const QList<CheckID> videoChecks = checks(ReviewKind::video);
    // Fifteen ids are checked in strictly rising order from exposure to frameRate. When titles()
    // passes, those ids sit at 0 and 14, so this must be every id through "Frame rate" and none of
    // the three after it.
    QCOMPARE(videoChecks.size(), 15);
    QCOMPARE(videoChecks.first(), CheckID::exposure);
    QCOMPARE(videoChecks.last(), CheckID::frameRate);
    for (qsizetype i = 1; i < videoChecks.size(); ++i)
        QVERIFY(int(videoChecks[i - 1]) < int(videoChecks[i]));

    // The photo list is compared whole, order included, and holds neither frameRate nor file.
    const QList<CheckID> photoChecks{CheckID::exposure,  CheckID::highlights,      CheckID::horizon, CheckID::framing,
                                     CheckID::faceFocus, CheckID::handheldShutter, CheckID::highISO};
    QCOMPARE(checks(ReviewKind::photo), photoChecks);
    QVERIFY(!videoChecks.contains(CheckID::file));
}

// No application object is created, since nothing here runs processes or reads settings.
QTEST_APPLESS_MAIN(TestMediaMeasurements)
#include "tst_mediameasurements.moc"
