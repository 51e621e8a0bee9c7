/*
 * Runs MediaAnalyzer::analyzePhoto on stills that ffmpeg writes into a temporary directory, some
 * of which the exiv2 tool then edits. It checks the exposure and camera facts in MediaInfo, the
 * reported and thumbnail sizes under each orientation, the single measured frame, a horizon angle,
 * and the localized failure for unreadable files. picture() and exiv2() start external tools, so
 * these tests depend on them. initTestCase points Preferences at a file in the temporary directory
 * before the other tests run. unreadable() changes the app language there and sets it back to
 * English at the end.
 */
#include "MediaFiles.h"
#include "Preferences.h"
#include "core/review/MediaAnalyzer.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestMediaPhoto : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void metadata_data();
    void metadata();
    void sizes_data();
    void sizes();
    void measuresOneUprightFrame();
    void bigPictureIsMeasuredSmall();
    void horizon_data();
    void horizon();
    void unreadable_data();
    void unreadable();

private:
    // The default 320x240 is the size that metadata() expects in its bare summary and that the
    // upright rows of sizes() expect.
    QString picture(const QString &name, const QString &size = "320x240");
    bool exiv2(const QString &path, const QStringList &commands);
    // Holds every file the tests write; a QTemporaryDir removes its contents when the test object
    // is destroyed.
    QTemporaryDir m_dir;
};

void TestMediaPhoto::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Settings go to prefs.ini inside m_dir, so the language changes made in unreadable() are
    // written there.
    Preferences::useFile(m_dir.filePath("prefs.ini"));
}

// A still of the test pattern, written by ffmpeg in the format of the extension.
QString TestMediaPhoto::picture(const QString &name, const QString &size)
{
    const QString path = m_dir.filePath(name);
    MediaFiles::ffmpeg(path, {"-f", "lavfi", "-i", "testsrc2=size=" + size, "-frames:v", "1"});
    return path;
}

bool TestMediaPhoto::exiv2(const QString &path, const QStringList &commands)
{
    QStringList args;
    // Each command becomes its own -M argument, so several edits are applied in one exiv2 run.
    for (const QString &c : commands)
        args << "-M" + c;
    QProcess p;
    // "mo" is exiv2's modify action, which applies the -M commands to the file in place.
    p.start("exiv2", args << "mo" << path);
    // Success needs the process to finish within 60 seconds and exit with code 0. If exiv2 cannot
    // be started, waitForFinished returns false and so does this.
    return p.waitForFinished(60000) && p.exitCode() == 0;
}

using OptDouble = std::optional<double>;
using OptInt = std::optional<int>;
using OptString = std::optional<QString>;

void TestMediaPhoto::metadata_data()
{
    QTest::addColumn<QStringList>("exif");
    QTest::addColumn<OptDouble>("exposure");
    QTest::addColumn<OptDouble>("aperture");
    QTest::addColumn<OptInt>("iso");
    QTest::addColumn<OptDouble>("focal");
    QTest::addColumn<OptDouble>("focal35");
    QTest::addColumn<OptString>("device");
    QTest::addColumn<OptString>("lens");

    // Every fact, the device and the lens must come back absent, and metadata() then also checks
    // the bare summary.
    QTest::newRow("no EXIF") << QStringList() << OptDouble() << OptDouble() << OptInt() << OptDouble() << OptDouble()
                             << OptString() << OptString();
    // ISOSpeedRatings holds two values and only the first, 400, is used. 1/250 reads back as 0.004
    // and 28/10 as 2.8.
    QTest::newRow("full set")
        << QStringList{"set Exif.Photo.ExposureTime 1/250",       "set Exif.Photo.FNumber 28/10",
                       "set Exif.Photo.ISOSpeedRatings 400 800",  "set Exif.Photo.FocalLength 35/1",
                       "set Exif.Photo.FocalLengthIn35mmFilm 26", "set Exif.Image.Make SONY",
                       "set Exif.Image.Model ILCE-7M4",           "set Exif.Photo.LensModel FE 35mm F1.8"}
        << OptDouble(0.004) << OptDouble(2.8) << OptInt(400) << OptDouble(35.0) << OptDouble(26.0)
        << OptString("ILCE-7M4") << OptString("FE 35mm F1.8");
    // Each tag is stored with a type other than its usual one, and each is ignored rather than
    // converted. With Make unreadable and no Model set, no source is built, so device is absent.
    QTest::newRow("values of the wrong type")
        << QStringList{"set Exif.Photo.FNumber Ascii 2.8", "set Exif.Photo.ISOSpeedRatings Ascii 400",
                       "set Exif.Photo.FocalLengthIn35mmFilm Rational 53/2", "set Exif.Image.Make Short 3"}
        << OptDouble() << OptDouble() << OptInt() << OptDouble() << OptDouble() << OptString() << OptString();
    // Numerators at or above 2^31 must be read as unsigned. 3000000000/1000000000 gives 3.0 and
    // 4294967295/100000000 gives 42.94967295, never a negative value.
    QTest::newRow("unsigned rationals of 2^31 and above")
        << QStringList{"set Exif.Photo.ExposureTime Rational 3000000000/1000000000",
                       "set Exif.Photo.FNumber Rational 2147483648/1073741824",
                       "set Exif.Photo.FocalLength Rational 4294967295/100000000"}
        << OptDouble(3.0) << OptDouble(2.0) << OptInt() << OptDouble(42.94967295) << OptDouble() << OptString()
        << OptString();
    // What a camera can record: f/0.5 to f/128, 1/64000 s to an hour, ISO 1
    // up, 1 to 5000 mm. Anything else is a broken or hostile file.
    QTest::newRow("at the lower limits") << QStringList{"set Exif.Photo.ExposureTime 1/64000",
                                                        "set Exif.Photo.FNumber 1/2",
                                                        "set Exif.Photo.ISOSpeedRatings 1",
                                                        "set Exif.Photo.FocalLength 1/1",
                                                        "set Exif.Photo.FocalLengthIn35mmFilm 1"}
                                         << OptDouble(1.0 / 64000) << OptDouble(0.5) << OptInt(1) << OptDouble(1.0)
                                         << OptDouble(1.0) << OptString() << OptString();
    QTest::newRow("at the upper limits") << QStringList{"set Exif.Photo.ExposureTime 3600/1",
                                                        "set Exif.Photo.FNumber 128/1",
                                                        "set Exif.Photo.ISOSpeedRatings 65535",
                                                        "set Exif.Photo.FocalLength 5000/1",
                                                        "set Exif.Photo.FocalLengthIn35mmFilm 5000"}
                                         << OptDouble(3600.0) << OptDouble(128.0) << OptInt(65535) << OptDouble(5000.0)
                                         << OptDouble(5000.0) << OptString() << OptString();
    QTest::newRow("just past the limits")
        << QStringList{"set Exif.Photo.ExposureTime 1/64001", "set Exif.Photo.FNumber 49/100",
                       "set Exif.Photo.ISOSpeedRatings 0", "set Exif.Photo.FocalLength 5001/1",
                       "set Exif.Photo.FocalLengthIn35mmFilm 0"}
        << OptDouble() << OptDouble() << OptInt() << OptDouble() << OptDouble() << OptString() << OptString();
    // Every field at its largest raw value falls outside the accepted ranges; for example, 65535
    // mm is far past 5000 mm.
    QTest::newRow("all bits set") << QStringList{"set Exif.Photo.ExposureTime 4294967295/1",
                                                 "set Exif.Photo.FNumber 4294967295/1",
                                                 "set Exif.Photo.FocalLength 4294967295/1",
                                                 "set Exif.Photo.FocalLengthIn35mmFilm 65535"}
                                  << OptDouble() << OptDouble() << OptInt() << OptDouble() << OptDouble() << OptString()
                                  << OptString();
    // Signed rationals with negative values are dropped, not made positive.
    QTest::newRow("negative") << QStringList{"set Exif.Photo.ExposureTime SRational -1/250",
                                             "set Exif.Photo.FNumber SRational -28/10",
                                             "set Exif.Photo.FocalLength SRational -50/1"}
                              << OptDouble() << OptDouble() << OptInt() << OptDouble() << OptDouble() << OptString()
                              << OptString();
    // A Model alone is enough to create a source, and the lens can come from the XMP aux namespace
    // rather than from EXIF.
    QTest::newRow("auxiliary lens, model only")
        << QStringList{"set Exif.Image.Model Canon EOS R5", "set Xmp.aux.Lens RF24-70mm F2.8 L IS USM"} << OptDouble()
        << OptDouble() << OptInt() << OptDouble() << OptDouble() << OptString("Canon EOS R5")
        << OptString("RF24-70mm F2.8 L IS USM");
}

void TestMediaPhoto::metadata()
{
    QFETCH(QStringList, exif);
    QFETCH(OptDouble, exposure);
    QFETCH(OptDouble, aperture);
    QFETCH(OptInt, iso);
    QFETCH(OptDouble, focal);
    QFETCH(OptDouble, focal35);
    QFETCH(OptString, device);
    QFETCH(OptString, lens);
    // The file name comes from the data tag with spaces turned into dashes, so each row writes its
    // own JPEG.
    const QString path = picture(QString("meta-%1.jpg").arg(QTest::currentDataTag()).replace(' ', '-'));
    if (!exif.isEmpty())
        QVERIFY(exiv2(path, exif));
    const MediaInfo m = MediaAnalyzer::analyzePhoto(path).metrics.media;
    QCOMPARE(m.exposureTime, exposure);
    QCOMPARE(m.aperture, aperture);
    QCOMPARE(m.iso, iso);
    QCOMPARE(m.focal, focal);
    QCOMPARE(m.focal35, focal35);
    // A source that is present but has no model maps to an empty string, not to absent. An absent
    // expected device therefore means no source was built at all.
    QCOMPARE(m.source ? std::optional(m.source->model.value_or(QString())) : OptString(), device);
    QCOMPARE(m.source ? m.source->lens : OptString(), lens);
    // Only values that are there reach the summary.
    if (!exposure && !aperture && !iso && !focal)
        QCOMPARE(m.summary(), QString("320×240"));
}

void TestMediaPhoto::sizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("orientation"); // 0: none
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("thumbnail");
    QTest::newRow("upright") << "up.jpg" << 1 << QSize(320, 240) << QSize(320, 240);
    QTest::newRow("half turn keeps the size") << "half.jpg" << 3 << QSize(320, 240) << QSize(320, 240);
    // Orientation is written with exiv2 before analysis. Both the reported size and the thumbnail
    // come out as displayed, so tags 6 and 8 turn 320x240 into 240x320, while 1 and 3 keep it.
    QTest::newRow("quarter turn swaps it") << "quarter.jpg" << 6 << QSize(240, 320) << QSize(240, 320);
    QTest::newRow("other quarter turn") << "left.jpg" << 8 << QSize(240, 320) << QSize(240, 320);
    // Orientation 0 skips exiv2 entirely, so the PNG carries no tag.
    QTest::newRow("PNG without metadata") << "plain.png" << 0 << QSize(320, 240) << QSize(320, 240);
}

void TestMediaPhoto::sizes()
{
    QFETCH(QString, name);
    QFETCH(int, orientation);
    QFETCH(QSize, size);
    QFETCH(QSize, thumbnail);
    const QString path = picture(name);
    if (orientation)
        QVERIFY(exiv2(path, {QString("set Exif.Image.Orientation %1").arg(orientation)}));
    const AnalysisOutput out = MediaAnalyzer::analyzePhoto(path);
    QCOMPARE(QSize(out.metrics.media.width, out.metrics.media.height), size);
    QVERIFY(out.thumbnail);
    // The thumbnail is encoded bytes, so decoding them with QImage is how its pixel size is
    // checked.
    QCOMPARE(QImage::fromData(*out.thumbnail).size(), thumbnail);
}

void TestMediaPhoto::measuresOneUprightFrame()
{
    const AnalysisOutput out = MediaAnalyzer::analyzePhoto(picture("one.jpg"));
    const ClipMetrics &m = out.metrics;
    QCOMPARE(m.media.kind, ReviewKind::photo);
    // A photo is one frame at time 0, with no duration, rate, codec, motion or audio track.
    QCOMPARE(m.media.duration, 0.0);
    QCOMPARE(m.media.fps, 0.0);
    QVERIFY(!m.media.codec);
    QCOMPARE(m.frames.size(), 1);
    QCOMPARE(m.frames.first().time, 0.0);
    // The test pattern is neither all dark nor all bright, so its mean luma lies well inside 0 to
    // 1.
    QVERIFY(m.frames.first().meanLuma > 0.05 && m.frames.first().meanLuma < 0.95);
    QVERIFY(m.motion.isEmpty());
    // Face detection runs on exactly the one frame.
    QCOMPARE(m.faceFramesChecked, 1);
    // With a single frame there is at most one horizon angle, and the pattern may yield none.
    QVERIFY(m.horizonDegrees.size() <= 1);
    QVERIFY(!m.audio);
    QVERIFY(!m.hasAudioTrack);
}

void TestMediaPhoto::bigPictureIsMeasuredSmall()
{
    const AnalysisOutput out = MediaAnalyzer::analyzePhoto(picture("big.png", "2048x1024"));
    QCOMPARE(QSize(out.metrics.media.width, out.metrics.media.height), QSize(2048, 1024));
    QVERIFY(out.thumbnail);
    // The metrics keep the full 2048x1024, while the thumbnail is cut to 1024 on the long side,
    // giving 1024x512.
    QCOMPARE(QImage::fromData(*out.thumbnail).size(), QSize(1024, 512));
}

void TestMediaPhoto::horizon_data()
{
    QTest::addColumn<QString>("lum");
    QTest::addColumn<OptDouble>("degrees"); // tilt, counter-clockwise positive
    const auto sky = [](double degrees) {
        // Builds an ffmpeg geq luma expression: pixels below the line through the centre (240,
        // 160) are dark (40) and those above are bright (200). Y grows downward, so at 5 degrees
        // the line sits at Y≈139 when X=480 and the horizon rises to the right. Commas are escaped
        // so the filter parser keeps them inside the expression.
        return QString("if(gt(Y\\,160-tan(%1*PI/180)*(X-240))\\,40\\,200)").arg(degrees);
    };
    QTest::newRow("rising 5 degrees") << sky(5) << OptDouble(5);
    QTest::newRow("falling 8 degrees") << sky(-8) << OptDouble(-8);
    QTest::newRow("level") << sky(0) << OptDouble(0);
    // A flat grey has no edge, so no horizon may be reported.
    QTest::newRow("flat grey, no horizon") << "128" << OptDouble();
}

void TestMediaPhoto::horizon()
{
    QFETCH(QString, lum);
    QFETCH(OptDouble, degrees);
    const QString path = m_dir.filePath("horizon.png");
    QVERIFY(MediaFiles::ffmpeg(
        path, {"-f", "lavfi", "-i", "nullsrc=size=480x320,geq=lum=" + lum + ":cb=128:cr=128", "-frames:v", "1"}));
    const ClipMetrics m = MediaAnalyzer::analyzePhoto(path).metrics;
    // A horizon must be found exactly when one is expected.
    QCOMPARE(m.horizonDegrees.isEmpty(), !degrees.has_value());
    if (degrees)
        QVERIFY2(std::abs(m.horizonDegrees.first() - *degrees) < 1,
                 qPrintable(QString::number(m.horizonDegrees.first())));
}

void TestMediaPhoto::unreadable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // empty: the head of a real JPEG
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");
    QTest::newRow("text named jpg") << "words.jpg" << QByteArray("not a picture\n") << "en"
                                    << "Couldn't read this image.";
    QTest::newRow("text, Portuguese") << "words.png" << QByteArray("not a picture\n") << "pt"
                                      << "Não foi possível ler esta imagem.";
    // An empty file with a HEIC name must fail the same way as text does.
    QTest::newRow("empty heic") << "empty.heic" << QByteArray() << "en"
                                << "Couldn't read this image.";
    // The bytes "head" are a marker that unreadable() replaces with the first 100 bytes of a
    // freshly written JPEG. The header is then real, but the data stops short.
    QTest::newRow("cut-off header") << "cut.jpg" << QByteArray("head") << "en"
                                    << "Couldn't read this image.";
}

void TestMediaPhoto::unreadable()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, language);
    QFETCH(QString, message);
    // The language is set before analysis, because the failure's description is expected in that
    // language.
    Preferences::instance().setAppLanguage(language);
    if (bytes == "head") {
        QFile jpeg(picture("whole.jpg"));
        QVERIFY(jpeg.open(QIODevice::ReadOnly));
        bytes = jpeg.read(100);
    }
    const QString path = m_dir.filePath(name);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    try {
        MediaAnalyzer::analyzePhoto(path);
        QFAIL("no error");
    } catch (const AnalysisFailure &failure) {
        // The failure must carry the unreadableImage code, and its text must match the row's
        // language.
        QCOMPARE(failure.error(), std::optional(ReviewError::unreadableImage));
        QCOMPARE(failure.description(), message);
    }
    // Sets the language back so later rows and tests get English messages.
    Preferences::instance().setAppLanguage("en");
}

// Creates a QCoreApplication without GUI for the QProcess and file work.
QTEST_GUILESS_MAIN(TestMediaPhoto)
#include "tst_mediaphoto.moc"
