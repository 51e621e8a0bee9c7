#include "Symbols.h"

#include <QHash>
#include <QSet>

namespace {
const QHash<QString, QString> &table()
{
    static const QHash<QString, QString> map{
        {QStringLiteral("house"), QStringLiteral("go-home")},
        {QStringLiteral("book"), QStringLiteral("help-contents")},
        {QStringLiteral("movieclapper"), QStringLiteral("media-record")},
        {QStringLiteral("viewfinder"), QStringLiteral("zoom-fit-best")},
        {QStringLiteral("camera"), QStringLiteral("camera-photo")},
        {QStringLiteral("graduationcap"), QStringLiteral("applications-education")},
        {QStringLiteral("film"), QStringLiteral("video-x-generic")},
        {QStringLiteral("waveform.path.ecg.rectangle"), QStringLiteral("view-statistics")},
        {QStringLiteral("bag"), QStringLiteral("package-x-generic")},
        {QStringLiteral("gearshape"), QStringLiteral("configure")},
        {QStringLiteral("person.crop.circle"), QStringLiteral("user-identity")},
        {QStringLiteral("checkmark.icloud"), QStringLiteral("folder-cloud")},
        {QStringLiteral("g.circle.fill"), QStringLiteral("im-google")},
        {QStringLiteral("plus"), QStringLiteral("list-add")},
        {QStringLiteral("trash"), QStringLiteral("edit-delete")},
        {QStringLiteral("magnifyingglass"), QStringLiteral("edit-find")},
        {QStringLiteral("chevron.right"), QStringLiteral("go-next")},
        {QStringLiteral("chevron.left"), QStringLiteral("go-previous")},
        {QStringLiteral("xmark"), QStringLiteral("window-close")},
        {QStringLiteral("star.fill"), QStringLiteral("starred-symbolic")},
        {QStringLiteral("star"), QStringLiteral("non-starred-symbolic")},
        {QStringLiteral("play.fill"), QStringLiteral("media-playback-start")},
        {QStringLiteral("pause.fill"), QStringLiteral("media-playback-pause")},
        {QStringLiteral("camera.aperture"), QStringLiteral("camera-photo")},
        {QStringLiteral("square.and.arrow.up"), QStringLiteral("document-share")},
        {QStringLiteral("square.and.arrow.down"), QStringLiteral("document-import")},
        {QStringLiteral("calendar"), QStringLiteral("view-calendar")},
        {QStringLiteral("mappin.and.ellipse"), QStringLiteral("mark-location")},
        {QStringLiteral("sun.max"), QStringLiteral("weather-clear")},
        {QStringLiteral("mic"), QStringLiteral("audio-input-microphone")},
        {QStringLiteral("lightbulb"), QStringLiteral("help-hint")},
        {QStringLiteral("exclamationmark.triangle"), QStringLiteral("dialog-warning")},
        {QStringLiteral("info.circle"), QStringLiteral("dialog-information")},
        {QStringLiteral("xmark.octagon"), QStringLiteral("dialog-error")},
        {QStringLiteral("arrow.triangle.2.circlepath"), QStringLiteral("view-refresh")},
        {QStringLiteral("photo"), QStringLiteral("image-x-generic")},
        {QStringLiteral("video"), QStringLiteral("camera-video")},
        {QStringLiteral("list.bullet"), QStringLiteral("view-list-details")},
        {QStringLiteral("slider.horizontal.3"), QStringLiteral("configure")},
        {QStringLiteral("wrench.and.screwdriver"), QStringLiteral("tools")},
        {QStringLiteral("figure.run"), QStringLiteral("run-build")},
        {QStringLiteral("questionmark.circle"), QStringLiteral("help-about")},
        // Kit, gear detail and add-gear screens.
        {QStringLiteral("dial.medium"), QStringLiteral("speedometer")},
        {QStringLiteral("move.3d"), QStringLiteral("transform-move")},
        {QStringLiteral("circle.lefthalf.filled"), QStringLiteral("contrast")},
        {QStringLiteral("battery.100"), QStringLiteral("battery-100")},
        {QStringLiteral("shippingbox"), QStringLiteral("package-x-generic")},
        {QStringLiteral("lock.open"), QStringLiteral("object-unlocked")},
        // Technique library, technique page, card, media and kit badge.
        {QStringLiteral("square.grid.2x2"), QStringLiteral("view-grid")},
        {QStringLiteral("crop"), QStringLiteral("transform-crop")},
        {QStringLiteral("angle"), QStringLiteral("snap-angle")},
        {QStringLiteral("squareshape.split.3x3"), QStringLiteral("grid-rectangular")},
        {QStringLiteral("timer"), QStringLiteral("chronometer")},
        {QStringLiteral("sparkles"), QStringLiteral("tools-wizard")},
        {QStringLiteral("scissors"), QStringLiteral("edit-cut")},
        {QStringLiteral("theatermasks"), QStringLiteral("smiley-shape")},
        {QStringLiteral("gearshape.2"), QStringLiteral("run-build-configure")},
        {QStringLiteral("film.stack"), QStringLiteral("view-media-playlist")},
        {QStringLiteral("arrow.left.arrow.right"), QStringLiteral("exchange-positions")},
        {QStringLiteral("popcorn"), QStringLiteral("videoclip-amarok")},
        {QStringLiteral("circle.fill"), QStringLiteral("media-record")},
        {QStringLiteral("square.stack"), QStringLiteral("view-multiple-objects")},
        {QStringLiteral("person.wave.2"), QStringLiteral("im-user")},
        {QStringLiteral("heart"), QStringLiteral("love")},
        {QStringLiteral("cube"), QStringLiteral("draw-cuboid")},
        // Shoots list, new-shoot form, shoot detail, shot and checklist rows.
        {QStringLiteral("sun.haze"), QStringLiteral("weather-fog")},
        // Video and photo calculators.
        {QStringLiteral("exclamationmark.triangle.fill"), QStringLiteral("dialog-warning")},
        {QStringLiteral("chevron.down"), QStringLiteral("go-down")},
        // Learn tab, lesson screen, quiz, drill and camera box.
        {QStringLiteral("camera.metering.matrix"), QStringLiteral("view-preview")},
        {QStringLiteral("scope"), QStringLiteral("crosshairs")},
        {QStringLiteral("photo.stack"), QStringLiteral("folder-pictures")},
        {QStringLiteral("waveform"), QStringLiteral("view-media-visualization")},
        {QStringLiteral("xmark.circle.fill"), QStringLiteral("emblem-error")},
        {QStringLiteral("checkmark.seal"), QStringLiteral("emblem-ok-symbolic")},
        {QStringLiteral("checkmark.seal.fill"), QStringLiteral("games-achievements")},
        {QStringLiteral("camera.fill"), QStringLiteral("camera-photo")},
        {QStringLiteral("play.rectangle"), QStringLiteral("media-playback-start")},
        // Review tab, import buttons, report and batch summary.
        {QStringLiteral("xmark.octagon.fill"), QStringLiteral("emblem-error")},
        {QStringLiteral("info.circle.fill"), QStringLiteral("dialog-information")},
        {QStringLiteral("photo.on.rectangle"), QStringLiteral("folder-pictures")},
        {QStringLiteral("folder"), QStringLiteral("folder")},
        {QStringLiteral("wrench.and.screwdriver.fill"), QStringLiteral("tools")},
        // On Set mode, its home and the field guide.
        {QStringLiteral("record.circle"), QStringLiteral("media-record")},
        {QStringLiteral("cross.case"), QStringLiteral("tools-report-bug")},
        {QStringLiteral("moon"), QStringLiteral("weather-clear-night")},
        {QStringLiteral("figure.walk.arrival"), QStringLiteral("go-jump")},
        {QStringLiteral("chevron.up"), QStringLiteral("go-up")},
        {QStringLiteral("lightbulb.2"), QStringLiteral("help-hint")},
        {QStringLiteral("waveform.path"), QStringLiteral("view-media-equalizer")},
        {QStringLiteral("sun.max.trianglebadge.exclamationmark"), QStringLiteral("temperature-warm")},
        {QStringLiteral("rectangle.portrait"), QStringLiteral("draw-rectangle")},
        {QStringLiteral("speaker.wave.3"), QStringLiteral("audio-volume-high")},
        {QStringLiteral("fan"), QStringLiteral("view-media-visualization")},
        {QStringLiteral("tshirt"), QStringLiteral("draw-freehand")},
        {QStringLiteral("wind"), QStringLiteral("weather-clouds-wind")},
        {QStringLiteral("battery.25"), QStringLiteral("battery-020")},
        {QStringLiteral("sdcard"), QStringLiteral("media-flash-sd-mmc")},
        {QStringLiteral("thermometer.sun"), QStringLiteral("temperature-warm")},
        {QStringLiteral("clock.badge.exclamationmark"), QStringLiteral("player-time")},
        {QStringLiteral("hand.raised"), QStringLiteral("hand")},
        // Home.
        {QStringLiteral("person.crop.circle.fill"), QStringLiteral("user-identity")},
    };
    return map;
}
} // namespace

QString Symbols::fallbackIcon() { return QStringLiteral("unknown"); }

QString Symbols::iconName(const QString &symbol) { return table().value(symbol, fallbackIcon()); }

namespace {
// Symbols drawn by us because the icon theme has nothing close.
const QSet<QString> &ownIcons()
{
    static const QSet<QString> set{
        QStringLiteral("house"), QStringLiteral("book"), QStringLiteral("movieclapper"), QStringLiteral("viewfinder"),
        QStringLiteral("camera"), QStringLiteral("graduationcap"), QStringLiteral("film"),
        QStringLiteral("waveform.path.ecg.rectangle"), QStringLiteral("bag"), QStringLiteral("circle"),
        QStringLiteral("sunrise"), QStringLiteral("sunset"), QStringLiteral("person.3"), QStringLiteral("iphone"),
        // Breeze's ticks fill solid when tinted, and its checkbox already shows a tick.
        QStringLiteral("checkmark"), QStringLiteral("checkmark.circle"), QStringLiteral("checkmark.circle.fill"),
        QStringLiteral("square"), QStringLiteral("checkmark.square.fill"), QStringLiteral("paintpalette")};
    return set;
}
} // namespace

QString Symbols::source(const QString &symbol)
{
    if (ownIcons().contains(symbol))
        return QStringLiteral("qrc:/Lomvu/ui/icons/") + symbol + QStringLiteral(".svg");
    return QStringLiteral("image://icon/") + iconName(symbol);
}

bool Symbols::isKnown(const QString &symbol) { return table().contains(symbol) || ownIcons().contains(symbol); }

QStringList Symbols::knownSymbols()
{
    QStringList out = table().keys();
    for (const QString &s : ownIcons())
        out << s;
    out.sort();
    return out;
}
