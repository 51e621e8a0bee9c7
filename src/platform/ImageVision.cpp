#include "ImageVision.h"

#include <QFile>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <iterator>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

namespace ImageVision {

namespace {

// Registration works on a picture at most this wide: the shift between
// neighbouring frames is a few pixels at most, and a smaller plane correlates
// many times faster with the same result once scaled back.
constexpr int registrationWidth = 320;
// Below this peak response phase correlation is answering noise, not content
// (measured: a flat wall or a sky gradient between two frames of a locked-off
// clip peaks under 0.05; any textured picture, moving or not, above 0.2).
constexpr double minResponse = 0.08;
// The horizon is looked for on a picture with this longer side: long edges
// keep their angle to a few hundredths of a degree, the grain of a 4K frame is
// averaged away, and the answer is the same for any size of the same picture.
constexpr int horizonSide = 480;
// A smaller copy the roll is read on again, and how far it may read
// differently there before the roll is in doubt.
constexpr int doubtSide = 400;
constexpr double sameRoll = 0.5 * CV_PI / 180;
// Edges shorter than the first share of the width are texture, not
// structure; they count fully from the second share on.
constexpr double minEdge = 0.03;
constexpr double maxShortEdge = 0.05;
// Edges within this share of the width of a line lie along it.
constexpr double lineBand = 0.012;
// Lines within this share of the width of one another at both sides of the
// picture are one soft, bumpy ridge: its edges lie along where it crests and
// where it dips.
constexpr double ridgeBand = 2 * lineBand;
// The largest roll looked for: a steeper line is a slope of the scene, not a
// camera held crooked (a deliberate Dutch angle goes past it and is no error).
constexpr double maxRoll = 20 * CV_PI / 180;
// Level edges within this angle of each other agree on a roll; upright ones,
// which converge a little when the camera looks up or down, within this one.
constexpr double agreeing = 1.0 * CV_PI / 180;
constexpr double uprightAgreeing = 2.0 * CV_PI / 180;
// A line is found from the edges within `agreeing` of one edge's angle, and
// then takes in every edge along it within this angle: the short edges of a
// soft, bumpy ridge lean a little each way, and how many of them lean past
// `agreeing` depends on the grain and on how the picture was reduced, not on
// the scene.
constexpr double coveringAgreeing = 3 * agreeing;
// A short edge's slant is known only to about this many pixels of rise over
// its length: where the pixel grid cuts a soft edge of a couple dozen pixels
// makes it lean a few degrees more or less at another size of the picture.
constexpr double shortRise = 2.0;
// A roll needs a line whose edges cover this share of the width: the
// slanted lines of a level scene (a seat rail, a shelf seen in perspective)
// cover less, even where upright edges happen to lean their way.
constexpr double levelCoverage = 0.55;
// Edges running into the distance: those of this share of the width or
// longer, leaning at least twice the upright agreement away from a line and
// further than this from standing square to it, whose extension meets the
// line within this share of the width from their end and past the line's
// end (the edges of a road thin out and fade before they meet, the line's
// as much as theirs, and where they fade depends on the picture's size), or
// this far inside it, and that cross the line by no more than this share,
// count; edges of this share of the width in all make a vanishing point.
constexpr double vanishingEdge = 0.06;
constexpr double squareToLine = 15 * CV_PI / 180;
constexpr double vanishingGap = 0.2;
constexpr double vanishingNear = 0.08;
constexpr double vanishingInside = 0.02;
constexpr double vanishingSupport = 0.12;
// A water line is found from edges of this share of the width or longer,
// along a line that covers this share of it.
constexpr double straightEdge = 0.06;
constexpr double straightCoverage = 0.75;
// The long edges of a water line lie within this share of the width of it.
constexpr double straightBand = 0.004;
// A water line is in doubt while another line of long straight edges, one
// of them at least this share of the width, covers this share of it farther
// off, on an angle that differs from it by more than `agreeing` and no more
// than this one (a rail running to a horizon a degree or two off it); any
// roll is in doubt while a line across the picture disagrees with it so.
constexpr double straightDoubt = 0.35;
constexpr double doubtEdge = 0.35;
constexpr double straightDoubtApart = 3 * CV_PI / 180;
// Mean gradient (luma per pixel of the reduced plane) under which a picture
// has no detail to follow.
constexpr double minTexture = 0.004;

cv::Mat planeOf(std::span<const float> gray, int width, int height)
{
    return cv::Mat(height, width, CV_32F, const_cast<float *>(gray.data()));
}

double meanGradient(const cv::Mat &plane)
{
    cv::Mat gx, gy;
    cv::Sobel(plane, gx, CV_32F, 1, 0, 3, 1.0 / 8);
    cv::Sobel(plane, gy, CV_32F, 0, 1, 3, 1.0 / 8);
    return cv::mean(cv::abs(gx))[0] + cv::mean(cv::abs(gy))[0];
}

cv::CascadeClassifier loadCascade(const QString &resource)
{
    cv::CascadeClassifier detector;
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return detector;
    const QByteArray xml = file.readAll();
    try {
        cv::FileStorage storage(std::string(xml.constData(), size_t(xml.size())),
                                cv::FileStorage::READ | cv::FileStorage::MEMORY);
        if (storage.isOpened())
            detector.read(storage.getFirstTopLevelNode());
    } catch (const cv::Exception &) {
        return cv::CascadeClassifier();
    }
    return detector;
}

// The detector that finds faces, and a second one, trained apart, that
// confirms each of them: a strongly blurred picture makes the first answer
// with boxes on soft shapes (10 or 11 agreeing windows, as many as a blurred
// real face), which the second one does not see as faces, while it confirms
// every real face, sharp or out of focus (measured on portraits composited into
// 1080p frames, blurred up to 30 px).
struct FaceDetector {
    cv::CascadeClassifier find;
    cv::CascadeClassifier confirm;
    bool empty() const { return find.empty() || confirm.empty(); }
};

FaceDetector loadFaceDetector()
{
    return {loadCascade(QStringLiteral(":/vision/lbpcascade_frontalface.xml")),
            loadCascade(QStringLiteral(":/vision/lbpcascade_frontalface_improved.xml"))};
}

// A classifier keeps scratch state while it runs, and keeps its buffers (the
// size of the picture's whole pyramid, megabytes at 960 wide) for as long as
// it lives: a few are lent to whichever threads need one, rather than one
// held by every thread that ever looked for a face.
class DetectorPool {
public:
    class Loan {
    public:
        Loan(DetectorPool &pool, std::unique_ptr<FaceDetector> detector) : m_pool(pool), m_detector(std::move(detector))
        {}
        ~Loan() { m_pool.giveBack(std::move(m_detector)); }
        Loan(const Loan &) = delete;
        Loan &operator=(const Loan &) = delete;
        FaceDetector &operator*() const { return *m_detector; }

    private:
        DetectorPool &m_pool;
        std::unique_ptr<FaceDetector> m_detector;
    };

    Loan borrow()
    {
        std::unique_lock lock(m_mutex);
        m_returned.wait(lock, [this] { return !m_idle.empty() || m_made < maxDetectors; });
        if (!m_idle.empty()) {
            std::unique_ptr<FaceDetector> detector = std::move(m_idle.back());
            m_idle.pop_back();
            return Loan(*this, std::move(detector));
        }
        ++m_made;
        lock.unlock();
        return Loan(*this, std::make_unique<FaceDetector>(loadFaceDetector()));
    }

private:
    static constexpr int maxDetectors = 2;

    void giveBack(std::unique_ptr<FaceDetector> detector)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_idle.push_back(std::move(detector));
        }
        m_returned.notify_one();
    }

    std::mutex m_mutex;
    std::condition_variable m_returned;
    std::vector<std::unique_ptr<FaceDetector>> m_idle;
    int m_made = 0;
};

DetectorPool &detectors()
{
    static DetectorPool pool;
    return pool;
}

double ramp(double value, double from, double to) { return std::clamp((value - from) / (to - from), 0.0, 1.0); }

// A straight edge of the picture: its angle counter-clockwise from level
// (from -90 to 90 degrees, in radians), its length as it counts and its ends.
struct Edge {
    double angle;
    double length;
    cv::Vec4f ends;
};

// Level edges on about one angle: those along one straight line across the
// picture, or those of a grid at any height.
struct Line {
    double angle = 0;         // of the straight line through its edges
    double offset = 0;        // its distance from the picture's top left corner, along its normal
    double length = 0;        // of its edges
    double coverage = 0;      // share of the width its edges cover, gaps left out
    double uprightLength = 0; // of the upright edges that its roll would make vertical
    std::vector<size_t> edges;
};

double offsetOf(double angle, double x, double y) { return x * std::sin(angle) + y * std::cos(angle); }

// How much of the width the edges cover, along the direction `angle`, gaps
// left out.
double coverage(const std::vector<Edge> &level, const std::vector<size_t> &edges, double angle, int w)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    std::vector<std::pair<double, double>> spans;
    for (const size_t i : edges) {
        const Edge &e = level[i];
        const double a = e.ends[0] * c - e.ends[1] * s;
        const double b = e.ends[2] * c - e.ends[3] * s;
        spans.emplace_back(std::min(a, b), std::max(a, b));
    }
    std::sort(spans.begin(), spans.end());
    double covered = 0;
    std::optional<std::pair<double, double>> run;
    for (const auto &span : spans) {
        if (run && span.first <= run->second) {
            run->second = std::max(run->second, span.second);
            continue;
        }
        if (run)
            covered += run->second - run->first;
        run = span;
    }
    if (run)
        covered += run->second - run->first;
    return covered / w;
}

// The level edges on about one angle, at any height: the angle they agree
// on, their length and the share of the width they cover together.
Line bundleAt(const std::vector<Edge> &level, double start, int w)
{
    Line bundle;
    bundle.angle = start;
    // The mean of the agreeing edges, weighted by length, settles in a few rounds.
    for (int round = 0; round < 3; ++round) {
        std::vector<size_t> agreeingEdges;
        double sum = 0, angles = 0;
        for (size_t i = 0; i < level.size(); ++i)
            if (std::abs(level[i].angle - bundle.angle) <= agreeing) {
                agreeingEdges.push_back(i);
                sum += level[i].length;
                angles += level[i].angle * level[i].length;
            }
        if (agreeingEdges.empty())
            break;
        bundle.edges = std::move(agreeingEdges);
        bundle.length = sum;
        bundle.angle = angles / sum;
    }
    bundle.coverage = coverage(level, bundle.edges, bundle.angle, w);
    return bundle;
}

// The edges that lie along a line: within `band` of it at both ends, and
// within `coveringAgreeing` of its angle or `shortRise` of rising or falling
// along their length.
std::vector<size_t> edgesAlong(const std::vector<Edge> &level, double angle, double offset, double band)
{
    std::vector<size_t> along;
    for (size_t i = 0; i < level.size(); ++i) {
        const Edge &e = level[i];
        const double length = std::hypot(e.ends[2] - e.ends[0], e.ends[3] - e.ends[1]);
        if (std::abs(e.angle - angle) <= std::max(coveringAgreeing, std::asin(std::min(1.0, shortRise / length))) &&
            std::abs(offsetOf(angle, e.ends[0], e.ends[1]) - offset) <= band &&
            std::abs(offsetOf(angle, e.ends[2], e.ends[3]) - offset) <= band)
            along.push_back(i);
    }
    return along;
}

// The straight line through `edges`: least squares of the rows on the
// columns, over every point of every edge, each edge weighted by its counted
// length. `line` keeps its angle and offset when the edges stand one above
// the other.
void fitThrough(const std::vector<Edge> &level, const std::vector<size_t> &edges, Line &line)
{
    double sw = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const size_t i : edges) {
        const Edge &e = level[i];
        const double x0 = e.ends[0], y0 = e.ends[1], x1 = e.ends[2], y1 = e.ends[3];
        sw += e.length;
        sx += e.length * (x0 + x1) / 2;
        sy += e.length * (y0 + y1) / 2;
        sxx += e.length * (x0 * x0 + x0 * x1 + x1 * x1) / 3;
        sxy += e.length * (2 * x0 * y0 + x0 * y1 + x1 * y0 + 2 * x1 * y1) / 6;
    }
    if (!(sw > 0))
        return;
    const double mx = sx / sw;
    const double my = sy / sw;
    const double vxx = sxx / sw - mx * mx;
    if (!(vxx > 1e-9))
        return;
    line.angle = std::atan(-(sxy / sw - mx * my) / vxx); // image rows grow downwards
    line.offset = offsetOf(line.angle, mx, my);
}

// The length of a line's edges, and the share of the width they cover.
void measureAlong(const std::vector<Edge> &level, Line &line, int w)
{
    line.length = 0;
    for (const size_t i : line.edges)
        line.length += level[i].length;
    line.coverage = coverage(level, line.edges, line.angle, w);
}

// The line of the level edges that lie along `seed`'s: found first from the
// edges within `band` of it and `agreeing` of its angle, then fitted through
// every edge along it, each counting by its length.
//
// The fit takes the line's angle from where its edges lie across the width,
// not from their own slants: the short edges of a soft, bumpy ridge lean
// several degrees each way, and which of them agree with a seed depends on
// the grain and on how the picture was reduced, so their mean came out a few
// tenths of a degree apart from one seed, or one size of the picture, to the
// next; their positions along hundreds of pixels agree to hundredths.
Line lineAlong(const std::vector<Edge> &level, const Edge &seed, double band, int w)
{
    Line line;
    line.angle = seed.angle;
    line.offset = offsetOf(seed.angle, (seed.ends[0] + seed.ends[2]) / 2, (seed.ends[1] + seed.ends[3]) / 2);
    // The line through its edges, weighted by length, settles in a few rounds.
    for (int round = 0; round < 3; ++round) {
        std::vector<size_t> along;
        double sum = 0, angles = 0;
        for (size_t i = 0; i < level.size(); ++i) {
            const Edge &e = level[i];
            if (std::abs(e.angle - line.angle) > agreeing ||
                std::abs(offsetOf(line.angle, e.ends[0], e.ends[1]) - line.offset) > band ||
                std::abs(offsetOf(line.angle, e.ends[2], e.ends[3]) - line.offset) > band)
                continue;
            along.push_back(i);
            sum += e.length;
            angles += e.angle * e.length;
        }
        if (along.empty())
            break;
        line.edges = std::move(along);
        line.angle = angles / sum;
        double offsets = 0;
        for (const size_t i : line.edges) {
            const Edge &e = level[i];
            offsets += offsetOf(line.angle, (e.ends[0] + e.ends[2]) / 2, (e.ends[1] + e.ends[3]) / 2) * e.length;
        }
        line.offset = offsets / sum;
    }
    for (int round = 0; round < 3; ++round) {
        std::vector<size_t> along = edgesAlong(level, line.angle, line.offset, band);
        if (along.empty() || along == line.edges)
            break;
        line.edges = std::move(along);
        fitThrough(level, line.edges, line);
    }
    measureAlong(level, line, w);
    return line;
}

// Whether a line across the picture ends where other long edges, on other
// slants, run to as well: a vanishing point, where the edges of a road, a
// path or a field running into the distance meet. Such a line is one of
// those receding edges, not a horizon: a horizon passes through the
// vanishing point, with the picture's width on both sides of it. Edges that
// stand square to the line (posts, walls, towers standing on it) meet it
// wherever they stand and do not count.
bool endsInVanishingPoint(const Line &line, const std::vector<Edge> &level, const std::vector<cv::Vec4f> &segments,
                          int w)
{
    const double c = std::cos(line.angle);
    const double s = std::sin(line.angle);
    double first = std::numeric_limits<double>::max();
    double last = std::numeric_limits<double>::lowest();
    for (const size_t i : line.edges)
        for (const double t :
             {level[i].ends[0] * c - level[i].ends[1] * s, level[i].ends[2] * c - level[i].ends[3] * s}) {
            first = std::min(first, t);
            last = std::max(last, t);
        }
    double towardsFirst = 0;
    double towardsLast = 0;
    for (const cv::Vec4f &e : segments) {
        const double length = std::hypot(e[2] - e[0], e[3] - e[1]);
        if (length < vanishingEdge * w)
            continue;
        double apart = std::abs(std::atan2(-(e[3] - e[1]), e[2] - e[0]) - line.angle);
        apart = std::fmod(apart, CV_PI);
        apart = std::min(apart, CV_PI - apart);
        if (apart < 2 * uprightAgreeing || apart > CV_PI / 2 - squareToLine)
            continue;
        // Where the edge, carried on, meets the line: at or a little past
        // its own end, not across the line.
        const double o0 = offsetOf(line.angle, e[0], e[1]) - line.offset;
        const double o1 = offsetOf(line.angle, e[2], e[3]) - line.offset;
        if (std::abs(o0 - o1) < 1e-9)
            continue;
        const double u = o0 / (o0 - o1);
        const double beyond = u < 0 ? -u : u > 1 ? u - 1 : 0;
        const double across = u > 0 && u < 1 ? std::min(u, 1 - u) : 0;
        if (beyond * length > vanishingGap * w || across * length > vanishingNear * w)
            continue;
        const double x = e[0] + u * (e[2] - e[0]);
        const double y = e[1] + u * (e[3] - e[1]);
        // Past the line's end, or all but at it: a line that goes on past
        // the point is the horizon the point lies on.
        const double t = x * c - y * s;
        if (t <= first + vanishingInside * w && t >= first - vanishingGap * w)
            towardsFirst += length;
        if (t >= last - vanishingInside * w && t <= last + vanishingGap * w)
            towardsLast += length;
    }
    return std::max(towardsFirst, towardsLast) >= vanishingSupport * w;
}

// Lines across the picture taken from the top down, where each runs on
// about the angle of the one above it, are one pattern: how many heights
// the pattern of each line spans. A fan of planks in perspective turns a
// little from one line to the next and is one pattern too.
std::vector<int> patternHeights(const std::vector<Line> &lines, double band, int w)
{
    std::vector<int> heights(lines.size(), 1);
    auto middleHeight = [w](const Line &l) { return (l.offset - w / 2.0 * std::sin(l.angle)) / std::cos(l.angle); };
    std::vector<size_t> order(lines.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return std::tuple(middleHeight(lines[a]), lines[a].angle) < std::tuple(middleHeight(lines[b]), lines[b].angle);
    });
    size_t first = 0;
    int count = 1;
    for (size_t i = 1; i <= order.size(); ++i) {
        if (i < order.size() && std::abs(lines[order[i]].angle - lines[order[i - 1]].angle) <= agreeing) {
            if (middleHeight(lines[order[i]]) - middleHeight(lines[order[i - 1]]) > band)
                ++count;
            continue;
        }
        for (size_t j = first; j < i; ++j)
            heights[order[j]] = count;
        first = i;
        count = 1;
    }
    return heights;
}

// How far a line's edges lie from it: the root mean square of the distances
// of their ends, weighted by their counted length.
double spread(const std::vector<Edge> &level, const Line &line)
{
    double sum = 0, weight = 0;
    for (const size_t i : line.edges)
        for (int end = 0; end < 2; ++end) {
            const Edge &e = level[i];
            const double d = offsetOf(line.angle, e.ends[2 * end], e.ends[2 * end + 1]) - line.offset;
            sum += e.length * d * d;
            weight += e.length;
        }
    return weight > 0 ? std::sqrt(sum / weight) : 0;
}

// The lines through the level edges that cover at least `least` of the
// width, each found once: an edge along a line already found finds that
// line again.
std::vector<Line> linesThrough(const std::vector<Edge> &level, double band, int w, double least)
{
    std::vector<Line> lines;
    std::vector<bool> along(level.size(), false);
    for (size_t i = 0; i < level.size(); ++i) {
        if (along[i])
            continue;
        Line line = lineAlong(level, level[i], band, w);
        for (const size_t e : line.edges)
            along[e] = true;
        if (line.coverage >= least)
            lines.push_back(std::move(line));
    }
    return lines;
}

// The lines of long straight edges across the picture: a sea's or a lake's
// water line is drawn by the light in a few long pieces, where a bumpy crest
// beside it, lines of surf or a textured field break into short ones.
std::vector<Line> straightLines(const std::vector<Edge> &level, std::vector<Edge> &longEdges, double band, int w)
{
    longEdges.clear();
    for (const Edge &e : level)
        if (std::hypot(e.ends[2] - e.ends[0], e.ends[3] - e.ends[1]) >= straightEdge * w)
            longEdges.push_back(e);
    return linesThrough(longEdges, band, w, straightCoverage);
}

// The camera's roll from the straight edges of a picture w x h, or nothing
// when nothing level in the picture agrees on one.
//
// A level scene is made of level and upright lines: a horizon, a table edge
// or a shelf running across the picture, walls, posts and door frames. A
// rolled camera turns all of them by the same angle, so the roll is the
// angle of a straight line that runs across most of the width, which the
// upright edges, when there are any, agree with as well. A single slanted
// edge (a motorbike's frame, a seat rail, a stair rail, a car's side) covers
// only part of the width, and the upright edges of its scene contradict it.
// A horizon is one line: the parallel edges of planks, rails or road
// markings seen in perspective, or of a cladding, lie one above the other,
// and lines across the picture at three heights or more on one angle are
// such a pattern, not a horizon. Where two lines across the picture
// disagree, nothing tells which one is level: such a picture gives no
// horizon rather than a tilt. Upright edges alone never make a horizon:
// verticals converge when the camera looks up or down.
//
// Lengths are shares of the reduced picture's size and the thresholds are
// ramps rather than steps where a measure decides, so that an edge a pixel
// longer or shorter at another size of the same picture changes little.
std::optional<double> levelFromSegments(const std::vector<cv::Vec4f> &segments, int w, int h)
{
    std::vector<Edge> level;
    std::vector<Edge> upright;
    double uprightTotal = 0;
    for (const cv::Vec4f &s : segments) {
        const double dx = s[2] - s[0];
        const double dy = s[3] - s[1];
        const double length = std::hypot(dx, dy);
        // Short edges fade in rather than count from a fixed length on.
        const double counted = length * ramp(length, minEdge * w, maxShortEdge * w);
        if (counted <= 0)
            continue;
        double angle = std::atan2(-dy, dx); // image rows grow downwards
        if (angle > CV_PI / 2)
            angle -= CV_PI;
        else if (angle <= -CV_PI / 2)
            angle += CV_PI;
        if (std::abs(angle) <= maxRoll) {
            level.push_back({angle, counted, s});
        } else if (std::abs(angle) >= CV_PI / 2 - maxRoll) {
            // The roll that would make this edge vertical.
            upright.push_back({angle > 0 ? angle - CV_PI / 2 : angle + CV_PI / 2, counted, s});
            uprightTotal += counted;
        }
    }
    const double band = lineBand * w;
    // A line covering less is too little to make a line across the picture
    // even joined with another.
    std::vector<Line> lines = linesThrough(level, band, w, levelCoverage / 2);
    // Lines that share edges, or lie on one another within the height of a
    // bumpy ridge's crests and dips, are one line found from two seeds: one
    // line through them all, rather than two that each cover a little less of
    // the width, or disagree by a fraction of a degree, by where the grain of
    // one size of the picture broke the ridge's edges.
    auto heightAt = [](const Line &l, double x) { return (l.offset - x * std::sin(l.angle)) / std::cos(l.angle); };
    auto oneLine = [&](const Line &a, const Line &b) {
        if (std::find_first_of(a.edges.begin(), a.edges.end(), b.edges.begin(), b.edges.end()) != a.edges.end())
            return true;
        return std::abs(a.angle - b.angle) <= coveringAgreeing &&
               std::abs(heightAt(a, 0) - heightAt(b, 0)) <= ridgeBand * w &&
               std::abs(heightAt(a, w) - heightAt(b, w)) <= ridgeBand * w;
    };
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t a = 0; a < lines.size() && !joined; ++a)
            for (size_t b = a + 1; b < lines.size() && !joined; ++b) {
                if (!oneLine(lines[a], lines[b]))
                    continue;
                Line line = lines[a];
                line.edges.clear();
                std::set_union(lines[a].edges.begin(), lines[a].edges.end(), lines[b].edges.begin(),
                               lines[b].edges.end(), std::back_inserter(line.edges));
                fitThrough(level, line.edges, line);
                // Edges that scatter further than a ridge's crests and dips
                // about the line through them all are two lines that meet,
                // such as a rail running into the distance and the horizon
                // it runs to.
                if (spread(level, line) > ridgeBand * w / 2)
                    continue;
                measureAlong(level, line, w);
                lines[a] = std::move(line);
                lines.erase(lines.begin() + std::ptrdiff_t(b));
                joined = true;
            }
    }
    // Every line that covers part of the width, on a slant of its own and no
    // pattern's, casts doubt on a roll it disagrees with (see `decide`).
    // Counting those shorter than a roll needs keeps the doubt from coming
    // and going with a line a few pixels longer at another size.
    std::vector<Line> doubts = lines;
    {
        const std::vector<int> doubtHeights = patternHeights(doubts, band, w);
        for (size_t i = doubts.size(); i-- > 0;)
            if (doubtHeights[i] >= 3)
                doubts.erase(doubts.begin() + std::ptrdiff_t(i));
    }
    std::erase_if(lines, [](const Line &l) { return l.coverage < levelCoverage; });
    // How much the upright edges say: nothing below a fifth of the picture's
    // height in all, everything from two fifths on.
    const double uprightsSpeak = ramp(uprightTotal / h, 0.2, 0.4);
    // Where most of their length leans: the roll they stand for. Converging
    // verticals lean both ways about it.
    double uprightMiddle = 0;
    {
        std::sort(upright.begin(), upright.end(), [](const Edge &a, const Edge &b) {
            return std::tuple(a.angle, a.length) < std::tuple(b.angle, b.length);
        });
        double run = 0;
        for (const Edge &e : upright) {
            run += e.length;
            if (run >= uprightTotal / 2) {
                uprightMiddle = e.angle;
                break;
            }
        }
    }
    const std::vector<int> heights = patternHeights(lines, band, w);
    // How far upright edges that speak agree with a roll: not at all when
    // they lean another way, or when most of them stand apart from it.
    auto agreement = [&](const Line &roll) {
        return std::min(ramp(uprightTotal > 0 ? roll.uprightLength / uprightTotal : 0, 0.15, 0.35),
                        1 - ramp(std::abs(roll.angle - uprightMiddle), 0.5 * agreeing, 1.5 * agreeing));
    };
    auto withUprights = [&](Line roll) {
        for (const Edge &e : upright)
            if (std::abs(e.angle - roll.angle) <= uprightAgreeing)
                roll.uprightLength += e.length;
        return roll;
    };
    // The roll the best supported of `rolls` says, pulled by the upright
    // edges that agree with it, or nothing when they disagree.
    auto decide = [&](const std::vector<Line> &rolls, auto support, const std::vector<Line> &others,
                      double farthestDoubt, bool fartherOnly) -> std::optional<double> {
        if (rolls.empty())
            return std::nullopt;
        // Ties go to the smaller angle, so that the answer does not depend on the edges' order.
        const Line &best = *std::min_element(rolls.begin(), rolls.end(), [&](const Line &a, const Line &b) {
            return std::tuple(-support(a), a.angle) < std::tuple(-support(b), b.angle);
        });
        // Two lines across the picture on different angles: nothing tells which is level.
        if (std::any_of(rolls.begin(), rolls.end(),
                        [&](const Line &l) { return std::abs(l.angle - best.angle) > agreeing; }))
            return std::nullopt;
        // Level lines seen at a slant by perspective pull the level edges' angle
        // a little their way; the upright edges, when they speak, pull it back by
        // their length.
        const double uprightWeight = uprightsSpeak * best.uprightLength;
        const double roll = (best.angle * best.length + uprightMiddle * uprightWeight) / (best.length + uprightWeight);
        // Another line across the picture a little off the roll's angle, even
        // one taken for a road's or a rail's edge running into the distance,
        // or one the upright edges contradict, leaves the roll in doubt, and a
        // picture in doubt gives no horizon: a rail running to the horizon a
        // degree off it, or a room's level window bars under verticals that
        // lean as the camera looks down, read as a tilt of a level picture.
        // Lines of a pattern (planks, slats) are no such line; a water line
        // is doubted only by lines farther off than itself, not by the surf
        // or the shore before it.
        if (std::any_of(others.begin(), others.end(), [&](const Line &l) {
                const double apart = std::abs(l.angle - roll);
                return apart > agreeing && apart <= farthestDoubt &&
                       (!fartherOnly || heightAt(l, w / 2.0) < heightAt(best, w / 2.0) - band);
            }))
            return std::nullopt;
        return roll;
    };
    // A calm sea's or lake's water line runs straight across the picture,
    // while bands of cloud above it, lines of surf before it, or the crest
    // of a far shore and its reflection run on its angle at other heights:
    // lines at three heights, which the fit takes for a pattern or joins
    // into one line on a compromise angle. Of them only the water line is
    // made of long straight edges, so those alone are looked at first, as
    // lines that cross most of the picture. Their own pattern (slats, planks
    // in perspective), upright edges that contradict them and a vanishing
    // point rule them out as they rule out the fit's lines.
    {
        std::vector<Edge> longEdges;
        const std::vector<Line> straight = straightLines(level, longEdges, straightBand * w, w);
        const std::vector<int> straightHeights = patternHeights(straight, straightBand * w, w);
        std::vector<Line> straightDoubts = linesThrough(longEdges, straightBand * w, w, straightDoubt);
        {
            const std::vector<int> doubtHeights = patternHeights(straightDoubts, straightBand * w, w);
            for (size_t i = straightDoubts.size(); i-- > 0;) {
                double longest = 0;
                for (const size_t e : straightDoubts[i].edges)
                    longest = std::max(longest, longEdges[e].length);
                if (doubtHeights[i] >= 3 || longest < doubtEdge * w)
                    straightDoubts.erase(straightDoubts.begin() + std::ptrdiff_t(i));
            }
        }
        std::vector<Line> rolls;
        for (size_t i = 0; i < straight.size(); ++i) {
            Line l = withUprights(straight[i]);
            if (straightHeights[i] < 3 && uprightsSpeak * (1 - agreement(l)) <= 0.5 &&
                !endsInVanishingPoint(l, longEdges, segments, w))
                rolls.push_back(std::move(l));
        }
        // A line drawn in a few long pieces outweighs one of many short
        // ones, such as a line of surf that is straight only in places.
        auto pieces = [&](const Line &l) {
            double sum = 0;
            for (const size_t i : l.edges)
                sum += longEdges[i].length * longEdges[i].length / w;
            return sum + uprightsSpeak * l.uprightLength;
        };
        if (!rolls.empty())
            return decide(rolls, pieces, straightDoubts, straightDoubtApart, true);
    }
    std::vector<Line> rolls;
    // A line across the picture that is no pattern's, that upright edges do
    // not contradict, and that does not run into the distance.
    for (size_t i = 0; i < lines.size(); ++i) {
        Line l = withUprights(lines[i]);
        if (heights[i] < 3 && uprightsSpeak * (1 - agreement(l)) <= 0.5 && !endsInVanishingPoint(l, level, segments, w))
            rolls.push_back(std::move(l));
    }
    // The level and upright lines of a built scene (the floors, roofs and
    // windows of a street, the shelves and frames of a room) make a grid,
    // whose level edges at many heights say the roll once its upright edges
    // stand square to them: perspective and texture have no such uprights.
    if (uprightsSpeak > 0.5)
        for (size_t i = 0; i < level.size(); ++i) {
            if (i > 0 && level[i].angle == level[i - 1].angle)
                continue; // the same start, the same edges
            const Line grid = withUprights(bundleAt(level, level[i].angle, w));
            if (grid.coverage >= levelCoverage && uprightsSpeak * agreement(grid) > 0.5)
                rolls.push_back(grid);
        }
    return decide(
        rolls, [&](const Line &l) { return l.length + uprightsSpeak * l.uprightLength; }, doubts, straightDoubtApart,
        false);
}

} // namespace

RegistrationPlane registrationPlane(std::span<const float> gray, int width, int height)
{
    RegistrationPlane plane;
    if (width < 8 || height < 8 || gray.size() != size_t(width) * height)
        return plane;
    cv::Mat reduced = planeOf(gray, width, height);
    if (width > registrationWidth) {
        plane.scale = double(width) / registrationWidth;
        cv::resize(reduced, reduced, cv::Size(registrationWidth, std::max(8, int(std::lround(height / plane.scale)))),
                   0, 0, cv::INTER_AREA);
    }
    plane.width = reduced.cols;
    plane.height = reduced.rows;
    plane.pixels.resize(size_t(plane.width) * plane.height);
    cv::Mat into(plane.height, plane.width, CV_32F, plane.pixels.data());
    reduced.copyTo(into);
    plane.texture = meanGradient(reduced);
    return plane;
}

std::optional<QPointF> shift(std::span<const float> from, std::span<const float> to, int width, int height)
{
    if (width < 8 || height < 8 || from.size() != size_t(width) * height || to.size() != from.size())
        return std::nullopt;
    return shift(registrationPlane(from, width, height), registrationPlane(to, width, height));
}

std::optional<QPointF> shift(const RegistrationPlane &from, const RegistrationPlane &to)
{
    if (from.width <= 0 || from.width != to.width || from.height != to.height)
        return std::nullopt;
    if (from.texture < minTexture || to.texture < minTexture)
        return QPointF(0, 0);
    // Copies: when the planes already have a size the transform likes (320 x
    // 180 does), phaseCorrelate multiplies the window into its inputs in
    // place. A plane is shared by the pair before and the pair after it, so
    // that would change it under the other pair's feet, by thread timing.
    thread_local cv::Mat a, b;
    cv::Mat(from.height, from.width, CV_32F, const_cast<float *>(from.pixels.data())).copyTo(a);
    cv::Mat(to.height, to.width, CV_32F, const_cast<float *>(to.pixels.data())).copyTo(b);
    // The window keeps the frame edges from dominating the correlation; one
    // per thread, made again only when the size changes.
    thread_local cv::Mat window;
    if (window.size() != a.size())
        cv::createHanningWindow(window, a.size(), CV_32F);
    double response = 0;
    const cv::Point2d s = cv::phaseCorrelate(a, b, window, &response);
    if (!std::isfinite(s.x) || !std::isfinite(s.y))
        return std::nullopt;
    if (!(response >= minResponse))
        return QPointF(0, 0);
    return QPointF(s.x * to.scale, s.y * to.scale);
}

namespace {

// The roll read from the picture reduced to `side` on its longer side.
std::optional<double> rollAtSide(const cv::Mat &plane, int side)
{
    // The reduction averages every source pixel into the area it falls in,
    // before any rounding to bytes, so that a 960 px frame and a 4000 px
    // photo of the same scene come out as nearly the same picture.
    const double k = double(side) / std::max(plane.cols, plane.rows);
    cv::Mat reduced;
    cv::resize(plane, reduced,
               cv::Size(std::max(16, int(std::lround(plane.cols * k))), std::max(16, int(std::lround(plane.rows * k)))),
               0, 0, k < 1 ? cv::INTER_AREA : cv::INTER_LINEAR);
    cv::Mat bytes;
    reduced.convertTo(bytes, CV_8U, 255.0);
    // Grain left after the reduction would otherwise break long edges up.
    cv::GaussianBlur(bytes, bytes, cv::Size(0, 0), 1.0);
    std::vector<cv::Vec4f> found;
    cv::createLineSegmentDetector(cv::LSD_REFINE_STD)->detect(bytes, found);
    return levelFromSegments(found, bytes.cols, bytes.rows);
}

} // namespace

std::optional<double> horizonAngle(std::span<const float> gray, int width, int height)
{
    if (width < 16 || height < 16 || gray.size() != size_t(width) * height)
        return std::nullopt;
    // Every picture is looked at with the same longer side, whatever its size,
    // so that the same scene gives the same answer from a 960 px frame or a
    // 4000 px photo: the lengths in `levelFromSegments` are in pixels of that
    // picture.
    const cv::Mat plane = planeOf(gray, width, height);
    const std::optional<double> roll = rollAtSide(plane, horizonSide);
    if (!roll)
        return std::nullopt;
    // A smaller copy of the picture that reads another roll leaves it in
    // doubt: a line that the grain, the reduction or a few pixels more or
    // less of an edge made or broke reads differently there, and a level
    // picture must not be called tilted on such a line. A smaller copy that
    // finds nothing has only lost detail, which is no contradiction.
    const std::optional<double> again = rollAtSide(plane, doubtSide);
    if (again && std::abs(*again - *roll) > sameRoll)
        return std::nullopt;
    return roll;
}

bool faceDetectorReady() { return !(*detectors().borrow()).empty(); }

namespace {

// The box around a candidate face, half its size again on every side, and
// how much to scale that view so the face is about 96 pixels wide: both
// cascades see every candidate at the same size, whatever its size in the
// picture.
struct FaceView {
    cv::Rect around;
    cv::Mat view; // equalised
    double k = 1;
};

std::optional<FaceView> faceView(const cv::Mat &bytes, const cv::Rect &box)
{
    FaceView v;
    v.around = cv::Rect(box.x - box.width / 2, box.y - box.height / 2, box.width * 2, box.height * 2) &
               cv::Rect(0, 0, bytes.cols, bytes.rows);
    if (v.around.width < 8 || v.around.height < 8 || box.width <= 0)
        return std::nullopt;
    v.k = std::max(1.0, 96.0 / box.width);
    cv::resize(bytes(v.around), v.view, cv::Size(), v.k, v.k, cv::INTER_LINEAR);
    cv::equalizeHist(v.view, v.view);
    return v;
}

// Whether the second cascade also sees a face in the view, for faces from 0.6
// to 1.6 times the box.
bool confirmed(cv::CascadeClassifier &confirm, const FaceView &v, const cv::Rect &box)
{
    std::vector<cv::Rect> seen;
    const int smallest = int(box.width * v.k * 0.6);
    const int largest = std::max(smallest + 1, int(box.width * v.k * 1.6));
    confirm.detectMultiScale(v.view, seen, 1.1, 3, 0, cv::Size(smallest, smallest), cv::Size(largest, largest));
    return !seen.empty();
}

double overlap(const cv::Rect &a, const cv::Rect &b)
{
    const double common = (a & b).area();
    return common / std::max(1, std::min(a.area(), b.area()));
}

// The box of a face measured again, at the view's size and in scale steps of
// 3% rather than 10%: a search in 10% steps sizes a small face by whichever
// step it fell between (a face 4.5% of the width came out anywhere from 3.8%
// to 4.3%), while the finer search agrees with the box found at the face's own
// size within about 3% (measured on a portrait composited at 3.5 to 10% of the
// width, at 960 and 1024 wide). The box as it was when the finer search does
// not find the face again.
cv::Rect measured(cv::CascadeClassifier &find, const FaceView &v, const cv::Rect &box)
{
    std::vector<cv::Rect> seen;
    std::vector<int> votes;
    const int smallest = int(box.width * v.k * 0.7);
    const int largest = std::max(smallest + 1, int(box.width * v.k * 1.4));
    find.detectMultiScale(v.view, seen, votes, 1.03, 3, 0, cv::Size(smallest, smallest), cv::Size(largest, largest));
    votes.resize(seen.size(), 0);
    std::optional<cv::Rect> best;
    int bestVotes = -1;
    for (size_t i = 0; i < seen.size(); ++i) {
        const cv::Rect &s = seen[i];
        const cv::Rect back(v.around.x + int(std::lround(s.x / v.k)), v.around.y + int(std::lround(s.y / v.k)),
                            int(std::lround(s.width / v.k)), int(std::lround(s.height / v.k)));
        // The same face, not a neighbour that the wider view takes in.
        if (overlap(back, box) <= 0.5)
            continue;
        if (votes[i] > bestVotes || (votes[i] == bestVotes && std::tuple(back.y, back.x, back.width) <
                                                                  std::tuple(best->y, best->x, best->width))) {
            best = back;
            bestVotes = votes[i];
        }
    }
    return best ? *best : box;
}

// The centre of the picture, searched again at twice the size for faces the
// detector's smallest window misses at their own size (a face 4 to 6% of the
// width): the middle half of the width and the upper three quarters of the
// height, where framing puts a small person's face.
cv::Rect centreOf(int width, int height) { return cv::Rect(width / 4, 0, width / 2, height * 3 / 4); }

} // namespace

std::vector<Face> faces(std::span<const float> gray, int width, int height)
{
    std::vector<Face> found;
    if (width < 24 || height < 24 || gray.size() != size_t(width) * height)
        return found;
    cv::Mat bytes;
    planeOf(gray, width, height).convertTo(bytes, CV_8U, 255.0);
    cv::Mat equalised;
    cv::equalizeHist(bytes, equalised);
    const int minSide = std::max(24, int(std::lround(0.04 * width)));
    std::vector<cv::Rect> boxes, centreBoxes;
    std::vector<int> neighbours, centreNeighbours;
    const cv::Rect centre = centreOf(width, height);
    cv::Mat centreBytes;
    if (centre.width >= 24 && centre.height >= 24) {
        cv::resize(bytes(centre), centreBytes, cv::Size(), 2, 2, cv::INTER_LINEAR);
        cv::equalizeHist(centreBytes, centreBytes);
    }
    {
        const DetectorPool::Loan detector = detectors().borrow();
        if ((*detector).empty())
            return found;
        (*detector).find.detectMultiScale(equalised, boxes, neighbours, 1.1, 5, 0, cv::Size(minSide, minSide));
        if (!centreBytes.empty()) {
            // Only the small faces: from 5% of the width on they are found at
            // their own size (measured on a portrait composited at 3 to 10%),
            // and each size step of this search costs as much as one of the
            // whole picture.
            const int smallest = std::max(24, int(std::lround(0.03 * width * 2)));
            const int largest = std::max(smallest + 1, int(std::lround(0.07 * width * 2)));
            (*detector).find.detectMultiScale(centreBytes, centreBoxes, centreNeighbours, 1.1, 5, 0,
                                              cv::Size(smallest, smallest), cv::Size(largest, largest));
        }
        neighbours.resize(boxes.size(), 0);
        centreNeighbours.resize(centreBoxes.size(), 0);
        // A face found in both passes keeps its box at its own size, with the
        // stronger of the two evidences.
        for (size_t i = 0; i < centreBoxes.size(); ++i) {
            const cv::Rect &b = centreBoxes[i];
            const cv::Rect back(centre.x + int(std::lround(b.x / 2.0)), centre.y + int(std::lround(b.y / 2.0)),
                                int(std::lround(b.width / 2.0)), int(std::lround(b.height / 2.0)));
            bool merged = false;
            for (size_t j = 0; j < boxes.size() && !merged; ++j)
                if (overlap(back, boxes[j]) > 0.5) {
                    neighbours[j] = std::max(neighbours[j], centreNeighbours[i]);
                    merged = true;
                }
            if (!merged) {
                boxes.push_back(back);
                neighbours.push_back(centreNeighbours[i]);
            }
        }
        for (size_t i = 0; i < boxes.size(); ++i) {
            const std::optional<FaceView> view = faceView(bytes, boxes[i]);
            if (view && confirmed((*detector).confirm, *view, boxes[i])) {
                const cv::Rect r = measured((*detector).find, *view, boxes[i]);
                found.push_back({QRectF(double(r.x) / width, double(r.y) / height, double(r.width) / width,
                                        double(r.height) / height),
                                 neighbours[i]});
            }
        }
    }
    // The detector's threads may report in any order: a fixed one, so that the
    // same picture always gives the same list.
    std::sort(found.begin(), found.end(), [](const Face &a, const Face &b) {
        return std::tuple(a.box.y(), a.box.x(), a.box.width(), a.neighbours) <
               std::tuple(b.box.y(), b.box.x(), b.box.width(), b.neighbours);
    });
    return found;
}

// The quality multiplies three parts, each from 0 to 1:
// - detail: the face at its own size, held between 64 and 160 pixels square,
//   its Laplacian variance over its own variance (so that contrast and
//   brightness do not count), on a log scale from 0.01 (a face blurred past
//   focus: a 4 px blur at 1080p measures 0.007 to 0.0095) to 0.032 (a sharp
//   face measures 0.032 to 0.18);
// - exposure: the face's mean luma, full between 0.2 and 0.85, none under
//   0.06 or over 0.97;
// - strength: 0.6 for a face barely detected (5 agreeing windows), rising to 1
//   at 20 agreeing windows.
// Calibrated on a portrait composited into 1080p frames at 10% and 25% of the
// width: sharp and well lit it scores 0.95 to 1; blurred by 4 px, under 0.15;
// lit at a tenth, 0.
double faceQuality(std::span<const float> gray, int width, int height, const QRect &area, int neighbours)
{
    const QRect r = area.intersected(QRect(0, 0, width, height));
    if (r.width() < 4 || r.height() < 4 || gray.size() != size_t(width) * height)
        return 0;
    const cv::Mat face = planeOf(gray, width, height)(cv::Rect(r.x(), r.y(), r.width(), r.height()));
    cv::Mat sample;
    const int side = std::clamp(r.width(), 64, 160);
    cv::resize(face, sample, cv::Size(side, side), 0, 0, face.cols > side ? cv::INTER_AREA : cv::INTER_LINEAR);
    cv::Scalar mean, deviation;
    cv::meanStdDev(sample, mean, deviation);
    const double variance = deviation[0] * deviation[0];
    cv::Mat laplacian;
    cv::Laplacian(sample, laplacian, CV_32F, 1);
    cv::Scalar lapMean, lapDeviation;
    cv::meanStdDev(laplacian, lapMean, lapDeviation);
    const double detailRatio = variance > 1e-8 ? lapDeviation[0] * lapDeviation[0] / variance : 0;
    const double detail = detailRatio > 0 ? ramp(std::log10(detailRatio), std::log10(0.01), std::log10(0.032)) : 0;
    const double luma = mean[0];
    const double exposure = std::min(ramp(luma, 0.06, 0.2), ramp(luma, 0.97, 0.85));
    const double strength = 0.6 + 0.4 * ramp(neighbours, 5, 20);
    return std::clamp(detail * exposure * strength, 0.0, 1.0);
}

} // namespace ImageVision
