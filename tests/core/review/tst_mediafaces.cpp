#include "CameraContext.h"
#include "ImageVision.h"
#include "MediaFiles.h"
#include "Preferences.h"
#include "core/review/MediaAnalyzer.h"
#include "core/review/ReviewGrader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

// Faces through the whole engine: a real portrait composited into generated
// frames, measured as a clip and as a photo, then graded.
class TestMediaFaces : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void detectorLoads();
    void quality_data();
    void quality();
    void faceSizeAndEvidence_data();
    void faceSizeAndEvidence();
    void clipWithFace_data();
    void clipWithFace();
    void faceFreeClip();
    void photoWithFace();

private:
    QString frame(const QString &name, double faceShare, double sigma, double light, bool video);
    static std::optional<ReviewCheck> checkOf(const QList<ReviewCheck> &checks, CheckID id);
    QTemporaryDir m_dir;
};

namespace {

const QString dataDir = QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/");
// The head in the astronaut portrait; the detected face is 0.64 of its width
// (a 102 px box in the 160 px head, found in the portrait at its own size), so
// a face drawn at a share of the width is detected at that share.
constexpr int headX = 145, headY = 10, headW = 160, headH = 190;
constexpr double faceOfHead = 0.64;

} // namespace

void TestMediaFaces::initTestCase()
{
    QVERIFY(m_dir.isValid());
    Preferences::useFile(m_dir.filePath("prefs.ini"));
    QVERIFY2(QFile::exists(dataDir + "astronaut.png") && QFile::exists(dataDir + "coffee.png"),
             "the portraits come from the python3-skimage package");
}

// A 1080p picture of the coffee photograph with the astronaut's head over it,
// its face `faceShare` of the frame wide; `sigma` blurs the whole frame, `light`
// scales the head's brightness. A 1 s clip, or one PNG still.
QString TestMediaFaces::frame(const QString &name, double faceShare, double sigma, double light, bool video)
{
    const QString path = m_dir.filePath(name);
    // The background is out of focus, as behind a portrait.
    QString graph = "[0:v]scale=1920:1080,setsar=1,gblur=sigma=3[bg];";
    const int headWidth = int(std::lround(1920 * faceShare / faceOfHead / 2)) * 2;
    graph += QString("[1:v]crop=%1:%2:%3:%4,scale=%5:-2,colorchannelmixer=rr=%6:gg=%6:bb=%6[head];")
                 .arg(headW)
                 .arg(headH)
                 .arg(headX)
                 .arg(headY)
                 .arg(headWidth)
                 .arg(light);
    graph += "[bg][head]overlay=x=(W-w)/2:y=H*0.12,format=yuv420p";
    if (sigma > 0)
        graph += QString(",gblur=sigma=%1").arg(sigma);
    QStringList args{"-loop", "1", "-i", dataDir + "coffee.png", "-loop", "1", "-i", dataDir + "astronaut.png"};
    if (faceShare <= 0)
        args = QStringList{"-loop", "1", "-i", dataDir + "coffee.png"};
    args << "-filter_complex" << (faceShare > 0 ? graph : "[0:v]scale=1920:1080,setsar=1,format=yuv420p");
    if (video)
        args << "-t"
             << "1"
             << "-r"
             << "25"
             << "-c:v"
             << "libx264"
             << "-preset"
             << "ultrafast"
             << "-crf"
             << "16";
    else
        args << "-frames:v"
             << "1";
    return MediaFiles::ffmpeg(path, args) ? path : QString();
}

std::optional<ReviewCheck> TestMediaFaces::checkOf(const QList<ReviewCheck> &checks, CheckID id)
{
    for (const ReviewCheck &c : checks)
        if (c.id == id)
            return c;
    return std::nullopt;
}

void TestMediaFaces::detectorLoads()
{
    // A detector that cannot load would quietly report "no faces" everywhere.
    QVERIFY(ImageVision::faceDetectorReady());
}

void TestMediaFaces::quality_data()
{
    QTest::addColumn<double>("share");
    QTest::addColumn<double>("sigma");
    QTest::addColumn<double>("light");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("sharp, 10%") << 0.10 << 0.0 << 1.0 << 0.6 << 1.0;
    QTest::newRow("sharp, 25%") << 0.25 << 0.0 << 1.0 << 0.6 << 1.0;
    QTest::newRow("blurred 4 px, 10%") << 0.10 << 4.0 << 1.0 << 0.0 << 0.29;
    QTest::newRow("blurred 4 px, 25%") << 0.25 << 4.0 << 1.0 << 0.0 << 0.29;
    QTest::newRow("a tenth of the light, 25%") << 0.25 << 0.0 << 0.1 << 0.0 << 0.29;
}

// The capture quality stands in for the one a platform face analysis would
// give: calibrated so that the face-focus rule's thresholds keep their meaning.
void TestMediaFaces::quality()
{
    QFETCH(double, share);
    QFETCH(double, sigma);
    QFETCH(double, light);
    QFETCH(double, low);
    QFETCH(double, high);
    const QString path = frame("q.png", share, sigma, light, false);
    QVERIFY(!path.isEmpty());
    const AnalysisOutput out = MediaAnalyzer::analyzePhoto(path);
    QCOMPARE(out.metrics.faces.size(), 1);
    const FaceSample &face = out.metrics.faces.first();
    QVERIFY2(std::abs(face.rect.width() - share) < 0.35 * share, qPrintable(QString::number(face.rect.width())));
    QVERIFY(face.quality);
    QVERIFY2(*face.quality >= low && *face.quality <= high, qPrintable(QString::number(*face.quality)));
}

void TestMediaFaces::faceSizeAndEvidence_data()
{
    QTest::addColumn<double>("share");
    QTest::addColumn<double>("sigma");
    QTest::addColumn<bool>("found");
    // Framing judges faces from 4% of the width: a small person in a wide shot.
    // Faces under about 6% are found by the enlarged second look at the
    // centre; their size must still come out right to pass the 4% limit.
    QTest::newRow("4.2% of the width") << 0.042 << 0.0 << true;
    QTest::newRow("4.5% of the width") << 0.045 << 0.0 << true;
    QTest::newRow("5% of the width") << 0.05 << 0.0 << true;
    QTest::newRow("6% of the width") << 0.06 << 0.0 << true;
    QTest::newRow("3.5% of the width, too small to judge") << 0.035 << 0.0 << false;
    QTest::newRow("3% of the width, too small to judge") << 0.03 << 0.0 << false;
    // Blurred past recognition, the detector answers with boxes on soft shapes
    // elsewhere in the picture: none of them may come out as a face (the face
    // itself may still be found where it is).
    QTest::newRow("10%, blurred 12 px") << 0.10 << 12.0 << false;
    QTest::newRow("10%, blurred 20 px") << 0.10 << 20.0 << false;
    // Out of focus but still a face: found, for the focus check to judge.
    QTest::newRow("10%, blurred 8 px") << 0.10 << 8.0 << true;
}

void TestMediaFaces::faceSizeAndEvidence()
{
    QFETCH(double, share);
    QFETCH(double, sigma);
    QFETCH(bool, found);
    const QString path = frame(QString("size-%1.png").arg(QTest::currentDataTag()).replace(' ', '-').replace('%', 'p'),
                               share, sigma, 1.0, false);
    QVERIFY(!path.isEmpty());
    const ClipMetrics m = MediaAnalyzer::analyzePhoto(path).metrics;
    QCOMPARE(m.faceFramesChecked, 1);
    QCOMPARE(m.faces.size() <= 1, true);
    if (m.faces.isEmpty()) {
        QVERIFY(!found);
        return;
    }
    const QRectF face = m.faces.first().rect;
    // Where the head was put: centred, its top at 12% of the height.
    QVERIFY2(std::abs(face.center().x() - 0.5) < 0.05 && face.y() > 0.1 && face.y() < 0.3,
             qPrintable(QString("a face %1 wide at %2, %3").arg(face.width()).arg(face.x()).arg(face.y())));
    // A sharp face is sized within a tenth: near the 4% limit a coarser size
    // decides whether it counts at all.
    const double slack = sigma > 0 ? 0.35 : 0.1;
    QVERIFY2(std::abs(face.width() - share) < slack * share, qPrintable(QString::number(face.width())));
}

void TestMediaFaces::clipWithFace_data()
{
    QTest::addColumn<double>("share");
    QTest::addColumn<double>("sigma");
    QTest::addColumn<bool>("sharp");
    QTest::newRow("4.5% of the width") << 0.045 << 0.0 << true;
    QTest::newRow("10% of the width") << 0.10 << 0.0 << true;
    QTest::newRow("25% of the width") << 0.25 << 0.0 << true;
    QTest::newRow("25%, out of focus") << 0.25 << 4.0 << false;
}

void TestMediaFaces::clipWithFace()
{
    QFETCH(double, share);
    QFETCH(double, sigma);
    QFETCH(bool, sharp);
    const QString path = frame("face.mp4", share, sigma, 1.0, true);
    QVERIFY(!path.isEmpty());
    const AnalysisOutput out = MediaAnalyzer::analyzeVideo(path, {});
    const ClipMetrics &m = out.metrics;
    QCOMPARE(m.faceFramesChecked, 36);
    QVERIFY2(m.faces.size() >= 30, qPrintable(QString::number(m.faces.size())));
    for (const FaceSample &f : m.faces) {
        // Centred, in the upper part of the frame, in frame widths.
        QVERIFY(std::abs(f.rect.center().x() - 0.5) < 0.05);
        QVERIFY(f.rect.top() > 0.1 && f.rect.top() < 0.5);
        QVERIFY(f.sharpnessRatio);
    }
    const QList<ReviewCheck> checks = ReviewGrader::grade(m, CameraContext(), Region::pal50Hz);
    QVERIFY(checkOf(checks, CheckID::framing));
    const auto focus = checkOf(checks, CheckID::faceFocus);
    // Focus is judged on faces from 8% of the width only.
    if (share < 0.08) {
        QVERIFY(!focus);
        return;
    }
    QVERIFY(focus);
    QCOMPARE(focus->status == CheckStatus::pass, sharp);
}

void TestMediaFaces::faceFreeClip()
{
    const QString path = frame("noface.mp4", 0, 0, 1, true);
    QVERIFY(!path.isEmpty());
    const AnalysisOutput out = MediaAnalyzer::analyzeVideo(path, {});
    QCOMPARE(out.metrics.faceFramesChecked, 36);
    QVERIFY(out.metrics.faces.isEmpty());
    const QList<ReviewCheck> checks = ReviewGrader::grade(out.metrics, CameraContext(), Region::pal50Hz);
    QVERIFY(!checkOf(checks, CheckID::framing));
    QVERIFY(!checkOf(checks, CheckID::faceFocus));
}

void TestMediaFaces::photoWithFace()
{
    // The portrait as it is: one face, judged for framing and focus.
    const AnalysisOutput out = MediaAnalyzer::analyzePhoto(dataDir + "astronaut.png");
    QCOMPARE(out.metrics.faceFramesChecked, 1);
    QCOMPARE(out.metrics.faces.size(), 1);
    const FaceSample &face = out.metrics.faces.first();
    QVERIFY(face.rect.left() > 0.25 && face.rect.right() < 0.6 && face.rect.top() < 0.3);
    const QList<ReviewCheck> checks = ReviewGrader::grade(out.metrics, CameraContext(), Region::pal50Hz);
    QVERIFY(checkOf(checks, CheckID::framing));
    const auto focus = checkOf(checks, CheckID::faceFocus);
    QVERIFY(focus);
    QCOMPARE(focus->status, CheckStatus::pass);
}

QTEST_GUILESS_MAIN(TestMediaFaces)
#include "tst_mediafaces.moc"
