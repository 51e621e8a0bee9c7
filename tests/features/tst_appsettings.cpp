/*
 * Checks the settings sheet's three pickers, for language, mode and region, against the
 * Preferences store. openSheet loads a window that opens AppSettingsView once it is created, holds
 * the sheet through an alias and waits until the sheet reports opened; the pickers are then found
 * as its children by name. The tests cover the defaults shown when no keys are stored, choices
 * written to Preferences as soon as a row is picked, and stored text that matches no row. cleanup
 * unloads the window and fails the test on any QML warning.
 */
#include "Preferences.h"
#include "QmlTestEnv.h"
#include "StoredPreference.h"

#include <QApplication>
#include <QQmlComponent>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Registers the statically linked plugin so the import of Lomvu in the inline QML resolves.
Q_IMPORT_QML_PLUGIN(LomvuPlugin)

class TestAppSettings : public QObject {
    Q_OBJECT
    std::unique_ptr<QmlTestEnv> m_env;
    // The sheet of the window loaded last; each call to openSheet replaces it.
    QObject *m_sheet = nullptr;

    // Pickers are found by the picker's name plus Combo; the result is null if no such child
    // exists.
    QQuickItem *combo(const char *picker)
    {
        return m_sheet->findChild<QQuickItem *>(QString::fromLatin1(picker) + "Combo");
    }

    // The sheet is opened from Component.onCompleted and read back through the alias. QTRY waits
    // because a popup's opened turns true only after its opening finishes.
    void openSheet()
    {
        QQuickWindow *window = m_env->load(R"(
            import QtQuick
            import QtQuick.Controls
            import Lomvu
            ApplicationWindow {
                width: 390; height: 844; visible: true
                property alias sheet: sheet
                AppSettingsView { id: sheet }
                Component.onCompleted: sheet.open()
            })");
        QVERIFY(window);
        m_sheet = window->property("sheet").value<QObject *>();
        QVERIFY(m_sheet);
        QTRY_VERIFY(m_sheet->property("opened").toBool());
    }

private slots:
    void initTestCase() { m_env = std::make_unique<QmlTestEnv>(); }
    void cleanup()
    {
        m_env->unload();
        const QStringList warnings = m_env->takeWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    // With the keys removed, the pickers show their defaults, and opening the sheet must not write
    // those defaults back.
    void defaultsShowWithoutWritingKeys()
    {
        for (const char *key : {"appLanguage", "appMode", "region"})
            Preferences::instance().remove(QString::fromLatin1(key));
        openSheet();
        QCOMPARE(combo("languagePicker")->property("displayText").toString(), QStringLiteral("System"));
        QCOMPARE(combo("modePicker")->property("displayText").toString(), QStringLiteral("Video"));
        QCOMPARE(combo("regionPicker")->property("displayText").toString(), QStringLiteral("Europe / PAL (50 Hz)"));
        QVERIFY(!Preferences::instance().contains(QStringLiteral("appMode")));
        QVERIFY(!Preferences::instance().contains(QStringLiteral("appLanguage")));
    }

    void pickingWritesAtOnce()
    {
        openSheet();
        // choose selects a row by index, and each pick is read back from Preferences at once, with
        // no confirm step.
        QVERIFY(QmlTestEnv::choose(combo("modePicker"), 1));
        QCOMPARE(Preferences::instance().appMode(), AppMode::photo);
        QVERIFY(QmlTestEnv::choose(combo("regionPicker"), 1));
        QCOMPARE(Preferences::instance().region(), Region::ntsc60Hz);
        QVERIFY(QmlTestEnv::choose(combo("languagePicker"), 2));
        QCOMPARE(Preferences::instance().appLanguage(), QStringLiteral("pt"));
        // The sheet reads Portuguese when it is drawn again.
        openSheet();
        QCOMPARE(m_sheet->property("title").toString(), QStringLiteral("Definições"));
        auto *done = m_sheet->findChild<QObject *>(QStringLiteral("settingsDone"));
        QCOMPARE(done->property("text").toString(), QStringLiteral("Concluído"));
        // Puts the language back so that later tests read English.
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
    }

    // A stored text this version does not know selects no row, and stays on
    // disk as it is until the person picks one.
    void unknownStoredValueSelectsNoRow_data()
    {
        // The mode row in another case shows that matching is case-sensitive: a capitalised
        // spelling of a known value selects no row either.
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::newRow("region") << "regionPicker"
                                << "region"
                                << "secam";
        QTest::newRow("mode") << "modePicker"
                              << "appMode"
                              << "cinema";
        QTest::newRow("mode, other case") << "modePicker"
                                          << "appMode"
                                          << "Photo";
        QTest::newRow("language") << "languagePicker"
                                  << "appLanguage"
                                  << "klingon";
    }
    void unknownStoredValueSelectsNoRow()
    {
        QFETCH(QString, picker);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        // Writes the raw text past the typed setters, so that a value the pickers don't know can
        // be stored.
        storePreferenceText(key, stored);
        openSheet();
        // qPrintable's buffer lasts for this full expression, and combo copies it into a QString
        // at once.
        QQuickItem *box = combo(qPrintable(picker));
        QCOMPARE(box->property("currentIndex").toInt(), -1);
        QCOMPARE(box->property("displayText").toString(), QString());
        QCOMPARE(storedPreferenceText(key), stored);
        // appLanguage is set back to English; the other keys are removed.
        if (key == QLatin1String("appLanguage"))
            Preferences::instance().setAppLanguage(QStringLiteral("en"));
        else
            Preferences::instance().remove(key);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestAppSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_appsettings.moc"
