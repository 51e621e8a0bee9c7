/*
 * Tests how CaptureSource finds the camera, lens and software behind a clip: from container
 * metadata items, from a Sony XML block, from that block found inside a file's bytes, and end to
 * end through a clip encoded by ffmpeg and read by MediaAnalyzer. The metadata and XML cases call
 * the static CaptureSource functions directly. The file cases write into the shared temporary
 * directory, which initTestCase checks first. The metadataWinsOverXml case checks how detect
 * merges metadata with the XML found in the file: metadata fills make and software, and the XML
 * fills the rest.
 */
#include "MediaFiles.h"
#include "core/review/CaptureSource.h"
#include "core/review/MediaAnalyzer.h"
#include "platform/MediaReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Items = QList<MediaMetadataItem>;
using OptString = std::optional<QString>;
using OptDouble = std::optional<double>;
// Only the list type is declared here, so that QTest data columns can carry a whole set of
// metadata items per row.
Q_DECLARE_METATYPE(Items)

class TestMediaCaptureSource : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void metadataRules_data();
    void metadataRules();
    void sonyXml_data();
    void sonyXml();
    void xmlWindows_data();
    void xmlWindows();
    void metadataWinsOverXml();
    void movie_data();
    void movie();

private:
    // Holds every file the tests write; some cases reuse a file name, so each test must open its
    // file with Truncate.
    QTemporaryDir m_dir;
};

namespace {

// One complete Sony block. It is parsed directly, embedded into generated files, and its byte
// length places it in the window cases.
const QString sonyBlock = QStringLiteral(
    R"(<NonRealTimeMeta xmlns="urn:schemas-professionalDisc:nonRealTimeMeta:ver.2.20">)"
    R"(<VideoFormat><VideoFrame videoCodec="AVC_3840_2160_HP@L51" captureFps="100p" formatFps="25p"/></VideoFormat>)"
    R"(<AcquisitionRecord><Group name="CameraUnitMetadataSet">)"
    R"(<Item name="CaptureGammaEquation" value="s-log3-cine"/></Group></AcquisitionRecord>)"
    R"(<Device manufacturer="Sony" modelName="ILCE-7M4" serialNo="123"/>)"
    R"(<Lens modelName="FE 24-70mm F2.8 GM II"/></NonRealTimeMeta>)");

// Fields go in the order identifier, common key, value; the common key defaults to empty, so a row
// can test matching by identifier alone.
MediaMetadataItem item(const char *identifier, const QString &value, const char *common = "")
{
    return {QString::fromUtf8(identifier), QString::fromUtf8(common), value};
}

} // namespace

void TestMediaCaptureSource::initTestCase() { QVERIFY(m_dir.isValid()); }

void TestMediaCaptureSource::metadataRules_data()
{
    QTest::addColumn<Items>("items");
    QTest::addColumn<OptString>("make");
    QTest::addColumn<OptString>("model");
    QTest::addColumn<OptString>("lens");
    QTest::addColumn<OptString>("software");
    QTest::addColumn<bool>("found");

    // Make, model and software are found by their common keys; with no lens item, lens stays
    // empty.
    QTest::newRow("common keys") << Items{item("format/©mak", "Canon", "make"), item("format/©mod", "EOS R5", "model"),
                                          item("format/encoder", "1.0", "software")}
                                 << OptString("Canon") << OptString("EOS R5") << OptString() << OptString("1.0")
                                 << true;
    // The identifiers carry no common key and match by their endings, regardless of letter case.
    QTest::newRow("identifier endings") << Items{item("format/com.apple.quicktime.make", "Apple"),
                                                 item("format/COM.APPLE.QUICKTIME.MODEL", "iPhone 15 Pro"),
                                                 item("format/com.apple.quicktime.software", "17.1"),
                                                 item("format/com.apple.quicktime.camera.lens_model", "back camera")}
                                        << OptString("Apple") << OptString("iPhone 15 Pro") << OptString("back camera")
                                        << OptString("17.1") << true;
    // stream0/make replaces the earlier format/make; the empty stream1/model leaves HERO12 in
    // place.
    QTest::newRow("later entries win, empty ones are skipped")
        << Items{item("format/make", "DJI"), item("stream0/make", "GoPro"), item("stream0/model", "HERO12"),
                 item("stream1/model", "")}
        << OptString("GoPro") << OptString("HERO12") << OptString() << OptString() << true;
    // A lens item alone does not produce a source, so detect returns nothing.
    QTest::newRow("a lens alone names no device")
        << Items{item("format/lensmodel", "24mm"), item("format/major_brand", "qt")} << OptString() << OptString()
        << OptString() << OptString() << false;
    // What reaches the report and the store is printable.
    QTest::newRow("control characters dropped")
        << Items{item("format/make", QString::fromLatin1("So\x1bny\0", 7)),
                 item("format/model", QString::fromLatin1("FX\x07"
                                                          "3")),
                 item("format/software", QString::fromLatin1("\x1b\0\0\0", 4))}
        << OptString("Sony") << OptString("FX3") << OptString() << OptString() << true;
    // Stripping control characters leaves an empty make, which counts as absent.
    QTest::newRow("nothing left but control characters")
        << Items{item("format/make", QString::fromLatin1("\x1b\x1b", 2))} << OptString() << OptString() << OptString()
        << OptString() << false;
}

void TestMediaCaptureSource::metadataRules()
{
    QFETCH(Items, items);
    QFETCH(OptString, make);
    QFETCH(OptString, model);
    QFETCH(OptString, lens);
    QFETCH(OptString, software);
    QFETCH(bool, found);
    // The path is never created, so no XML from a file can add to what the items give.
    const auto source = CaptureSource::detect(items, m_dir.filePath("missing.mov"));
    QCOMPARE(source.has_value(), found);
    if (!found)
        return;
    QCOMPARE(source->make, make);
    QCOMPARE(source->model, model);
    QCOMPARE(source->lens, lens);
    QCOMPARE(source->software, software);
}

void TestMediaCaptureSource::sonyXml_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<OptDouble>("capture");
    QTest::addColumn<OptDouble>("format");
    QTest::addColumn<OptString>("gamma");
    QTest::addColumn<OptString>("model");

    // The trailing "p" is removed from each rate: 100p gives 100 and 25p gives 25.
    QTest::newRow("slow motion block") << sonyBlock << OptDouble(100) << OptDouble(25) << OptString("s-log3-cine")
                                       << OptString("ILCE-7M4");
    QTest::newRow("fractional rate") << R"(<VideoFrame captureFps="119.88p" formatFps="23.98p"/>)" << OptDouble(119.88)
                                     << OptDouble(23.98) << OptString() << OptString();
    QTest::newRow("no rates") << R"(<VideoFrame videoCodec="x"/><Device modelName="FX3"/>)" << OptDouble()
                              << OptDouble() << OptString() << OptString("FX3");
    // Text that does not parse as a number leaves the rate empty.
    QTest::newRow("unreadable rates") << R"(<VideoFrame captureFps="p" formatFps="1.2.5p"/>)" << OptDouble()
                                      << OptDouble() << OptString() << OptString();
    // Zero is rejected, and 1e400 overflows to infinity and is rejected too.
    QTest::newRow("zero, infinite") << R"(<VideoFrame captureFps="0p" formatFps="1e400p"/>)" << OptDouble()
                                    << OptDouble() << OptString() << OptString();
    // An exponent is accepted: 2.5e1p gives 25.
    QTest::newRow("not a number, exponent") << R"(<VideoFrame captureFps="fast" formatFps="2.5e1p"/>)" << OptDouble()
                                            << OptDouble(25) << OptString() << OptString();
    // DeviceInfo and Devices are near misses of Device, so neither one supplies a model.
    QTest::newRow("element names are exact") << R"(<DeviceInfo modelName="X"/><Devices modelName="Y"/>)" << OptDouble()
                                             << OptDouble() << OptString() << OptString();
}

void TestMediaCaptureSource::sonyXml()
{
    QFETCH(QString, xml);
    QFETCH(OptDouble, capture);
    QFETCH(OptDouble, format);
    QFETCH(OptString, gamma);
    QFETCH(OptString, model);
    const CaptureSource s = CaptureSource::parseSonyXML(xml);
    QCOMPARE(s.captureFps, capture);
    QCOMPARE(s.formatFps, format);
    QCOMPARE(s.gamma, gamma);
    QCOMPARE(s.model, model);
    // Only detect's metadata can supply software; XML parsing leaves it empty.
    QVERIFY(!s.software);
}

void TestMediaCaptureSource::xmlWindows_data()
{
    // The rows show that only a head window and a tail window of this size are searched. For a
    // file of 3 windows, the tail starts at 2 windows, so a block at window − 100 crosses the
    // head's end and lies before the tail: it is not found. For a file of window + 1000 bytes, the
    // tail covers from 1000 onwards and holds that same block whole.
    constexpr qint64 window = 2 * 1024 * 1024;
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("at"); // where the block starts
    QTest::addColumn<bool>("found");
    QTest::newRow("at the start") << qint64(4096) << qint64(100) << true;
    QTest::newRow("ends a file of exactly one window") << window << window - sonyBlock.size() << true;
    QTest::newRow("in the tail of a long file") << 3 * window << 3 * window - 5000 << true;
    QTest::newRow("straddling, held whole by the tail") << window + 1000 << window - 100 << true;
    QTest::newRow("straddling, in neither window") << 3 * window << window - 100 << false;
    QTest::newRow("in the middle of a long file") << 3 * window << window + 5000 << false;
}

void TestMediaCaptureSource::xmlWindows()
{
    QFETCH(qint64, size);
    QFETCH(qint64, at);
    QFETCH(bool, found);
    // The file is zeros apart from the block, so the search has to locate the markup itself.
    QByteArray bytes(size, '\0');
    const QByteArray block = sonyBlock.toUtf8();
    bytes.replace(at, block.size(), block);
    // Keeps the file at exactly size bytes after the block has been placed.
    bytes.resize(size);
    const QString path = m_dir.filePath("xml.mp4");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    const auto xml = CaptureSource::embeddedSonyXML(path);
    QCOMPARE(xml.has_value(), found);
    if (found)
        QCOMPARE(*xml, sonyBlock);
}

// The metadata gives make SONY, which wins over the XML's manufacturer Sony, and software v2.
// Model, lens and capture rate are taken from the XML embedded in the file.
void TestMediaCaptureSource::metadataWinsOverXml()
{
    const QString path = m_dir.filePath("sony.mp4");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("....moov...." + sonyBlock.toUtf8() + "....");
    f.close();
    const auto s =
        CaptureSource::detect({item("format/make", "SONY", "make"), item("format/encoder", "v2", "software")}, path);
    QVERIFY(s);
    QCOMPARE(s->make, OptString("SONY"));
    QCOMPARE(s->model, OptString("ILCE-7M4"));
    QCOMPARE(s->lens, OptString("FE 24-70mm F2.8 GM II"));
    QCOMPARE(s->software, OptString("v2"));
    QCOMPARE(s->captureFps, OptDouble(100));
}

void TestMediaCaptureSource::movie_data()
{
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<QString>("name"); // empty: no source
    QTest::newRow("make and model") << QStringList{"make=Canon", "model=Canon EOS R5"} << "Canon EOS R5";
    QTest::newRow("untagged") << QStringList() << "";
}

void TestMediaCaptureSource::movie()
{
    QFETCH(QStringList, tags);
    QFETCH(QString, name);
    // Half a second of generated test video; each tag is passed on as an ffmpeg -metadata option.
    QStringList args{"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25", "-t", "0.5"};
    for (const QString &t : tags)
        args << "-metadata" << t;
    const QString path = m_dir.filePath("tagged.mov");
    // The codec options come after the tags; if ffmpeg fails, the test stops here.
    QVERIFY(MediaFiles::ffmpeg(path, args << "-c:v"
                                          << "libx264"));
    const MediaInfo media = MediaAnalyzer::analyzeVideo(path, {}).metrics.media;
    // A clip with no tags has no source and compares as an empty name. With make Canon and model
    // "Canon EOS R5", the display name is the model alone, with no second "Canon" in front.
    QCOMPARE(media.source ? media.source->displayName() : QString(), name);
}

QTEST_GUILESS_MAIN(TestMediaCaptureSource)
#include "tst_mediacapturesource.moc"
