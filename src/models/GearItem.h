/*
 * Declares the stored gear item record. Each property reads and writes one column of the record by
 * index through the Record base, and each setter emits its signal only when setAt or
 * setOptionalTextAt returns true. The indices 0 to 6 must match the column order of the schema
 * built in GearItemRecord.cpp. The date column holds microseconds that addedAt converts through
 * the clock helpers, and the two optional texts have plain-text twins for screens.
 */
#pragma once

#include "store/Record.h"

#include <QDateTime>
#include <optional>

// --- includes: hand-written below this line ---
#include "GearKind.h"
// --- end includes ---

class GearItem : public Record {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString kindRaw READ kindRaw WRITE setKindRaw NOTIFY kindRawChanged)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY notesChanged)
    Q_PROPERTY(QDateTime addedAt READ addedAt WRITE setAddedAt NOTIFY addedAtChanged)
    Q_PROPERTY(QString modelID READ modelIDText WRITE setModelIDText NOTIFY modelIDChanged)
    Q_PROPERTY(bool isPrimary READ isPrimary WRITE setIsPrimary NOTIFY isPrimaryChanged)
    Q_PROPERTY(QString syncID READ syncIDText WRITE setSyncIDText NOTIFY syncIDChanged)

public:
    static const RecordSchema &staticSchema();
    const RecordSchema &schema() const override { return staticSchema(); }
    // The store materialises fetched records through this; it applies the field defaults.
    GearItem();

    // Index 0 is the name column; every accessor below pairs with the column at the same position
    // in staticSchema.
    QString name() const { return textAt(0); }
    void setName(const QString &v)
    {
        if (setAt(0, v))
            emit nameChanged();
    }
    // The kind is kept as free text; nothing here checks it, and gearKindOrOther reads unknown
    // text as other.
    QString kindRaw() const { return textAt(1); }
    void setKindRaw(const QString &v)
    {
        if (setAt(1, v))
            emit kindRawChanged();
    }
    QString notes() const { return textAt(2); }
    void setNotes(const QString &v)
    {
        if (setAt(2, v))
            emit notesChanged();
    }
    // Reads the microseconds column back as a UTC QDateTime.
    QDateTime addedAt() const;
    void setAddedAt(const QDateTime &v);
    // The raw stored value; setting it directly skips the date conversion and its millisecond
    // rounding.
    qint64 addedAtMicros() const { return intAt(3); }
    void setAddedAtMicros(qint64 v)
    {
        if (setAt(3, v))
            emit addedAtChanged();
    }
    std::optional<QString> modelID() const { return optionalTextAt(4); }
    void setModelID(const std::optional<QString> &v)
    {
        if (setOptionalTextAt(4, v))
            emit modelIDChanged();
    }
    // An absent model id reads as an empty string, which setModelIDText turns back into absent.
    QString modelIDText() const { return modelID().value_or(QString()); }
    // From screens: an empty text means absent.
    void setModelIDText(const QString &v) { setModelID(v.isEmpty() ? std::nullopt : std::optional<QString>(v)); }
    bool isPrimary() const { return boolAt(5); }
    void setIsPrimary(bool v)
    {
        if (setAt(5, v))
            emit isPrimaryChanged();
    }
    std::optional<QString> syncID() const { return optionalTextAt(6); }
    void setSyncID(const std::optional<QString> &v)
    {
        if (setOptionalTextAt(6, v))
            emit syncIDChanged();
    }
    QString syncIDText() const { return syncID().value_or(QString()); }
    // From screens: an empty text means absent.
    void setSyncIDText(const QString &v) { setSyncID(v.isEmpty() ? std::nullopt : std::optional<QString>(v)); }

    // --- initializers and derived views: hand-written below this line ---
    // Designated initializer: does not insert the record.
    GearItem(const QString &name, GearKind kind, const QString &notes, const std::optional<QString> &modelID,
             bool isPrimary);
    // --- end derived views ---

signals:
    // addedAtChanged fires from both the date setter and the microseconds setter.
    void nameChanged();
    void kindRawChanged();
    void notesChanged();
    void addedAtChanged();
    void modelIDChanged();
    void isPrimaryChanged();
    void syncIDChanged();
};
