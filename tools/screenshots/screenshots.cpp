// Renders one screen of the application with a seeded store at phone and
// desktop sizes, in English and Portuguese, to PNG files. Run it under a real
// X server (tools/screenshots/run.sh starts Xvfb): offscreen rendering drops
// parts of the Material style.
//
//   lomvu-screenshots <Screen> [--tab N] [--out DIR] [--set prop=value ...]
//
// <Screen> is a QML type of the Lomvu module ("RootView", "KitView" ...).
// Screens that take a record get a seeded one: --set shoot=first (likewise
// shot=, review=, item= for a gear item; "first", "last" or a position from 0,
// in the store's order); --set technique=<id> and --set lesson=<id> fill the
// screen's techniqueId or lessonId. Any other pair is written as it stands.

#include "AppShell.h"
#include "ChecklistItem.h"
#include "EngineSetup.h"
#include "GearItem.h"
#include "LomvuApp.h"
#include "Preferences.h"
#include "ReviewRecord.h"
#include "ReviewTypes.h"
#include "Shoot.h"
#include "Shot.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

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
    // A shoot under way today, for On Set mode: one shot done, so it opens rolling.
    auto *today = new Shoot(QStringLiteral("Atelier Lume — brand film"), QStringLiteral("Atelier Lume"),
                            ShootType::product, QDateTime::currentDateTime(), QStringLiteral("Lisboa"), true, false,
                            {}, {}, {});
    const struct {
        const char *title;
        ShotSize size;
        const char *move;
        ShotPriority priority;
        bool done;
    } shots[] = {{"Hero product on the bench", ShotSize::medium, "slider", ShotPriority::mustHave, true},
                 {"Hands shaping the clay", ShotSize::closeUp, "pushIn", ShotPriority::mustHave, false},
                 {"Workshop wide", ShotSize::wide, "", ShotPriority::niceToHave, false},
                 {"Logo detail", ShotSize::insert, "lockedOff", ShotPriority::mustHave, false}};
    int order = 0;
    for (const auto &s : shots) {
        auto *shot = new Shot(order++, QStringLiteral("Product"), QString::fromUtf8(s.title), s.size, ShotAngle::eye,
                              s.move[0] ? std::optional<QString>(QString::fromLatin1(s.move)) : std::nullopt,
                              QStringLiteral("24-70mm"), s.priority, 5, false);
        shot->setDone(s.done);
        today->addShot(shot);
    }
    const struct {
        ChecklistPhase phase;
        const char *text;
        bool done;
    } lines[] = {{ChecklistPhase::arrival, "Meet the client, agree the schedule", true},
                 {ChecklistPhase::setup, "White balance on the grey card", false},
                 {ChecklistPhase::rolling, "Record 30 s of room tone", false},
                 {ChecklistPhase::rolling, "Check focus on playback", false},
                 {ChecklistPhase::wrap, "Back up cards twice", false}};
    for (const auto &l : lines) {
        auto *item = new ChecklistItem(l.phase, QString::fromUtf8(l.text), order++);
        item->setDone(l.done);
        today->addChecklistItem(item);
    }
    ctx->insert(today);

    // One review of each kind.
    const QList<ReviewCheck> videoChecks = {
        {CheckID::exposure, CheckStatus::warn, L("-1.2 EV"), L("A little dark", "Um pouco escuro"),
         L("Faces sit below mid-grey.", "Os rostos ficam abaixo do cinzento médio."),
         L("Open up one stop.", "Abre um ponto.")},
        {CheckID::shake, CheckStatus::pass, L("Steady"), L("Steady footage", "Imagem estável"),
         L("Little motion between frames.", "Pouco movimento entre imagens."), std::nullopt},
        {CheckID::frameRate, CheckStatus::info, L("25 fps"), L("Frame rate", "Cadência"),
         L("Matches a PAL timeline.", "Corresponde a uma timeline PAL."), std::nullopt}};
    ReviewTimeline timeline;
    for (int i = 0; i <= 20; ++i) {
        timeline.exposure << TimePoint{i * 0.5, 0.4 + 0.01 * i};
        timeline.motion << TimePoint{i * 0.5, (i % 5) * 0.1};
        timeline.audio << TimePoint{i * 0.5, -20.0 + (i % 3)};
    }
    ctx->insert(new ReviewRecord(QStringLiteral("Interview A-cam.mp4"), ReviewKind::video, std::nullopt,
                                 QStringLiteral("3840×2160 · 25 fps · 0:10"), std::nullopt, videoChecks, timeline,
                                 QStringLiteral("Sony ILCE-7M5"), std::nullopt, std::nullopt));
    const QList<ReviewCheck> photoChecks = {
        {CheckID::highlights, CheckStatus::fail, L("4 %"), L("Blown highlights", "Altas luzes queimadas"),
         L("The sky has lost its detail.", "O céu perdeu o detalhe."),
         L("Lower exposure by a stop.", "Baixa a exposição um ponto.")},
        {CheckID::horizon, CheckStatus::pass, L("0.3°"), L("Level horizon", "Horizonte direito"),
         L("The horizon is straight.", "O horizonte está direito."), std::nullopt}};
    ctx->insert(new ReviewRecord(QStringLiteral("Beach portrait.jpg"), ReviewKind::photo, std::nullopt,
                                 QStringLiteral("6000×4000 · ISO 100"), std::nullopt, photoChecks, ReviewTimeline{},
                                 QStringLiteral("Sony ILCE-7M5"), std::nullopt, std::nullopt));
    ctx->save();
}

// The record a --set value names: "first", "last" or a position, in the store's order.
template <class T> QObject *recordAt(ModelContext *ctx, const QString &which)
{
    const QList<T *> all = ctx->fetch<T>();
    if (all.isEmpty())
        return nullptr;
    if (which == QLatin1String("first"))
        return all.first();
    if (which == QLatin1String("last"))
        return all.last();
    bool ok = false;
    const int index = which.toInt(&ok);
    return ok && index >= 0 && index < all.size() ? all.at(index) : nullptr;
}

// Writes one --set pair on the screen; false when it names nothing.
bool applySetting(QObject *item, ModelContext *ctx, const QString &key, const QString &value)
{
    QVariant v = value;
    QString property = key;
    QObject *record = nullptr;
    if (key == QLatin1String("shoot"))
        record = recordAt<Shoot>(ctx, value);
    else if (key == QLatin1String("shot"))
        record = recordAt<Shot>(ctx, value);
    else if (key == QLatin1String("review"))
        record = recordAt<ReviewRecord>(ctx, value);
    else if (key == QLatin1String("item") || key == QLatin1String("gear"))
        record = recordAt<GearItem>(ctx, value);
    if (record) {
        v = QVariant::fromValue(record);
        // A review screen may call its record by another name.
        if (key == QLatin1String("review") && !QQmlProperty(item, property).isValid())
            property = QStringLiteral("record");
        if (key == QLatin1String("gear"))
            property = QStringLiteral("item");
    } else if (key == QLatin1String("technique") || key == QLatin1String("lesson")) {
        if (QQmlProperty(item, key + QStringLiteral("Id")).isValid())
            property = key + QStringLiteral("Id");
        else if (QQmlProperty(item, key + QStringLiteral("ID")).isValid())
            property = key + QStringLiteral("ID");
    }
    QQmlProperty target(item, property);
    if (!target.isValid() || !target.write(v)) {
        std::fprintf(stderr, "cannot set %s=%s\n", qPrintable(key), qPrintable(value));
        return false;
    }
    return true;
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
    Item {
        id: host
        anchors.fill: parent
    }
    function build() {
        const item = Qt.createQmlObject("import Lomvu; " + screen + " {}", host, screen)
        if (tab >= 0 && item.currentTab !== undefined)
            item.currentTab = tab
        return item
    }
    // After the record and other settings are in place.
    function show(item) {
        // Screens fill the window; sheets, covers and dialogs are opened over it.
        if (item.open !== undefined && item.visible !== undefined && item.modal !== undefined)
            item.open()
        else
            item.anchors.fill = host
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
            QVariant item;
            QMetaObject::invokeMethod(window, "build", Q_RETURN_ARG(QVariant, item));
            QObject *screenItem = item.value<QObject *>();
            if (screenItem == nullptr) {
                std::fprintf(stderr, "could not create %s\n", qPrintable(screen));
                ++failures;
                continue;
            }
            for (auto it = settings.cbegin(); it != settings.cend(); ++it)
                if (!applySetting(screenItem, lomvu.mainContext(), it.key(), it.value().toString()))
                    ++failures;
            QMetaObject::invokeMethod(window, "show", Q_ARG(QVariant, item));
            QEventLoop wait;
            QTimer::singleShot(700, &wait, &QEventLoop::quit);
            wait.exec();
            const QString file =
                out.filePath(QStringLiteral("%1%2-%3-%4.png")
                                 .arg(screen,
                                      parser.value(QStringLiteral("tab")).isEmpty()
                                          ? QString()
                                          : QStringLiteral("-tab") + parser.value(QStringLiteral("tab")),
                                      QString::fromLatin1(s.name), QString::fromLatin1(language)));
            if (!window->grabWindow().save(file))
                ++failures;
            else
                std::printf("%s\n", qPrintable(file));
        }
    }
    return failures == 0 ? 0 : 1;
}
