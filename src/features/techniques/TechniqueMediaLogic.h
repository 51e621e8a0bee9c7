#pragma once

#include "models/Technique.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <optional>

// What a technique's media area shows: its clip (or the lighter preview
// clip), a still image, the animated camera preview of its move, or the
// placeholder. A clip or image that is not installed falls through to what a
// technique without media shows, so the area is never left blank.
class TechniqueMediaLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString techniqueId READ techniqueId WRITE setTechniqueId NOTIFY choiceChanged)
    // A clip that overrides the technique's own media; empty for none.
    Q_PROPERTY(QString clipName READ clipName WRITE setClipName NOTIFY choiceChanged)
    Q_PROPERTY(bool preview READ preview WRITE setPreview NOTIFY choiceChanged)
    // "video", "image", "animated" or "placeholder".
    Q_PROPERTY(QString kind READ kind NOTIFY choiceChanged)
    // The clip or image name shown (video and image).
    Q_PROPERTY(QString name READ name NOTIFY choiceChanged)
    Q_PROPERTY(QUrl source READ source NOTIFY choiceChanged)
    // Raw move id of the animated preview.
    Q_PROPERTY(QString move READ move NOTIFY choiceChanged)
    // The category symbol of the placeholder.
    Q_PROPERTY(QString symbol READ symbol NOTIFY choiceChanged)
    // Frames of the small animated preview's loop: one per preview clock tick.
    Q_PROPERTY(int previewFrames READ previewFrames CONSTANT)

public:
    struct Choice {
        enum class Kind { video, image, animated, placeholder };
        Kind kind = Kind::placeholder;
        QString name;               // clip or image name
        QString path;               // its file
        std::optional<MoveID> move; // animated
        QString symbol;             // placeholder

        bool operator==(const Choice &) const = default;
    };

    // Loop period of the animated preview, for every move.
    static constexpr double previewPeriod = 5.5;
    static int previewFrames();

    explicit TechniqueMediaLogic(QObject *parent = nullptr);

    static Choice choose(const Technique &technique, const QString &clip, bool preview);
    // The animated preview's phase at a wall-clock time (microseconds since the
    // Unix epoch), counted from 1 January 2001 UTC so every preview of a move
    // shows the same moment of its loop.
    static double previewPhaseAt(qint64 micros);
    Q_INVOKABLE static double previewPhase();

    QString techniqueId() const { return m_techniqueId; }
    void setTechniqueId(const QString &id);
    QString clipName() const { return m_clip; }
    void setClipName(const QString &clip);
    bool preview() const { return m_preview; }
    void setPreview(bool preview);

    QString kind() const;
    QString name() const { return m_choice.name; }
    QUrl source() const;
    QString move() const;
    QString symbol() const { return m_choice.symbol; }
    const Choice &choice() const { return m_choice; }

signals:
    void choiceChanged();

private:
    void update();

    QString m_techniqueId;
    QString m_clip;
    bool m_preview = false;
    Choice m_choice;
};
