/*
 * Feeds MediaAnalyzer::analyzePhoto files that need more than Qt's image readers. These are DNGs
 * built byte by byte with the Tiff helper, HEICs encoded from ffmpeg PNGs by heif-enc, unreadable
 * RAW names, and a PNG whose header claims a huge size. writeDng places the pixel data first and
 * the IFDs after it, so each IFD can point back at blocks already written; it then patches the
 * header's first-IFD offset. Each failure test sets the app language, expects an AnalysisFailure
 * with the localized description, and resets the language to English.
 */
#include "MediaFiles.h"
#include "Preferences.h"
#include "core/review/MediaAnalyzer.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

// Photo files beyond what Qt decodes: camera RAW, HEIC, and pictures too large
// to decode.
class TestMediaPhotoFormats : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void dngFromPreview();
    void dngFromSensorData();
    void unreadableRaw_data();
    void unreadableRaw();
    void heicMatchesItsSource_data();
    void heicMatchesItsSource();
    void tooLarge_data();
    void tooLarge();

private:
    // Returns an empty path if the file cannot be written in full, and callers check for that with
    // QVERIFY.
    QString writeDng(const QString &name, QSize preview, QSize sensor);
    QTemporaryDir m_dir;
};

namespace {

// A little-endian TIFF builder: IFDs of entries, values placed after them.
class Tiff {
public:
    // value holds the encoded little-endian bytes, while count holds the number of items rather
    // than bytes, as TIFF counts them.
    struct Entry {
        quint16 tag;
        quint16 type; // 1 byte, 2 ascii, 3 short, 4 long, 5 rational, 10 signed rational
        QByteArray value;
        quint32 count;
    };
    // Each helper encodes its items little-endian into value and sets count to the item count.
    // Three shorts make 6 bytes with count 3, which no longer fits inside the entry.
    static Entry shorts(quint16 tag, QList<quint16> v)
    {
        QByteArray b;
        for (quint16 x : v)
            b += le16(x);
        return {tag, 3, b, quint32(v.size())};
    }
    static Entry longs(quint16 tag, QList<quint32> v)
    {
        QByteArray b;
        for (quint32 x : v)
            b += le32(x);
        return {tag, 4, b, quint32(v.size())};
    }
    static Entry bytes(quint16 tag, QByteArray v) { return {tag, 1, v, quint32(v.size())}; }
    // The ASCII count includes the terminating zero, so "Lomvu" becomes 6 bytes with count 6.
    static Entry ascii(quint16 tag, QByteArray v)
    {
        v.append('\0');
        return {tag, 2, v, quint32(v.size())};
    }
    // Each rational is a numerator then a denominator, as two 32-bit words. The flag changes only
    // the type code, so negative values would have to be passed as their unsigned bit patterns.
    static Entry rationals(quint16 tag, QList<std::pair<quint32, quint32>> v, bool isSigned = false)
    {
        QByteArray b;
        for (auto [n, d] : v)
            b += le32(n) + le32(d);
        return {tag, quint16(isSigned ? 10 : 5), b, quint32(v.size())};
    }
    static QByteArray le16(quint16 v)
    {
        QByteArray b(2, 0);
        qToLittleEndian(v, b.data());
        return b;
    }
    static QByteArray le32(quint32 v)
    {
        QByteArray b(4, 0);
        qToLittleEndian(v, b.data());
        return b;
    }

    // Appends an IFD at the end of `file`; entries that hold offsets to later
    // blocks are patched by the caller through `offsetOf`.
    static quint32 writeIfd(QByteArray &file, QList<Entry> entries)
    {
        // TIFF readers expect entries in rising tag order, so callers may list them in any order.
        std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.tag < b.tag; });
        const quint32 at = quint32(file.size());
        // Counts the 2-byte entry count, 12 bytes per entry and the 4-byte next-IFD offset: 3
        // entries give 2 + 36 + 4 = 42.
        const quint32 tableSize = 2 + 12 * quint32(entries.size()) + 4;
        QByteArray table = le16(quint16(entries.size()));
        QByteArray extra;
        for (const Entry &e : entries) {
            table += le16(e.tag) + le16(e.type) + le32(e.count);
            // Up to 4 bytes fit in the entry itself, padded with zeros. Anything longer goes into
            // the block after the table, and the entry stores its offset instead.
            if (e.value.size() <= 4) {
                table += e.value + QByteArray(4 - e.value.size(), '\0');
            } else {
                // An IFD at offset 1000 with 3 entries puts its first long value at 1042, and the
                // next one after that value's bytes.
                table += le32(at + tableSize + quint32(extra.size()));
                extra += e.value;
                // Each value is padded to an even length so the next one starts on a word
                // boundary.
                if (extra.size() % 2)
                    extra.append('\0');
            }
        }
        // A next-IFD offset of 0 ends this chain. The other IFDs are reached through pointer
        // entries instead.
        table += le32(0);
        file += table + extra;
        // Returns the IFD's start, for the caller to store in a pointer entry or in the header.
        return at;
    }
};

// Computes the CRC-32 that ends a PNG chunk. It takes each byte's 8 bits in turn without a lookup
// table and inverts the register at the start and at the end.
quint32 crc32(const QByteArray &bytes)
{
    quint32 c = 0xffffffffu;
    for (const char ch : bytes) {
        c ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xffffffffu;
}

} // namespace

void TestMediaPhotoFormats::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Settings, including the app language that the failure tests change, are kept in prefs.ini
    // inside m_dir.
    Preferences::useFile(m_dir.filePath("prefs.ini"));
}

// A DNG as a camera writes it: an RGB preview in the first IFD, the Bayer
// sensor data (RGGB, 12 bits in 16) in a sub-IFD, and the shot's EXIF facts.
// The preview is reddish, the sensor data a neutral grey ramp, so the picture
// tells which one was decoded.
QString TestMediaPhotoFormats::writeDng(const QString &name, QSize preview, QSize sensor)
{
    // "II" marks little-endian order and 42 is the TIFF magic number. The first-IFD offset stays 0
    // until the main IFD's position is known.
    QByteArray file = "II" + Tiff::le16(42) + Tiff::le32(0);
    QByteArray previewPixels;
    previewPixels.reserve(preview.width() * preview.height() * 3);
    for (int i = 0; i < preview.width() * preview.height(); ++i)
        previewPixels += QByteArray("\xc8\x3c\x3c", 3);
    QByteArray sensorPixels;
    for (int y = 0; y < sensor.height(); ++y)
        for (int x = 0; x < sensor.width(); ++x)
            sensorPixels += Tiff::le16(quint16(800 + 2000 * x / sensor.width()));

    // Pixel data first, then the IFDs that point at it.
    const quint32 previewAt = quint32(file.size());
    file += previewPixels;
    const quint32 sensorAt = quint32(file.size());
    file += sensorPixels;

    // The EXIF IFD holds the values dngFromPreview expects back: 1/125, 4, 800, 50 and 75.
    const quint32 exifAt = Tiff::writeIfd(file, {Tiff::rationals(33434, {{1, 125}}), Tiff::rationals(33437, {{4, 1}}),
                                                 Tiff::shorts(34855, {800}), Tiff::rationals(37386, {{50, 1}}),
                                                 Tiff::shorts(41989, {75})});
    // The strip entries reuse sensorAt and sensorPixels.size(), so the whole sensor buffer is one
    // block, with the sensor's dimensions beside it.
    const quint32 rawAt = Tiff::writeIfd(
        file, {Tiff::longs(254, {0}), Tiff::longs(256, {quint32(sensor.width())}),
               Tiff::longs(257, {quint32(sensor.height())}), Tiff::shorts(258, {16}), Tiff::shorts(259, {1}),
               Tiff::shorts(262, {32803}), Tiff::longs(273, {sensorAt}), Tiff::shorts(277, {1}),
               Tiff::longs(278, {quint32(sensor.height())}), Tiff::longs(279, {quint32(sensorPixels.size())}),
               Tiff::shorts(284, {1}), Tiff::shorts(33421, {2, 2}), Tiff::bytes(33422, QByteArray("\0\1\1\2", 4)),
               Tiff::longs(50714, {0}), Tiff::longs(50717, {4095})});
    // Written last because it must hold rawAt and exifAt, the offsets of the two IFDs written
    // before it, as well as previewAt for its own pixels.
    const quint32 mainAt = Tiff::writeIfd(
        file,
        {Tiff::longs(254, {1}),
         Tiff::longs(256, {quint32(preview.width())}),
         Tiff::longs(257, {quint32(preview.height())}),
         Tiff::shorts(258, {8, 8, 8}),
         Tiff::shorts(259, {1}),
         Tiff::shorts(262, {2}),
         Tiff::ascii(271, "Lomvu"),
         Tiff::ascii(272, "Test Body"),
         Tiff::longs(273, {previewAt}),
         Tiff::shorts(274, {1}),
         Tiff::shorts(277, {3}),
         Tiff::longs(278, {quint32(preview.height())}),
         Tiff::longs(279, {quint32(previewPixels.size())}),
         Tiff::shorts(284, {1}),
         Tiff::longs(330, {rawAt}),
         Tiff::longs(34665, {exifAt}),
         Tiff::bytes(50706, QByteArray("\1\4\0\0", 4)),
         Tiff::bytes(50707, QByteArray("\1\1\0\0", 4)),
         Tiff::ascii(50708, "Lomvu Test Body"),
         Tiff::rationals(
             50721, {{10000, 10000}, {0, 1}, {0, 1}, {0, 1}, {10000, 10000}, {0, 1}, {0, 1}, {0, 1}, {10000, 10000}},
             true),
         Tiff::rationals(50728, {{1, 1}, {1, 1}, {1, 1}}),
         Tiff::shorts(50778, {21})});
    // Fills bytes 4 to 7 with the main IFD's offset, so a reader finds that IFD first.
    qToLittleEndian(mainAt, file.data() + 4);

    const QString path = m_dir.filePath(name);
    QFile out(path);
    // A short write counts as failure too, so a partial DNG never reaches the analyzer.
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
        return {};
    return path;
}

void TestMediaPhotoFormats::dngFromPreview()
{
    const QString path = writeDng("preview.dng", QSize(1200, 800), QSize(64, 48));
    QVERIFY(!path.isEmpty());
    // kind() must classify a .dng as a photo before it is analysed.
    QCOMPARE(MediaAnalyzer::kind(path), std::optional(ReviewKind::photo));
    const AnalysisOutput out = MediaAnalyzer::analyzePhoto(path);
    const ClipMetrics &m = out.metrics;
    QCOMPARE(m.media.kind, ReviewKind::photo);
    // The sensor's size is the photo's; the picture measured is the preview.
    QCOMPARE(QSize(m.media.width, m.media.height), QSize(64, 48));
    QCOMPARE(m.frames.size(), 1);
    // The means must show the preview's colour rather than the sensor's neutral ramp, which proves
    // the preview was the picture decoded.
    QVERIFY2(m.frames.first().meanR > 0.7 && m.frames.first().meanG < 0.3,
             qPrintable(QString("%1 %2").arg(m.frames.first().meanR).arg(m.frames.first().meanG)));
    QCOMPARE(m.media.exposureTime, std::optional(1.0 / 125));
    QCOMPARE(m.media.aperture, std::optional(4.0));
    QCOMPARE(m.media.iso, std::optional(800));
    QCOMPARE(m.media.focal, std::optional(50.0));
    QCOMPARE(m.media.focal35, std::optional(75.0));
    QVERIFY(m.media.source);
    // The model must equal the plain "Test Body" string, not the longer "Lomvu Test Body" one.
    QCOMPARE(m.media.source->model, std::optional<QString>("Test Body"));
    QVERIFY(out.thumbnail);
    // The 1200x800 preview is scaled to 1024 wide: 800 × 1024 / 1200 = 682.67, kept as 682.
    QCOMPARE(QImage::fromData(*out.thumbnail).size(), QSize(1024, 682));
}

void TestMediaPhotoFormats::dngFromSensorData()
{
    // A preview too small to measure: the sensor data is decoded at half size.
    const QString path = writeDng("sensor.dng", QSize(32, 24), QSize(400, 300));
    QVERIFY(!path.isEmpty());
    const AnalysisOutput out = MediaAnalyzer::analyzePhoto(path);
    const ClipMetrics &m = out.metrics;
    QCOMPARE(QSize(m.media.width, m.media.height), QSize(400, 300));
    QVERIFY(out.thumbnail);
    // Half of 400x300 is 200x150, while the reported size stays the sensor's full 400x300.
    QCOMPARE(QImage::fromData(*out.thumbnail).size(), QSize(200, 150));
    const FrameStats &f = m.frames.first();
    // Red and green within 0.15 of each other show that the neutral sensor ramp was used, not the
    // coloured preview.
    QVERIFY2(std::abs(f.meanR - f.meanG) < 0.15, qPrintable(QString("%1 %2").arg(f.meanR).arg(f.meanG)));
    // EXIF facts are still read when the sensor data is decoded.
    QCOMPARE(m.media.iso, std::optional(800));
}

void TestMediaPhotoFormats::unreadableRaw_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");
    QTest::newRow("text as NEF") << "a.nef" << QByteArray("not a raw file at all\n") << "en"
                                 << "Couldn't read this image.";
    QTest::newRow("TIFF header only, Portuguese") << "b.arw" << QByteArray("II*\0\x08\0\0\0\0\0", 10) << "pt"
                                                  << "Não foi possível ler esta imagem.";
    // An empty file still counts as a photo for kind() and fails only at analysis.
    QTest::newRow("empty CR3") << "c.cr3" << QByteArray() << "en"
                               << "Couldn't read this image.";
}

void TestMediaPhotoFormats::unreadableRaw()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, language);
    QFETCH(QString, message);
    const QString path = m_dir.filePath(name);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    // kind() classes each of these as a photo even though the contents are no RAW picture, so the
    // failure comes from analyzePhoto, not from classification.
    QCOMPARE(MediaAnalyzer::kind(path), std::optional(ReviewKind::photo));
    Preferences::instance().setAppLanguage(language);
    try {
        MediaAnalyzer::analyzePhoto(path);
        QFAIL("no error");
    } catch (const AnalysisFailure &failure) {
        QCOMPARE(failure.description(), message);
    }
    Preferences::instance().setAppLanguage("en");
}

void TestMediaPhotoFormats::heicMatchesItsSource_data()
{
    QTest::addColumn<QString>("pixelFormat"); // of the source picture
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("encoderOptions");
    QTest::addColumn<QSize>("thumbnail");
    // The thumbnail is at most 1024 on its long side, so 1600x1200 scales to 1024x768.
    QTest::newRow("4:2:0") << "rgb24" << QSize(1600, 1200) << QStringList{"-q", "90"} << QSize(1024, 768);
    QTest::newRow("4:4:4") << "rgb24" << QSize(1600, 1200) << QStringList{"-q", "90", "-p", "chroma=444"}
                           << QSize(1024, 768);
    QTest::newRow("10 bit") << "rgb48be" << QSize(1600, 1200) << QStringList{"-q", "90", "-b", "10"}
                            << QSize(1024, 768);
    QTest::newRow("grey") << "gray" << QSize(1600, 1200) << QStringList{"-q", "90"} << QSize(1024, 768);
    QTest::newRow("with alpha") << "rgba" << QSize(1600, 1200) << QStringList{"-q", "90"} << QSize(1024, 768);
    // 1598 scales to 1024, and 1202 × 1024 / 1598 = 770.2, kept as 770.
    QTest::newRow("cropped coding") << "rgb24" << QSize(1202, 1598) << QStringList{"-q", "90"} << QSize(770, 1024);
    // 800x600 already fits, so the thumbnail keeps its size while still going through the HEIC
    // decode path.
    QTest::newRow("within the box") << "rgb24" << QSize(800, 600) << QStringList{"-q", "90"} << QSize(800, 600);
}

void TestMediaPhotoFormats::heicMatchesItsSource()
{
    // The same picture as PNG and as HEIC measures alike: the HEIC path
    // decodes and scales its own planes, with their layout, range and depth,
    // whether the picture needs scaling or not.
    QFETCH(QString, pixelFormat);
    QFETCH(QSize, size);
    QFETCH(QStringList, encoderOptions);
    QFETCH(QSize, thumbnail);
    // Colons and spaces in tags such as "4:2:0" become dashes so the tags work in file names.
    const QString tag = QString(QTest::currentDataTag()).replace(':', '-').replace(' ', '-');
    const QString png = m_dir.filePath(QString("source-%1.png").arg(tag));
    QVERIFY(MediaFiles::ffmpeg(png, {"-f", "lavfi", "-i",
                                     QString("testsrc2=size=%1x%2").arg(size.width()).arg(size.height()), "-frames:v",
                                     "1", "-pix_fmt", pixelFormat}));
    const QString heic = m_dir.filePath(QString("photo-%1.heic").arg(tag));
    QProcess enc;
    // heif-enc gets the row's options, then the PNG, then -o with the output path.
    enc.start("heif-enc", encoderOptions + QStringList{png, "-o", heic});
    // The encoder must exit with 0 within two minutes; otherwise its stderr is shown.
    QVERIFY2(enc.waitForFinished(120000) && enc.exitCode() == 0, enc.readAllStandardError().constData());
    const AnalysisOutput a = MediaAnalyzer::analyzePhoto(png);
    const AnalysisOutput b = MediaAnalyzer::analyzePhoto(heic);
    // The HEIC's size is compared with the row's source size, independent of the PNG's analysis.
    QCOMPARE(QSize(b.metrics.media.width, b.metrics.media.height), size);
    QVERIFY(b.thumbnail);
    QCOMPARE(QImage::fromData(*b.thumbnail).size(), thumbnail);
    const FrameStats &p = a.metrics.frames.first();
    const FrameStats &h = b.metrics.frames.first();
    // Tolerances are 0.02 for mean luma and 0.03 for mean red, mean blue and p95, which leaves
    // room for lossy coding at quality 90.
    QVERIFY2(std::abs(p.meanLuma - h.meanLuma) < 0.02, qPrintable(QString("%1 %2").arg(p.meanLuma).arg(h.meanLuma)));
    QVERIFY2(std::abs(p.meanR - h.meanR) < 0.03 && std::abs(p.meanB - h.meanB) < 0.03,
             qPrintable(QString("R %1 %2 B %3 %4").arg(p.meanR).arg(h.meanR).arg(p.meanB).arg(h.meanB)));
    QVERIFY2(std::abs(p.p95 - h.p95) < 0.03, qPrintable(QString("%1 %2").arg(p.p95).arg(h.p95)));
}

void TestMediaPhotoFormats::tooLarge_data()
{
    QTest::addColumn<quint32>("width");
    QTest::addColumn<quint32>("height");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");
    QTest::newRow("400 MP") << 20000u << 20000u << "en"
                            << "This image is too large to review: it has more than 200 megapixels.";
    QTest::newRow("400 MP, Portuguese") << 20000u << 20000u << "pt"
                                        << "Esta imagem é grande demais para rever: tem mais de 200 megapíxeis.";
}

void TestMediaPhotoFormats::tooLarge()
{
    // Only the header claims the size: the picture must be refused before any
    // attempt to decode it.
    QFETCH(quint32, width);
    QFETCH(quint32, height);
    QFETCH(QString, language);
    QFETCH(QString, message);
    // Holds the IHDR type and its 13 data bytes. Width and height go big-endian at offsets 4 and
    // 8, just past the 4-byte type.
    QByteArray ihdr = "IHDR" + QByteArray(8, 0) + QByteArray("\x08\x02\x00\x00\x00", 5);
    qToBigEndian(width, ihdr.data() + 4);
    qToBigEndian(height, ihdr.data() + 8);
    auto chunk = [](const QByteArray &typeAndData) {
        QByteArray length(4, 0), crc(4, 0);
        // A chunk's length counts only its data, so the 4-byte type is subtracted. The CRC covers
        // both the type and the data.
        qToBigEndian(quint32(typeAndData.size() - 4), length.data());
        qToBigEndian(crc32(typeAndData), crc.data());
        return length + typeAndData + crc;
    };
    // The reader looks at the header up to the first data chunk.
    const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk(ihdr) + chunk("IDAT") + chunk("IEND");
    const QString path = m_dir.filePath("huge.png");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(png);
    f.close();
    Preferences::instance().setAppLanguage(language);
    try {
        MediaAnalyzer::analyzePhoto(path);
        QFAIL("no error");
    } catch (const AnalysisFailure &failure) {
        // The description must name the limit in the chosen language.
        QCOMPARE(failure.description(), message);
    }
    // Resets the language to English for the tests that follow.
    Preferences::instance().setAppLanguage("en");
}

// Creates a QCoreApplication without GUI, under which the heif-enc QProcess runs.
QTEST_GUILESS_MAIN(TestMediaPhotoFormats)
#include "tst_mediaphotoformats.moc"
