/*
 * Tests ReviewMath's image, motion, shutter and audio measurements. Most checks are data-driven: a
 * `_data` slot builds named rows, and the matching slot fetches them, calls one ReviewMath
 * function and compares the result with the row. The helpers in the anonymous namespace build the
 * inputs: padded RGBX rows from RGB triplets, grey or repeated triplets, and horizontal motion
 * samples at evenly spaced times. Slots without a `_data` partner check single cases whose numbers
 * are traced in their comments.
 */
#include "core/review/ReviewMath.h"

#include <QTest>
#include <cmath>
#include <limits>

using ReviewMath::MotionSummary;
using ReviewMath::PixelRect;
using ReviewMath::PixelStats;

// Registering these types lets them serve as QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(PixelStats)
Q_DECLARE_METATYPE(QList<MotionSample>)
Q_DECLARE_METATYPE(std::optional<PixelRect>)

class TestReviewMath : public QObject {
    Q_OBJECT

private slots:
    void percentile_data();
    void percentile();
    void histogramPercentile_data();
    void histogramPercentile();
    void lumaCode_data();
    void lumaCode();
    void pixelStats_data();
    void pixelStats();
    void pixelStatsLumaPlane();
    void laplacianVariance_data();
    void laplacianVariance();
    void shutterLabel_data();
    void shutterLabel();
    void movingAverage_data();
    void movingAverage();
    void motionShape_data();
    void motionShape();
    void jitterLeavesOutTheLargestTenth();
    void speedVariationOfTwoPlateaus();
    void audioStats_data();
    void audioStats();
    void audioLevelPointsGroupWindows();
};

namespace {

// Not-a-number and infinity are fed in as edge-case inputs for percentiles, shutter labels and
// audio levels.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Uses an absolute tolerance for results built from sums, square roots and logarithms, where exact
// equality would fail on rounding.
bool near(double a, double b, double tolerance = 1e-9) { return std::fabs(a - b) <= tolerance; }

// An RGBX buffer from RGB triplets, rows padded to bytesPerRow with 0xEE so a
// reader that strays past the row shows up. The fourth byte of each pixel is 0xFF.
QByteArray rgbx(const QList<int> &rgb, int width, int height, int bytesPerRow)
{
    // The buffer is sized from bytesPerRow alone, not from width, so a row narrower than 4 × width
    // bytes still leaves every padding byte at 0xEE.
    QByteArray bytes(qsizetype(bytesPerRow) * height, char(0xEE));
    for (int i = 0; i < width * height; ++i) {
        // Row i / width starts at that row times bytesPerRow, and each pixel takes 4 bytes. For
        // example, width 2 with bytesPerRow 12 puts pixel 3 at 12 + 4 = 16.
        const qsizetype at = qsizetype(i / width) * bytesPerRow + 4 * (i % width);
        // This only keeps writes inside the buffer. With bytesPerRow 4 and width 2, pixel 2 lands
        // on pixel 1's bytes and pixel 3 stops the loop.
        if (at + 4 > bytes.size())
            break;
        // QList::value gives 0 past the end of the list, so a short list pads with black.
        bytes[at] = char(rgb.value(3 * i));
        bytes[at + 1] = char(rgb.value(3 * i + 1));
        bytes[at + 2] = char(rgb.value(3 * i + 2));
        bytes[at + 3] = char(0xFF);
    }
    return bytes;
}

// Equal R, G and B make a grey whose luma code equals its level, as the lumaCode row "grey keeps
// its level" expects.
QList<int> grey(std::initializer_list<int> levels)
{
    QList<int> rgb;
    for (int v : levels)
        rgb << v << v << v;
    return rgb;
}

// Appends the same triplet count times, filling an image with one colour.
QList<int> repeated(const QList<int> &pixel, int count)
{
    QList<int> rgb;
    for (int i = 0; i < count; ++i)
        rgb += pixel;
    return rgb;
}

// Samples at the given times, all moving horizontally.
QList<MotionSample> horizontal(const QList<double> &times, const QList<double> &vx)
{
    // vy is always 0, so each sample's speed is |vx|. vx must have at least as many entries as
    // times.
    QList<MotionSample> samples;
    for (qsizetype i = 0; i < times.size(); ++i)
        samples.append({times[i], vx[i], 0});
    return samples;
}

// Covers both ends of the range, so steps(1, 36, 12) gives 36 times from 1/12 s to 3 s.
QList<double> steps(int from, int to, double divisor)
{
    QList<double> times;
    for (int k = from; k <= to; ++k)
        times.append(k / divisor);
    return times;
}

QList<double> filled(qsizetype count, double v) { return QList<double>(count, v); }

// -1 absent, 0 false, 1 true.
int tri(const std::optional<bool> &b) { return b ? int(*b) : -1; }

} // namespace

void TestReviewMath::percentile_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("expected");

    // These are the values 1 to 10 out of order, so the rows also check that percentile sorts
    // first.
    const QList<double> ten{5, 1, 9, 3, 7, 2, 10, 4, 8, 6};
    QTest::newRow("no values") << QList<double>{} << 0.5 << 0.0;
    QTest::newRow("one value, low p") << QList<double>{7} << 0.0 << 7.0;
    QTest::newRow("one value, high p") << QList<double>{7} << 1.0 << 7.0;
    // The rows fit an index of p × (n − 1) into the sorted values, rounded half away from zero.
    // Here 0.5 × 3 = 1.5 rounds to 2, picking 3 from 1, 2, 3, 4.
    QTest::newRow("index 1.5 rounds up") << QList<double>{4, 1, 3, 2} << 0.5 << 3.0;
    QTest::newRow("index 0.5 rounds away from zero") << QList<double>{4, 1, 3} << 0.25 << 3.0;
    // 0.95 × 9 = 8.55 rounds to 9, the last index. Below, 0.1 × 9 = 0.9 rounds to 1.
    QTest::newRow("0.95 of ten is the largest") << ten << 0.95 << 10.0;
    QTest::newRow("0.1 of ten is the second smallest") << ten << 0.1 << 2.0;
    QTest::newRow("p below 0 is the smallest") << ten << -1.0 << 1.0;
    QTest::newRow("p above 1 is the largest") << ten << 2.0 << 10.0;
    QTest::newRow("p not a number is the smallest") << ten << notANumber << 1.0;
    // Once the NaNs are dropped, {3, 1} remains, and p = 1 picks its largest value.
    QTest::newRow("values not a number are left out") << QList<double>{notANumber, 3, notANumber, 1} << 1.0 << 3.0;
    QTest::newRow("only values not a number") << QList<double>{notANumber, notANumber} << 0.5 << 0.0;
    // Sorted, these are −inf, 0, inf, and index 0.5 × 2 = 1 picks 0.
    QTest::newRow("infinities sort at the ends") << QList<double>{inf, 0, -inf} << 0.5 << 0.0;
}

void TestReviewMath::percentile()
{
    QFETCH(QList<double>, values);
    QFETCH(double, p);
    QFETCH(double, expected);
    QCOMPARE(ReviewMath::percentile(values, p), expected);
}

void TestReviewMath::histogramPercentile_data()
{
    QTest::addColumn<QList<qint64>>("bins"); // bin i holds bins[i]; the rest of the 256 are empty
    QTest::addColumn<qint64>("total");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("expected");

    // With no counts the result is 1.0, the top of the 0–1 range.
    QTest::newRow("empty histogram") << QList<qint64>{} << qint64(0) << 0.5 << 1.0;
    QTest::newRow("empty histogram, counted total") << QList<qint64>{} << qint64(1) << 0.05 << 1.0;
    // All 100 counts sit in bin 10, so any target falls there and gives 10/255.
    QTest::newRow("one full bin") << QList<qint64>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100} << qint64(100) << 0.05
                                  << 10.0 / 255;
    // The target must be below the running sum: 5 of 10 is not reached by the first 5.
    QTest::newRow("target at a bin edge") << QList<qint64>{5, 5} << qint64(10) << 0.5 << 1.0 / 255;
    // 0.49 × 10 = 4.9 truncates to 4. The first bin's 5 counts exceed 4, so the result is bin 0.
    QTest::newRow("target truncated") << QList<qint64>{5, 5} << qint64(10) << 0.49 << 0.0;
    // The target 0.95 × 20 = 19 is never exceeded by the 10 counts present, so the result is 1.0.
    QTest::newRow("target beyond the counts") << QList<qint64>{5, 5} << qint64(20) << 0.95 << 1.0;
    // The target is 3; bin 0 reaches a running sum of only 1, so the walk reaches bin 255, giving
    // 255/255.
    QTest::newRow("top bin") << QList<qint64>{1} + QList<qint64>(254, 0) + QList<qint64>{3} << qint64(4) << 0.95 << 1.0;
}

void TestReviewMath::histogramPercentile()
{
    QFETCH(QList<qint64>, bins);
    QFETCH(qint64, total);
    QFETCH(double, p);
    QFETCH(double, expected);
    // The histogram always has 256 bins, and the copy writes into its start, so a row may list at
    // most 256 bins.
    std::vector<std::int64_t> histogram(256, 0);
    std::copy(bins.begin(), bins.end(), histogram.begin());
    QCOMPARE(ReviewMath::percentile(histogram, total, p), expected);
}

void TestReviewMath::lumaCode_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("code");

    QTest::newRow("white") << 255 << 255 << 255 << 255;
    QTest::newRow("black") << 0 << 0 << 0 << 0;
    // The rows fit integer weights 218, 732 and 74, which sum to 1024, with the total truncated.
    // Red gives 255 × 218 / 1024 = 54.3, which becomes 54.
    QTest::newRow("red") << 255 << 0 << 0 << 54;
    QTest::newRow("green") << 0 << 255 << 0 << 182;
    QTest::newRow("blue") << 0 << 0 << 255 << 18;
    QTest::newRow("grey keeps its level") << 128 << 128 << 128 << 128;
    QTest::newRow("rounds down") << 10 << 20 << 30 << 18; // (2180 + 14640 + 2220) / 1024 = 18.6
}

void TestReviewMath::lumaCode()
{
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(int, code);
    QCOMPARE(ReviewMath::lumaCode(r, g, b), code);
}

void TestReviewMath::pixelStats_data()
{
    QTest::addColumn<QList<int>>("rgb");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("bytesPerRow");
    QTest::addColumn<PixelStats>("expected");

    // PixelStats is listed as meanLuma, clipped, crushed, p5, p95, r, g, b, matching the order of
    // the comparisons in pixelStats.
    QTest::newRow("white") << repeated({255, 255, 255}, 4) << 2 << 2 << 8 << PixelStats{1, 1, 0, 1, 1, 1, 1, 1};
    QTest::newRow("black") << repeated({0, 0, 0}, 4) << 2 << 2 << 8 << PixelStats{0, 0, 1, 0, 0, 0, 0, 0};
    // Lumas 54, 182, 18, 255: the 5th percentile is the darkest, the 95th the brightest.
    QTest::newRow("primaries and white, padded rows")
        << QList<int>{255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255} << 2 << 2 << 12
        << PixelStats{509.0 / 4 / 255, 0.25, 0, 18.0 / 255, 1, 0.5, 0.5, 0.5};
    // 250 counts as clipped and 5 as crushed, while 249 and 6 count as neither. The mean luma is
    // (5 + 6 + 249 + 250) / 4 / 255.
    QTest::newRow("clipping and black levels are inclusive")
        << grey({5, 6, 249, 250}) << 4 << 1 << 16
        << PixelStats{510.0 / 4 / 255, 0.25,           0.25, 5.0 / 255, 250.0 / 255, 510.0 / 4 / 255,
                      510.0 / 4 / 255, 510.0 / 4 / 255};
    // An image with no pixels gives zeros except p5 and p95, which read 1, as with an empty
    // histogram.
    QTest::newRow("zero width") << QList<int>{} << 0 << 3 << 0 << PixelStats{0, 0, 0, 1, 1, 0, 0, 0};
    QTest::newRow("zero height") << QList<int>{} << 3 << 0 << 12 << PixelStats{0, 0, 0, 1, 1, 0, 0, 0};
    // bytesPerRow 4 is less than the 8 bytes two pixels need. The expected result equals the empty
    // image's, so no pixel is counted.
    QTest::newRow("rows shorter than the pixels are not read")
        << repeated({255, 255, 255}, 4) << 2 << 2 << 4 << PixelStats{0, 0, 0, 1, 1, 0, 0, 0};
}

void TestReviewMath::pixelStats()
{
    QFETCH(QList<int>, rgb);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, bytesPerRow);
    QFETCH(PixelStats, expected);

    const QByteArray bytes = rgbx(rgb, width, height, bytesPerRow);
    // The nine entries differ from any width × height used here, so a plane that kept its old size
    // would fail the size check.
    std::vector<float> gray{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    const PixelStats stats = ReviewMath::pixelStats(reinterpret_cast<const std::uint8_t *>(bytes.constData()), width,
                                                    height, bytesPerRow, gray);
    QCOMPARE(stats.meanLuma, expected.meanLuma);
    QCOMPARE(stats.clipped, expected.clipped);
    QCOMPARE(stats.crushed, expected.crushed);
    QCOMPARE(stats.p5, expected.p5);
    QCOMPARE(stats.p95, expected.p95);
    QCOMPARE(stats.r, expected.r);
    QCOMPARE(stats.g, expected.g);
    QCOMPARE(stats.b, expected.b);
    // The plane is replaced, whatever it held before.
    QCOMPARE(gray.size(), size_t(width * height));
}

void TestReviewMath::pixelStatsLumaPlane()
{
    const QByteArray bytes = rgbx({255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255}, 2, 2, 12);
    std::vector<float> gray;
    ReviewMath::pixelStats(reinterpret_cast<const std::uint8_t *>(bytes.constData()), 2, 2, 12, gray);
    // The plane holds each pixel's luma code over 255 in row order: red 54, green 182, blue 18 and
    // white 255.
    const std::vector<float> expected{54.0f / 255, 182.0f / 255, 18.0f / 255, 1.0f};
    QCOMPARE(gray, expected);
}

void TestReviewMath::laplacianVariance_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QList<int>>("bright"); // (x, y) pairs set to 1 on a plane of zeros
    QTest::addColumn<std::optional<PixelRect>>("rect");
    QTest::addColumn<double>("expected");

    // An empty optional stands for the whole plane.
    const std::optional<PixelRect> whole;
    // A lone bright pixel: L is -4 on it and 1 on its four neighbours, 0 elsewhere.
    QTest::newRow("uniform") << 6 << 6 << QList<int>{} << whole << 0.0;
    // A 5 × 5 plane has 3 × 3 inner pixels, which hold the −4 and the four 1s. Their mean is 0, so
    // the variance is (16 + 4 × 1) / 9.
    QTest::newRow("spot, 3x3 inner pixels") << 5 << 5 << QList<int>{2, 2} << whole << 20.0 / 9;
    // In a 7 × 7 plane the same five values share 25 inner pixels, giving 20/25.
    QTest::newRow("spot, 5x5 inner pixels") << 7 << 7 << QList<int>{2, 2} << whole << 20.0 / 25;
    // The expected 20/9 means the area covers nine pixels, including the spot and its four
    // neighbours.
    QTest::newRow("area around the spot")
        << 7 << 7 << QList<int>{2, 2} << std::optional(PixelRect{1, 1, 4, 4}) << 20.0 / 9;
    // The oversized area is cut back to the 3 × 3 inner pixels, which gives the same 20/9 as the
    // whole plane.
    QTest::newRow("area clamped to the inner pixels")
        << 5 << 5 << QList<int>{2, 2} << std::optional(PixelRect{-3, -3, 100, 100}) << 20.0 / 9;
    QTest::newRow("area left with two columns")
        << 7 << 7 << QList<int>{2, 2} << std::optional(PixelRect{4, 0, 9, 9}) << 0.0;
    QTest::newRow("area missing the spot") << 9 << 9 << QList<int>{2, 2} << std::optional(PixelRect{4, 4, 8, 8}) << 0.0;
    // Four columns leave two inner columns, x 1 and 2, which hold the spot at (1, 4) and some
    // neighbours. Even so, 0 is expected, so a span this narrow yields 0.
    QTest::newRow("four wide") << 4 << 9 << QList<int>{1, 4} << whole << 0.0;
    QTest::newRow("four high") << 9 << 4 << QList<int>{4, 1} << whole << 0.0;
    QTest::newRow("empty") << 0 << 0 << QList<int>{} << whole << 0.0;
}

void TestReviewMath::laplacianVariance()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QList<int>, bright);
    QFETCH(std::optional<PixelRect>, rect);
    QFETCH(double, expected);

    std::vector<float> gray(size_t(width * height), 0.0f);
    // Entries are read in pairs as (x, y), and each sets index y × width + x.
    for (qsizetype i = 0; i + 1 < bright.size(); i += 2)
        gray[size_t(bright[i + 1] * width + bright[i])] = 1.0f;
    QCOMPARE(ReviewMath::laplacianVariance(gray, width, height, rect), expected);
}

void TestReviewMath::shutterLabel_data()
{
    QTest::addColumn<double>("fps");
    QTest::addColumn<QString>("label");

    // The label is 1 over twice the frame rate, rounded. For example, 29.97 × 2 = 59.94 becomes
    // 60, and 23.976 × 2 = 47.95 becomes 48.
    QTest::newRow("25") << 25.0 << "1/50";
    QTest::newRow("29.97") << 29.97 << "1/60";
    QTest::newRow("23.976") << 23.976 << "1/48";
    QTest::newRow("50") << 50.0 << "1/100";
    QTest::newRow("59.94") << 59.94 << "1/120";
    // 12.25 × 2 = 24.5 rounds up to 25.
    QTest::newRow("12.25 rounds away from zero") << 12.25 << "1/25";
    // Non-finite, zero and overly large rates all give an empty label.
    QTest::newRow("not a number") << notANumber << "";
    QTest::newRow("infinite") << inf << "";
    QTest::newRow("zero") << 0.0 << "";
    QTest::newRow("too large for a whole number") << 1e300 << "";
}

void TestReviewMath::shutterLabel()
{
    QFETCH(double, fps);
    QFETCH(QString, label);
    QCOMPARE(ReviewMath::shutterLabel(fps), label);
}

void TestReviewMath::movingAverage_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<int>("window");
    QTest::addColumn<QList<double>>("expected");

    const QList<double> six{1, 2, 3, 4, 5, 6};
    // The rows fit a centred window reaching window / 2 on each side, cut off at the ends. The
    // first value averages 1, 2 and 3, giving 2, and the second averages 1 to 4, giving 2.5.
    QTest::newRow("window 5 shrinks at the ends") << six << 5 << QList<double>{2, 2.5, 3, 4, 4.5, 5};
    // Integer halving gives window 4 the same reach of 2 as window 5.
    QTest::newRow("even window reaches as far as the next odd one") << six << 4 << QList<double>{2, 2.5, 3, 4, 4.5, 5};
    // A reach of 1 averages three values inside and two at the ends, so the first value is (1 + 2)
    // / 2.
    QTest::newRow("window 2") << six << 2 << QList<double>{1.5, 2, 3, 4, 5, 5.5};
    QTest::newRow("window wider than the values") << QList<double>{1, 2, 3} << 9 << QList<double>{2, 2, 2};
    QTest::newRow("window 1 leaves the values") << six << 1 << six;
    // Windows 1 and 0 both have a reach of 0, so each value averages only itself.
    QTest::newRow("window 0 leaves the values") << six << 0 << six;
    QTest::newRow("no values") << QList<double>{} << 5 << QList<double>{};
}

void TestReviewMath::movingAverage()
{
    QFETCH(QList<double>, values);
    QFETCH(int, window);
    QFETCH(QList<double>, expected);
    QCOMPARE(ReviewMath::movingAverage(values, window), expected);
}

void TestReviewMath::motionShape_data()
{
    QTest::addColumn<QList<MotionSample>>("samples");
    QTest::addColumn<double>("duration");
    QTest::addColumn<bool>("summarised");
    QTest::addColumn<bool>("hasMove");
    QTest::addColumn<int>("startHeld"); // -1 absent
    QTest::addColumn<int>("endHeld");
    QTest::addColumn<bool>("hasVariation");

    // 1/12 s apart, as the frames are sampled.
    const QList<double> threeSeconds = steps(1, 36, 12);
    const QList<double> fourSeconds = steps(1, 48, 12);
    QList<double> panInTheMiddle;
    for (double t : fourSeconds)
        panInTheMiddle.append(t > 1.25 && t < 2.75 ? 0.2 : 0);

    // Speeds of 1.5 and 2.0 are dropped, leaving three samples. With fewer than the four of the
    // next row, there is no summary.
    QTest::newRow("fast samples are dropped before counting")
        << horizontal({0.1, 0.2, 0.3, 0.4, 0.5}, {0.1, 1.5, 0, 2.0, 0.1}) << 1.0 << false << false << -1 << -1 << false;
    QTest::newRow("four still samples") << horizontal({0.1, 0.2, 0.3, 0.4}, {0, 0, 0, 0}) << 0.5 << true << false << -1
                                        << -1 << false;
    // With no motion, both holds are absent rather than true.
    QTest::newRow("locked off: no holds judged")
        << horizontal(fourSeconds, filled(48, 0)) << 4.0 << true << false << -1 << -1 << false;
    QTest::newRow("pan from start to end")
        << horizontal(threeSeconds, filled(36, 0.1)) << 3.0 << true << true << 0 << 0 << true;
    // Motion only between 1.25 s and 2.75 s leaves still spans at both ends, which count as holds.
    QTest::newRow("held at both ends") << horizontal(fourSeconds, panInTheMiddle) << 4.0 << true << true << 1 << 1
                                       << true;
    // Only one sample falls in the first second, so startHeld is absent, while the end is still
    // judged.
    QTest::newRow("one sample in the first second")
        << horizontal(QList<double>{0.9} + steps(11, 30, 10), filled(21, 0.2)) << 3.0 << true << true << -1 << 0
        << true;
    // Gaps of 0.5 s count 0.2 s each: four gaps are 0.8 s, six are 1.2 s.
    QTest::newRow("sparse samples, four gaps")
        << horizontal(steps(0, 4, 2), filled(5, 0.1)) << 2.0 << true << false << -1 << -1 << false;
    // Together with the row above, this means a move needs more than 0.8 s of counted motion, and
    // 1.2 s is enough.
    QTest::newRow("sparse samples, six gaps")
        << horizontal(steps(0, 6, 2), filled(7, 0.1)) << 3.0 << true << true << 0 << 0 << true;
}

void TestReviewMath::motionShape()
{
    QFETCH(QList<MotionSample>, samples);
    QFETCH(double, duration);
    QFETCH(bool, summarised);
    QFETCH(bool, hasMove);
    QFETCH(int, startHeld);
    QFETCH(int, endHeld);
    QFETCH(bool, hasVariation);

    const auto summary = ReviewMath::motionSummary(samples, duration);
    QCOMPARE(summary.has_value(), summarised);
    if (!summary)
        return;
    QCOMPARE(summary->hasMove, hasMove);
    QCOMPARE(tri(summary->startHeld), startHeld);
    QCOMPARE(tri(summary->endHeld), endHeld);
    QCOMPARE(summary->speedVariation.has_value(), hasVariation);

    // smoothedSpeed has one entry for each sample that passes the speed test, with speeds of 1.5
    // or more dropped.
    qsizetype kept = 0;
    for (const MotionSample &s : samples)
        kept += std::hypot(s.vx, s.vy) < 1.5;
    QCOMPARE(summary->smoothedSpeed.size(), kept);
}

void TestReviewMath::jitterLeavesOutTheLargestTenth()
{
    // One jolt among 20 still samples: the 5-sample average spreads it to 0.2 on
    // five samples, leaving residuals 0.8 (the jolt), four of 0.2 and fifteen 0.
    // The largest two of 20 are left out: sqrt(3 × 0.2² / 18).
    QList<double> vx = filled(20, 0);
    // This is the jolt in the middle; the smoothing window fits inside the samples on both sides.
    vx[10] = 1.0;
    const auto summary = ReviewMath::motionSummary(horizontal(steps(1, 20, 12), vx), 2.0);
    QVERIFY(summary);
    QVERIFY(near(summary->jitter, std::sqrt(3 * 0.04 / 18)));
    // maxSpeed is taken from the smoothed speeds, so the jolt of 1.0 shows as 0.2.
    QVERIFY(near(summary->maxSpeed, 0.2));
    QVERIFY(!summary->hasMove);

    // Speeds are the length of both components together.
    const auto diagonal = ReviewMath::motionSummary(
        QList<MotionSample>{{0.1, 0.3, 0.4}, {0.2, 0.3, 0.4}, {0.3, 0.3, 0.4}, {0.4, 0.3, 0.4}}, 0.5);
    QVERIFY(diagonal);
    QVERIFY(near(diagonal->maxSpeed, 0.5));
    QVERIFY(near(diagonal->jitter, 0));
}

void TestReviewMath::speedVariationOfTwoPlateaus()
{
    // 20 samples at 0.1 then 20 at 0.3: smoothing gives 18 × 0.1, 0.14, 0.18,
    // 0.22, 0.26, 18 × 0.3, whose mean is 0.2 and variance 0.368 / 40.
    const QList<double> vx = filled(20, 0.1) + filled(20, 0.3);
    // The duration matches the last sample time, 40/12 s.
    const auto summary = ReviewMath::motionSummary(horizontal(steps(1, 40, 12), vx), 40.0 / 12);
    QVERIFY(summary);
    QVERIFY(summary->hasMove);
    QVERIFY(summary->speedVariation);
    // The variation is the standard deviation of the smoothed speeds over their mean.
    QVERIFY(near(*summary->speedVariation, std::sqrt(0.368 / 40) / 0.2));
    QVERIFY(near(summary->maxSpeed, 0.3));
    // Index 19, the last 0.1 sample, averages indices 17 to 21: (3 × 0.1 + 2 × 0.3) / 5 = 0.18.
    QVERIFY(near(summary->smoothedSpeed.at(19), 0.18));
}

void TestReviewMath::audioStats_data()
{
    QTest::addColumn<QList<double>>("windows");
    QTest::addColumn<double>("peak");
    QTest::addColumn<int>("perLevel");
    QTest::addColumn<QList<double>>("levels");
    QTest::addColumn<double>("peakDB");
    QTest::addColumn<double>("loudDB");
    QTest::addColumn<double>("noiseDB");

    // With two windows a point, the groups are {1, 0.1}, {0.01, 0.001} and {0.5}. Their loudest
    // give 0, −40 and −6.02 dB. The window dB values sorted are −60, −40, −20, −6, 0, so loud is
    // index 4 (0 dB) and noise is index 0 (−60 dB).
    QTest::newRow("decades of level, two windows a point")
        << QList<double>{1, 0.1, 0.01, 0.001, 0.5} << 1.0 << 2 << QList<double>{0, -40, 20 * std::log10(0.5)} << 0.0
        << 0.0 << -60.0;
    QTest::newRow("digital silence") << filled(4, 0) << 0.0 << 10 << QList<double>{-120} << -120.0 << -120.0 << -120.0;
    // 1e-6 is −120 dB. The smaller window, at about −126 dB, also reads −120, so levels do not go
    // below −120.
    QTest::newRow("below the floor reads as silence") << QList<double>{0.0000005, 0.000001} << 0.0000001 << 1
                                                      << QList<double>{-120, -120} << -120.0 << -120.0 << -120.0;
    QTest::newRow("not a number reads as silence")
        << QList<double>{notANumber, 0.1} << notANumber << 1 << QList<double>{-120, -20} << -120.0 << -20.0 << -120.0;
    // With no windows there are no points, but peakDB still comes from the peak passed in.
    QTest::newRow("no windows") << QList<double>{} << 0.25 << 10 << QList<double>{} << 20 * std::log10(0.25) << -120.0
                                << -120.0;
    // perLevel 0 makes each window its own point.
    QTest::newRow("no grouping below one window")
        << QList<double>{0.1, 1} << 1.0 << 0 << QList<double>{-20, 0} << 0.0 << 0.0 << -20.0;
}

void TestReviewMath::audioStats()
{
    QFETCH(QList<double>, windows);
    QFETCH(double, peak);
    QFETCH(int, perLevel);
    QFETCH(QList<double>, levels);
    QFETCH(double, peakDB);
    QFETCH(double, loudDB);
    QFETCH(double, noiseDB);

    // The per-level grouping is the third argument, so the levels list has one point per group of
    // windows.
    const AudioStats stats = ReviewMath::audioStats(windows, peak, perLevel);
    QCOMPARE(stats.levels.size(), levels.size());
    for (qsizetype i = 0; i < levels.size(); ++i)
        QVERIFY2(near(stats.levels[i], levels[i]), qPrintable(QString::number(stats.levels[i])));
    QVERIFY(near(stats.peakDB, peakDB));
    QVERIFY(near(stats.loudDB, loudDB));
    QVERIFY(near(stats.noiseDB, noiseDB));
}

void TestReviewMath::audioLevelPointsGroupWindows()
{
    // 25 windows falling 1 dB each: groups of 10, 10 and 5, each point the
    // loudest of its group; loud at index 23 of 25 (0.95), noise at index 2 (0.1).
    QList<double> windows;
    for (int i = 0; i < 25; ++i)
        windows.append(std::pow(10.0, -i / 20.0));
    const AudioStats stats = ReviewMath::audioStats(windows, 1.0, 10);
    QCOMPARE(stats.levels.size(), 3);
    QVERIFY(near(stats.levels[0], 0));
    QVERIFY(near(stats.levels[1], -10));
    QVERIFY(near(stats.levels[2], -20));
    QVERIFY(near(stats.loudDB, -1));
    QVERIFY(near(stats.noiseDB, -22));
}

// Runs the tests without creating a QApplication.
QTEST_APPLESS_MAIN(TestReviewMath)
#include "tst_reviewmath.moc"
