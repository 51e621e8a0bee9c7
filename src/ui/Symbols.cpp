/*
 * Turns the screens' symbol names into images. A fixed table maps each name to a theme icon name,
 * and a second table lists the names drawn by the app's own SVG files. `source` consults the app's
 * own table first, then the theme table, and falls back to "unknown". `ownFile` and `ownFileNamed`
 * give the resource path of an own drawing, and `isKnown` and `knownSymbols` report the union of
 * both tables. Both tables are function-local statics built on first use and kept until exit.
 */
#include "Symbols.h"

#include <QHash>

namespace {
// The theme table maps a symbol name to a theme icon name. Several symbols share one theme name
// ("gearshape" and "slider.horizontal.3" both give "configure"), so the map cannot be read
// backwards. Some keys here also sit in ownIcons ("house", "camera", "film"). For those, `source`
// picks the own drawing, so their entries here are reached only through `iconName`.
const QHash<QString, QString> &table()
{
    // Keys are matched exactly, so "star" and "star.fill" are separate entries. No suffix such as
    // ".fill" is stripped, and a variant without an entry of its own goes to the fallback.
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
        {QStringLiteral("square.and.arrow.up"), QStringLiteral("document-share")},
        {QStringLiteral("square.and.arrow.down"), QStringLiteral("document-import")},
        {QStringLiteral("calendar"), QStringLiteral("view-calendar")},
        {QStringLiteral("mappin.and.ellipse"), QStringLiteral("mark-location")},
        {QStringLiteral("mic"), QStringLiteral("audio-input-microphone")},
        {QStringLiteral("info.circle"), QStringLiteral("help-about")},
        {QStringLiteral("arrow.triangle.2.circlepath"), QStringLiteral("view-refresh")},
        {QStringLiteral("photo"), QStringLiteral("image-x-generic")},
        {QStringLiteral("video"), QStringLiteral("camera-video")},
        {QStringLiteral("list.bullet"), QStringLiteral("view-list-details")},
        {QStringLiteral("slider.horizontal.3"), QStringLiteral("configure")},
        {QStringLiteral("wrench.and.screwdriver"), QStringLiteral("tools")},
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
        {QStringLiteral("chevron.down"), QStringLiteral("go-down")},
        // Learn tab, lesson screen, quiz, drill and camera box.
        {QStringLiteral("camera.metering.matrix"), QStringLiteral("view-preview")},
        {QStringLiteral("scope"), QStringLiteral("crosshairs")},
        {QStringLiteral("photo.stack"), QStringLiteral("folder-pictures")},
        {QStringLiteral("waveform"), QStringLiteral("view-media-visualization")},
        {QStringLiteral("checkmark.seal"), QStringLiteral("emblem-ok-symbolic")},
        {QStringLiteral("checkmark.seal.fill"), QStringLiteral("games-achievements")},
        {QStringLiteral("play.rectangle"), QStringLiteral("media-playback-start")},
        // Review tab, import buttons, report and batch summary.
        {QStringLiteral("photo.on.rectangle"), QStringLiteral("folder-pictures")},
        {QStringLiteral("folder"), QStringLiteral("folder")},
        {QStringLiteral("wrench.and.screwdriver.fill"), QStringLiteral("tools")},
        // On Set mode, its home and the field guide.
        {QStringLiteral("record.circle"), QStringLiteral("media-record")},
        {QStringLiteral("chevron.up"), QStringLiteral("go-up")},
        {QStringLiteral("waveform.path"), QStringLiteral("view-media-equalizer")},
        {QStringLiteral("sun.max.trianglebadge.exclamationmark"), QStringLiteral("temperature-warm")},
        {QStringLiteral("speaker.wave.3"), QStringLiteral("audio-volume-high")},
        {QStringLiteral("battery.25"), QStringLiteral("battery-020")},
        {QStringLiteral("sdcard"), QStringLiteral("media-flash-sd-mmc")},
        {QStringLiteral("thermometer.sun"), QStringLiteral("temperature-warm")},
        {QStringLiteral("clock.badge.exclamationmark"), QStringLiteral("player-time")},
        {QStringLiteral("hand.raised"), QStringLiteral("hand")},
        // Camera moves.
        {QStringLiteral("arrow.right"), QStringLiteral("arrow-right")},
        {QStringLiteral("arrow.left.and.right"), QStringLiteral("transform-move-horizontal")},
        {QStringLiteral("arrow.up.and.down"), QStringLiteral("transform-move-vertical")},
        {QStringLiteral("arrow.up.to.line"), QStringLiteral("go-top")},
        {QStringLiteral("arrow.clockwise.circle"), QStringLiteral("object-rotate-right")},
        {QStringLiteral("arrow.down.left.and.arrow.up.right"), QStringLiteral("view-fullscreen")},
        {QStringLiteral("arrow.up.right.and.arrow.down.left"), QStringLiteral("view-restore")},
        {QStringLiteral("circle.dotted.and.circle"), QStringLiteral("draw-ellipse")},
        {QStringLiteral("rectangle.righthalf.inset.filled"), QStringLiteral("view-split-left-right")},
        // Home.
        {QStringLiteral("person.crop.circle.fill"), QStringLiteral("user-identity")},
        // File dialogs.
        {QStringLiteral("doc"), QStringLiteral("text-x-generic")},
    };
    return map;
}
} // namespace

QString Symbols::fallbackIcon() { return QStringLiteral("unknown"); }

// `value` returns the fallback for any symbol not in this table, and ownIcons is not consulted.
// For example, "trash" gives "edit-delete", while "lightbulb", drawn only by the app, gives
// "unknown".
QString Symbols::iconName(const QString &symbol) { return table().value(symbol, fallbackIcon()); }

namespace {
// Symbols drawn by us because the icon theme has nothing that reads right, or
// its icon is a coloured picture that turns into a blot when tinted: symbol ->
// file in the icons folder (a few symbols share one drawing).
const QHash<QString, QString> &ownIcons()
{
    // Built once by an immediately invoked lambda, so the static can stay const and still be
    // filled with a loop.
    static const QHash<QString, QString> map = [] {
        QHash<QString, QString> m;
        for (const char *name :
             {"house", "book", "movieclapper", "viewfinder", "camera", "graduationcap", "film",
              "waveform.path.ecg.rectangle", "bag", "circle", "sunrise", "sunset", "person.3", "iphone",
              // Breeze's ticks fill solid when tinted, and its checkbox already shows a tick.
              "checkmark", "checkmark.circle", "checkmark.circle.fill", "square", "checkmark.square.fill",
              "paintpalette",
              // Breeze's bulb is an (i) sign, its lens a camera body, and its status signs,
              // sun and moon coloured discs.
              "lightbulb", "camera.aperture", "camera.fill", "sun.max", "moon", "wind", "tshirt", "fan", "cross.case",
              "figure.run", "figure.walk", "questionmark.circle", "exclamationmark.triangle",
              "exclamationmark.triangle.fill", "xmark.octagon", "xmark.octagon.fill", "xmark.circle.fill",
              "info.circle.fill", "rectangle.portrait"})
            m.insert(QString::fromLatin1(name), QString::fromLatin1(name));
        // These aliases reuse another drawing: "lightbulb.2" resolves to the lightbulb file rather
        // than one of its own. None of the aliased keys is in the list above, so inserting them
        // after the loop overwrites nothing.
        m.insert(QStringLiteral("lightbulb.2"), QStringLiteral("lightbulb"));
        m.insert(QStringLiteral("camera.viewfinder"), QStringLiteral("viewfinder"));
        m.insert(QStringLiteral("figure.walk.motion"), QStringLiteral("figure.walk"));
        m.insert(QStringLiteral("figure.walk.arrival"), QStringLiteral("figure.walk"));
        return m;
    }();
    return map;
}
} // namespace

// Our drawings go through the image provider like the theme's icons: a plain
// file URL would make Qt Quick load every image format plugin (and the
// libraries behind them) at the first icon of every start.
QString Symbols::source(const QString &symbol)
{
    const auto own = ownIcons().constFind(symbol);
    if (own != ownIcons().constEnd())
        return QStringLiteral("image://icon/own/") + *own;
    return QStringLiteral("image://icon/") + iconName(symbol);
}

// Goes through the alias table, so "figure.walk.arrival" yields the path of the figure.walk file.
// A symbol drawn by the theme, or not known at all, gives a null QString.
QString Symbols::ownFile(const QString &symbol)
{
    const auto own = ownIcons().constFind(symbol);
    return own != ownIcons().constEnd() ? ownFileNamed(*own) : QString();
}

// Builds a Qt resource path without checking that the file exists. The name is used as given, so
// callers pass the bare file stem, as the values of ownIcons are.
QString Symbols::ownFileNamed(const QString &name)
{
    return QStringLiteral(":/Lomvu/ui/icons/") + name + QStringLiteral(".svg");
}

// True for a symbol in either table. An alias such as "lightbulb.2" counts as known even though
// the theme table lacks it.
bool Symbols::isKnown(const QString &symbol) { return table().contains(symbol) || ownIcons().contains(symbol); }

// The two key lists are joined, then duplicates are removed (symbols such as "camera" sit in both
// tables). The result is sorted because QHash keys come back in no set order.
QStringList Symbols::knownSymbols()
{
    QStringList out = table().keys();
    out << ownIcons().keys();
    out.removeDuplicates();
    out.sort();
    return out;
}
