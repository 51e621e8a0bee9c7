/*
 * Turns saved review records into the values QML shows: shared text helpers, a list model of every
 * review, the Review tab, one row, a full report and a summary of a batch of photos.
 * ReviewListModel fetches records from a ModelContext and patches its rows when the store changes.
 * ReviewHomeLogic wraps that model and forwards its count and the app mode. ReviewRowLogic and
 * ReviewReportLogic each hold one record through a QPointer and derive their values from it when
 * read; the report also caches the record's checks and tracks which check rows are open.
 * ReviewBatchLogic holds several photo records, skips any that are destroyed, and ranks the fixes
 * they share.
 */
#include "ReviewLogic.h"

#include "AppLanguage.h"
#include "CameraContext.h"
#include "DrillGoals.h"
#include "GearItem.h"
#include "LearnLogic.h"
#include "LessonLibrary.h"
#include "LessonProgress.h"
#include "NumberFormat.h"
#include "Preferences.h"
#include "ReviewRecord.h"
#include "core/review/CheckTitles.h"
#include "store/ModelContext.h"
#include "store/RefreshAfterChanges.h"

#include <QHash>
#include <QLocale>
#include <QPointF>
#include <QTimer>
#include <algorithm>
#include <cmath>

// --- shared texts ---

QString ReviewTexts::thumbnailUrl(const ReviewRecord *record)
{
    // A null record, and a thumbnail that is absent or holds no bytes, both give an empty string
    // rather than a bare data: prefix.
    if (!record)
        return {};
    const auto data = record->thumbnail();
    if (!data || data->isEmpty())
        return {};
    // The bytes are embedded as base64 under a JPEG data URL; base64 output is ASCII, so
    // fromLatin1 converts it without loss.
    return QStringLiteral("data:image/jpeg;base64,") + QString::fromLatin1(data->toBase64());
}

// The time is converted to local time first, so the date and clock shown follow the device's zone.
// The date uses a fixed day-month-year pattern with locale month names, and the time uses the
// locale's short format.
QString ReviewTexts::dateText(const QDateTime &when)
{
    const QLocale locale = AppLanguage::locale();
    const QDateTime local = when.toLocalTime();
    return locale.toString(local.date(), QStringLiteral("d MMM yyyy")) + QStringLiteral(", ") +
           locale.toString(local.time(), QLocale::ShortFormat);
}

// Lower-casing first makes the match case-insensitive. A name containing any of the three words
// maps to the phone symbol; every other name, including an empty one, maps to the camera symbol.
QString ReviewTexts::deviceSymbol(const QString &deviceName)
{
    const QString name = deviceName.toLower();
    for (const char *phone : {"iphone", "pixel", "galaxy"})
        if (name.contains(QLatin1String(phone)))
            return QStringLiteral("iphone");
    return QStringLiteral("camera");
}

QString ReviewTexts::statusName(CheckStatus status) { return rawValue(status); }

// Builds the English and Portuguese texts together. Portuguese verbs change between one and many
// for fail and pass, while English "failed" and "passed" do not; for warnings, the noun changes in
// both languages. For example, warn with 1 gives "1 warning"/"1 aviso", and fail with 3 gives "3
// failed"/"3 falharam".
L ReviewTexts::countText(CheckStatus status, int count)
{
    const QString n = NumberFormat::grouped(count).text();
    const bool one = count == 1;
    switch (status) {
    case CheckStatus::fail:
        return L(n + QStringLiteral(" failed"), n + (one ? QStringLiteral(" falhou") : QStringLiteral(" falharam")));
    case CheckStatus::warn:
        return L(n + (one ? QStringLiteral(" warning") : QStringLiteral(" warnings")),
                 n + (one ? QStringLiteral(" aviso") : QStringLiteral(" avisos")));
    case CheckStatus::pass:
        return L(n + QStringLiteral(" passed"), n + (one ? QStringLiteral(" passou") : QStringLiteral(" passaram")));
    case CheckStatus::info: // never counted
        break;
    }
    // Info, or any status not handled above, falls through to the bare grouped number in both
    // languages.
    return L::both(n);
}

// --- list of saved reviews ---

ReviewListModel::ReviewListModel(QObject *parent) : ReviewListModel(ModelContext::main(), parent) {}

// Rows are the records fetched by createdAt, and refreshAfterChanges ties refresh() to
// ReviewRecord changes in the store. A null context leaves the list empty.
ReviewListModel::ReviewListModel(ModelContext *context, QObject *parent)
    : QAbstractListModel(parent), m_context(context)
{
    refreshAfterChanges<ReviewRecord>(m_context, this, [this] { refresh(); });
    if (m_context)
        m_records = m_context->fetch<ReviewRecord>(QStringLiteral("createdAt"), false);
}

void ReviewListModel::refresh()
{
    // With no context the fresh list is empty, so every current row is removed.
    const QList<ReviewRecord *> next =
        m_context ? m_context->fetch<ReviewRecord>(QStringLiteral("createdAt"), false) : QList<ReviewRecord *>{};
    // Records never move: rows go where their record went, and new ones come in where they sort.
    for (int row = int(m_records.size()) - 1; row >= 0; --row) {
        // Walking backwards keeps the rows not yet visited at their indexes after each removal.
        if (next.contains(m_records.at(row)))
            continue;
        beginRemoveRows({}, row, row);
        m_records.removeAt(row);
        endRemoveRows();
    }
    // Example: rows [A,B,C] with fetch [D,A,C]. Pass one removes B, leaving [A,C]. Here D is not
    // shown, so it is inserted at row 0, giving [D,A,C]; A and C then match their rows.
    for (int row = 0; row < next.size(); ++row) {
        if (row < m_records.size() && m_records.at(row) == next.at(row))
            continue;
        // After pass one, every shown record is also in next, so a shown record that is not at
        // this row means the order changed. The code then gives up on row edits and resets the
        // whole model.
        if (m_records.contains(next.at(row))) {
            // Reordered (a changed date): start over.
            beginResetModel();
            m_records = next;
            endResetModel();
            emit countChanged();
            return;
        }
        beginInsertRows({}, row, row);
        m_records.insert(row, next.at(row));
        endInsertRows();
    }
    // Emitted after every refresh, even when nothing changed; ReviewHomeLogic relays it as
    // isEmptyChanged.
    emit countChanged();
}

// QList::value gives nullptr for any row out of range, negative rows included.
QObject *ReviewListModel::get(int row) const { return m_records.value(row); }

int ReviewListModel::indexOf(QObject *record) const
{
    // Null, non-review objects and records that are not shown all give -1.
    auto *review = qobject_cast<ReviewRecord *>(record);
    return review ? int(m_records.indexOf(review)) : -1;
}

// The list is flat: a valid parent index has no child rows.
int ReviewListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_records.size()); }

QVariant ReviewListModel::data(const QModelIndex &index, int role) const
{
    // isValid rules out negative rows, and the size check rules out rows past the end.
    if (!index.isValid() || index.row() >= m_records.size())
        return {};
    if (role == RecordRole)
        return QVariant::fromValue<QObject *>(m_records.at(index.row()));
    // Every row reports the same section, so a sectioned view shows a single group.
    if (role == SectionRole)
        return QStringLiteral("recent");
    return {};
}

QHash<int, QByteArray> ReviewListModel::roleNames() const { return {{RecordRole, "record"}, {SectionRole, "section"}}; }

// The row list is not edited here; the row goes away when refresh() next fetches without the
// record. A null context or an out-of-range row does nothing.
void ReviewListModel::remove(int row)
{
    if (m_context && row >= 0 && row < m_records.size())
        m_context->remove(m_records.at(row));
}

// --- Review tab ---

ReviewHomeLogic::ReviewHomeLogic(QObject *parent) : ReviewHomeLogic(ModelContext::main(), parent) {}

// The child model shares the context. Its countChanged becomes isEmptyChanged, and a mode change
// in Preferences re-notifies photoMode, checksHeader and checkTitles together.
ReviewHomeLogic::ReviewHomeLogic(ModelContext *context, QObject *parent)
    : QObject(parent), m_reviews(new ReviewListModel(context, this))
{
    connect(m_reviews, &ReviewListModel::countChanged, this, &ReviewHomeLogic::isEmptyChanged);
    connect(&Preferences::instance(), &Preferences::appModeChanged, this, &ReviewHomeLogic::modeChanged);
}

bool ReviewHomeLogic::photoMode() const { return Preferences::instance().appMode() == AppMode::photo; }

QString ReviewHomeLogic::checksHeader() const
{
    return photoMode() ? L("What gets checked in a photo", "O que se verifica numa fotografia").text()
                       : L("What gets checked in a clip", "O que se verifica num clip").text();
}

// Titles follow the order of the check IDs listed for the ReviewKind that matches the current
// mode.
QStringList ReviewHomeLogic::checkTitles() const
{
    QStringList out;
    for (CheckID id : checks(photoMode() ? ReviewKind::photo : ReviewKind::video))
        out << ::title(id).text();
    return out;
}

// --- row ---

ReviewRowLogic::ReviewRowLogic(QObject *parent) : QObject(parent) {}

QObject *ReviewRowLogic::record() const { return m_record; }

// A non-review object is treated as null. Counts are cached here and recomputed only when
// checksData changes; a title change only re-notifies.
void ReviewRowLogic::setRecord(QObject *record)
{
    auto *r = qobject_cast<ReviewRecord *>(record);
    if (r == m_record)
        return;
    // The old record's connections are cut first, so a replaced record can no longer emit changed
    // here or recompute counts from the new one.
    if (m_record)
        disconnect(m_record, nullptr, this, nullptr);
    m_record = r;
    m_counts = statusCounts(r);
    if (r) {
        connect(r, &ReviewRecord::titleChanged, this, &ReviewRowLogic::changed);
        connect(r, &ReviewRecord::checksDataChanged, this, [this] {
            m_counts = statusCounts(m_record);
            emit changed();
        });
    }
    emit changed();
}

QString ReviewRowLogic::title() const { return m_record ? m_record->title() : QString(); }

QString ReviewRowLogic::dateText() const { return m_record ? ReviewTexts::dateText(m_record->createdAt()) : QString(); }

QString ReviewRowLogic::thumbnail() const { return ReviewTexts::thumbnailUrl(m_record); }

bool ReviewRowLogic::isPhoto() const { return m_record && m_record->kind() == ReviewKind::photo; }

// Counts checks in the fixed order fail, warn, pass; info checks are never counted and statuses
// with no matches are left out. For example, checks [pass, fail, pass] give a fail entry with 1,
// then a pass entry with 2, each with its spoken text.
QVariantList ReviewRowLogic::statusCounts(const ReviewRecord *record)
{
    QVariantList out;
    if (!record)
        return out;
    const QList<ReviewCheck> checks = record->checks();
    for (CheckStatus status : {CheckStatus::fail, CheckStatus::warn, CheckStatus::pass}) {
        const auto n =
            std::count_if(checks.begin(), checks.end(), [status](const ReviewCheck &c) { return c.status == status; });
        if (n >= 1)
            out.append(QVariantMap{{QStringLiteral("status"), ReviewTexts::statusName(status)},
                                   {QStringLiteral("count"), int(n)},
                                   {QStringLiteral("spoken"), ReviewTexts::countText(status, int(n)).text()}});
    }
    return out;
}

// --- report ---

ReviewReportLogic::ReviewReportLogic(QObject *parent) : ReviewReportLogic(ModelContext::main(), parent) {}

ReviewReportLogic::ReviewReportLogic(ModelContext *context, QObject *parent) : QObject(parent), m_context(context)
{
    // drillDone reads the store on every access instead of caching, so any LessonProgress change
    // re-notifies it.
    whenChanged<LessonProgress>(m_context, this, [this] { emit drillDoneChanged(); });
}

QObject *ReviewReportLogic::record() const { return m_record; }

// The checks are decoded once and cached for checks(), goals() and passed(). Clearing the open
// rows lets appeared() open the problem rows of the new record. No connection is made to the
// record's signals, so later edits to it show only after another record is set.
void ReviewReportLogic::setRecord(QObject *record)
{
    auto *r = qobject_cast<ReviewRecord *>(record);
    if (r == m_record)
        return;
    m_record = r;
    m_checks = r ? r->checks() : QList<ReviewCheck>{};
    m_expanded.clear();
    emit recordChanged();
    emit expandedChanged();
    emit drillDoneChanged();
}

QString ReviewReportLogic::title() const { return m_record ? m_record->title() : QString(); }

bool ReviewReportLogic::isVideo() const { return m_record && m_record->kind() == ReviewKind::video; }

QString ReviewReportLogic::thumbnail() const { return ReviewTexts::thumbnailUrl(m_record); }

QString ReviewReportLogic::deviceName() const { return m_record ? m_record->deviceNameText() : QString(); }

QString ReviewReportLogic::deviceSymbol() const
{
    // Without an advice note, the symbol stays the camera, whatever the device name says.
    if (!m_record || !m_record->adviceNote())
        return QStringLiteral("camera");
    return ReviewTexts::deviceSymbol(deviceName());
}

QString ReviewReportLogic::mediaSummary() const { return m_record ? m_record->mediaSummary() : QString(); }

QString ReviewReportLogic::adviceNote() const
{
    if (!m_record)
        return {};
    const auto note = m_record->adviceNote();
    return note ? note->text() : QString();
}

QVariantList ReviewReportLogic::counts() const { return ReviewRowLogic::statusCounts(m_record); }

// The record's advice camera name is preferred. Otherwise the body name comes from every stored
// GearItem, or from an empty list when there is no context.
QString ReviewReportLogic::cameraName() const
{
    if (!m_record)
        return {};
    if (const auto name = m_record->adviceCameraName())
        return *name;
    return CameraContext::from(m_context ? m_context->fetch<GearItem>() : QList<GearItem *>{}).bodyName;
}

// Problem rows (fail or warn) place their fix below the row, and other rows place it inside. A
// check without a fix sets both flags false and gives an empty fix text.
QVariantList ReviewReportLogic::checks() const
{
    QVariantList out;
    for (const ReviewCheck &c : m_checks) {
        const bool problem = c.status == CheckStatus::fail || c.status == CheckStatus::warn;
        out.append(QVariantMap{
            {QStringLiteral("id"), rawValue(c.id)},
            {QStringLiteral("status"), ReviewTexts::statusName(c.status)},
            {QStringLiteral("title"), ::title(c.id).text()},
            {QStringLiteral("value"), c.value.text()},
            {QStringLiteral("what"), c.what.text()},
            {QStringLiteral("why"), c.why.text()},
            {QStringLiteral("fix"), c.fix ? c.fix->text() : QString()},
            {QStringLiteral("fixInside"), c.fix.has_value() && !problem},
            {QStringLiteral("fixBelow"), c.fix.has_value() && problem},
        });
    }
    return out;
}

void ReviewReportLogic::setExpanded(const QString &id, bool open)
{
    // Returns early when the row is already in the requested state, so ids are never duplicated
    // and no needless signal fires.
    if (open == m_expanded.contains(id))
        return;
    if (open)
        m_expanded.append(id);
    else
        m_expanded.removeAll(id);
    emit expandedChanged();
}

// Runs only when no row is open, so a report with any open row keeps it as it is. The contains
// check stops two checks with the same id from adding it twice, and the signal fires only if
// something was opened.
void ReviewReportLogic::appeared()
{
    if (!m_expanded.isEmpty())
        return;
    for (const ReviewCheck &c : m_checks)
        if ((c.status == CheckStatus::fail || c.status == CheckStatus::warn) && !m_expanded.contains(rawValue(c.id)))
            m_expanded.append(rawValue(c.id));
    if (!m_expanded.isEmpty())
        emit expandedChanged();
}

bool ReviewReportLogic::hasLesson() const { return !lessonId().isEmpty(); }

// Only an ID that LessonLibrary resolves counts. An unknown stored ID gives empty, which makes
// hasLesson and passed false and goals empty.
QString ReviewReportLogic::lessonId() const
{
    if (!m_record || !m_record->lessonID())
        return {};
    const auto lesson = LessonLibrary::lesson(*m_record->lessonID());
    return lesson ? lesson->id : QString();
}

QString ReviewReportLogic::drillHeader() const
{
    const auto lesson = LessonLibrary::lesson(lessonId());
    if (!lesson)
        return {};
    return (L("Drill · ", "Exercício · ") + lesson->title).text();
}

QVariantList ReviewReportLogic::goals() const
{
    QVariantList out;
    if (!hasLesson())
        return out;
    // Each goal is judged against the cached checks; any outcome that is neither met nor missed is
    // reported as notMeasured.
    for (CheckID goal : DrillGoals::goals(lessonId())) {
        const DrillGoals::Outcome outcome = DrillGoals::outcome(goal, m_checks);
        const QString name = outcome == DrillGoals::Outcome::met      ? QStringLiteral("met")
                             : outcome == DrillGoals::Outcome::missed ? QStringLiteral("missed")
                                                                      : QStringLiteral("notMeasured");
        out.append(QVariantMap{{QStringLiteral("id"), rawValue(goal)},
                               {QStringLiteral("title"), ::title(goal).text()},
                               {QStringLiteral("outcome"), name}});
    }
    return out;
}

// Without a resolvable lesson, the drill never counts as passed.
bool ReviewReportLogic::passed() const { return hasLesson() && DrillGoals::passed(lessonId(), m_checks); }

LessonProgress *ReviewReportLogic::progress() const
{
    if (!m_context || !hasLesson())
        return nullptr;
    return LearnProgress::existing(m_context->fetch<LessonProgress>(), lessonId());
}

bool ReviewReportLogic::drillDone() const
{
    const LessonProgress *p = progress();
    return p && p->drillDone();
}

QString ReviewReportLogic::drillFooter() const
{
    return passed() ? L("Goals met. Nice work.", "Objetivos cumpridos. Bom trabalho.").text()
                    : L("Fix the red goals and try another take. A '?' means this clip couldn't measure it (for "
                        "example, no face in frame).",
                        "Corrige os objetivos a vermelho e tenta outro take. Um '?' significa que este clip não "
                        "permitiu medir (por exemplo, sem rosto no enquadramento).")
                          .text();
}

// Does nothing without a store, before the goals pass, or once the drill is done, so repeated
// calls write nothing more. Any LessonProgress change this causes reaches drillDoneChanged through
// the hook set in the constructor.
void ReviewReportLogic::markDrillDone()
{
    if (!m_context || !passed() || drillDone())
        return;
    LearnProgress::markDrillDone(m_context, lessonId());
}

namespace {
// Each sample becomes a QPointF with time as x and value as y.
QVariantList points(const QList<TimePoint> &series)
{
    QVariantList out;
    out.reserve(series.size());
    for (const TimePoint &p : series)
        out.append(QPointF(p.t, p.v));
    return out;
}
} // namespace

QVariantList ReviewReportLogic::exposureSeries() const
{
    return m_record ? points(m_record->timeline().exposure) : QVariantList{};
}

QVariantList ReviewReportLogic::motionSeries() const
{
    return m_record ? points(m_record->timeline().motion) : QVariantList{};
}

QVariantList ReviewReportLogic::audioSeries() const
{
    return m_record ? points(m_record->timeline().audio) : QVariantList{};
}

// Starting from 0 means negative values never lower the bound. For example, a largest value of 20
// gives 22, a largest value of 8 gives 8.8 raised to the floor of 10, and an empty list gives 10.
double ReviewReportLogic::motionUpperBound(const QList<TimePoint> &points)
{
    double top = 0;
    for (const TimePoint &p : points)
        top = std::max(top, p.v);
    return std::max(10.0, 1.1 * top);
}

// Example: 0 to 7 in 4 intervals gives raw 1.75 and power 1; the first multiple reaching 1.75 is
// 2, so the step is 2 with 0 decimals. For 0 to 1 in 4 intervals, raw is 0.25 and power 0.1, so
// 2.5 gives step 0.25 with 2 decimals.
ReviewReportLogic::AxisTicks ReviewReportLogic::axisTicks(double low, double high, int intervals)
{
    const double span = high - low;
    // A span that is not finite, reversed ends, equal ends, or fewer than one interval all give
    // the default step of 1 with 0 decimals.
    if (!std::isfinite(span) || span <= 0 || intervals < 1)
        return {};
    const double raw = span / intervals;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    // raw divided by power lies between 1 and 10, so this fallback is used when it is above 5.
    double step = 10 * power;
    for (double m : {1.0, 2.0, 2.5, 5.0}) {
        // The small tolerance lets a raw value a hair above a round value, from floating-point
        // division, still take that round value.
        if (m * power >= raw * (1 - 1e-9)) {
            step = m * power;
            break;
        }
    }
    int decimals = 0;
    // Scales the step by growing powers of ten until it is whole within a relative tolerance, with
    // at most 6 digits. For example, 0.25 becomes whole at 2 digits.
    while (decimals < 6) {
        const double scaled = step * std::pow(10.0, decimals);
        if (std::abs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, scaled))
            break;
        ++decimals;
    }
    return {step, decimals};
}

// For example, 2 decimals give the format "%.2f".
QVariantMap ReviewReportLogic::ticks(double low, double high, int intervals)
{
    const AxisTicks t = axisTicks(low, high, intervals);
    return {{QStringLiteral("step"), t.step},
            {QStringLiteral("format"), QStringLiteral("%.") + QString::number(t.decimals) + QStringLiteral("f")}};
}

double ReviewReportLogic::motionMax() const
{
    return motionUpperBound(m_record ? m_record->timeline().motion : QList<TimePoint>{});
}

// --- batch summary ---

QString ReviewBatchLogic::CommonFix::id() const { return rawValue(check) + QStringLiteral("|") + fix.en; }

ReviewBatchLogic::ReviewBatchLogic(QObject *parent) : QObject(parent) {}

QList<QObject *> ReviewBatchLogic::records() const
{
    QList<QObject *> out;
    for (ReviewRecord *r : live())
        out.append(r);
    return out;
}

// Skips records destroyed since setRecords, so every getter sees only the surviving records, in
// their given order.
QList<ReviewRecord *> ReviewBatchLogic::live() const
{
    QList<ReviewRecord *> out;
    for (const QPointer<ReviewRecord> &r : m_records)
        if (r)
            out.append(r);
    return out;
}

// Non-review objects are ignored. UniqueConnection stops a record listed twice from connecting
// twice, and changed fires even when the list is the same.
void ReviewBatchLogic::setRecords(const QList<QObject *> &records)
{
    m_records.clear();
    for (QObject *o : records)
        if (auto *r = qobject_cast<ReviewRecord *>(o)) {
            m_records.append(r);
            // A photo deleted meanwhile leaves the summary.
            connect(r, &QObject::destroyed, this, &ReviewBatchLogic::changed, Qt::UniqueConnection);
        }
    emit changed();
}

QString ReviewBatchLogic::title() const
{
    return L::plural(live().size(), L("%n photo", "%n fotografia"), L("%n photos", "%n fotografias")).text();
}

// Reads each record's checks; the records must be non-null, which live() ensures.
int ReviewBatchLogic::withProblems(const QList<ReviewRecord *> &records)
{
    return int(std::count_if(records.begin(), records.end(), [](const ReviewRecord *r) {
        const QList<ReviewCheck> checks = r->checks();
        return std::any_of(checks.begin(), checks.end(), [](const ReviewCheck &c) {
            return c.status == CheckStatus::fail || c.status == CheckStatus::warn;
        });
    }));
}

QString ReviewBatchLogic::headline() const
{
    const QList<ReviewRecord *> records = live();
    const qsizetype n = records.size();
    const int k = withProblems(records);
    // A batch left with one photo (the others deleted meanwhile) speaks of it
    // in the singular.
    if (k == 0)
        return L::plural(n, L("%n photo looks good.", "%n fotografia está bem."),
                         L("All %n photos look good.", "As %n fotografias estão bem."))
            .text();
    // The verb agrees with the photos that have something to fix: one of
    // several "has" ("tem"), more "have" ("têm").
    const L several = k == 1 ? L("%1 of %n photos has something to fix.", "%1 de %n fotografias tem algo a corrigir.")
                             : L("%1 of %n photos have something to fix.", "%1 de %n fotografias têm algo a corrigir.");
    // L::plural uses the first text for a single photo and `several` otherwise; %1 is then filled
    // with the grouped count of photos with problems.
    return L::plural(n, L("%1 of %n photo has something to fix.", "%1 de %n fotografia tem algo a corrigir."), several)
        .text()
        .arg(NumberFormat::grouped(k).text());
}

// Groups fail and warn checks that have a fix by CommonFix::id, adding one per occurrence, so a
// record with the same check twice counts twice. The first occurrence's what text and camera name
// are kept. Records whose checks data fails to decode are skipped. stable_sort by descending count
// keeps the first-seen order among ties.
QList<ReviewBatchLogic::CommonFix> ReviewBatchLogic::rank(const QList<ReviewRecord *> &records)
{
    QHash<QString, qsizetype> index;
    QList<CommonFix> fixes;
    for (const ReviewRecord *record : records) {
        const auto checks = ReviewCheck::listFromJsonBytes(record->checksData());
        if (!checks)
            continue;
        for (const ReviewCheck &c : *checks) {
            if (c.status == CheckStatus::pass || c.status == CheckStatus::info || !c.fix)
                continue;
            CommonFix entry{c.id, 1, c.what, *c.fix, record->adviceCameraNameText()};
            const QString key = entry.id();
            if (const auto found = index.constFind(key); found != index.constEnd()) {
                ++fixes[*found].count;
                continue;
            }
            // The index stores each entry's position in fixes; positions stay valid because fixes
            // only grows until the sort after the loop.
            index.insert(key, fixes.size());
            fixes.append(entry);
        }
    }
    std::stable_sort(fixes.begin(), fixes.end(),
                     [](const CommonFix &a, const CommonFix &b) { return a.count > b.count; });
    return fixes;
}

// Counts read as "k of n", where n is the number of surviving records; for example, a fix in 2 of
// 5 photos shows "2 of 5".
QVariantList ReviewBatchLogic::commonFixes() const
{
    const QList<ReviewRecord *> records = live();
    const QString n = NumberFormat::grouped(records.size()).text();
    const QString countOf = L("%1 of %2", "%1 de %2").text();
    QVariantList out;
    for (const CommonFix &f : rank(records))
        out.append(QVariantMap{{QStringLiteral("key"), f.id()},
                               {QStringLiteral("title"), ::title(f.check).text()},
                               {QStringLiteral("count"), countOf.arg(NumberFormat::grouped(f.count).text(), n)},
                               {QStringLiteral("what"), f.what.text()},
                               {QStringLiteral("fix"), f.fix.text()},
                               {QStringLiteral("cameraName"), f.cameraName}});
    return out;
}
