#include "QmlTestEnv.h"

#include "EngineSetup.h"
#include "LomvuApp.h"
#include "Preferences.h"

#include <QMutex>
#include <QStandardPaths>

namespace {
QMutex warningsLock;
QStringList warnings;
QtMessageHandler previous = nullptr;

void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
        // XDG notes from QStandardPaths are about the machine, not about us.
        if (!message.contains(QLatin1String("XDG_RUNTIME_DIR"))) {
            QMutexLocker lock(&warningsLock);
            warnings << message;
        }
    }
    if (previous)
        previous(type, context, message);
}
} // namespace

QmlTestEnv::QmlTestEnv()
{
    QStandardPaths::setTestModeEnabled(true);
    Preferences::useFile(m_dir.filePath(QStringLiteral("prefs.ini")));
    EngineSetup::prepareProcess();
    m_app = std::make_unique<LomvuApp>(m_dir.filePath(QStringLiteral("default.store")));
    previous = qInstallMessageHandler(collect);
}

QmlTestEnv::~QmlTestEnv()
{
    qInstallMessageHandler(previous);
    m_app.reset();
}

std::unique_ptr<QQmlApplicationEngine> QmlTestEnv::engine() const
{
    auto engine = std::make_unique<QQmlApplicationEngine>();
    EngineSetup::prepare(*engine);
    return engine;
}

QStringList QmlTestEnv::takeWarnings()
{
    QMutexLocker lock(&warningsLock);
    QStringList out = warnings;
    warnings.clear();
    return out;
}

QQuickItem *QmlTestEnv::find(QObject *root, const QString &objectName)
{
    if (!root)
        return nullptr;
    if (auto *window = qobject_cast<QQuickWindow *>(root))
        root = window->contentItem();
    if (root->objectName() == objectName)
        return qobject_cast<QQuickItem *>(root);
    // Visual children first (Loader, Repeater and StackView content), then QObject children.
    if (auto *item = qobject_cast<QQuickItem *>(root))
        for (QQuickItem *child : item->childItems())
            if (QQuickItem *hit = find(child, objectName))
                return hit;
    return root->findChild<QQuickItem *>(objectName);
}
