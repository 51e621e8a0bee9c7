#pragma once

#include "AppMode.h"
#include "L.h"
#include "RawEnum.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <set>

// The value types the built-in course is written in. Only a lesson's id is
// ever stored (in lesson progress and in reviews of drill takes).

// The 13 teaching diagrams; stored and looked up by case name.
enum class LessonDiagram {
    exposureTriangle,
    shutterAngle,
    motionBlur,
    kelvin,
    shotSizes,
    thirds,
    focalLengths,
    depthOfField,
    threePoint,
    lavPlacement,
    audioMeter,
    fiveShot,
    histogram,
};

template <> struct EnumTraits<LessonDiagram> {
    static constexpr std::array<LessonDiagram, 13> all = sequentialCases<LessonDiagram, 13>();
    static const char *raw(LessonDiagram diagram);
};

// Topics of the tips rewritten for the user's camera. They have no stored
// form, so there is deliberately no raw value.
enum class CameraTip {
    frameRates,
    stabilisation,
    profiles,
    exposureTools,
    autofocus,
    whiteBalance,
    ndFilter,
    focal,
    aperture,
    photoShutter,
    photoFormats,
    photoAF,
    audioInput,
};

template <> struct EnumTraits<CameraTip> {
    static constexpr std::array<CameraTip, 13> all = sequentialCases<CameraTip, 13>();
};

// The illustration of a card: a diagram, a technique (by id) or nothing.
class LessonVisual {
public:
    enum class Kind { diagram, technique, none };

    LessonVisual() = default;
    static LessonVisual ofDiagram(LessonDiagram diagram) { return LessonVisual(Kind::diagram, diagram, {}); }
    static LessonVisual ofTechnique(QString techniqueID)
    {
        return LessonVisual(Kind::technique, LessonDiagram::exposureTriangle, std::move(techniqueID));
    }
    static LessonVisual none() { return LessonVisual(); }

    Kind kind() const { return m_kind; }
    std::optional<LessonDiagram> diagram() const
    {
        return m_kind == Kind::diagram ? std::optional(m_diagram) : std::nullopt;
    }
    std::optional<QString> technique() const
    {
        return m_kind == Kind::technique ? std::optional(m_technique) : std::nullopt;
    }

    bool operator==(const LessonVisual &o) const
    {
        return m_kind == o.m_kind && diagram() == o.diagram() && technique() == o.technique();
    }

private:
    LessonVisual(Kind kind, LessonDiagram diagram, QString technique)
        : m_kind(kind), m_diagram(diagram), m_technique(std::move(technique))
    {}

    Kind m_kind = Kind::none;
    LessonDiagram m_diagram = LessonDiagram::exposureTriangle;
    QString m_technique;
};

// One card of the reading part. Its identity is the English title, so the
// cards of one lesson need distinct English titles.
struct LessonCard {
    L title;
    L body;
    LessonVisual visual;
    std::optional<CameraTip> tip;

    const QString &id() const { return title.en; }
};

// Its identity is the English question, so one quiz never repeats one.
struct QuizQuestion {
    L question;
    QList<L> options;
    int answer = 0; // index into options
    L why;

    const QString &id() const { return question.en; }
};

struct Drill {
    L task;
    QList<L> checklist;     // ticked before the drill can be marked done
    QStringList techniques; // technique ids offered as references, possibly none
};

struct Lesson {
    QString id; // stable lower-case key, see LessonIDs
    L title;
    L summary;
    QString symbol;
    std::set<AppMode> modes; // the courses (video, photo or both) that list the lesson
    QList<LessonCard> cards;
    QList<QuizQuestion> quiz;
    Drill drill;
};

// The ids of the built-in lessons, in the order of the built-in lesson list.
namespace LessonIDs {
inline constexpr const char *videoExposure = "video-exposure";
inline constexpr const char *photoExposure = "photo-exposure";
inline constexpr const char *videoColour = "video-colour";
inline constexpr const char *photoColour = "photo-colour";
inline constexpr const char *composition = "composition";
inline constexpr const char *lenses = "lenses";
inline constexpr const char *focus = "focus";
inline constexpr const char *lighting = "lighting";
inline constexpr const char *videoMovement = "video-movement";
inline constexpr const char *videoCoverage = "video-coverage";
inline constexpr const char *photoStorytelling = "photo-storytelling";
inline constexpr const char *videoAudio = "video-audio";

inline constexpr std::array<const char *, 12> all = {
    videoExposure, photoExposure, videoColour,   photoColour,   composition,       lenses,
    focus,         lighting,      videoMovement, videoCoverage, photoStorytelling, videoAudio,
};
} // namespace LessonIDs
