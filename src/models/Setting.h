#pragma once

#include <QObject>

// The choices of the app-wide preferences, known to the meta-object system so
// that screens compare typed values. QML reaches lower-case keys only through
// the enumeration's name: `Preferences.appMode === Setting.AppMode.photo`.
namespace Setting {
Q_NAMESPACE

// The application-wide mode, stored as text under the preference "appMode".
enum class AppMode { video, photo };
Q_ENUM_NS(AppMode)

// The mains frequency and video standard, stored as text under the preference "region".
enum class Region { pal50Hz, ntsc60Hz };
Q_ENUM_NS(Region)
} // namespace Setting

using AppMode = Setting::AppMode;
using Region = Setting::Region;
