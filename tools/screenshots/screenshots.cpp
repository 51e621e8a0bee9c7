// Renders one screen of the application with a seeded store at phone and
// desktop sizes, in English and Portuguese, to PNG files. Run it under a real
// X server (tools/screenshots/run.sh starts Xvfb): offscreen rendering drops
// parts of the Material style.
//
//   lomvu-screenshots <Screen> [--tab N] [--out DIR] [--size WxH] [--set prop=value ...]
//   lomvu-screenshots --all [--out DIR]
//
// <Screen> is a QML type of the Lomvu module ("RootView", "KitView" ...);
// --all renders every screen of the application, each with the record it
// shows. A picture is taken once everything on the window has arrived: sheets
// opened, pages pushed, images and loaders done. Any warning printed while
// rendering makes the run fail.
// Screens that take a record get a seeded one: --set shoot=first (likewise
// shot=, review=, item= for a gear item; "first", "last" or a position from 0,
// in the store's order); --set technique=<id> and --set lesson=<id> fill the
// screen's techniqueId or lessonId. Any other pair is written as it stands.

#include "AccountService.h"
#include "ChecklistItem.h"
#include "EngineSetup.h"
#include "GearItem.h"
#include "GearSeed.h"
#include "LomvuApp.h"
#include "Preferences.h"
#include "ReviewRecord.h"
#include "ReviewTypes.h"
#include "Shoot.h"
#include "Shot.h"
#include "WholeFile.h"
#include "backend/SessionStore.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QIcon>
#include <QJsonDocument>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlIncubationController>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <cmath>
#include <cstdio>
#include <qcoro/qcorotask.h>
#include <tuple>

// Links the statically built Lomvu QML module into the tool, so "import Lomvu" in the harness
// below resolves.
Q_IMPORT_QML_PLUGIN(LomvuPlugin)

namespace {
// A thumbnail of a simple scene, as the review engine would store it.
QByteArray sceneJpeg()
{
    // A 320×180 picture: a gradient sky over the top 120 pixels, a ground band over the last 60,
    // and a round sun of radius 22 centred at (240, 60).
    QImage image(320, 180, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, 120);
    sky.setColorAt(0, QColor(0x7F, 0xB2, 0xE5));
    sky.setColorAt(1, QColor(0xF2, 0xD0, 0xA0));
    p.fillRect(image.rect(), sky);
    p.fillRect(QRect(0, 120, 320, 60), QColor(0x4A, 0x6B, 0x3A));
    p.setBrush(QColor(0xFF, 0xE0, 0x80));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPoint(240, 60), 22, 22);
    // Painting ends before the image is saved.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encoded at quality 75 into memory; the bytes serve as a record's thumbnail.
    image.save(&buffer, "JPEG", 75);
    return bytes;
}

// Builds a ReviewCheck in field order, moving the texts in; the fix is absent by default, as on
// the info checks below.
ReviewCheck check(CheckID id, CheckStatus status, L value, L what, L why, std::optional<L> fix = std::nullopt)
{
    return {id, status, std::move(value), std::move(what), std::move(why), std::move(fix)};
}

// Two single reviews (a phone clip and a drill photo) and a batch of three photos.
void seedReviews(ModelContext *ctx)
{
    // One fix text shared by the clip's exposure warning and the dark batch photos.
    const L fixExposure("Open up a stop, or lower the shutter to 1/50 and let auto ISO rise.",
                        "Abre um stop, ou baixa o obturador para 1/50 e deixa o ISO automático subir.");
    const QList<ReviewCheck> clip{
        check(CheckID::shake, CheckStatus::fail,
              L("Shake index 7.2 · steady below 5", "Índice de tremor 7.2 · estável abaixo de 5"),
              L("The image has visible high-frequency shake.", "A imagem tem tremor de alta frequência visível."),
              L("Shake reads as amateur unless it is a deliberate style.",
                "O tremor parece amador, a menos que seja um estilo intencional."),
              L("Use a tripod, or turn on stabilisation and keep your elbows in.",
                "Usa um tripé, ou liga a estabilização e mantém os cotovelos junto ao corpo.")),
        check(CheckID::exposure, CheckStatus::warn, L("Average brightness 31%", "Brilho médio 31%"),
              L("The clip is a little dark.", "O clip está um pouco escuro."),
              L("Lifting shadows later adds noise.", "Levantar as sombras depois acrescenta ruído."), fixExposure),
        check(
            CheckID::whiteBalance, CheckStatus::pass, L("Consistent colour", "Cor consistente"),
            L("Colour stays the same through the clip.", "A cor mantém-se ao longo do clip."),
            L("Shifting colour is hard to match in the edit.", "Cor a variar é difícil de igualar na edição."),
            L("Keep white balance on a fixed Kelvin value.", "Mantém o equilíbrio de brancos num valor Kelvin fixo.")),
        check(CheckID::file, CheckStatus::info, L("1920×1080 · 25p · HEVC · 0:42", "1920×1080 · 25p · HEVC · 0:42"),
              L("The file's technical facts.", "Os dados técnicos do ficheiro."),
              L("For reference.", "Para referência.")),
    };
    // The clip's curves: 41 exposure and motion points a second apart over 0 to 40 s, exposure
    // swinging around 30 by up to 6, motion between 4 and 7 since the sine is taken absolute; and
    // 85 audio levels half a second apart, 0 to 42 s, around -28 by up to 8.
    ReviewTimeline timeline;
    for (int i = 0; i <= 40; ++i) {
        const double t = i * 1.0;
        timeline.exposure.append({t, 30 + 6 * std::sin(t / 5)});
        timeline.motion.append({t, 4 + 3 * std::abs(std::sin(t / 3))});
    }
    for (int i = 0; i <= 84; ++i)
        timeline.audio.append({i * 0.5, -28 + 8 * std::sin(i / 6.0)});
    auto *video = new ReviewRecord(QStringLiteral("Harbour walk"), ReviewKind::video, std::nullopt,
                                   QStringLiteral("1920×1080 · 25p · HEVC · 0:42"), sceneJpeg(), clip, timeline,
                                   QStringLiteral("Pixel 7 Pro"),
                                   L("Fixes are written for the phone that recorded this clip.",
                                     "As correções são para o telemóvel que gravou este clip."),
                                   QStringLiteral("Pixel 7 Pro"));
    // Dated an hour back, so it is newer than the batch photos dated about two hours back.
    video->setCreatedAt(QDateTime::currentDateTime().addSecs(-3600));
    ctx->insert(video);

    const QList<ReviewCheck> photo{
        check(CheckID::horizon, CheckStatus::pass, L("Level within 0.4°", "Nivelado a 0.4°"),
              L("The horizon is level.", "O horizonte está direito."),
              L("A tilted horizon distracts.", "Um horizonte torto distrai.")),
        check(CheckID::exposure, CheckStatus::pass, L("Average brightness 48%", "Brilho médio 48%"),
              L("Exposure sits in a healthy range.", "A exposição está num intervalo saudável."),
              L("Good exposure keeps detail.", "Uma boa exposição mantém o detalhe.")),
        check(CheckID::file, CheckStatus::info,
              L("6000×4000 · f/4 · 1/250 · ISO 200", "6000×4000 · f/4 · 1/250 · ISO 200"),
              L("The photo's EXIF data.", "Os dados EXIF da fotografia."), L("For reference.", "Para referência.")),
    };
    // A photo review with no thumbnail and an empty timeline.
    ctx->insert(new ReviewRecord(QStringLiteral("Market stall"), ReviewKind::photo, QStringLiteral("composition"),
                                 QStringLiteral("6000×4000 · f/4 · 1/250 · ISO 200"), std::nullopt, photo, {},
                                 QStringLiteral("Sony A7 IV"), std::nullopt, QStringLiteral("Sony A7 IV")));

    // Photos 1 and 2 open with a failing exposure check ahead of the passing list while photo 3
    // passes, so the batch shows mixed results. main picks these three as the batch by the "Photo
    // from Photos" title prefix, so the two must stay in step.
    for (int i = 1; i <= 3; ++i) {
        QList<ReviewCheck> checks = photo;
        if (i < 3)
            checks.prepend(check(
                CheckID::exposure, CheckStatus::fail, L("Average brightness 18%", "Brilho médio 18%"),
                L("The photo is too dark.", "A fotografia está demasiado escura."),
                L("Dark photos lose shadow detail.", "Fotografias escuras perdem detalhe nas sombras."), fixExposure));
        auto *r = new ReviewRecord(QStringLiteral("Photo from Photos (%1/3)").arg(i), ReviewKind::photo, std::nullopt,
                                   QStringLiteral("6000×4000 · f/2.8 · 1/60 · ISO 1600"), sceneJpeg(), checks, {},
                                   std::nullopt, std::nullopt, QStringLiteral("Sony A7 IV"));
        // 7201, 7202 and 7203 seconds back: one second apart, photo 1 the newest.
        r->setCreatedAt(QDateTime::currentDateTime().addSecs(-7200 - i));
        ctx->insert(r);
    }
}

void seed(ModelContext *ctx)
{
    // The starter kit only: the account service starts (and reaches the
    // network) only when --account asks for one.
    GearSeed::seedIfNeeded(ctx);
    // The wedding, nine days ahead, carries the shot list, checklists and deliverables the shoot
    // screens show.
    auto *shoot = new Shoot(QStringLiteral("Ana & Rui — wedding"), QStringLiteral("Ana Silva"), ShootType::wedding,
                            QDateTime::currentDateTimeUtc().addDays(9), QStringLiteral("Sintra"), false, true,
                            QStringLiteral("A warm, honest film of the day"), QStringLiteral("Family and friends"), {});
    // Three short wide shots in order 0 to 2; the long one follows at 3.
    for (int i = 0; i < 3; ++i)
        shoot->addShot(new Shot(i, QStringLiteral("Ceremony"), QStringLiteral("Wide of the chapel %1").arg(i + 1),
                                ShotSize::wide, ShotAngle::eye, QStringLiteral("pushIn"), QStringLiteral("24mm"),
                                ShotPriority::mustHave, 4, false));
    // A long title and notes, to show how a row wraps.
    auto *stairs = new Shot(3, QStringLiteral("Ceremony"),
                            QStringLiteral("Bride and groom walk down the old chapel stairs at golden hour"),
                            ShotSize::wide, ShotAngle::eye, QStringLiteral("orbit"), QStringLiteral("24-70mm f/2.8"),
                            ShotPriority::mustHave, 10, false);
    stairs->setNotes(QStringLiteral("Start on the rings, then pull out slowly. Keep the light behind them."));
    shoot->addShot(stairs);
    // Five setup lines numbered 0 to 4.
    for (int i = 0; i < 5; ++i)
        shoot->addChecklistItem(new ChecklistItem(ChecklistPhase::setup, QStringLiteral("Check %1").arg(i + 1), i));
    // The page's Gear, Client and Deliver tabs.
    int line = 0;
    for (const char *text : {"Two bodies, charged batteries", "Lav mics for the vows", "Gimbal", "Spare cards"}) {
        auto *item = new ChecklistItem(ChecklistPhase::gear, QString::fromUtf8(text), line++);
        item->setDone(line == 1);
        shoot->addChecklistItem(item);
    }
    for (const char *text : {"Agree the running order with the planner", "Ask about the chapel's filming rules"})
        shoot->addChecklistItem(new ChecklistItem(ChecklistPhase::client, QString::fromUtf8(text), line++));
    QList<Deliverable> deliverables;
    // Only the first deliverable is marked delivered, as the list is empty only before the first
    // append.
    for (const auto &[title, length, aspect] :
         {std::tuple{"Highlight film", "3–5 min", "16:9"}, std::tuple{"Ceremony edit", "20 min", "16:9"},
          std::tuple{"Social teaser", "30 s", "9:16"}}) {
        Deliverable d;
        d.title = QString::fromUtf8(title);
        d.length = QString::fromUtf8(length);
        d.aspect = QString::fromUtf8(aspect);
        d.delivered = deliverables.isEmpty();
        deliverables << d;
    }
    shoot->setDeliverables(deliverables);
    ctx->insert(shoot);
    // A second shoot two days ahead, with no shots or checklist.
    ctx->insert(new Shoot(QStringLiteral("Founder interview"), QStringLiteral("Lumen Coffee"), ShootType::interview,
                          QDateTime::currentDateTimeUtc().addDays(2), QStringLiteral("Porto"), true, false, {}, {},
                          {}));
    // A shoot under way today, for On Set mode: one shot done, so it opens rolling.
    auto *today =
        new Shoot(QStringLiteral("Atelier Lume — brand film"), QStringLiteral("Atelier Lume"), ShootType::product,
                  QDateTime::currentDateTime(), QStringLiteral("Lisboa"), true, false, {}, {}, {});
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
    // order numbers the four shots 0 to 3 and carries on to 4 to 8 for the checklist lines.
    int order = 0;
    for (const auto &s : shots) {
        // An empty move string becomes no camera move at all, as for the workshop wide.
        auto *shot = new Shot(order++, QStringLiteral("Product"), QString::fromUtf8(s.title), s.size, ShotAngle::eye,
                              s.move[0] ? std::optional<QString>(QString::fromLatin1(s.move)) : std::nullopt,
                              QStringLiteral("24-70mm"), s.priority, 5, false);
        // Only the first shot is done.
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
    // Shoots go in as wedding, interview, today; the screens table's shoot=first and shoot=last
    // resolve by the store's fetch order.
    ctx->insert(today);
    seedReviews(ctx);
    // One save once every record is in place.
    ctx->save();
}

// The record a --set value names: "first", "last" or a position, in the store's order.
template <class T> QObject *recordAt(ModelContext *ctx, const QString &which)
{
    // "first" and "last" pick the ends of the fetched list; any other value must be a whole number
    // inside it. With three records "2" gives the third, while "3", "-1" or "x" give nullptr, as
    // does an empty store.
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
    // By default the value is written as text to the property the key names.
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
        // Tries the Id spelling first, then ID; when neither exists, property stays the bare key
        // and the write below reports it.
        if (QQmlProperty(item, key + QStringLiteral("Id")).isValid())
            property = key + QStringLiteral("Id");
        else if (QQmlProperty(item, key + QStringLiteral("ID")).isValid())
            property = key + QStringLiteral("ID");
    }
    QQmlProperty target(item, property);
    // An unknown property and a rejected write are reported alike; render counts each false as one
    // failure and carries on.
    if (!target.isValid() || !target.write(v)) {
        std::fprintf(stderr, "cannot set %s=%s\n", qPrintable(key), qPrintable(value));
        return false;
    }
    return true;
}

// The account service in one of its three states, with no network behind it:
// "signedIn" restores a preview session from memory.
std::unique_ptr<AccountService> previewAccount(const QString &state, MemorySessionStore *store)
{
    // Only "unavailable" leaves the service without a backend config; any other state, even an
    // unknown one, gets one.
    std::optional<BackendConfig> config;
    if (state != QLatin1String("unavailable"))
        config =
            BackendConfig::make(QStringLiteral("https://preview.invalid"), QStringLiteral("sb_publishable_preview"));
    // The session is written to the memory store before the service exists, so the restore below
    // has a stored session to read; waitFor blocks until the write completes.
    if (state == QLatin1String("signedIn")) {
        // Expires a day after now, so it is current for the whole run.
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
    // The shared pointer refers to the object the returned unique_ptr owns; main keeps that alive
    // until it returns.
    AccountService::setShared(account.get());
    account->start(nullptr); // no store context: no sync pass
    // Restore runs only when the service has a client.
    if (account->client())
        QCoro::waitFor(account->client()->restore());
    // The clock time is fixed at 09:30, so the shown time does not depend on when the run starts.
    if (state == QLatin1String("signedIn"))
        account->setLastSync(QDateTime(QDate::currentDate(), QTime(9, 30)));
    return account;
}

bool inherits(const QObject *object, const char *className)
{
    // Compares class names along the meta-object chain, so a type is recognised by name alone,
    // subclasses included.
    for (const QMetaObject *m = object->metaObject(); m; m = m->superClass())
        if (qstrcmp(m->className(), className) == 0)
            return true;
    return false;
}

// What is still on its way in: a sheet or dialog in its opening transition,
// a page being pushed, an image or a component still loading. Empty when the
// window shows what it will keep showing.
QString arriving(QQuickWindow *window, QQmlEngine &engine)
{
    // Objects still being created asynchronously mean the window can still change.
    if (QQmlIncubationController *incubation = engine.incubationController();
        incubation && incubation->incubatingObjectCount() > 0)
        return QStringLiteral("components still being created");
    // Looks at every QObject descendant of the window and returns the first thing still arriving.
    for (QObject *o : window->findChildren<QObject *>()) {
        if (inherits(o, "QQuickPopup")) {
            // A popup is in its enter transition while visible is already true and opened is not
            // yet.
            if (o->property("visible").toBool() && !o->property("opened").toBool())
                return QStringLiteral("a popup still opening");
        } else if (inherits(o, "QQuickStackView")) {
            if (o->property("busy").toBool())
                return QStringLiteral("a page still moving in");
        } else if (inherits(o, "QQuickImageBase") || inherits(o, "QQuickLoader")) {
            if (o->property("status").toInt() == 2) // Loading
                return QStringLiteral("an image or loader still loading");
        }
    }
    return {};
}

void spin(int ms)
{
    // Runs a nested event loop for ms milliseconds, so timers, transitions and loading go on while
    // the caller waits.
    QEventLoop wait;
    QTimer::singleShot(ms, &wait, &QEventLoop::quit);
    wait.exec();
}

// Runs the event loop until nothing is arriving any more (twice in a row, a
// frame apart), or until `limitMs` passed; returns what was still arriving.
QString settle(QQuickWindow *window, QQmlEngine &engine, int limitMs)
{
    // Polls every 50 ms. quiet counts consecutive empty checks, and any arrival resets it; three
    // in a row, about 150 ms of calm, end the wait with an empty result. With a 10000 ms limit
    // that is at most about 200 checks, after which the last pending reason is returned.
    QElapsedTimer clock;
    clock.start();
    int quiet = 0;
    QString pending;
    while (clock.elapsed() < limitMs) {
        spin(50);
        pending = arriving(window, engine);
        quiet = pending.isEmpty() ? quiet + 1 : 0;
        if (quiet >= 3)
            return {};
    }
    return pending;
}

// Warnings printed while rendering; any of them fails the run.
int warnings = 0;
// Set by main to the handler qInstallMessageHandler replaced, so every message is still passed on
// and printed.
QtMessageHandler defaultHandler = nullptr;
void countWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Every type but debug and info counts: warnings, critical and fatal messages alike.
    if (type != QtDebugMsg && type != QtInfoMsg)
        ++warnings;
    defaultHandler(type, context, message);
}

// Every screen of the application, with what it needs to show something.
struct ScreenCase {
    // One screen to render: its QML type name, key=value settings split at the first '=' by main,
    // and the root tab, -1 when none.
    const char *screen;
    QStringList settings;
    int tab = -1;
};
const QList<ScreenCase> &allScreens()
{
    // Built once. RootView appears five times, once for each tab 0 to 4, and a tab adds -tabN to
    // the file names.
    static const QList<ScreenCase> screens = {
        {"RootView", {}, 0},
        {"RootView", {}, 1},
        {"RootView", {}, 2},
        {"RootView", {}, 3},
        {"RootView", {}, 4},
        {"HomeView", {}},
        {"AppSettingsView", {}},
        {"AccountView", {}},
        {"CalculatorView", {}},
        {"PhotoCalculatorView", {}},
        {"VideoCalculatorView", {}},
        {"KitView", {}},
        {"AddGearView", {}},
        {"CatalogPicker", {}},
        {"GearDetailView", {QStringLiteral("item=first")}},
        {"LearnHomeView", {}},
        {"LessonView", {QStringLiteral("lesson=video-exposure")}},
        {"DrillView", {QStringLiteral("lesson=video-exposure")}},
        {"QuizView", {QStringLiteral("lesson=video-exposure")}},
        {"MovementDiagramView", {QStringLiteral("move=orbit")}},
        {"FieldGuideView", {}},
        {"OnSetHomeView", {}},
        {"OnSetView", {QStringLiteral("shoot=last")}},
        {"ReviewHomeView", {}},
        {"ReviewReportView", {}},
        {"ReviewBatchView", {}},
        {"ShootsListView", {}},
        {"NewShootView", {}},
        {"ShootDetailView", {QStringLiteral("shoot=first")}},
        {"ShotEditorView", {QStringLiteral("shot=first")}},
        {"ClientShareView", {QStringLiteral("shoot=first")}},
        {"TechniqueLibraryView", {}},
        {"TechniqueDetailView", {QStringLiteral("technique=pushIn")}},
    };
    return screens;
}

// The window every screen is built in. build creates the type by name inside host and sets
// currentTab only when tab is 0 or more and the screen has one. show runs separately, after the
// C++ side has written records and settings. It opens items that have open, visible and modal over
// the window and anchors every other item to fill it.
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

// Renders one screen at both sizes in both languages; the number of failures.
struct Renderer {
    // Gives each --set pair the store's main context.
    LomvuApp &lomvu;
    QDir out;
    // Account state added to file names when not empty.
    QString account;
    // Written to a screen's record property unless the settings name one.
    QObject *shownRecord = nullptr;
    // Written to a screen's records property.
    QList<QObject *> batchRecords;
    // Given: this size alone, named by its width and height.
    QSize size;

    // Renders each language in turn and, within it, each size with its own fresh engine and
    // window, so no state carries from one picture to the next. Returns how many pictures or
    // settings failed.
    int render(const QString &screen, int tab, const QVariantMap &settings)
    {
        struct Size {
            QString name;
            QSize size;
        };
        // Phone 390×844 and desktop 1280×800, unless --size gave one size, which is then named by
        // its numbers, such as 800x800.
        QList<Size> sizes{{QStringLiteral("phone"), {390, 844}}, {QStringLiteral("desktop"), {1280, 800}}};
        if (size.isValid())
            sizes = {{QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), size}};
        int failures = 0;
        for (const char *language : {"en", "pt"}) {
            // Set before this language's engines are created.
            Preferences::instance().setAppLanguage(QString::fromLatin1(language));
            for (const Size &s : sizes) {
                QQmlApplicationEngine engine;
                EngineSetup::prepare(engine);
                engine.loadData(harness);
                auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
                // A harness that did not load ends the whole render at once, with one more
                // failure.
                if (!window)
                    return failures + 1;
                window->resize(s.size);
                window->setProperty("screen", screen);
                window->setProperty("tab", tab);
                QVariant item;
                QMetaObject::invokeMethod(window, "build", Q_RETURN_ARG(QVariant, item));
                QObject *screenItem = item.value<QObject *>();
                // A screen that could not be created counts one failure, and the next size is
                // tried.
                if (screenItem == nullptr) {
                    std::fprintf(stderr, "could not create %s\n", qPrintable(screen));
                    ++failures;
                    continue;
                }
                // main removes a --set record before it gets here, so every screen with a record
                // property gets the seeded one.
                if (screenItem->metaObject()->indexOfProperty("record") >= 0 &&
                    !settings.contains(QStringLiteral("record")))
                    screenItem->setProperty("record", QVariant::fromValue(shownRecord));
                if (screenItem->metaObject()->indexOfProperty("records") >= 0)
                    screenItem->setProperty("records", QVariant::fromValue(batchRecords));
                for (auto it = settings.cbegin(); it != settings.cend(); ++it)
                    if (!applySetting(screenItem, lomvu.mainContext(), it.key(), it.value().toString()))
                        ++failures;
                // Called after records and settings are written, so a sheet opens with them
                // already in place.
                QMetaObject::invokeMethod(window, "show", Q_ARG(QVariant, item));

                // Let it lay out and start its transitions, then wait for them to end.
                spin(100);
                // Anything still arriving after 10 s is reported but not counted as a failure; the
                // picture is taken anyway.
                if (const QString pending = settle(window, engine, 10000); !pending.isEmpty())
                    std::fprintf(stderr, "%s: %s after 10 s\n", qPrintable(screen), qPrintable(pending));
                // Names run screen, tab, account, size, language: tab 2 with account signedIn at
                // phone size in Portuguese gives RootView-tab2-signedIn-phone-pt.png.
                const QString file =
                    out.filePath(QStringLiteral("%1%2%5-%3-%4.png")
                                     .arg(screen, tab < 0 ? QString() : QStringLiteral("-tab%1").arg(tab), s.name,
                                          QString::fromLatin1(language),
                                          account.isEmpty() ? QString() : QStringLiteral("-") + account));
                QByteArray png;
                QBuffer pngBuffer(&png);
                pngBuffer.open(QIODevice::WriteOnly);
                // The window is grabbed, encoded to PNG in memory and written whole; either step
                // failing counts one failure, and only written paths are printed.
                if (!window->grabWindow().save(&pngBuffer, "PNG") || !WholeFile::write(file, png).placed())
                    ++failures;
                else
                    std::printf("%s\n", qPrintable(file));
                // Nothing may still be under construction when the engine goes.
                settle(window, engine, 5000);
            }
        }
        return failures;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lomvu"));
    EngineSetup::prepareProcess();
    // Installed before the store is opened and seeded, so warnings from setup count too.
    defaultHandler = qInstallMessageHandler(countWarnings);

    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("screen"), QStringLiteral("QML type to render"));
    parser.addOption({QStringLiteral("all"), QStringLiteral("render every screen of the application")});
    parser.addOption({QStringLiteral("tab"), QStringLiteral("root tab to show"), QStringLiteral("index")});
    parser.addOption({QStringLiteral("out"), QStringLiteral("output folder"), QStringLiteral("dir"),
                      QStringLiteral("screenshots-out")});
    parser.addOption({QStringLiteral("account"), QStringLiteral("account state: unavailable, signedOut or signedIn"),
                      QStringLiteral("state")});
    parser.addOption({QStringLiteral("set"), QStringLiteral("property=value on the screen"), QStringLiteral("pair")});
    parser.addOption({QStringLiteral("size"), QStringLiteral("one window size instead of the phone and desktop ones"),
                      QStringLiteral("WxH")});
    parser.addHelpOption();
    parser.process(app);
    const bool all = parser.isSet(QStringLiteral("all"));
    // --all takes no screen name; otherwise exactly one is needed. Anything else shows the help
    // with status 1.
    if (parser.positionalArguments().size() != (all ? 0 : 1))
        parser.showHelp(1);

    // Preferences and the store live in a temporary profile that is removed at exit.
    QTemporaryDir profile;
    Preferences::useFile(profile.filePath(QStringLiteral("prefs.ini")));
    LomvuApp lomvu(profile.filePath(QStringLiteral("default.store")));
    if (!lomvu.isOpen()) {
        std::fprintf(stderr, "%s\n", qPrintable(lomvu.failureMessage()));
        return 1;
    }
    // Seeded before the account service, which exists only with --account.
    seed(lomvu.mainContext());
    MemorySessionStore accountStore;
    std::unique_ptr<AccountService> account;
    if (parser.isSet(QStringLiteral("account")))
        account = previewAccount(parser.value(QStringLiteral("account")), &accountStore);

    QVariantMap settings;
    // Each pair splits at its first '=', so a=b=c sets a to "b=c". Pairs with no '=' or an empty
    // key are dropped, and a later pair for the same key replaces an earlier one.
    for (const QString &pair : parser.values(QStringLiteral("set"))) {
        const qsizetype eq = pair.indexOf(u'=');
        if (eq > 0)
            settings.insert(pair.left(eq), pair.mid(eq + 1));
    }
    // Screens that show a review get a seeded one: the clip, or with
    // --set record=photo the drill photo; a batch screen gets the three photos.
    const bool photoRecord = settings.take(QStringLiteral("record")).toString() == QLatin1String("photo");
    QDir().mkpath(parser.value(QStringLiteral("out")));
    // The account suffix for file names is set only when --account created a service.
    Renderer renderer{lomvu,
                      QDir(parser.value(QStringLiteral("out"))),
                      account ? parser.value(QStringLiteral("account")) : QString(),
                      nullptr,
                      {},
                      {}};
    // "800x800" gives 800×800; "800", "0x600" or "axb" are refused because the split gives one
    // part or the size is empty.
    if (parser.isSet(QStringLiteral("size"))) {
        const QStringList wh = parser.value(QStringLiteral("size")).split(u'x');
        renderer.size = QSize(wh.value(0).toInt(), wh.value(1).toInt());
        if (wh.size() != 2 || renderer.size.isEmpty()) {
            std::fprintf(stderr, "--size takes WIDTHxHEIGHT, such as 800x800\n");
            return 1;
        }
    }
    // Batch records are chosen by title prefix. Any other review whose kind matches the
    // record=photo choice becomes the shown record, the last fetched winning: the video clip by
    // default, the one non-batch photo with record=photo.
    for (ReviewRecord *r : lomvu.mainContext()->fetch<ReviewRecord>()) {
        if (r->title().startsWith(QLatin1String("Photo from Photos")))
            renderer.batchRecords.append(r);
        else if ((r->kind() == ReviewKind::photo) == photoRecord)
            renderer.shownRecord = r;
    }

    int failures = 0;
    // --all ignores --set and --tab and uses each case's own settings and tab.
    if (all) {
        for (const ScreenCase &c : allScreens()) {
            QVariantMap caseSettings;
            for (const QString &pair : c.settings)
                caseSettings.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
            failures += renderer.render(QString::fromLatin1(c.screen), c.tab, caseSettings);
        }
    } else {
        const QString tab = parser.value(QStringLiteral("tab"));
        // A --tab value that is not a number becomes 0.
        failures = renderer.render(parser.positionalArguments().first(), tab.isEmpty() ? -1 : tab.toInt(), settings);
    }
    if (warnings > 0)
        std::fprintf(stderr, "%d warning(s) while rendering\n", warnings);
    // Any failed picture or setting, or any warning, makes the exit status 1.
    return failures == 0 && warnings == 0 ? 0 : 1;
}
