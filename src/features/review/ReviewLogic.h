#pragma once

#include "ReviewTypes.h"

#include <QAbstractListModel>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class ModelContext;
class ReviewRecord;
class LessonProgress;

namespace ReviewTexts {
// "data:" URL of a record's thumbnail; empty when it has none.
QString thumbnailUrl(const ReviewRecord *record);
// Abbreviated date and short time in the locale of the resolved language.
QString dateText(const QDateTime &when);
// The symbol of a recording device: "iphone" for phones, else "camera".
QString deviceSymbol(const QString &deviceName);
// "fail", "warn", "pass", "info".
QString statusName(CheckStatus status);
// How many checks have a status, as a screen reader says it: "3 failed",
// "1 warning", "8 passed".
L countText(CheckStatus status, int count);
} // namespace ReviewTexts

// Every saved review, newest first. Inserting or deleting a review touches
// only its own row.
class ReviewListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles { RecordRole = Qt::UserRole + 1, SectionRole };

    explicit ReviewListModel(QObject *parent = nullptr);
    explicit ReviewListModel(ModelContext *context, QObject *parent = nullptr);

    int count() const { return int(m_records.size()); }
    const QList<ReviewRecord *> &records() const { return m_records; }
    Q_INVOKABLE QObject *get(int row) const;
    // The row showing `record`; -1 when it shows none.
    Q_INVOKABLE int indexOf(QObject *record) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Deletes the record shown at `row`; the store saves it on its own.
    Q_INVOKABLE void remove(int row);
    void refresh();

signals:
    void countChanged();

private:
    QPointer<ModelContext> m_context;
    QList<ReviewRecord *> m_records;
};

// The Review tab: the saved reviews and what gets checked in the current mode.
class ReviewHomeLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ReviewListModel *reviews READ reviews CONSTANT)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)
    Q_PROPERTY(bool photoMode READ photoMode NOTIFY modeChanged)
    Q_PROPERTY(QString checksHeader READ checksHeader NOTIFY modeChanged)
    Q_PROPERTY(QStringList checkTitles READ checkTitles NOTIFY modeChanged)

public:
    explicit ReviewHomeLogic(QObject *parent = nullptr);
    explicit ReviewHomeLogic(ModelContext *context, QObject *parent = nullptr);

    ReviewListModel *reviews() const { return m_reviews; }
    bool isEmpty() const { return m_reviews->count() == 0; }
    bool photoMode() const;
    QString checksHeader() const;
    QStringList checkTitles() const;

signals:
    void isEmptyChanged();
    void modeChanged();

private:
    ReviewListModel *m_reviews;
};

// One saved review as a row: thumbnail, title, date and status counts.
class ReviewRowLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *record READ record WRITE setRecord NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed)
    Q_PROPERTY(QString thumbnail READ thumbnail NOTIFY changed)
    Q_PROPERTY(bool isPhoto READ isPhoto NOTIFY changed)
    // [{status, count}] for fail, warn and pass, leaving out the zero ones.
    Q_PROPERTY(QVariantList counts READ counts NOTIFY changed)

public:
    explicit ReviewRowLogic(QObject *parent = nullptr);

    QObject *record() const;
    void setRecord(QObject *record);
    QString title() const;
    QString dateText() const;
    QString thumbnail() const;
    bool isPhoto() const;
    QVariantList counts() const { return m_counts; }

    static QVariantList statusCounts(const ReviewRecord *record);

signals:
    void changed();

private:
    QPointer<ReviewRecord> m_record;
    QVariantList m_counts;
};

// The report of one saved review: header, drill goals, chart series and the
// checks with which of them are open.
class ReviewReportLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *record READ record WRITE setRecord NOTIFY recordChanged)
    Q_PROPERTY(QString title READ title NOTIFY recordChanged)
    Q_PROPERTY(bool isVideo READ isVideo NOTIFY recordChanged)
    Q_PROPERTY(QString thumbnail READ thumbnail NOTIFY recordChanged)
    Q_PROPERTY(QString deviceName READ deviceName NOTIFY recordChanged)
    Q_PROPERTY(QString deviceSymbol READ deviceSymbol NOTIFY recordChanged)
    Q_PROPERTY(QString mediaSummary READ mediaSummary NOTIFY recordChanged)
    Q_PROPERTY(QString adviceNote READ adviceNote NOTIFY recordChanged)
    Q_PROPERTY(QVariantList counts READ counts NOTIFY recordChanged)
    Q_PROPERTY(QString cameraName READ cameraName NOTIFY recordChanged)
    // [{id, status, title, value, what, why, fix, fixInside, fixBelow}] in stored order.
    Q_PROPERTY(QVariantList checks READ checks NOTIFY recordChanged)
    Q_PROPERTY(QStringList expanded READ expanded NOTIFY expandedChanged)
    // Drill goals: present when the review judged a built-in lesson's drill.
    Q_PROPERTY(bool hasLesson READ hasLesson NOTIFY recordChanged)
    Q_PROPERTY(QString lessonId READ lessonId NOTIFY recordChanged)
    Q_PROPERTY(QString drillHeader READ drillHeader NOTIFY recordChanged)
    // [{id, title, outcome ("met", "missed", "notMeasured")}] in goal order.
    Q_PROPERTY(QVariantList goals READ goals NOTIFY recordChanged)
    Q_PROPERTY(bool passed READ passed NOTIFY recordChanged)
    Q_PROPERTY(bool drillDone READ drillDone NOTIFY drillDoneChanged)
    Q_PROPERTY(QString drillFooter READ drillFooter NOTIFY recordChanged)
    // The three chart series as points {x: t, y: v}.
    Q_PROPERTY(QVariantList exposureSeries READ exposureSeries NOTIFY recordChanged)
    Q_PROPERTY(QVariantList motionSeries READ motionSeries NOTIFY recordChanged)
    Q_PROPERTY(QVariantList audioSeries READ audioSeries NOTIFY recordChanged)
    Q_PROPERTY(double motionMax READ motionMax NOTIFY recordChanged)

public:
    explicit ReviewReportLogic(QObject *parent = nullptr);
    explicit ReviewReportLogic(ModelContext *context, QObject *parent = nullptr);

    QObject *record() const;
    void setRecord(QObject *record);
    QString title() const;
    bool isVideo() const;
    QString thumbnail() const;
    QString deviceName() const;
    QString deviceSymbol() const;
    QString mediaSummary() const;
    QString adviceNote() const;
    QVariantList counts() const;
    QString cameraName() const;
    QVariantList checks() const;
    QStringList expanded() const { return m_expanded; }
    bool hasLesson() const;
    QString lessonId() const;
    QString drillHeader() const;
    QVariantList goals() const;
    bool passed() const;
    bool drillDone() const;
    QString drillFooter() const;
    QVariantList exposureSeries() const;
    QVariantList motionSeries() const;
    QVariantList audioSeries() const;
    double motionMax() const;

    // The upper end of the motion chart: 10, or 1.1 × the largest value above that.
    static double motionUpperBound(const QList<TimePoint> &points);
    // Where an axis from `low` to `high` puts its labels: a round step (1, 2,
    // 2.5 or 5 times a power of ten) giving at most `intervals` steps, and the
    // digits after the point its labels need.
    struct AxisTicks {
        double step = 1;
        int decimals = 0;
    };
    static AxisTicks axisTicks(double low, double high, int intervals);
    // The same for QML: {step, format} with format a "%.Nf" label format.
    Q_INVOKABLE static QVariantMap ticks(double low, double high, int intervals);
    // The first progress record of the lesson, if any.
    LessonProgress *progress() const;

    Q_INVOKABLE bool isExpanded(const QString &id) const { return m_expanded.contains(id); }
    Q_INVOKABLE void setExpanded(const QString &id, bool open);
    // Each time the report comes on screen: with every row closed, the failing
    // and warning rows open.
    Q_INVOKABLE void appeared();
    // Sets the lesson's drill done, making its progress record when there is none.
    Q_INVOKABLE void markDrillDone();

signals:
    void recordChanged();
    void expandedChanged();
    void drillDoneChanged();

private:
    QPointer<ModelContext> m_context;
    QPointer<ReviewRecord> m_record;
    QList<ReviewCheck> m_checks;
    QStringList m_expanded;
};

// The summary of several photos reviewed in one run.
class ReviewBatchLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QObject *> records READ records WRITE setRecords NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString headline READ headline NOTIFY changed)
    // [{key, title, count, what, fix, cameraName}], most frequent first.
    Q_PROPERTY(QVariantList commonFixes READ commonFixes NOTIFY changed)

public:
    struct CommonFix {
        CheckID check;
        int count = 0;
        L what;
        L fix;
        QString cameraName;
        QString id() const;
    };

    explicit ReviewBatchLogic(QObject *parent = nullptr);

    QList<QObject *> records() const;
    void setRecords(const QList<QObject *> &records);
    QString title() const;
    QString headline() const;
    QVariantList commonFixes() const;

    // How many records have a failing or warning check.
    static int withProblems(const QList<ReviewRecord *> &records);
    static QList<CommonFix> rank(const QList<ReviewRecord *> &records);

signals:
    void changed();

private:
    QList<ReviewRecord *> live() const;
    QList<QPointer<ReviewRecord>> m_records;
};
