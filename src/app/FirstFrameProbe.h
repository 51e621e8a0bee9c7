#pragma once

class QQmlApplicationEngine;

// Developer switch for start-up measurements: with LOMVU_QUIT_AFTER_FIRST_FRAME
// set, the process ends as soon as its first window has shown a frame, so a
// benchmark can time launches of the application and of a bare window alike.
namespace FirstFrameProbe {
bool requested();
// Arms the probe on the engine's first window; does nothing unless requested.
void install(QQmlApplicationEngine &engine);
} // namespace FirstFrameProbe
