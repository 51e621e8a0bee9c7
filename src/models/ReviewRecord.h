/*
 * ReviewRecord keeps one saved footage review as a Record with eleven columns, reached by position
 * 0 through 10 in the order of its schema. Each property getter reads its column through a typed
 * accessor. Each setter writes through a setAt variant and emits its change signal only when that
 * call returns true. Optional text columns also have a *Text pair for screens, which maps absent
 * to and from an empty string. The checks, timeline and advice note are stored as JSON bytes, and
 * the derived views at the end decode them again on every call.
 */
#pragma once

#include "store/Record.h"

#include <QDateTime>
#include <optional>

// --- includes: hand-written below this line ---
#include "L.h"
#include "ReviewTypes.h"
// --- end includes ---

class ReviewRecord : public Record {
    Q_OBJECT
    Q_PROPERTY(QDateTime createdAt READ createdAt WRITE setCreatedAt NOTIFY createdAtChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString kindRaw READ kindRaw WRITE setKindRaw NOTIFY kindRawChanged)
    Q_PROPERTY(QString lessonID READ lessonIDText WRITE setLessonIDText NOTIFY lessonIDChanged)
    Q_PROPERTY(QString mediaSummary READ mediaSummary WRITE setMediaSummary NOTIFY mediaSummaryChanged)
    Q_PROPERTY(bool hasThumbnail READ hasThumbnail NOTIFY thumbnailChanged)
    Q_PROPERTY(QByteArray checksData READ checksData WRITE setChecksData NOTIFY checksDataChanged)
    Q_PROPERTY(QByteArray timelineData READ timelineData WRITE setTimelineData NOTIFY timelineDataChanged)
    Q_PROPERTY(QString deviceName READ deviceNameText WRITE setDeviceNameText NOTIFY deviceNameChanged)
    Q_PROPERTY(bool hasAdviceNoteData READ hasAdviceNoteData NOTIFY adviceNoteDataChanged)
    Q_PROPERTY(
        QString adviceCameraName READ adviceCameraNameText WRITE setAdviceCameraNameText NOTIFY adviceCameraNameChanged)

public:
    // This is the single schema shared by all ReviewRecord instances; schema() forwards to it so
    // code holding a Record can reach it.
    static const RecordSchema &staticSchema();
    const RecordSchema &schema() const override { return staticSchema(); }
    // The store materialises fetched records through this; it applies the field defaults.
    ReviewRecord();

    QDateTime createdAt() const;
    void setCreatedAt(const QDateTime &v);
    // Column 0 holds microseconds as an integer, and createdAt() converts it through Clock.
    qint64 createdAtMicros() const { return intAt(0); }
    void setCreatedAtMicros(qint64 v)
    {
        if (setAt(0, v))
            emit createdAtChanged();
    }
    QString title() const { return textAt(1); }
    void setTitle(const QString &v)
    {
        if (setAt(1, v))
            emit titleChanged();
    }
    // This is the raw kind text; kind() treats only exactly "photo" as photo.
    QString kindRaw() const { return textAt(2); }
    void setKindRaw(const QString &v)
    {
        if (setAt(2, v))
            emit kindRawChanged();
    }
    // Index 3 is an optional text column, so an absent value is distinct from an empty string
    // here. The *Text pair below folds the two together.
    std::optional<QString> lessonID() const { return optionalTextAt(3); }
    void setLessonID(const std::optional<QString> &v)
    {
        if (setOptionalTextAt(3, v))
            emit lessonIDChanged();
    }
    // An absent lesson ID shows as an empty string, which setLessonIDText turns back into absent,
    // so a screen round-trip keeps absent as absent.
    QString lessonIDText() const { return lessonID().value_or(QString()); }
    // From screens: an empty text means absent.
    void setLessonIDText(const QString &v) { setLessonID(v.isEmpty() ? std::nullopt : std::optional<QString>(v)); }
    QString mediaSummary() const { return textAt(4); }
    void setMediaSummary(const QString &v)
    {
        if (setAt(4, v))
            emit mediaSummaryChanged();
    }
    // Kept in a file beside the store; read on first use.
    std::optional<QByteArray> thumbnail() const { return externalAt(5); }
    void setThumbnail(const std::optional<QByteArray> &v)
    {
        if (setExternalAt(5, v))
            emit thumbnailChanged();
    }
    // This calls thumbnail(), so asking the property can read the external file.
    bool hasThumbnail() const { return thumbnail().has_value(); }
    // These are the bytes written by ReviewCheck::listToJsonBytes; checks() decodes them.
    QByteArray checksData() const { return bytesAt(6); }
    void setChecksData(const QByteArray &v)
    {
        if (setAt(6, v))
            emit checksDataChanged();
    }
    // These are the bytes written by ReviewTimeline::toJsonBytes. They are empty when the timeline
    // held a non-finite point.
    QByteArray timelineData() const { return bytesAt(7); }
    void setTimelineData(const QByteArray &v)
    {
        if (setAt(7, v))
            emit timelineDataChanged();
    }
    std::optional<QString> deviceName() const { return optionalTextAt(8); }
    void setDeviceName(const std::optional<QString> &v)
    {
        if (setOptionalTextAt(8, v))
            emit deviceNameChanged();
    }
    QString deviceNameText() const { return deviceName().value_or(QString()); }
    // From screens: an empty text means absent.
    void setDeviceNameText(const QString &v) { setDeviceName(v.isEmpty() ? std::nullopt : std::optional<QString>(v)); }
    // The advice note stays in its encoded form here; adviceNote() decodes it with L.
    std::optional<QByteArray> adviceNoteData() const { return optionalBytesAt(9); }
    void setAdviceNoteData(const std::optional<QByteArray> &v)
    {
        if (setOptionalBytesAt(9, v))
            emit adviceNoteDataChanged();
    }
    // This tests the stored variant of column 9 directly instead of going through
    // adviceNoteData().
    bool hasAdviceNoteData() const { return columnValue(9).isValid(); }
    std::optional<QString> adviceCameraName() const { return optionalTextAt(10); }
    void setAdviceCameraName(const std::optional<QString> &v)
    {
        if (setOptionalTextAt(10, v))
            emit adviceCameraNameChanged();
    }
    // This is the screen-facing text, with an absent camera name shown as an empty string.
    QString adviceCameraNameText() const { return adviceCameraName().value_or(QString()); }
    // From screens: an empty text means absent.
    void setAdviceCameraNameText(const QString &v)
    {
        setAdviceCameraName(v.isEmpty() ? std::nullopt : std::optional<QString>(v));
    }

    // --- initializers and derived views: hand-written below this line ---
    // Designated initializer: does not insert the record.
    ReviewRecord(const QString &title, ReviewKind kind, const std::optional<QString> &lessonID,
                 const QString &mediaSummary, const std::optional<QByteArray> &thumbnail,
                 const QList<ReviewCheck> &checks, const ReviewTimeline &timeline,
                 const std::optional<QString> &deviceName, const std::optional<L> &adviceNote,
                 const std::optional<QString> &adviceCameraName);

    // Derived views
    // Each of these decodes the stored bytes afresh; unreadable data reads as empty.
    // Photo only when kindRaw is exactly "photo".
    ReviewKind kind() const;
    // The whole list, or an empty list when the bytes fail to decode.
    QList<ReviewCheck> checks() const;
    // Three empty series when the data cannot be read.
    ReviewTimeline timeline() const;
    // This returns nullopt when the column is absent; otherwise it returns whatever
    // L::fromJsonBytes yields.
    std::optional<L> adviceNote() const;
    // How many checks have this status.
    int count(CheckStatus status) const;
    // --- end derived views ---

signals:
    // Each signal is raised by its own setter, and the QML-only properties share them.
    // hasThumbnail follows thumbnailChanged, and hasAdviceNoteData follows adviceNoteDataChanged.
    void createdAtChanged();
    void titleChanged();
    void kindRawChanged();
    void lessonIDChanged();
    void mediaSummaryChanged();
    void thumbnailChanged();
    void checksDataChanged();
    void timelineDataChanged();
    void deviceNameChanged();
    void adviceNoteDataChanged();
    void adviceCameraNameChanged();
};
