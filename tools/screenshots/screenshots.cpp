// Renders one screen of the application with a seeded store at phone and
// desktop sizes, in English and Portuguese, to PNG files. Run it under a real
// X server (tools/screenshots/run.sh starts Xvfb): offscreen rendering drops
// parts of the Material style.
//
//   lomvu-screenshots <Screen> [--tab N] [--out DIR] [--set prop=value ...]
//
// <Screen> is a QML type of the Lomvu module ("RootView", "KitView" ...).

#include "AccountService.h"
#include "AppShell.h"
#include "ChecklistItem.h"
#include "EngineSetup.h"
#include "GearItem.h"
#include "LomvuApp.h"
#include "Preferences.h"
#include "ReviewRecord.h"
#include "Shoot.h"
#include "Shot.h"
#include "backend/SessionStore.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QIcon>
#include <QJsonDocument>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <qcoro/qcorotask.h>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

namespace {
void seed(ModelContext *ctx)
{
    AppShell::rootAppeared(ctx); // the starter kit
    auto *shoot = new Shoot(QStringLiteral("Ana & Rui — wedding"), QStringLiteral("Ana Silva"), ShootType::wedding,
                            QDateTime::currentDateTimeUtc().addDays(9), QStringLiteral("Sintra"), false, true,
                            QStringLiteral("A warm, honest film of the day"), QStringLiteral("Family and friends"), {});
    for (int i = 0; i < 3; ++i)
        shoot->addShot(new Shot(i, QStringLiteral("Ceremony"), QStringLiteral("Wide of the chapel %1").arg(i + 1),
                                ShotSize::wide, ShotAngle::eye, QStringLiteral("pushIn"), QStringLiteral("24mm"),
                                ShotPriority::mustHave, 4, false));
    for (int i = 0; i < 5; ++i)
        shoot->addChecklistItem(new ChecklistItem(ChecklistPhase::setup, QStringLiteral("Check %1").arg(i + 1), i));
    ctx->insert(shoot);
    ctx->insert(new Shoot(QStringLiteral("Founder interview"), QStringLiteral("Lumen Coffee"), ShootType::interview,
                          QDateTime::currentDateTimeUtc().addDays(2), QStringLiteral("Porto"), true, false, {}, {},
                          {}));
    ctx->save();
}

// The account service in one of its three states, with no network behind it:
// "signedIn" restores a preview session from memory.
std::unique_ptr<AccountService> previewAccount(const QString &state, MemorySessionStore *store)
{
    std::optional<BackendConfig> config;
    if (state != QLatin1String("unavailable"))
        config =
            BackendConfig::make(QStringLiteral("https://preview.invalid"), QStringLiteral("sb_publishable_preview"));
    if (state == QLatin1String("signedIn")) {
        BackendSession session{QStringLiteral("preview"),
                               QStringLiteral("preview"),
                               QDateTime::currentDateTimeUtc().addDays(1),
                               {QStringLiteral("00000000-0000-4000-8000-000000000001"),
                                QStringLiteral("ana.silva@example.pt"),
                                QJsonObject{{QStringLiteral("full_name"), QStringLiteral("Ana Silva")}}}};
        QCoro::waitFor(store->write(
            QJsonDocument(QJsonObject{{QStringLiteral("session"), session.toJson()}}).toJson(QJsonDocument::Compact)));
    }
    auto account = std::make_unique<AccountService>(config, store);
    AccountService::setShared(account.get());
    account->start(nullptr); // no store context: no sync pass
    if (account->client())
        QCoro::waitFor(account->client()->restore());
    if (state == QLatin1String("signedIn"))
        account->setLastSync(QDateTime(QDate::currentDate(), QTime(9, 30)));
    return account;
}

const char *harness = R"qml(
import QtQuick
import QtQuick.Controls
import Lomvu

ApplicationWindow {
    id: window
    visible: true
    property string screen
    property int tab: -1
    property var settings: ({})
    Item {
        id: host
        anchors.fill: parent
    }
    function build() {
        const item = Qt.createQmlObject("import Lomvu; " + screen + " {}", host, screen)
        // Screens fill the window; sheets and dialogs are opened over it.
        if (item.open !== undefined && item.visible !== undefined && item.modal !== undefined)
            item.open()
        else
            item.anchors.fill = host
        if (tab >= 0 && item.currentTab !== undefined)
            item.currentTab = tab
        for (const key in settings)
            item[key] = settings[key]
        return item
    }
}
)qml";
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lomvu"));
    EngineSetup::prepareProcess();

    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("screen"), QStringLiteral("QML type to render"));
    parser.addOption({QStringLiteral("tab"), QStringLiteral("root tab to show"), QStringLiteral("index")});
    parser.addOption({QStringLiteral("out"), QStringLiteral("output folder"), QStringLiteral("dir"),
                      QStringLiteral("screenshots-out")});
    parser.addOption({QStringLiteral("account"), QStringLiteral("account state: unavailable, signedOut or signedIn"),
                      QStringLiteral("state")});
    parser.addOption({QStringLiteral("set"), QStringLiteral("property=value on the screen"), QStringLiteral("pair")});
    parser.addHelpOption();
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(1);
    const QString screen = parser.positionalArguments().first();

    QTemporaryDir profile;
    Preferences::useFile(profile.filePath(QStringLiteral("prefs.ini")));
    LomvuApp lomvu(profile.filePath(QStringLiteral("default.store")));
    if (!lomvu.isOpen()) {
        std::fprintf(stderr, "%s\n", qPrintable(lomvu.failureMessage()));
        return 1;
    }
    seed(lomvu.mainContext());
    MemorySessionStore accountStore;
    std::unique_ptr<AccountService> account;
    if (parser.isSet(QStringLiteral("account")))
        account = previewAccount(parser.value(QStringLiteral("account")), &accountStore);

    QVariantMap settings;
    for (const QString &pair : parser.values(QStringLiteral("set"))) {
        const qsizetype eq = pair.indexOf(u'=');
        if (eq > 0)
            settings.insert(pair.left(eq), pair.mid(eq + 1));
    }

    QDir().mkpath(parser.value(QStringLiteral("out")));
    const QDir out(parser.value(QStringLiteral("out")));
    const struct {
        const char *name;
        QSize size;
    } sizes[] = {{"phone", {390, 844}}, {"desktop", {1280, 800}}};
    int failures = 0;
    for (const char *language : {"en", "pt"}) {
        Preferences::instance().setAppLanguage(QString::fromLatin1(language));
        for (const auto &s : sizes) {
            QQmlApplicationEngine engine;
            EngineSetup::prepare(engine);
            engine.loadData(harness);
            auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
            if (!window)
                return 2;
            window->resize(s.size);
            window->setProperty("screen", screen);
            window->setProperty("tab", parser.value(QStringLiteral("tab")).isEmpty()
                                           ? -1
                                           : parser.value(QStringLiteral("tab")).toInt());
            window->setProperty("settings", settings);
            QVariant item;
            QMetaObject::invokeMethod(window, "build", Q_RETURN_ARG(QVariant, item));
            if (item.value<QObject *>() == nullptr) {
                std::fprintf(stderr, "could not create %s\n", qPrintable(screen));
                ++failures;
                continue;
            }
            QEventLoop wait;
            QTimer::singleShot(700, &wait, &QEventLoop::quit);
            wait.exec();
            const QString file = out.filePath(
                QStringLiteral("%1%2%5-%3-%4.png")
                    .arg(screen,
                         parser.value(QStringLiteral("tab")).isEmpty()
                             ? QString()
                             : QStringLiteral("-tab") + parser.value(QStringLiteral("tab")),
                         QString::fromLatin1(s.name), QString::fromLatin1(language),
                         account ? QStringLiteral("-") + parser.value(QStringLiteral("account")) : QString()));
            if (!window->grabWindow().save(file))
                ++failures;
            else
                std::printf("%s\n", qPrintable(file));
        }
    }
    return failures == 0 ? 0 : 1;
}
