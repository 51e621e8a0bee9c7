#!/usr/bin/env python3
"""Writes the record classes (src/models/<Type>.h/.cpp) and the list of record
types (src/models/RecordTypes.cpp) from the table below. Run it after changing
the table; the output is committed.
Hand-written extras (initializers, derived views) live in the marked sections
of the headers and in separate .cpp files, which this script leaves alone when
the header already exists and --force is not given."""
import os
import subprocess
import sys

S, OS, I, B, D, X, OX, EX, DL = 'S', 'OS', 'I', 'B', 'D', 'X', 'OX', 'EX', 'DL'

# One row per record type, parents before children (the order rows are
# inserted in): (type, table, parent, unique key, fields).
# parent: None, or (parent type, the parent's list of these records); such a
#   record is stored with a column "<parent table>_id" and deleted with its parent.
# unique key: None, or a field no two stored records share; inserting a record
#   whose key is already stored updates the stored one.
RECORDS = [
    ('GearItem', 'gear_item', None, None, [
        ('name', S), ('kindRaw', S), ('notes', S), ('addedAt', D), ('modelID', OS),
        ('isPrimary', B), ('syncID', OS)]),
    ('Shoot', 'shoot', None, None, [
        ('title', S), ('client', S), ('shootTypeRaw', S), ('date', D), ('locationName', S),
        ('isIndoor', B), ('wantsVertical', B), ('goal', S), ('audience', S), ('notes', S),
        ('createdAt', D), ('deliverables', DL), ('syncID', OS), ('mediumRaw', S)]),
    ('Shot', 'shot', ('Shoot', 'shots'), None, [
        ('order', I), ('segment', S), ('title', S), ('sizeRaw', S), ('angleRaw', S), ('moveID', OS),
        ('lens', S), ('priorityRaw', S), ('minutes', I), ('isVertical', B), ('done', B), ('notes', S),
        ('syncID', OS), ('storyboard', EX)]),
    ('ChecklistItem', 'checklist_item', ('Shoot', 'checklist'), None, [
        ('phaseRaw', S), ('syncID', OS), ('text', S), ('done', B), ('order', I)]),
    ('LessonProgress', 'lesson_progress', None, 'lessonID', [
        ('lessonID', S), ('cardsRead', B), ('bestScore', I), ('quizTotal', I), ('drillDone', B),
        ('updatedAt', D)]),
    ('ReviewRecord', 'review_record', None, None, [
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


def lower(n):
    return n[0].lower() + n[1:]


def children_of(name):
    """(child type, list name) of every record that belongs to `name`."""
    return [(c, parent[1]) for c, _, parent, _, _ in RECORDS if parent and parent[0] == name]


def header(name, table, parent, unique, fields):
    kids = children_of(name)
    o = []
    o.append('#pragma once\n')
    o.append('#include "store/Record.h"\n')
    o.append('#include <QDateTime>')
    if any(k == DL for _, k in fields):
        o.append('#include "Deliverable.h"')
    o.append('#include <optional>\n')
    o.append('// --- includes: hand-written below this line ---')
    o.append('// --- end includes ---\n')
    if parent:
        o.append(f'class {parent[0]};')
        o.append(f'Q_MOC_INCLUDE("{parent[0]}.h")\n')
    if kids:
        o.append('\n'.join(f'class {c};' for c, _ in kids))
        o.append('\n'.join(f'Q_MOC_INCLUDE("{c}.h")' for c, _ in kids) + '\n')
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
    if parent:
        p = lower(parent[0])
        o.append(f'    Q_PROPERTY({parent[0]} *{p} READ {p} NOTIFY {p}Changed)')
    for c, lst in kids:
        o.append(f'    Q_PROPERTY(QList<{c} *> {lst} READ {lst} NOTIFY {lst}Changed)')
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
            o.append(f'    // The {f} as stored, for decoding away from the GUI thread.')
            o.append(f'    QByteArray {f}Data() const {{ return bytesAt({i}); }}')
            o.append(f'    void set{C}(const QList<Deliverable> &v) {{ if (setAt({i}, Deliverable::encodeList(v))) emit {f}Changed(); }}')
            o.append(f'    QVariantList {f}ForQml() const;')
    if parent:
        p = lower(parent[0])
        o.append('')
        o.append(f'    // The owning {p}; setting it moves the record into that {p}\'s list.')
        o.append(f'    {parent[0]} *{p}() const {{ return m_{p}; }}')
        o.append(f'    void set{parent[0]}({parent[0]} *{p});')
    if kids:
        o.append('')
        o.append('    // Relationship order (insertion order); display order comes from `order`.')
        for c, lst in kids:
            o.append(f'    const QList<{c} *> &{lst}() const {{ return m_{lst}; }}')
        for c, lst in kids:
            o.append(f'    void add{c}({c} *{lower(c)});')
    o.append('\n    // --- initializers and derived views: hand-written below this line ---')
    o.append('    // --- end derived views ---')
    o.append('\nsignals:')
    for f, k in fields:
        o.append(f'    void {f}Changed();')
    if parent:
        o.append(f'    void {lower(parent[0])}Changed();')
    for c, lst in kids:
        o.append(f'    void {lst}Changed();')
    if parent or kids or unique:
        o.append('\nprivate:')
        o.append('    friend class ModelContext;')
    if parent:
        p = lower(parent[0])
        o.append(f'    friend class {parent[0]};')
        o.append('    Record *owner() const override;')
        o.append('    void linkOwner(Record *owner) override;')
        o.append('    void unlinkOwner() override;')
        o.append(f'    {parent[0]} *m_{p} = nullptr;')
    if kids:
        for c, _ in kids:
            o.append(f'    friend class {c};')
        o.append('    QList<Record *> ownedRecords() const override;')
        for c, lst in kids:
            o.append(f'    QList<{c} *> m_{lst};')
    if unique:
        o.append('    void copyFieldsFrom(const Record &other) override;')
    o.append('};')
    return '\n'.join(o) + '\n'


DEFAULTS = {
    'Shoot': [('mediumRaw', '"video"'), ('deliverables', 'Deliverable::encodeList({})')],
    'ReviewRecord': [('createdAt', 'now'), ('kindRaw', '"video"')],
    'LessonProgress': [('updatedAt', 'now')],
    'Shot': [('notes', '""')],
}


def source(name, table, parent, unique, fields):
    kids = children_of(name)
    o = []
    o.append(f'#include "{name}.h"\n')
    o.append('#include "Clock.h"')
    related = ([parent[0]] if parent else []) + [c for c, _ in kids]
    if related:
        o.append('\n'.join(f'#include "{r}.h"' for r in related))
        o.append('#include "store/ModelContext.h"')
    o.append('')
    o.append(f'const RecordSchema &{name}::staticSchema()')
    o.append('{')
    cols = ',\n'.join(f'            {{"{f}", ColumnKind::{KIND[k]}}}' for f, k in fields)
    parent_schema = f'&{parent[0]}::staticSchema()' if parent else 'nullptr'
    unique_key = f'"{unique}"' if unique else 'nullptr'
    o.append(f'    static const RecordSchema schema{{"{name}", "{table}",\n        {{\n{cols},\n        }},\n'
             f'        {parent_schema}, {unique_key}, []() -> Record * {{ return new {name}(); }}}};')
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
    if parent:
        P, lst = parent
        p = lower(P)
        sig = lst + 'Changed'
        o.append(f'void {name}::set{P}({P} *{p})')
        o.append('{')
        o.append(f'    if (m_{p} == {p})\n        return;')
        o.append(f'    if (m_{p}) {{\n        m_{p}->m_{lst}.removeOne(this);\n        emit m_{p}->{sig}();\n    }}')
        o.append(f'    m_{p} = {p};')
        o.append(f'    if ({p}) {{\n        {p}->m_{lst}.append(this);\n        emit {p}->{sig}();\n    }}')
        o.append(f'    // A child linked to a stored {p} is stored with it.')
        o.append(f'    if ({p} && {p}->context() && !context())')
        o.append(f'        {p}->context()->insert(this);')
        o.append('    markRelationshipChanged();')
        o.append(f'    emit {p}Changed();')
        o.append('}\n')
        o.append(f'Record *{name}::owner() const {{ return m_{p}; }}\n')
        o.append(f'void {name}::linkOwner(Record *owner)')
        o.append('{')
        o.append(f'    m_{p} = static_cast<{P} *>(owner);')
        o.append(f'    m_{p}->m_{lst}.append(this);')
        o.append('}\n')
        o.append(f'void {name}::unlinkOwner()')
        o.append('{')
        o.append(f'    if (!m_{p})\n        return;')
        o.append(f'    m_{p}->m_{lst}.removeOne(this);')
        o.append(f'    emit m_{p}->{sig}();')
        o.append('}\n')
    for c, lst in kids:
        o.append(f'void {name}::add{c}({c} *{lower(c)}) {{ {lower(c)}->set{name}(this); }}\n')
    if kids:
        o.append(f'QList<Record *> {name}::ownedRecords() const')
        o.append('{')
        o.append('    QList<Record *> out;')
        for c, lst in kids:
            o.append(f'    for ({c} *r : m_{lst})\n        out.append(r);')
        o.append('    return out;')
        o.append('}\n')
    if unique:
        o.append(f'void {name}::copyFieldsFrom(const Record &other)')
        o.append('{')
        o.append(f'    const auto &o = static_cast<const {name} &>(other);')
        for f, k in fields:
            if f == unique:
                continue
            setter = f'set{cap(f)}Micros(o.{f}Micros())' if k == D else f'set{cap(f)}(o.{f}())'
            o.append(f'    {setter};')
        o.append('}\n')
    return '\n'.join(o)


def types_source():
    o = ['// Written by tools/codegen/records.py from its table of records.\n',
         '#include "store/ModelContext.h"\n']
    o += [f'#include "{name}.h"' for name, *_ in RECORDS]
    o.append('')
    o.append('const QList<const RecordSchema *> &ModelContext::schemas()')
    o.append('{')
    o.append('    // Parents before children: the order rows are inserted in.')
    items = ', '.join(f'&{name}::staticSchema()' for name, *_ in RECORDS)
    o.append(f'    static const QList<const RecordSchema *> list{{{items}}};')
    o.append('    return list;')
    o.append('}')
    return '\n'.join(o) + '\n'


def main():
    root = os.path.join(os.path.dirname(__file__), '..', '..', 'src', 'models')
    force = '--force' in sys.argv
    written = []
    for name, table, parent, unique, fields in RECORDS:
        h = os.path.join(root, name + '.h')
        if os.path.exists(h) and not force:
            # Keep the hand-written sections of an existing header.
            old = open(h).read()
            new = header(name, table, parent, unique, fields)
            for start, end in [('// --- includes: hand-written below this line ---', '// --- end includes ---'),
                               ('    // --- initializers and derived views: hand-written below this line ---',
                                '    // --- end derived views ---')]:
                keep = old[old.index(start):old.index(end)]
                new = new[:new.index(start)] + keep + new[new.index(end):]
            open(h, 'w').write(new)
        else:
            open(h, 'w').write(header(name, table, parent, unique, fields))
        open(os.path.join(root, name + 'Record.cpp'), 'w').write(source(name, table, parent, unique, fields))
        written += [h, os.path.join(root, name + 'Record.cpp')]
    types = os.path.join(root, 'RecordTypes.cpp')
    open(types, 'w').write(types_source())
    written.append(types)
    # Same layout as hand-written code.
    subprocess.run(['clang-format', '-i'] + written, check=False)


main()
