#pragma once

#include "store/Record.h"

#include <QDateTime>
#include <optional>

// --- includes: hand-written below this line ---
// --- end includes ---

class LessonProgress : public Record {
    Q_OBJECT
    Q_PROPERTY(QString lessonID READ lessonID WRITE setLessonID NOTIFY lessonIDChanged)
    Q_PROPERTY(bool cardsRead READ cardsRead WRITE setCardsRead NOTIFY cardsReadChanged)
    Q_PROPERTY(qint64 bestScore READ bestScore WRITE setBestScore NOTIFY bestScoreChanged)
    Q_PROPERTY(qint64 quizTotal READ quizTotal WRITE setQuizTotal NOTIFY quizTotalChanged)
    Q_PROPERTY(bool drillDone READ drillDone WRITE setDrillDone NOTIFY drillDoneChanged)
    Q_PROPERTY(QDateTime updatedAt READ updatedAt WRITE setUpdatedAt NOTIFY updatedAtChanged)

public:
    static const RecordSchema &staticSchema();
    const RecordSchema &schema() const override { return staticSchema(); }
    // The store materialises fetched records through this; it applies the field defaults.
    LessonProgress();

    QString lessonID() const { return textAt(0); }
    void setLessonID(const QString &v)
    {
        if (setAt(0, v))
            emit lessonIDChanged();
    }
    bool cardsRead() const { return boolAt(1); }
    void setCardsRead(bool v)
    {
        if (setAt(1, v))
            emit cardsReadChanged();
    }
    qint64 bestScore() const { return intAt(2); }
    void setBestScore(qint64 v)
    {
        if (setAt(2, v))
            emit bestScoreChanged();
    }
    qint64 quizTotal() const { return intAt(3); }
    void setQuizTotal(qint64 v)
    {
        if (setAt(3, v))
            emit quizTotalChanged();
    }
    bool drillDone() const { return boolAt(4); }
    void setDrillDone(bool v)
    {
        if (setAt(4, v))
            emit drillDoneChanged();
    }
    QDateTime updatedAt() const;
    void setUpdatedAt(const QDateTime &v);
    qint64 updatedAtMicros() const { return intAt(5); }
    void setUpdatedAtMicros(qint64 v)
    {
        if (setAt(5, v))
            emit updatedAtChanged();
    }

    // --- initializers and derived views: hand-written below this line ---
    // Designated initializer: does not insert the record.
    explicit LessonProgress(const QString &lessonID);

    // Derived views
    // The mean of the quiz ratio, the cards flag and the drill flag; 0.99 or more counts as finished.
    Q_INVOKABLE double completion() const;
    // --- end derived views ---

signals:
    void lessonIDChanged();
    void cardsReadChanged();
    void bestScoreChanged();
    void quizTotalChanged();
    void drillDoneChanged();
    void updatedAtChanged();

private:
    friend class ModelContext;
    void copyFieldsFrom(const Record &other) override;
};
