// The logic of the technique screens without QML: library filtering and grid,
// media choice and its fallbacks, the kit badge, and the technique page.
#include "GearItem.h"
#include "Preferences.h"
#include "QmlTestEnv.h"
#include "TechniqueAssets.h"
#include "TechniqueDetailLogic.h"
#include "TechniqueKitBadgeLogic.h"
#include "TechniqueLibraryLogic.h"
#include "TechniqueMediaLogic.h"
#include "content/TechniqueLibrary.h"
#include "store/ModelContext.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

// Lets the data-driven tests pass these types through QTest::addColumn and QFETCH, which need them
// registered as meta-types.
Q_DECLARE_METATYPE(TechniqueKitBadgeLogic::Verdict)
Q_DECLARE_METATYPE(Technique)
Q_DECLARE_METATYPE(QSet<GearKind>)

namespace {
using Verdict = TechniqueKitBadgeLogic::Verdict;
using Kind = TechniqueMediaLogic::Choice::Kind;

// Flattens the sections into one list of ids, keeping section order and the order of cards within
// each section, so tests can compare against what the grid shows.
QStringList idsOf(const QList<TechniqueLibraryLogic::Section> &sections)
{
    QStringList ids;
    for (const auto &s : sections)
        for (const Technique &t : s.techniques)
            ids << t.id;
    return ids;
}

// Builds one tool option for a technique; a nullopt kind is an option that needs no gear, and the
// fixed note text is never checked.
ToolOption tool(std::optional<GearKind> kind) { return ToolOption{kind, L("note")}; }

// Makes a bare technique whose only content is its tool list, so the kit badge and page anchors
// can be tested without library data.
Technique withTools(QList<ToolOption> tools)
{
    Technique t;
    t.id = QStringLiteral("test");
    t.tools = std::move(tools);
    return t;
}

QSet<GearKind> kit(std::initializer_list<GearKind> kinds) { return QSet<GearKind>(kinds); }

// Creates an empty file at the path so asset lookups find it. A failed open is recorded by
// QVERIFY, which returns only from this helper, so the calling test goes on.
void touch(const QString &path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}
} // namespace

// The library's list rows as text: "#category count" for a header, else
// "id@column" with a "|" after a card that ends its grid row.
QStringList rowTexts(const TechniqueRowModel *model)
{
    QStringList out;
    for (int i = 0; i < model->rowCount(); ++i) {
        const QModelIndex index = model->index(i, 0);
        // Reads one role of the current row; header and card rows answer different roles.
        auto role = [&](int r) { return model->data(index, r); };
        if (role(TechniqueRowModel::KindRole) == QLatin1String("header")) {
            out << u'#' + role(TechniqueRowModel::CategoryRole).toString() + u' ' +
                       role(TechniqueRowModel::CountRole).toString();
            continue;
        }
        out << role(TechniqueRowModel::TechniqueRole).toString() + u'@' +
                   role(TechniqueRowModel::ColumnRole).toString() +
                   (role(TechniqueRowModel::RowEndRole).toBool() ? QStringLiteral("|") : QString());
    }
    return out;
}

// Runs against the real technique library and the shared main store, so each test relies on
// cleanup to restore the language, asset folders and gear list.
class TestTechniqueLogic : public QObject {
    Q_OBJECT
    std::unique_ptr<QmlTestEnv> m_env;
    QTemporaryDir m_assets;

private slots:
    void initTestCase()
    {
        // Held for the whole run and created before any logic object.
        m_env = std::make_unique<QmlTestEnv>();
        // Pins English first, because most expected strings below are English.
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
    }
    void cleanup()
    {
        // Empty folders mean no clip or image is installed until a test sets its own folders.
        TechniqueAssets::setSearchFolders({}, {});
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
        // Empties the shared store so gear inserted by one test cannot change the kit verdicts of
        // the next.
        for (GearItem *item : ModelContext::main()->fetch<GearItem>())
            ModelContext::main()->remove(item);
    }

    // --- library screen ---

    void search_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QStringList>("missing");
        // Each row gives ids that must appear in the results and ids that must not; an empty list
        // checks nothing on that side.
        QTest::newRow("capitals match lower case") << "ORBIT" << QStringList{"orbit"} << QStringList{"pan"};
        QTest::newRow("Portuguese name") << "lento" << QStringList{"slowZoom"} << QStringList{"orbit"};
        QTest::newRow("alias") << "creep zoom" << QStringList{"slowZoom"} << QStringList{"crashZoom"};
        // "orbita" without the accent finds nothing, so matching compares characters as typed,
        // apart from case.
        QTest::newRow("accents are not folded") << "orbita" << QStringList{} << QStringList{"orbit"};
        QTest::newRow("accented Portuguese name") << "órbita" << QStringList{"orbit"} << QStringList{};
        // The surrounding spaces stay in the query, so " orbit " matches no name.
        QTest::newRow("no trimming") << " orbit " << QStringList{} << QStringList{"orbit"};
    }
    void search()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, found);
        QFETCH(QStringList, missing);
        // Searches across all categories, since nullopt means no category filter.
        const QStringList ids = idsOf(TechniqueLibraryLogic::sections(std::nullopt, query));
        for (const QString &id : found)
            QVERIFY2(ids.contains(id), qPrintable(id));
        for (const QString &id : missing)
            QVERIFY2(!ids.contains(id), qPrintable(id));
    }

    void sectionsAndChips()
    {
        // With no category and an empty query every technique comes back in one section.
        const auto all = TechniqueLibraryLogic::sections(std::nullopt, {});
        QCOMPARE(all.size(), 1);
        QCOMPARE(all.first().category, TechniqueCategory::movement);
        // The whole library sits in the movement category, 63 cards, in library order starting
        // with lockedOff.
        QCOMPARE(all.first().techniques.size(), 63);
        QCOMPARE(all.first().techniques.first().id, QStringLiteral("lockedOff"));
        // A category with no techniques gives no sections at all, not an empty section, and so
        // does a query that matches nothing.
        QVERIFY(TechniqueLibraryLogic::sections(TechniqueCategory::lighting, {}).isEmpty());
        QVERIFY(TechniqueLibraryLogic::sections(std::nullopt, QStringLiteral("zzzz")).isEmpty());
        const auto chips = TechniqueLibraryLogic::chipValues();
        // One chip for "All", a nullopt value, followed by one chip per category that has
        // techniques.
        QCOMPARE(chips.size(), 2);
        QVERIFY(!chips.at(0).has_value());
        QCOMPARE(chips.at(1), std::optional(TechniqueCategory::movement));

        // A single space finds exactly the techniques with a space in a name or an alias.
        int spaced = 0;
        for (const Technique &t : TechniqueLibrary::all())
            spaced += (t.name.en + t.name.pt + t.aliases.join(QString())).contains(u' ');
        // Since queries are not trimmed, " " is a real search, and its hits must equal that count.
        QCOMPARE(idsOf(TechniqueLibraryLogic::sections(std::nullopt, QStringLiteral(" "))).size(), spaced);
    }

    void screenState()
    {
        TechniqueLibraryLogic logic;
        QCOMPARE(logic.chips().size(), 2);
        // Chips are maps with "value" and "title"; the logic starts on the "All" chip, whose value
        // is the current category.
        QCOMPARE(logic.chips().at(0).toMap().value("value").toString(), logic.category()); // "All" is chosen
        QCOMPARE(logic.chips().at(0).toMap().value("title").toString(), QStringLiteral("All"));
        QCOMPARE(logic.chips().at(1).toMap().value("value").toString(), QStringLiteral("movement"));

        logic.setCategory(QStringLiteral("movement"));
        // One header row plus 63 card rows.
        QCOMPARE(logic.rows()->rowCount(), 1 + 63);
        QSignalSpy spy(&logic, &TechniqueLibraryLogic::filterChanged);
        // Choosing the category that is already chosen must not emit filterChanged, so views do
        // not rebuild.
        logic.setCategory(QStringLiteral("movement")); // choosing it again keeps it
        QCOMPARE(spy.count(), 0);
        // An empty string goes back to "All"; the single section's header reads "#movement 63".
        logic.setCategory(QString());
        QCOMPARE(rowTexts(logic.rows()).first(), QStringLiteral("#movement 63"));

        // Three columns: 21 full grid rows, each ended by its third card.
        logic.setColumns(3);
        const QStringList rows = rowTexts(logic.rows());
        QCOMPARE(rows.size(), 1 + 63);
        QCOMPARE(rows.at(1), QStringLiteral("lockedOff@0"));
        QCOMPARE(rows.at(3).right(3), QStringLiteral("@2|"));
        QCOMPARE(rows.last().right(3), QStringLiteral("@2|"));
        // The header's title is the category's display name, not its raw value.
        QCOMPARE(logic.rows()->data(logic.rows()->index(0, 0), TechniqueRowModel::TitleRole).toString(),
                 QStringLiteral("Camera Movement"));

        // A query that matches nothing leaves the list with no rows at all, header included, and
        // turns on the empty state.
        logic.setQuery(QStringLiteral("50% zz"));
        QVERIFY(logic.empty());
        QCOMPARE(logic.emptyTitle(), QStringLiteral("No Results for “50% zz”"));
        QCOMPARE(logic.rows()->rowCount(), 0);
        // Changing the app language updates the texts without setting the query or category again.
        Preferences::instance().setAppLanguage(QStringLiteral("pt"));
        QCOMPARE(logic.emptyTitle(), QStringLiteral("Sem resultados para “50% zz”"));
        QCOMPARE(logic.chips().at(1).toMap().value("title").toString(), QStringLiteral("Movimento de Câmara"));
        QCOMPARE(logic.searchPrompt(), QStringLiteral("Procurar planos, movimentos, luz…"));
    }

    // A filter takes away the cards it hides and puts back the ones it shows:
    // the cards that stay are never removed, so their delegates live on, and
    // another width only moves cards within the grid.
    void filterKeepsTheRowsThatStay()
    {
        TechniqueLibraryLogic logic;
        // Two columns before filtering, so cards that stay after the filter end up in other
        // columns.
        logic.setColumns(2);
        TechniqueRowModel *model = logic.rows();
        // The tester checks every change signal of the model against Qt's model rules while the
        // test runs.
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        QSignalSpy removed(model, &QAbstractItemModel::rowsAboutToBeRemoved);
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        QSignalSpy grid(&logic, &TechniqueLibraryLogic::gridChanged);

        const QStringList kept = idsOf(TechniqueLibraryLogic::sections(std::nullopt, QStringLiteral("zoom")));
        // The "zoom" query must keep some cards and drop others, or the checks below prove
        // nothing.
        QVERIFY(kept.size() > 1 && kept.size() < 63);
        logic.setQuery(QStringLiteral("zoom"));
        // Filtering must never reset the model, which would rebuild every delegate.
        QCOMPARE(reset.size(), 0);
        QCOMPARE(inserted.size(), 0);
        int gone = 0;
        // rowsAboutToBeRemoved passes (parent, first, last), so each signal removes last - first +
        // 1 rows.
        for (const auto &args : removed) {
            const int first = args.at(1).toInt();
            const int last = args.at(2).toInt();
            gone += last - first + 1;
        }
        // Exactly the hidden cards are removed: 63 minus the kept ones, with no
        // remove-and-reinsert of a kept card.
        QCOMPARE(gone, 63 - int(kept.size()));
        QStringList shown;
        // Starts at 1 to skip the section header.
        for (int i = 1; i < model->rowCount(); ++i)
            shown << model->techniqueAt(i);
        QCOMPARE(shown, kept);
        // gridChanged fires once per filter change.
        QCOMPARE(grid.size(), 1);
        // The header's count and the cards that moved to another column say so.
        QVERIFY(!changed.isEmpty());
        // The header row stays in place, and its count now shows the filtered number.
        QCOMPARE(model->data(model->index(0, 0), TechniqueRowModel::CountRole).toString(),
                 QString::number(kept.size()));

        removed.clear();
        changed.clear();
        // Clearing the query only inserts the hidden cards back; nothing already shown is removed.
        logic.setQuery(QString());
        QCOMPARE(model->rowCount(), 1 + 63);
        QCOMPARE(removed.size(), 0);
        QVERIFY(!inserted.isEmpty());
        QCOMPARE(reset.size(), 0);

        inserted.clear();
        changed.clear();
        // Changing columns only re-labels rows through dataChanged, with no inserts, removes or
        // reset.
        logic.setColumns(5);
        QCOMPARE(inserted.size(), 0);
        QCOMPARE(removed.size(), 0);
        QCOMPARE(reset.size(), 0);
        QVERIFY(!changed.isEmpty());
        // List row 5 is the fifth card: with five columns it sits in column 4 and ends its grid
        // row.
        QCOMPARE(model->data(model->index(5, 0), TechniqueRowModel::ColumnRole).toInt(), 4);
        QVERIFY(model->data(model->index(5, 0), TechniqueRowModel::RowEndRole).toBool());
    }

    void gridColumns_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<double>("columnWidth");
        // The rows fit columns of at least 160 with a 10 gap between them: 358 fits two, and (358
        // - 10) / 2 = 174.
        QTest::newRow("phone") << 358.0 << 2 << 174.0;
        // Below one minimum the single column still takes the whole width.
        QTest::newRow("narrower than one column") << 120.0 << 1 << 120.0;
        // 325 is short of two minimums plus a gap (330), so one column, and its width stays at the
        // 320 cap.
        QTest::newRow("one wide column is capped") << 325.0 << 1 << 320.0;
        // 1248 fits seven columns, and the six gaps of 10 take the 60 out of the width.
        QTest::newRow("desktop") << 1248.0 << 7 << (1248.0 - 60) / 7;
        // At exactly 330 two columns fit: (330 - 10) / 2 = 160.
        QTest::newRow("exactly two minimums") << 330.0 << 2 << 160.0;
    }
    void gridColumns()
    {
        QFETCH(double, width);
        QFETCH(int, columns);
        QFETCH(double, columnWidth);
        QCOMPARE(TechniqueLibraryLogic::columnCount(width), columns);
        QCOMPARE(TechniqueLibraryLogic::columnWidth(width), columnWidth);
    }

    void arrowSteps_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("query");
        QTest::newRow("phone, all") << 2 << QString();
        QTest::newRow("desktop, all") << 7 << QString();
        QTest::newRow("one column") << 1 << QString();
        // A query scatters the cards over several sections, so vertical moves cross headers.
        QTest::newRow("search") << 3 << QStringLiteral("a");
    }

    // The arrows move through the grid as it is laid out: across rows in
    // reading order, up and down to the same column across section headers,
    // and nowhere past the ends.
    void arrowSteps()
    {
        QFETCH(int, columns);
        QFETCH(QString, query);
        TechniqueLibraryLogic logic;
        logic.setColumns(columns);
        // Columns are set before the query, so the filtered list is laid out for that width.
        logic.setQuery(query);
        // The grid as the list lays it out: the cards of each grid row, with their list rows.
        struct Row {
            QList<int> listRows;
            QStringList ids;
        };
        QList<Row> grid;
        QStringList order;
        const TechniqueRowModel *model = logic.rows();
        // True while a grid row is started but no card has ended it yet.
        bool open = false;
        for (int i = 0; i < model->rowCount(); ++i) {
            if (model->isHeader(i)) {
                // A header may only come after a row-ending card; this proves each section's last
                // card has RowEnd set.
                QVERIFY(!open); // a section's last card ends its grid row
                continue;
            }
            if (!open)
                grid.append(Row{});
            grid.last().listRows << i;
            grid.last().ids << model->techniqueAt(i);
            order << model->techniqueAt(i);
            // Every card's column must equal its place in the grid row being built.
            QCOMPARE(model->data(model->index(i, 0), TechniqueRowModel::ColumnRole).toInt(),
                     int(grid.last().ids.size() - 1));
            open = !model->data(model->index(i, 0), TechniqueRowModel::RowEndRole).toBool();
        }
        for (const Row &row : grid)
            QVERIFY(row.ids.size() <= columns);
        // At least two grid rows, so the up and down checks reach another row.
        QVERIFY(grid.size() > 1);
        auto step = [&](const QString &id, int dx, int dy) { return logic.step(id, dx, dy); };
        // An unknown id with no movement lands on the first card, and an empty id lands on the
        // first card's list row.
        QCOMPARE(step(QStringLiteral("no such card"), 0, 0).value(QStringLiteral("id")).toString(), order.first());
        QCOMPARE(step(QString(), 0, 0).value(QStringLiteral("row")).toInt(), grid.first().listRows.first());
        for (int r = 0; r < grid.size(); ++r) {
            for (int c = 0; c < grid.at(r).ids.size(); ++c) {
                const QString id = grid.at(r).ids.at(c);
                const int at = int(order.indexOf(id));
                // Horizontal steps follow reading order across grid rows; at either end
                // QList::value gives an empty string, which step must return too.
                QCOMPARE(step(id, 1, 0).value(QStringLiteral("id")).toString(), order.value(at + 1));
                QCOMPARE(step(id, -1, 0).value(QStringLiteral("id")).toString(), order.value(at - 1));
                for (int dy : {-1, 1}) {
                    const QVariantMap to = step(id, 0, dy);
                    // Stepping up from the top row or down from the bottom row gives no card.
                    if (r + dy < 0 || r + dy >= grid.size()) {
                        QCOMPARE(to.value(QStringLiteral("id")).toString(), QString());
                        continue;
                    }
                    const Row &next = grid.at(r + dy);
                    // Steps to the same column, or to the last card of a shorter row, since a
                    // section's last row may be short.
                    const qsizetype column = std::min<qsizetype>(c, next.ids.size() - 1);
                    QCOMPARE(to.value(QStringLiteral("id")).toString(), next.ids.at(column));
                    // The answer also carries the list row, so the view can scroll to the target.
                    QCOMPARE(to.value(QStringLiteral("row")).toInt(), next.listRows.at(column));
                }
            }
        }
    }

    // --- media ---

    void mediaChoice_data()
    {
        QTest::addColumn<QString>("technique");
        QTest::addColumn<QString>("clip");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<int>("kind");
        // "kind" holds Kind as an int for the table; "shown" is checked against name, move or
        // symbol according to that kind.
        QTest::addColumn<QString>("shown"); // clip name, move id or placeholder symbol
        // Full clip and lighter ".thumb" clip for both orbit and arc-left.
        const QStringList both{"orbit", "orbit.thumb", "arc-left", "arc-left.thumb"};
        QTest::newRow("preview prefers the lighter clip") << "orbit"
                                                          << "" << true << both << int(Kind::video) << "orbit.thumb";
        QTest::newRow("preview without a lighter clip")
            << "orbit"
            << "" << true << QStringList{"orbit"} << int(Kind::video) << "orbit";
        QTest::newRow("full quality never takes the preview") << "orbit"
                                                              << "" << false << both << int(Kind::video) << "orbit";
        // An explicit clip name is used as given; preview does not switch it to arc-left.thumb.
        QTest::newRow("explicit clip is exact, even in preview")
            << "orbit"
            << "arc-left" << true << both << int(Kind::video) << "arc-left";
        QTest::newRow("explicit clip overrides a technique without media")
            << "pushIn"
            << "arc-left" << false << both << int(Kind::video) << "arc-left";
        QTest::newRow("missing clip animates the move")
            << "orbit"
            << "" << true << QStringList{} << int(Kind::animated) << "orbit";
        // When the explicit clip is missing, the technique's move is animated; a clip in another
        // direction does not stand in for it.
        QTest::newRow("missing explicit clip animates the move")
            << "pan"
            << "pan-left" << false << QStringList{"pan-right"} << int(Kind::animated) << "pan";
        QTest::newRow("missing clip without a move shows the placeholder")
            << "slowZoom"
            << "" << true << QStringList{} << int(Kind::placeholder) << "video";
        // Without preview only the full clip counts, so a lone ".thumb" file falls back to the
        // animation.
        QTest::newRow("only the preview installed")
            << "orbit"
            << "" << false << QStringList{"orbit.thumb"} << int(Kind::animated) << "orbit";
        QTest::newRow("unknown technique") << "noSuchTechnique"
                                           << "" << true << QStringList{} << int(Kind::placeholder) << "video";
        // "../orbit" would reach the orbit.mp4 placed beside the clips folder; the expected
        // animation shows that this name is not used to find a file.
        QTest::newRow("a name that leaves the folder is not looked up")
            << "orbit"
            << "../orbit" << false << both << int(Kind::animated) << "orbit";
    }
    void mediaChoice()
    {
        QFETCH(QString, technique);
        QFETCH(QString, clip);
        QFETCH(bool, preview);
        QFETCH(QStringList, installed);
        QFETCH(int, kind);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        // Clips go in a subfolder so a file can sit just outside it.
        QDir(dir.path()).mkdir(QStringLiteral("clips"));
        const QString folder = dir.filePath(QStringLiteral("clips"));
        for (const QString &name : installed)
            touch(folder + u'/' + name + QStringLiteral(".mp4"));
        touch(dir.filePath(QStringLiteral("orbit.mp4"))); // beside the folder, reachable only through ".."
        // Both folder lists point at the one clips folder.
        TechniqueAssets::setSearchFolders({folder}, {folder});

        TechniqueMediaLogic logic;
        // Preview, clip and technique are all set before choice() is read, so the result does not
        // depend on the setter order.
        logic.setPreview(preview);
        logic.setClipName(clip);
        logic.setTechniqueId(technique);
        QCOMPARE(int(logic.choice().kind), kind);
        // Picks the accessor that matches the expected kind: clip name, animated move id or
        // placeholder symbol.
        const QString got = kind == int(Kind::video)      ? logic.name()
                            : kind == int(Kind::animated) ? logic.move()
                                                          : logic.symbol();
        QCOMPARE(got, shown);
        if (kind == int(Kind::video))
            QCOMPARE(logic.source(), QUrl::fromLocalFile(folder + u'/' + shown + QStringLiteral(".mp4")));
        else
            QVERIFY(logic.source().isEmpty());
    }

    void imageMedia()
    {
        QTemporaryDir dir;
        TechniqueAssets::setSearchFolders({dir.path()}, {dir.path()});
        Technique t;
        t.moveID = MoveID::tilt;
        t.media = TechniqueMedia::image(QStringLiteral("tilt-still"));
        // With no image file yet, a technique that has a move falls back to animating it.
        QCOMPARE(TechniqueMediaLogic::choose(t, {}, true).kind, Kind::animated);
        touch(dir.filePath(QStringLiteral("tilt-still.jpg")));
        // Once tilt-still.jpg exists, the image is chosen and its full path returned.
        const auto choice = TechniqueMediaLogic::choose(t, {}, true);
        QCOMPARE(choice.kind, Kind::image);
        QCOMPARE(choice.path, dir.filePath(QStringLiteral("tilt-still.jpg")));
        t.moveID.reset();
        t.media = TechniqueMedia::none();
        t.category = TechniqueCategory::lighting;
        // With no media and no move, the placeholder symbol follows the category: lighting shows
        // "lightbulb".
        QCOMPARE(TechniqueMediaLogic::choose(t, {}, false).symbol, QStringLiteral("lightbulb"));
    }

    void previewPhaseFollowsTheClock_data()
    {
        QTest::addColumn<double>("seconds"); // since 2001-01-01 UTC
        QTest::addColumn<double>("phase");
        QTest::newRow("reference date") << 0.0 << 0.0;
        // The rows imply a 5.5 second loop: 2.75 s is half of one, and 550000 s is a whole number
        // of loops, so 1.375 s past it is a quarter.
        QTest::newRow("half a loop") << 2.75 << 0.5;
        QTest::newRow("years later") << 5.5 * 100000 + 1.375 << 0.25;
    }
    void previewPhaseFollowsTheClock()
    {
        QFETCH(double, seconds);
        QFETCH(double, phase);
        // The row's seconds become microseconds, plus the fixed offset, so that 0.0 lands on the
        // reference date of the column comment; llround avoids truncation error.
        const qint64 micros = (978307200LL * 1000000) + qint64(std::llround(seconds * 1e6));
        // Compared within 1e-6 because the phase is a floating-point fraction.
        QCOMPARE_LT(std::abs(TechniqueMediaLogic::previewPhaseAt(micros) - phase), 1e-6);
    }

    // --- kit badge ---

    void badge_data()
    {
        QTest::addColumn<Technique>("technique");
        QTest::addColumn<QSet<GearKind>>("owned");
        QTest::addColumn<Verdict>("verdict");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("pt");
        const QString ideal = "Your kit has the ideal tool", idealPt = "O teu kit tem a ferramenta ideal";
        const QString needs = "Needs gear you don't own yet", needsPt = "Precisa de material que ainda não tens";
        const Technique tripodGimbal = withTools({tool(GearKind::tripod), tool(GearKind::gimbal)});
        // The first tool option is the ideal; if it needs no gear, any kit is ideal.
        QTest::newRow("first option needs no gear")
            << withTools({tool(std::nullopt), tool(GearKind::slider)}) << kit({}) << Verdict::ideal << ideal << idealPt;
        QTest::newRow("owns the first") << tripodGimbal << kit({GearKind::tripod}) << Verdict::ideal << ideal
                                        << idealPt;
        // Owning a later option gives doable, and the status names the first option's gear as the
        // better one.
        QTest::newRow("owns only the second") << tripodGimbal << kit({GearKind::gimbal}) << Verdict::doable
                                              << "Doable with your kit. A tripod would be better"
                                              << "Possível com o teu kit. Um tripé seria melhor";
        QTest::newRow("owns neither") << tripodGimbal << kit({GearKind::camera}) << Verdict::needsGear << needs
                                      << needsPt;
        // A later option that needs no gear is also doable.
        QTest::newRow("second needs no gear") << withTools({tool(GearKind::tripod), tool(std::nullopt)}) << kit({})
                                              << Verdict::doable << "Doable with your kit. A tripod would be better"
                                              << "Possível com o teu kit. Um tripé seria melhor";
        // Only the first option counts as ideal: two slider options with no slider owned still
        // need gear.
        QTest::newRow("a later option of the same kind") << withTools({tool(GearKind::slider), tool(GearKind::slider)})
                                                         << kit({}) << Verdict::needsGear << needs << needsPt;
        // A kind with no short word is named by its raw value in both languages.
        QTest::newRow("kind without a short word")
            << withTools({tool(GearKind::ledPanel), tool(std::nullopt)}) << kit({}) << Verdict::doable
            << "Doable with your kit. A ledPanel would be better"
            << "Possível com o teu kit. Um ledPanel seria melhor";
        QTest::newRow("short word differs by language")
            << withTools({tool(GearKind::carMount), tool(std::nullopt)}) << kit({}) << Verdict::doable
            << "Doable with your kit. A car mount would be better"
            << "Possível com o teu kit. Um suporte para carro seria melhor";
        // With no options there is nothing doable, whatever is owned.
        QTest::newRow("no tool options") << withTools({}) << kit({GearKind::tripod}) << Verdict::needsGear << needs
                                         << needsPt;
        QTest::newRow("unknown kind counts as other")
            << withTools({tool(GearKind::other)}) << TechniqueKitBadgeLogic::kinds({"jib"}) << Verdict::ideal << ideal
            << idealPt;
    }
    void badge()
    {
        QFETCH(Technique, technique);
        QFETCH(QSet<GearKind>, owned);
        QFETCH(Verdict, verdict);
        QFETCH(QString, en);
        QFETCH(QString, pt);
        QCOMPARE(TechniqueKitBadgeLogic::verdict(technique, owned), verdict);
        // status carries both languages at once, so each is checked without changing the app
        // language.
        const L status = TechniqueKitBadgeLogic::status(technique, owned);
        QCOMPARE(status.en, en);
        QCOMPARE(status.pt, pt);
        const QString symbol = TechniqueKitBadgeLogic::symbol(verdict);
        // Each verdict maps to its own symbol name.
        QCOMPARE(symbol, verdict == Verdict::ideal    ? QStringLiteral("checkmark.circle.fill")
                         : verdict == Verdict::doable ? QStringLiteral("checkmark.circle")
                                                      : QStringLiteral("xmark.circle"));
    }

    void badgeFollowsLanguageAndKit()
    {
        // Starts with an empty kit, since cleanup removed every gear item.
        TechniqueKitBadgeLogic badge;
        badge.setTechniqueId(QStringLiteral("orbit")); // gimbal first, then handheld
        QCOMPARE(badge.verdictName(), QStringLiteral("doable"));
        QCOMPARE(badge.status(), QStringLiteral("Doable with your kit. A gimbal would be better"));
        // status() is re-read after the language change with no setter call.
        Preferences::instance().setAppLanguage(QStringLiteral("pt"));
        QCOMPARE(badge.status(), QStringLiteral("Possível com o teu kit. Um gimbal seria melhor"));
        QCOMPARE(badge.symbol(), QStringLiteral("checkmark.circle"));
        // setOwned takes raw kind names; owning the gimbal makes orbit ideal.
        badge.setOwned({QStringLiteral("gimbal")});
        QCOMPARE(badge.verdictName(), QStringLiteral("ideal"));
        badge.setTechniqueId(QStringLiteral("slowZoom")); // tripod only
        // The owned kit stays when the technique changes, and it has no tripod.
        QCOMPARE(badge.verdictName(), QStringLiteral("needsGear"));
    }

    // --- technique page ---

    void anchors_data()
    {
        QTest::addColumn<Technique>("technique");
        QTest::addColumn<QStringList>("keys");
        // These five anchors appear for every technique, even an empty one.
        const QStringList always{"narrative", "how", "when", "mistakes", "drill"};
        Technique bare;
        QTest::newRow("bare") << bare << always;
        Technique settingsOnly;
        settingsOnly.settings = {L("f/2.8")};
        // Settings alone bring in the kit anchor, in fourth place.
        QTest::newRow("settings without tools")
            << settingsOnly << QStringList{"narrative", "how", "when", "kit", "mistakes", "drill"};
        Technique full = withTools({tool(GearKind::tripod)});
        // The compared anchor appears even though its target id is not in the library.
        full.comparedWith = {Comparison{"noSuchTechnique", L("x")}};
        full.inFilm = {L("film")};
        // Anchor order is fixed: narrative, how, when, kit, compared, film, mistakes, drill.
        QTest::newRow("every section") << full << QStringList{"narrative", "how",  "when",     "kit",
                                                              "compared",  "film", "mistakes", "drill"};
    }
    void anchors()
    {
        QFETCH(Technique, technique);
        QFETCH(QStringList, keys);
        QStringList got;
        for (auto a : TechniqueDetailLogic::anchors(technique))
            got << TechniqueDetailLogic::key(a);
        QCOMPARE(got, keys);
    }

    void pageTexts()
    {
        TechniqueDetailLogic page;
        // Loaded by id from the library; found() says whether the id exists.
        page.setTechniqueId(QStringLiteral("orbit"));
        QVERIFY(page.found());
        QCOMPARE(page.upperName(), QStringLiteral("ORBIT / ARC"));
        QCOMPARE(page.difficulty(), QStringLiteral("Advanced"));
        QCOMPARE(page.diagramMove(), QStringLiteral("orbit"));
        // Cleanup left no asset folders, so no clip is installed.
        QVERIFY(!page.mediaIsVideo()); // its clip is not installed: the animated move stands in
        QCOMPARE(page.anchorList().last().toMap().value("title").toString(), QStringLiteral("Drill"));
        // Anchor titles, when-to-use labels and difficulty follow the language each time they are
        // read.
        Preferences::instance().setAppLanguage(QStringLiteral("pt"));
        QStringList titles;
        for (const QVariant &a : page.anchorList())
            titles << a.toMap().value("title").toString();
        QCOMPARE(titles, (QStringList{"Narrativa", "Como funciona", "Quando usar", "O teu kit", "Comparação",
                                      "No cinema", "Erros", "Exercício"}));
        QCOMPARE(page.whenToUse().first().toMap().value("label").toString(), QStringLiteral("Casamento"));

        page.setTechniqueId(QStringLiteral("slowZoom"));
        // A technique with no move gives an empty diagram move.
        QCOMPARE(page.diagramMove(), QString());
        QCOMPARE(page.difficulty(), QStringLiteral("Fácil"));
    }

    void relatedAndCompared()
    {
        Technique t = *TechniqueLibrary::technique(QStringLiteral("pan"));
        // Related ids keep the page's own id and duplicates; only ids the library lacks are
        // dropped.
        t.related = {QStringLiteral("pan"), QStringLiteral("nope"), QStringLiteral("tilt"), QStringLiteral("tilt")};
        // Comparisons with an unknown target are dropped, unlike the anchor list, which only asks
        // whether comparisons exist.
        t.comparedWith = {Comparison{QStringLiteral("gone"), L("x")}, Comparison{QStringLiteral("tilt"), L("y")}};
        TechniqueDetailLogic page;
        page.setTechnique(t);
        QCOMPARE(page.related(), (QStringList{"pan", "tilt", "tilt"}));
        QCOMPARE(page.comparisons().size(), 1);
        QCOMPARE(page.comparisons().first().toMap().value("id").toString(), QStringLiteral("tilt"));
        // The five fixed anchors are always there; more depend on the technique's content.
        QVERIFY(page.anchorList().size() >= 5);
    }

    void variantDefault_data()
    {
        QTest::addColumn<QString>("technique");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("picker");
        QTest::newRow("three variants") << "orbit" << QStringList{"orbit", "arc-left", "orbit-360"} << "orbit" << true;
        // Only arc-left plays as video; orbit and orbit-360 animate the move, so picking one still
        // changes what is shown.
        QTest::newRow("one clip of three differs") << "orbit" << QStringList{"arc-left"} << "orbit" << true;
        // All three would show the same animated move: a picker would change nothing.
        QTest::newRow("no clip installed") << "orbit" << QStringList{} << "orbit" << false;
        // A technique without variants has no default clip and no picker.
        QTest::newRow("no variants") << "pushIn" << QStringList{} << "" << false;
    }
    void variantDefault()
    {
        QFETCH(QString, technique);
        QFETCH(QStringList, installed);
        QFETCH(QString, first);
        QFETCH(bool, picker);
        QTemporaryDir dir;
        for (const QString &name : installed)
            touch(dir.filePath(name + QStringLiteral(".mp4")));
        TechniqueAssets::setSearchFolders({dir.path()}, {dir.path()});
        TechniqueDetailLogic page;
        page.setTechniqueId(technique);
        // The default variant is chosen only once the media appears, so it starts empty.
        QCOMPARE(page.variantClip(), QString());
        page.mediaAppeared();
        QCOMPARE(page.variantClip(), first);
        QCOMPARE(page.showsPicker(), picker);
        if (!picker)
            return;
        // The first variant plays as video only if its clip is installed.
        QCOMPARE(page.mediaIsVideo(), installed.contains(first));
        page.setVariantClip(page.variants().last().toMap().value("clip").toString());
        // A second mediaAppeared keeps the user's choice and does not go back to the first
        // variant.
        page.mediaAppeared(); // coming back keeps the choice
        QCOMPARE(page.variantClip(), QStringLiteral("orbit-360"));
        // The caption follows the direction: only a clip that is there plays.
        QCOMPARE(page.mediaIsVideo(), installed.contains(QStringLiteral("orbit-360")));
    }

    void oneVariantPlaysWithoutPicker()
    {
        Technique t = *TechniqueLibrary::technique(QStringLiteral("pushIn"));
        // A single variant replaces the library's variant list for this copy of pushIn.
        t.variants = {MediaVariant{L("In"), QStringLiteral("push-in-b")}};
        TechniqueDetailLogic page;
        page.setTechnique(t);
        // One variant is still chosen as the default clip, but a one-choice picker is not shown.
        page.mediaAppeared();
        QCOMPARE(page.variantClip(), QStringLiteral("push-in-b"));
        QVERIFY(!page.showsPicker());
    }

    void kitFollowsTheStore()
    {
        ModelContext *ctx = ModelContext::main();
        TechniqueDetailLogic page;
        // With an empty store only the no-gear option is usable; the gimbal option is first.
        page.setTechniqueId(QStringLiteral("orbit")); // [gimbal, no gear]
        auto marks = [&page] {
            QList<bool> usable;
            for (const QVariant &row : page.toolRows())
                usable << row.toMap().value("usable").toBool();
            return usable;
        };
        QCOMPARE(marks(), (QList<bool>{false, true}));
        // "first" marks the ideal option, so the view can set it apart.
        QVERIFY(page.toolRows().first().toMap().value("first").toBool());
        QVERIFY(!page.toolRows().last().toMap().value("first").toBool());

        QSignalSpy spy(&page, &TechniqueDetailLogic::ownedChanged);
        // The page watches the shared store: inserting gear updates it with no call on the page.
        auto *mystery = ctx->insert(new GearItem(QStringLiteral("Mystery"), GearKind::camera, {}, std::nullopt, false));
        // An unknown raw kind counts as other in owned().
        mystery->setKindRaw(QStringLiteral("teleporter"));
        QVERIFY(page.owned().contains(GearKind::other));
        auto *gimbal = ctx->insert(new GearItem(QStringLiteral("RS 4"), GearKind::gimbal, {}, std::nullopt, false));
        QCOMPARE(marks(), (QList<bool>{true, true}));
        QVERIFY(page.ownedRaw().contains(QStringLiteral("gimbal")));
        // Changing a stored item's kind also reaches the page, so the gimbal option is unusable
        // again.
        gimbal->setKindRaw(QStringLiteral("tripod")); // re-classified on another screen
        QCOMPARE(marks(), (QList<bool>{false, true}));
        ctx->remove(mystery);
        // Removing the item drops its kind; ownedRaw lists the raw kinds still in the store.
        QCOMPARE(page.ownedRaw(), QStringList{QStringLiteral("tripod")});
        // At least four ownedChanged signals over the five store changes, allowing some to be
        // merged.
        QCOMPARE_GE(spy.count(), 4);
    }
};

int main(int argc, char **argv)
{
    // The application object must exist before the test object and every logic object it creates.
    QApplication app(argc, argv);
    TestTechniqueLogic test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_techniquelogic.moc"
