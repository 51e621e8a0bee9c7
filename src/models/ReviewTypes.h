#pragma once

#include "L.h"
#include "RawEnum.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <array>
#include <optional>

// The graded results of a footage review, as a saved review keeps them in JSON.

// The 18 review checks, in declaration (report) order.
enum class CheckID {
    exposure,
    highlights,
    exposureStability,
    whiteBalance,
    shake,
    smoothness,
    holds,
    horizon,
    framing,
    faceFocus,
    audioClipping,
    audioLevel,
    audioNoise,
    duration,
    frameRate,
    handheldShutter,
    highISO,
    file,
};

// Declared in severity order: reports list their checks by it.
enum class CheckStatus { fail, warn, pass, info };

enum class ReviewKind { video, photo };

template <> struct EnumTraits<CheckID> {
    static constexpr std::array<CheckID, 18> all = sequentialCases<CheckID, 18>();
    static const char *raw(CheckID id);
};

template <> struct EnumTraits<CheckStatus> {
    static constexpr std::array<CheckStatus, 4> all = sequentialCases<CheckStatus, 4>();
    static const char *raw(CheckStatus status);
};

template <> struct EnumTraits<ReviewKind> {
    static constexpr std::array<ReviewKind, 2> all = sequentialCases<ReviewKind, 2>();
    static const char *raw(ReviewKind kind);
};

// One graded check. JSON keys "id", "status", "value", "what", "why" and,
// only when there is advice, "fix".
struct ReviewCheck {
    CheckID id = CheckID::exposure;
    CheckStatus status = CheckStatus::info;
    L value;
    L what;
    L why;
    std::optional<L> fix;

    bool operator==(const ReviewCheck &o) const = default;

    QJsonObject toJson() const;
    // Strict: the five required keys must be present with the right types and
    // known raw values; a missing or null "fix" reads as absent. Other keys are ignored.
    static std::optional<ReviewCheck> fromJson(const QJsonValue &value, QString *error = nullptr);

    // A list of checks as one compact JSON array, in list order.
    static QByteArray listToJsonBytes(const QList<ReviewCheck> &checks);
    // All or nothing: one bad element fails the whole array.
    static std::optional<QList<ReviewCheck>> listFromJsonBytes(const QByteArray &bytes, QString *error = nullptr);
};

size_t qHash(const ReviewCheck &check, size_t seed = 0) noexcept;

// One point of a chart: seconds from the start and the value at that time.
struct TimePoint {
    double t = 0;
    double v = 0;

    bool operator==(const TimePoint &o) const = default;

    QJsonObject toJson() const;
    static std::optional<TimePoint> fromJson(const QJsonValue &value, QString *error = nullptr);
};

// The three chart series of a review, each in time order.
struct ReviewTimeline {
    QList<TimePoint> exposure;
    QList<TimePoint> motion;
    QList<TimePoint> audio;

    bool operator==(const ReviewTimeline &o) const = default;

    // JSON has no NaN or infinity: a timeline holding one cannot be encoded and
    // gives nullopt here, empty bytes from toJsonBytes().
    std::optional<QJsonObject> toJson() const;
    QByteArray toJsonBytes() const;
    // Strict: all three keys required, each an array of {"t", "v"} numbers.
    static std::optional<ReviewTimeline> fromJson(const QJsonValue &value, QString *error = nullptr);
    static std::optional<ReviewTimeline> fromJsonBytes(const QByteArray &bytes, QString *error = nullptr);
};
