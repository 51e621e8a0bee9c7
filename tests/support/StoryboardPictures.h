#pragma once

#include <QByteArray>
#include <QSize>

// Storyboard pictures made in the tests: ordinary ones, and the kinds that
// state one size and decode to another, or cost far more than they weigh.
namespace StoryboardPictures {

// A flat picture of `size` in `format` ("PNG", "JPEG", "BMP" ...), one bit a
// pixel where the format has it, so that large ones stay small and quick to make.
QByteArray ofSize(QSize size, const char *format = "PNG");

// A grey progressive JPEG of `size`, all one grey, of `scans` scans: the DC
// coefficients, then the AC ones again and again, each scan a few bytes
// (runs of empty blocks) however large the picture; the decoder still passes
// over every block for every scan.
QByteArray progressiveJpeg(QSize size, int scans);

// `jpeg` with one stray byte after its start marker, which the decoder skips.
QByteArray withStrayByte(const QByteArray &jpeg);

// `jpeg` with a clip after its end marker, as a phone's motion photo has: `scans`
// motion JPEG frames, each with its own scan marker (FF DA).
QByteArray withClipAfter(const QByteArray &jpeg, int scans);

// A picture of `size` in PNG at 16 bits a channel, which Qt decodes to 8
// bytes a pixel.
QByteArray png16(QSize size);

// An icon (.ico) of one entry holding `png`, its directory stating 256 x 256.
QByteArray iconHolding(const QByteArray &png);

// A green AVIF still of `size`, made by ffmpeg: a format no reader of ours
// knows. Empty when ffmpeg cannot make one.
QByteArray avif(QSize size);

} // namespace StoryboardPictures
