#pragma once

#include "FieldGuide.h"

// The field guide's cards, one table per topic. FieldGuide::all() puts them
// back in table order, which interleaves the topics.
namespace FieldGuideTables {
const QList<FieldGuideCard> &light();
const QList<FieldGuideCard> &sound();
const QList<FieldGuideCard> &camera();
const QList<FieldGuideCard> &people();
const QList<FieldGuideCard> &logistics();
} // namespace FieldGuideTables
