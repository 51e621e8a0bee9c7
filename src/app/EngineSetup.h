#pragma once

class QQmlEngine;

// What every QML engine of the application needs: the Lomvu module found in
// the resources (never on disk beside the binary), the icon provider, and
// the Breeze icon theme and Material style set before the first window.
namespace EngineSetup {
// Safe to call again, also once windows are loaded: the style is set only once.
void prepareProcess();
void prepare(QQmlEngine &engine);
} // namespace EngineSetup
