#!/usr/bin/env python3
"""Writes the six record classes (src/models/<Type>.h/.cpp) from the field
tables below. Run it after changing a table; the output is committed.
Hand-written extras (initializers, derived views) live in the marked sections
of the headers and in separate .cpp files, which this script leaves alone when
the header already exists and --force is not given."""
import os
import subprocess
import sys

S, OS, I, B, D, X, OX, EX, DL = 'S', 'OS', 'I', 'B', 'D', 'X', 'OX', 'EX', 'DL'

RECORDS = [
    ('GearItem', 'gear_item', False, [
        ('name', S), ('kindRaw', S), ('notes', S), ('addedAt', D), ('modelID', OS),
        ('isPrimary', B), ('syncID', OS)]),
    ('Shoot', 'shoot', False, [
        ('title', S), ('client', S), ('shootTypeRaw', S), ('date', D), ('locationName', S),
        ('isIndoor', B), ('wantsVertical', B), ('goal', S), ('audience', S), ('notes', S),
        ('createdAt', D), ('deliverables', DL), ('syncID', OS), ('mediumRaw', S)]),
    ('Shot', 'shot', True, [
        ('order', I), ('segment', S), ('title', S), ('sizeRaw', S), ('angleRaw', S), ('moveID', OS),
        ('lens', S), ('priorityRaw', S), ('minutes', I), ('isVertical', B), ('done', B), ('notes', S),
        ('syncID', OS), ('storyboard', EX)]),
    ('ChecklistItem', 'checklist_item', True, [
        ('phaseRaw', S), ('syncID', OS), ('text', S), ('done', B), ('order', I)]),
    ('LessonProgress', 'lesson_progress', False, [
        ('lessonID', S), ('cardsRead', B), ('bestScore', I), ('quizTotal', I), ('drillDone', B),
        ('updatedAt', D)]),
    ('ReviewRecord', 'review_record', False, [
        ('createdAt', D), ('title', S), ('kindRaw', S), ('lessonID', OS), ('mediaSummary', S),
        ('thumbnail', EX), ('checksData', X), ('timelineData', X), ('deviceName', OS),
        ('adviceNoteData', OX), ('adviceCameraName', OS)]),
]

KIND = {S: 'text', OS: 'optionalText', I: 'integer', B: 'boolean', D: 'date', X: 'blob',
        OX: 'optionalBlob', EX: 'external', DL: 'blob'}
QTYPE = {S: 'QString', OS: 'QString', I: 'qint64', B: 'bool', D: 'QDateTime', X: 'QByteArray',
         OX: 'QByteArray', EX: 'QByteArray', DL: 'QVariantList'}


def cap(n):
    return n[0].upper() + n[1:]


def header(name, table, child, fields):
    o = []
    o.append('#pragma once\n')
    o.append('#include "store/Record.h"\n')
    o.append('#include <QDateTime>')
    if any(k == DL for _, k in fields):
        o.append('#include "Deliverable.h"')
    o.append('#include <optional>\n')
    o.append('// --- includes: hand-written below this line ---')
    o.append('// --- end includes ---\n')
    if child:
        o.append('class Shoot;')
        o.append('Q_MOC_INCLUDE("Shoot.h")\n')
    if name == 'Shoot':
        o.append('class Shot;\nclass ChecklistItem;')
        o.append('Q_MOC_INCLUDE("Shot.h")\nQ_MOC_INCLUDE("ChecklistItem.h")\n')
    o.append(f'class {name} : public Record {{')
    o.append('    Q_OBJECT')
    for f, k in fields:
        if k == DL:
            o.append(f'    Q_PROPERTY(QVariantList {f} READ {f}ForQml NOTIFY {f}Changed)')
        elif k in (OS,):
            o.append(f'    Q_PROPERTY(QString {f} READ {f}Text WRITE set{cap(f)}Text NOTIFY {f}Changed)')
        elif k in (OX, EX):
            o.append(f'    Q_PROPERTY(bool has{cap(f)} READ has{cap(f)} NOTIFY {f}Changed)')
        else:
            o.append(f'    Q_PROPERTY({QTYPE[k]} {f} READ {f} WRITE set{cap(f)} NOTIFY {f}Changed)')
    if child:
        o.append('    Q_PROPERTY(Shoot *shoot READ shoot NOTIFY shootChanged)')
    if name == 'Shoot':
        o.append('    Q_PROPERTY(QList<Shot *> shots READ shots NOTIFY shotsChanged)')
        o.append('    Q_PROPERTY(QList<ChecklistItem *> checklist READ checklist NOTIFY checklistChanged)')
    o.append('\npublic:')
    o.append('    static const RecordSchema &staticSchema();')
    o.append('    const RecordSchema &schema() const override { return staticSchema(); }')
    o.append('    // The store materialises fetched records through this; it applies the field defaults.')
    o.append(f'    {name}();')
    o.append('')
    for i, (f, k) in enumerate(fields):
        C = cap(f)
        if k == S:
            o.append(f'    QString {f}() const {{ return textAt({i}); }}')
            o.append(f'    void set{C}(const QString &v) {{ if (setAt({i}, v)) emit {f}Changed(); }}')
        elif k == OS:
            o.append(f'    std::optional<QString> {f}() const {{ return optionalTextAt({i}); }}')
            o.append(f'    void set{C}(const std::optional<QString> &v) {{ if (setOptionalTextAt({i}, v)) emit {f}Changed(); }}')
            o.append(f'    QString {f}Text() const {{ return {f}().value_or(QString()); }}')
            o.append(f'    // From screens: an empty text means absent.')
            o.append(f'    void set{C}Text(const QString &v) {{ set{C}(v.isEmpty() ? std::nullopt : std::optional<QString>(v)); }}')
        elif k == I:
            o.append(f'    qint64 {f}() const {{ return intAt({i}); }}')
            o.append(f'    void set{C}(qint64 v) {{ if (setAt({i}, v)) emit {f}Changed(); }}')
        elif k == B:
            o.append(f'    bool {f}() const {{ return boolAt({i}); }}')
            o.append(f'    void set{C}(bool v) {{ if (setAt({i}, v)) emit {f}Changed(); }}')
        elif k == D:
            o.append(f'    QDateTime {f}() const;')
            o.append(f'    void set{C}(const QDateTime &v);')
            o.append(f'    qint64 {f}Micros() const {{ return intAt({i}); }}')
            o.append(f'    void set{C}Micros(qint64 v) {{ if (setAt({i}, v)) emit {f}Changed(); }}')
        elif k == X:
            o.append(f'    QByteArray {f}() const {{ return bytesAt({i}); }}')
            o.append(f'    void set{C}(const QByteArray &v) {{ if (setAt({i}, v)) emit {f}Changed(); }}')
        elif k == OX:
            o.append(f'    std::optional<QByteArray> {f}() const {{ return optionalBytesAt({i}); }}')
            o.append(f'    void set{C}(const std::optional<QByteArray> &v) {{ if (setOptionalBytesAt({i}, v)) emit {f}Changed(); }}')
            o.append(f'    bool has{C}() const {{ return columnValue({i}).isValid(); }}')
        elif k == EX:
            o.append(f'    // Kept in a file beside the store; read on first use.')
            o.append(f'    std::optional<QByteArray> {f}() const {{ return externalAt({i}); }}')
            o.append(f'    void set{C}(const std::optional<QByteArray> &v) {{ if (setExternalAt({i}, v)) emit {f}Changed(); }}')
            o.append(f'    bool has{C}() const {{ return {f}().has_value(); }}')
        elif k == DL:
            o.append(f'    QList<Deliverable> {f}() const {{ return Deliverable::decodeList(bytesAt({i})); }}')
            o.append(f'    void set{C}(const QList<Deliverable> &v) {{ if (setAt({i}, Deliverable::encodeList(v))) emit {f}Changed(); }}')
            o.append(f'    QVariantList {f}ForQml() const;')
    if child:
        o.append('')
        o.append('    // The owning shoot; setting it moves the record into that shoot\'s list.')
        o.append('    Shoot *shoot() const { return m_shoot; }')
        o.append('    void setShoot(Shoot *shoot);')
    if name == 'Shoot':
        o.append('')
        o.append('    // Relationship order (insertion order); display order comes from `order`.')
        o.append('    const QList<Shot *> &shots() const { return m_shots; }')
        o.append('    const QList<ChecklistItem *> &checklist() const { return m_checklist; }')
        o.append('    void addShot(Shot *shot);')
        o.append('    void addChecklistItem(ChecklistItem *item);')
    o.append('\n    // --- initializers and derived views: hand-written below this line ---')
    o.append('    // --- end derived views ---')
    o.append('\nsignals:')
    for f, k in fields:
        o.append(f'    void {f}Changed();')
    if child:
        o.append('    void shootChanged();')
    if name == 'Shoot':
        o.append('    void shotsChanged();')
        o.append('    void checklistChanged();')
    if child or name == 'Shoot':
        o.append('\nprivate:')
        o.append('    friend class ModelContext;')
    if child:
        o.append('    friend class Shoot;')
        o.append('    Shoot *m_shoot = nullptr;')
    if name == 'Shoot':
        o.append('    friend class Shot;')
        o.append('    friend class ChecklistItem;')
        o.append('    QList<Shot *> m_shots;')
        o.append('    QList<ChecklistItem *> m_checklist;')
    o.append('};')
    return '\n'.join(o) + '\n'


DEFAULTS = {
    'Shoot': [('mediumRaw', '"video"'), ('deliverables', 'Deliverable::encodeList({})')],
    'ReviewRecord': [('createdAt', 'now'), ('kindRaw', '"video"')],
    'LessonProgress': [('updatedAt', 'now')],
    'Shot': [('notes', '""')],
}


def source(name, table, child, fields):
    o = []
    o.append(f'#include "{name}.h"\n')
    o.append('#include "Clock.h"')
    if child or name == 'Shoot':
        o.append('#include "Shoot.h"\n#include "Shot.h"\n#include "ChecklistItem.h"\n#include "store/ModelContext.h"')
    o.append('')
    o.append(f'const RecordSchema &{name}::staticSchema()')
    o.append('{')
    cols = ',\n'.join(f'            {{"{f}", ColumnKind::{KIND[k]}}}' for f, k in fields)
    o.append(f'    static const RecordSchema schema{{"{name}", "{table}",\n        {{\n{cols},\n        }},\n        {"true" if child else "false"}}};')
    o.append('    return schema;')
    o.append('}\n')
    o.append(f'{name}::{name}() : Record(staticSchema())')
    o.append('{')
    for f, v in DEFAULTS.get(name, []):
        i = [x for x, _ in fields].index(f)
        if v == 'now':
            o.append(f'    setAt({i}, Clock::nowMicros());')
        elif v.startswith('"'):
            o.append(f'    setAt({i}, QStringLiteral({v}));')
        else:
            o.append(f'    setAt({i}, {v});')
    o.append('}\n')
    for i, (f, k) in enumerate(fields):
        C = cap(f)
        if k == D:
            o.append(f'QDateTime {name}::{f}() const {{ return Clock::fromMicros(intAt({i})); }}\n')
            o.append(f'void {name}::set{C}(const QDateTime &v)\n{{\n    if (setAt({i}, Clock::toMicros(v)))\n        emit {f}Changed();\n}}\n')
        if k == DL:
            o.append(f'QVariantList {name}::{f}ForQml() const\n{{\n    QVariantList out;\n    for (const Deliverable &d : {f}())\n        out.append(QVariant::fromValue(d));\n    return out;\n}}\n')
    if child:
        lst = 'm_shots' if name == 'Shot' else 'm_checklist'
        sig = 'shotsChanged' if name == 'Shot' else 'checklistChanged'
        o.append(f'void {name}::setShoot(Shoot *shoot)')
        o.append('{')
        o.append('    if (m_shoot == shoot)\n        return;')
        o.append(f'    if (m_shoot) {{\n        m_shoot->{lst}.removeOne(this);\n        emit m_shoot->{sig}();\n    }}')
        o.append('    m_shoot = shoot;')
        o.append(f'    if (shoot) {{\n        shoot->{lst}.append(this);\n        emit shoot->{sig}();\n    }}')
        o.append('    // A child linked to a stored shoot is stored with it.')
        o.append('    if (shoot && shoot->context() && !context())')
        o.append('        shoot->context()->insert(this);')
        o.append('    markRelationshipChanged();')
        o.append('    emit shootChanged();')
        o.append('}\n')
    if name == 'Shoot':
        o.append('void Shoot::addShot(Shot *shot) { shot->setShoot(this); }\n')
        o.append('void Shoot::addChecklistItem(ChecklistItem *item) { item->setShoot(this); }\n')
    return '\n'.join(o)


def main():
    root = os.path.join(os.path.dirname(__file__), '..', '..', 'src', 'models')
    force = '--force' in sys.argv
    written = []
    for name, table, child, fields in RECORDS:
        h = os.path.join(root, name + '.h')
        if os.path.exists(h) and not force:
            # Keep the hand-written sections of an existing header.
            old = open(h).read()
            new = header(name, table, child, fields)
            for start, end in [('// --- includes: hand-written below this line ---', '// --- end includes ---'),
                               ('    // --- initializers and derived views: hand-written below this line ---',
                                '    // --- end derived views ---')]:
                keep = old[old.index(start):old.index(end)]
                new = new[:new.index(start)] + keep + new[new.index(end):]
            open(h, 'w').write(new)
        else:
            open(h, 'w').write(header(name, table, child, fields))
        open(os.path.join(root, name + 'Record.cpp'), 'w').write(source(name, table, child, fields))
        written += [h, os.path.join(root, name + 'Record.cpp')]
    # Same layout as hand-written code.
    subprocess.run(['clang-format', '-i'] + written, check=False)


main()
