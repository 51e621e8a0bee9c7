// The calculator entry on screen: which calculator the mode preference picks,
// and a changed choice reaching the shown settings.
#include "Preferences.h"
#include "QmlTestEnv.h"

#include <QApplication>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

class TestCalculatorUi : public QObject {
    Q_OBJECT
    std::unique_ptr<QmlTestEnv> m_env;

    QQuickItem *open()
    {
        QQuickWindow *window = m_env->load(R"(
            import QtQuick
            import QtQuick.Controls
            import Lomvu
            ApplicationWindow {
                width: 390; height: 844; visible: true
                CalculatorView { anchors.fill: parent }
            })");
        return window ? QmlTestEnv::find(window, QStringLiteral("calculatorView")) : nullptr;
    }
    static void collect(QQuickItem *item, const QString &name, QStringList &out)
    {
        if (item->objectName() == name)
            out << item->property("text").toString();
        for (QQuickItem *child : item->childItems())
            collect(child, name, out);
    }
    static QStringList texts(QQuickItem *root, const QString &name)
    {
        QStringList out;
        if (root)
            collect(root, name, out);
        return out;
    }

private slots:
    void initTestCase() { m_env = std::make_unique<QmlTestEnv>(); }
    void cleanup()
    {
        m_env->unload();
        Preferences::instance().setAppMode(QStringLiteral("video"));
        const QStringList warnings = m_env->takeWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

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
        Preferences::instance().setAppMode(mode);
        QQuickItem *view = open();
        QVERIFY(view);
        QCOMPARE(QmlTestEnv::find(view, QStringLiteral("calculatorTitle"))->property("text").toString(), title);
        const bool photo = mode == QLatin1String("photo");
        QCOMPARE(QmlTestEnv::find(view, QStringLiteral("photoCalculatorView")) != nullptr, photo);
        QCOMPARE(QmlTestEnv::find(view, QStringLiteral("videoCalculatorView")) != nullptr, !photo);
        QCOMPARE(texts(view, QStringLiteral("tileValue")).size(), photo ? 3 : 6);
        QCOMPARE(texts(view, QStringLiteral("tileValue")).mid(0, before.size()), before);

        QQuickItem *row = QmlTestEnv::find(view, picker);
        QVERIFY(row);
        QVERIFY(QmlTestEnv::choose(QmlTestEnv::find(row, QStringLiteral("picker")), option));
        QTRY_COMPARE(texts(view, QStringLiteral("tileValue")).mid(0, after.size()), after);
        QCOMPARE(QmlTestEnv::find(row, QStringLiteral("picker"))->property("currentIndex").toInt(), option);
    }

    // The screen follows the preference while shown, each calculator afresh.
    void switchesWithThePreference()
    {
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
        QQuickItem *view = open();
        QVERIFY(view);
        QVERIFY(QmlTestEnv::choose(
            QmlTestEnv::find(QmlTestEnv::find(view, QStringLiteral("lookPicker")), QStringLiteral("picker")), 2));
        Preferences::instance().setAppMode(QStringLiteral("photo"));
        QTRY_VERIFY(QmlTestEnv::find(view, QStringLiteral("photoCalculatorView")));
        QTRY_VERIFY(!QmlTestEnv::find(view, QStringLiteral("videoCalculatorView")));
        Preferences::instance().setAppMode(QStringLiteral("video"));
        QTRY_VERIFY(QmlTestEnv::find(view, QStringLiteral("videoCalculatorView")));
        QCOMPARE(texts(view, QStringLiteral("tileValue")).value(0), QStringLiteral("25p"));
        QVERIFY(!texts(view, QStringLiteral("noteText")).isEmpty());

        // The method lines show only once asked for.
        QQuickItem *why = QmlTestEnv::find(view, QStringLiteral("whyLines"));
        QVERIFY(why && !why->isVisible());
        QVERIFY(QmlTestEnv::click(QmlTestEnv::find(view, QStringLiteral("whyButton"))));
        QVERIFY(why->isVisible());
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestCalculatorUi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_calculatorui.moc"
