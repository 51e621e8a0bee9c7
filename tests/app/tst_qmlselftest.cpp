// Loads every QML file of the Lomvu module and fails on any QML error or warning.
#include "EngineSetup.h"
#include "QmlTestEnv.h"

#include <QApplication>
#include <QDirIterator>
#include <QQmlComponent>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

class TestQmlSelfTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QmlTestEnv> m_env;

private slots:
    void initTestCase() { m_env = std::make_unique<QmlTestEnv>(); }
    void cleanupTestCase() { m_env.reset(); }

    void everyFileLoads_data()
    {
        QTest::addColumn<QString>("file");
        QDirIterator it(QStringLiteral(":/Lomvu"), {QStringLiteral("*.qml")}, QDir::Files,
                        QDirIterator::Subdirectories);
        int count = 0;
        while (it.hasNext()) {
            const QString path = it.next();
            QTest::newRow(qPrintable(path)) << path;
            ++count;
        }
        QVERIFY2(count > 5, "the module's QML files are not in the resources");
    }

    void everyFileLoads()
    {
        QFETCH(QString, file);
        m_env->takeWarnings();
        auto engine = m_env->engine();
        QQmlComponent component(engine.get(), QUrl(QStringLiteral("qrc") + file));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // Let bindings, loaders and the first frame settle.
        QTest::qWait(50);
        object.reset();
        engine.reset();
        const QStringList warnings = m_env->takeWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    // Every screen test prepares the process again, after earlier windows
    // have loaded the controls: that prints nothing, so a real warning in
    // the test log stands out.
    void preparingAgainWarnsOfNothing()
    {
        QVERIFY(m_env->load(R"(
            import QtQuick
            import QtQuick.Controls
            ApplicationWindow { width: 200; height: 100; Button { text: "Done" } })"));
        m_env->takeWarnings();
        EngineSetup::prepareProcess();
        m_env->unload();
        const QStringList warnings = m_env->takeWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestQmlSelfTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qmlselftest.moc"
