#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The language setting: "system" follows the device, "en" and "pt" force one.
// resolved() reads the stored preference at every call; nothing is cached.
namespace AppLanguage {
enum Language { system, en, pt };

QString rawValue(Language language);
std::optional<Language> fromRaw(const QString &raw);

// Always en or pt.
Language resolved();
// pt_PT for Portuguese; an English device keeps its own locale; otherwise en_GB.
QLocale locale();
// The same for a given language (en or pt), whichever is resolved now.
QLocale locale(Language language);

// What the device says; replaceable so tests can act as another device.
struct Device {
    QStringList preferredLanguages; // BCP 47 tags, first is preferred
    QLocale current;
};
Device device();
void setDeviceOverride(std::optional<Device> device);
} // namespace AppLanguage
