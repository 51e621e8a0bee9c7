// The calculator entry on screen: which calculator the mode preference picks,
// and a changed choice reaching the shown settings.
#include "Preferences.h"
#include "QmlTestEnv.h"
#include "StoredPreference.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Links the statically built QML plugin in, so the `import Lomvu` line in the window text below
// can resolve.
Q_IMPORT_QML_PLUGIN(LomvuPlugin)

class TestCalculatorUi : public QObject {
    Q_OBJECT
    std::unique_ptr<QmlTestEnv> m_env;

    // Builds a window around one CalculatorView, with the width put in place of %1 and the height
    // fixed at 844. It returns the item named calculatorView, or nullptr when the window did not
    // load.
    QQuickItem *open(int width = 390)
    {
        QQuickWindow *window = m_env->load(QStringLiteral(R"(
            import QtQuick
            import QtQuick.Controls
            import Lomvu
            ApplicationWindow {
                width: %1; height: 844; visible: true
                CalculatorView { anchors.fill: parent }
            })")
                                               .arg(width)
                                               .toUtf8(),
                                           QSize(width, 844));
        return window ? QmlTestEnv::find(window, QStringLiteral("calculatorView")) : nullptr;
    }
    // Walks the item tree depth-first, parent before children, so the texts come out in tree
    // order. The tests read that order as the order of the tiles.
    static void collect(QQuickItem *item, const QString &name, QStringList &out)
    {
        if (item->objectName() == name)
            out << item->property("text").toString();
        for (QQuickItem *child : item->childItems())
            collect(child, name, out);
    }
    // The same walk as collect, but it keeps the items themselves so their geometry and properties
    // can be read.
    static void collectItems(QQuickItem *item, const QString &name, QList<QQuickItem *> &out)
    {
        if (item->objectName() == name)
            out << item;
        for (QQuickItem *child : item->childItems())
            collectItems(child, name, out);
    }
    // A null root gives an empty list, so a view that is missing fails the comparison instead of
    // crashing.
    static QStringList texts(QQuickItem *root, const QString &name)
    {
        QStringList out;
        if (root)
            collect(root, name, out);
        return out;
    }

private slots:
    void initTestCase() { m_env = std::make_unique<QmlTestEnv>(); }
    // Runs after every test. It unloads the window, puts the mode back to video for the next test,
    // and then fails the test if the QML printed any warning while it ran.
    void cleanup()
    {
        m_env->unload();
        Preferences::instance().setAppMode(AppMode::video);
        const QStringList warnings = m_env->takeWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    // Each row gives the stored mode text and the title expected in that language. It names a
    // picker row and the option to choose in it, and the leading tile values before and after that
    // choice.
    void modeAndChoices_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("picker"); // a picker and the option it gets
        QTest::addColumn<int>("option");
        QTest::addColumn<QStringList>("before"); // the first tiles' values
        QTest::addColumn<QStringList>("after");
        QTest::newRow("video") << "en"
                               << "video"
                               << "Settings calculator"
                               << "lookPicker" << 2 << QStringList{"25p", "1/50"} << QStringList{"50p", "1/100"};
        QTest::newRow("empty mode") << "pt"
                                    << ""
                                    << "Calculadora de definições"
                                    << "lookPicker" << 3 << QStringList{"25p", "1/50"} << QStringList{"100p", "1/200"};
        QTest::newRow("other mode") << "en"
                                    << "Photo"
                                    << "Settings calculator"
                                    << "lookPicker" << 2 << QStringList{"25p", "1/50"} << QStringList{"50p", "1/100"};
        // Only the first photo tile is checked: option 2 of the depth picker moves it from f/2.8
        // to f/8.
        QTest::newRow("photo") << "pt"
                               << "photo"
                               << "Exposição em fotografia"
                               << "depthPicker" << 2 << QStringList{"f/2.8"} << QStringList{"f/8"};
    }
    void modeAndChoices()
    {
        QFETCH(QString, language);
        QFETCH(QString, mode);
        QFETCH(QString, title);
        QFETCH(QString, picker);
        QFETCH(int, option);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        Preferences::instance().setAppLanguage(language);
        // Writes the mode as raw stored text rather than through setAppMode. This lets the empty
        // and miscased values reach the view just as they are stored.
        storePreferenceText(QStringLiteral("appMode"), mode);
        QQuickItem *view = open();
        QVERIFY(view);
        QCOMPARE(QmlTestEnv::find(view, QStringLiteral("calculatorTitle"))->property("text").toString(), title);
        const bool photo = mode == QLatin1String("photo");
        // Exactly one of the two calculators may exist: the photo one only for "photo", and the
        // video one in every other case.
        QCOMPARE(QmlTestEnv::find(view, QStringLiteral("photoCalculatorView")) != nullptr, photo);
        QCOMPARE(QmlTestEnv::find(view, QStringLiteral("videoCalculatorView")) != nullptr, !photo);
        // The photo calculator shows 3 tiles and the video one shows 6.
        QCOMPARE(texts(view, QStringLiteral("tileValue")).size(), photo ? 3 : 6);
        // Only the leading tiles are compared, as many as the row lists: two for video and one for
        // photo.
        QCOMPARE(texts(view, QStringLiteral("tileValue")).mid(0, before.size()), before);

        // The named row holds an inner item that is always called "picker". That inner item is the
        // control that gets the option.
        QQuickItem *row = QmlTestEnv::find(view, picker);
        QVERIFY(row);
        QVERIFY(QmlTestEnv::choose(QmlTestEnv::find(row, QStringLiteral("picker")), option));
        // The tiles update after the choice rather than at once, so the comparison is retried
        // until it holds.
        QTRY_COMPARE(texts(view, QStringLiteral("tileValue")).mid(0, after.size()), after);
        QCOMPARE(QmlTestEnv::find(row, QStringLiteral("picker"))->property("currentIndex").toInt(), option);
    }

    // Every choice of every picker shows whole in its closed box, and every setting in its
    // tile, on a phone and a desktop, in both languages.
    void choicesAndSettingsShowWhole_data()
    {
        // Two languages, two modes and two widths make 8 rows, with names such as "en photo 390".
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("width");
        for (const char *language : {"en", "pt"})
            for (const char *mode : {"photo", "video"})
                for (int width : {390, 1280})
                    QTest::addRow("%s %s %d", language, mode, width) << language << mode << width;
    }
    void choicesAndSettingsShowWhole()
    {
        QFETCH(QString, language);
        QFETCH(QString, mode);
        QFETCH(int, width);
        Preferences::instance().setAppLanguage(language);
        storePreferenceText(QStringLiteral("appMode"), mode);
        QQuickItem *view = open(width);
        QVERIFY(view);
        // The layout must settle before any width is measured.
        QVERIFY(QmlTestEnv::waitStill(view->window()));
        QList<QQuickItem *> boxes;
        collectItems(view, QStringLiteral("picker"), boxes);
        QVERIFY(!boxes.isEmpty());
        for (QQuickItem *box : boxes) {
            auto *field = box->property("contentItem").value<QQuickItem *>();
            QVERIFY(field);
            // The space for text is the field's width minus both paddings. For example, a width of
            // 120 with paddings of 8 and 30 leaves 82.
            const qreal room =
                field->width() - field->property("leftPadding").toReal() - field->property("rightPadding").toReal();
            const QFontMetricsF metrics(box->property("font").value<QFont>());
            const QStringList options = box->property("model").toStringList();
            QVERIFY(!options.isEmpty());
            for (const QString &option : options)
                QVERIFY2(
                    metrics.horizontalAdvance(option) <= room + 0.5,
                    qPrintable(
                        QStringLiteral("%1: %2 > %3").arg(option).arg(metrics.horizontalAdvance(option)).arg(room)));
        }
        QList<QQuickItem *> values;
        collectItems(view, QStringLiteral("tileValue"), values);
        QVERIFY(!values.isEmpty());
        // A tile value that is elided reports truncated, and its text is printed in the failure
        // message.
        for (QQuickItem *value : values)
            QVERIFY2(!value->property("truncated").toBool(), qPrintable(value->property("text").toString()));
    }

    // The screen follows the preference while shown, each calculator afresh.
    void switchesWithThePreference()
    {
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
        QQuickItem *view = open();
        QVERIFY(view);
        QVERIFY(QmlTestEnv::choose(
            QmlTestEnv::find(QmlTestEnv::find(view, QStringLiteral("lookPicker")), QStringLiteral("picker")), 2));
        Preferences::instance().setAppMode(AppMode::photo);
        QTRY_VERIFY(QmlTestEnv::find(view, QStringLiteral("photoCalculatorView")));
        QTRY_VERIFY(!QmlTestEnv::find(view, QStringLiteral("videoCalculatorView")));
        Preferences::instance().setAppMode(AppMode::video);
        QTRY_VERIFY(QmlTestEnv::find(view, QStringLiteral("videoCalculatorView")));
        // Back on video, the first tile reads 25p again and not the 50p chosen before the switch,
        // because the calculator was built afresh.
        QCOMPARE(texts(view, QStringLiteral("tileValue")).value(0), QStringLiteral("25p"));
        QVERIFY(!texts(view, QStringLiteral("noteText")).isEmpty());

        // The method lines show only once asked for.
        QQuickItem *why = QmlTestEnv::find(view, QStringLiteral("whyLines"));
        // The method lines start hidden, and one click on the why button shows them.
        QVERIFY(why && !why->isVisible());
        QVERIFY(QmlTestEnv::click(QmlTestEnv::find(view, QStringLiteral("whyButton"))));
        QVERIFY(why->isVisible());
    }
};

int main(int argc, char **argv)
{
    // The application object must exist before the test object and before qExec runs any test,
    // since the QML and the font metrics need it.
    QApplication app(argc, argv);
    TestCalculatorUi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_calculatorui.moc"
