// Stored texts come back as stored, and what a screen lays out of them is
// bounded: the shot editor and the gear page write a text only when the user
// edits its field, and then keep what the user did not change; the rows of a
// shoot and of the kit show a bounded part of a text however it is made.
#include "GearItem.h"
#include "Journey.h"
#include "Preferences.h"
#include "Shoot.h"
#include "Shot.h"
#include "TextBounds.h"
#include "store/ModelContext.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

namespace {

QString repeated(const QString &part, int count)
{
    QString out;
    for (int i = 0; i < count; ++i)
        out += part;
    return out;
}

QString textOf(QQuickItem *item) { return item ? item->property("text").toString() : QString(); }

// A title of 200 characters, as a plan file may bring in: a no-break space and emoji.
const QString storedTitle = QStringLiteral("Gala\u00a0") + repeated(QStringLiteral("\U0001F389"), 195);
// Notes with every kind of line break a text area reads as a line feed.
const QString storedNotes =
    QStringLiteral("Arrive early.\r\nCheck the light\u2028at noon.\rThen\u2029the speeches.\r\nEnd");
const QString segment = QStringLiteral("Ceremony\u00a01");
const QString lens = QStringLiteral("24\u201370\u00a0mm");

Shot *seedShot(ModelContext *context, const QString &shotNotes = storedNotes)
{
    auto *shoot =
        new Shoot(QStringLiteral("Wedding"), QString(), ShootType::wedding, QDateTime::currentDateTime().addDays(2),
                  QStringLiteral("Porto"), true, false, QString(), QString(), QString());
    auto *shot = new Shot(0, segment, storedTitle, ShotSize::wide, ShotAngle::eye, QStringLiteral("pushIn"), lens,
                          ShotPriority::mustHave, 5, false);
    shot->setNotes(shotNotes);
    shoot->addShot(shot);
    context->insert(shoot);
    context->save();
    return shot;
}

// The shoot's page, opened from its row in the Shoots tab.
QQuickItem *openShoot(Journey &j)
{
    if (!j.openTab(Preferences::instance().appLanguage() == QLatin1String("pt") ? QStringLiteral("Filmagens")
                                                                                : QStringLiteral("Shoots")) ||
        !j.click(j.waitFor(QStringLiteral("shootRow"))))
        return nullptr;
    return j.waitFor(QStringLiteral("shootDetailView"));
}

// The shot editor, opened from the shot's row on the shoot's page.
QQuickItem *openEditor(Journey &j, QQuickItem *detail)
{
    QQuickItem *row = j.waitFor(QStringLiteral("shotTitle"), detail);
    if (!row || !j.click(row))
        return nullptr;
    QQuickItem *editor = j.waitFor(QStringLiteral("shotEditorView"));
    return editor && j.settle() ? editor : nullptr;
}

bool closeEditor(Journey &j, QQuickItem *editor)
{
    if (!j.click(j.find(QStringLiteral("doneButton"), editor)))
        return false;
    return QTest::qWaitFor([&] { return !j.find(QStringLiteral("shotEditorView")); });
}

} // namespace

class TestStoredTexts : public QObject {
    Q_OBJECT

private slots:
    void init() { Preferences::instance().setAppLanguage(QStringLiteral("en")); }

    // Opened from the shot's row and closed with Done, without typing: every
    // stored text is as it was, byte for byte, also after a restart.
    void editorLeavesStoredTextsAlone_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("desktop, English") << QSize(1280, 800) << "en";
        QTest::newRow("phone, Portuguese") << QSize(390, 844) << "pt";
    }
    void editorLeavesStoredTextsAlone()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        Shot *shot = seedShot(j.context());
        QSignalSpy titleWrites(shot, &Shot::titleChanged);
        QSignalSpy notesWrites(shot, &Shot::notesChanged);
        QSignalSpy segmentWrites(shot, &Shot::segmentChanged);
        QSignalSpy lensWrites(shot, &Shot::lensChanged);

        QQuickItem *detail = openShoot(j);
        QVERIFY(detail);
        QQuickItem *editor = openEditor(j, detail);
        QVERIFY(editor);
        // A title of 200 characters is shown whole, with no note.
        QCOMPARE(TextBounds::characters(textOf(j.find(QStringLiteral("shotTitleField"), editor))), 200);
        QVERIFY(!j.find(QStringLiteral("titleShortenedNote"), editor));
        QVERIFY(closeEditor(j, editor));

        QCOMPARE(titleWrites.count(), 0);
        QCOMPARE(notesWrites.count(), 0);
        QCOMPARE(segmentWrites.count(), 0);
        QCOMPARE(lensWrites.count(), 0);
        QVERIFY(j.restart());
        const Shot *stored = j.context()->fetch<Shot>().first();
        QCOMPARE(stored->title().toUtf8(), storedTitle.toUtf8());
        QCOMPARE(stored->notes().toUtf8(), storedNotes.toUtf8());
        QCOMPARE(stored->segment().toUtf8(), segment.toUtf8());
        QCOMPARE(stored->lens().toUtf8(), lens.toUtf8());
    }

    // Typing in one field changes that field alone, and in it only what was
    // typed: the line breaks and no-break spaces elsewhere stay as stored.
    void editorEditKeepsTheRest()
    {
        Journey j;
        QVERIFY(j.start({1280, 800}));
        Shot *shot = seedShot(j.context());
        QSignalSpy titleWrites(shot, &Shot::titleChanged);
        QQuickItem *detail = openShoot(j);
        QVERIFY(detail);
        QQuickItem *editor = openEditor(j, detail);
        QVERIFY(editor);

        QQuickItem *notesField = j.find(QStringLiteral("shotNotesField"), editor);
        QVERIFY(j.reveal(notesField));
        QVERIFY(j.click(notesField));
        j.key(Qt::Key_End, Qt::ControlModifier);
        j.type(QStringLiteral(" now"));
        QTRY_COMPARE(shot->notes(), storedNotes + QStringLiteral(" now"));
        j.key(Qt::Key_Home, Qt::ControlModifier);
        j.type(QStringLiteral("> "));
        QTRY_COMPARE(shot->notes(), QStringLiteral("> ") + storedNotes + QStringLiteral(" now"));
        QCOMPARE(titleWrites.count(), 0);
        QCOMPARE(shot->title(), storedTitle);

        QQuickItem *titleField = j.find(QStringLiteral("shotTitleField"), editor);
        QVERIFY(j.reveal(titleField));
        QVERIFY(j.click(titleField));
        // At the plan's limit of 200 characters: "Gala" typed over, the
        // no-break space after it kept.
        const QString retitled = QStringLiteral("Big") + storedTitle.mid(4);
        j.key(Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < 4; ++i)
            j.key(Qt::Key_Right, Qt::ShiftModifier);
        j.type(QStringLiteral("Big"));
        QTRY_COMPARE(shot->title(), retitled);
        QVERIFY(closeEditor(j, editor));
        QCOMPARE(shot->title(), retitled);
        QCOMPARE(shot->notes(), QStringLiteral("> ") + storedNotes + QStringLiteral(" now"));
        QCOMPARE(shot->segment(), segment);
    }

    // Notes of one visible character made of thousands of marks: the shot's
    // row, on the shoot's page and in On Set, shows a bounded part of each
    // grapheme; the stored notes stay whole.
    void rowsBoundGraphemes()
    {
        const QString pile = QStringLiteral("a") + repeated(QStringLiteral("\u0301"), 19990);
        const QString shown = TextBounds::notes(pile);
        QCOMPARE(TextBounds::characters(shown), TextBounds::graphemeLength);
        Journey j;
        QVERIFY(j.start({1280, 800}));
        Shot *shot = seedShot(j.context(), pile);
        QQuickItem *detail = openShoot(j);
        QVERIFY(detail);
        QQuickItem *row = j.waitFor(QStringLiteral("shotDelegate"), detail);
        QVERIFY(row);
        QTRY_COMPARE(textOf(j.find(QStringLiteral("shotNotes"), row)), shown);

        QVERIFY(j.click(j.waitFor(QStringLiteral("onSetButton"), detail)));
        QQuickItem *cover = j.waitFor(QStringLiteral("onSetMain"));
        QVERIFY(cover);
        QVERIFY(j.click(j.waitFor(QStringLiteral("phase_rolling"), cover)));
        QTRY_COMPARE(textOf(j.find(QStringLiteral("shotNotes"), cover)), shown);
        QVERIFY(j.click(j.find(QStringLiteral("onSetClose"), cover)));
        QTRY_VERIFY(!j.find(QStringLiteral("onSetMain")));
        QCOMPARE(shot->notes(), pile);
    }

    // A kit item of a megabyte of notes and a long name, opened from its row:
    // the row and the page show a line of the name, the notes field the start
    // of the notes with a note saying so; nothing is written until the user
    // edits the notes, and an edit keeps the line breaks it did not touch.
    void gearTextsBounded_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("note");
        QTest::newRow("desktop, English")
            << QSize(1280, 800) << "en"
            << "Shown shortened: the first 20,000 of 1,000,002 characters. Editing this field keeps only what it "
               "shows.";
        QTest::newRow("phone, Portuguese") << QSize(390, 844) << "pt"
                                           << "Mostrado encurtado: os primeiros 20\u00a0000 de 1\u00a0000\u00a0002 "
                                              "caracteres. Editar este campo guarda só o que mostra.";
    }
    void gearTextsBounded()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        QFETCH(QString, note);
        const QString name = QStringLiteral("Gaffer\u00a0tape ") + QString(100000, u'g');
        const QString longNotes = QStringLiteral("a\r\n") + QString(999999, u'n');
        const QString shortNotes = QStringLiteral("Grey\u00a0roll.\r\nKeep\u2028dry.");
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        for (GearItem *item : j.context()->fetch<GearItem>())
            j.context()->remove(item);
        auto *item = j.context()->insert(new GearItem(name, GearKind::other, longNotes, std::nullopt, false));
        j.context()->save();
        QSignalSpy nameWrites(item, &GearItem::nameChanged);
        QSignalSpy notesWrites(item, &GearItem::notesChanged);

        QVERIFY(j.openTab(QStringLiteral("Kit")));
        QQuickItem *row = j.waitFor(QStringLiteral("gearRow_other"));
        QVERIFY(row);
        QTRY_VERIFY(textOf(j.find(QStringLiteral("gearRowName"), row)).startsWith(QStringLiteral("Gaffer")));
        QCOMPARE(textOf(j.find(QStringLiteral("gearRowName"), row)), TextBounds::line(name));
        QVERIFY(j.click(row));
        QQuickItem *detail = j.waitFor(QStringLiteral("gearDetailView"));
        QVERIFY(detail);
        QVERIFY(j.settle());
        QCOMPARE(textOf(j.find(QStringLiteral("itemName"), detail)), TextBounds::line(name));
        QCOMPARE(textOf(j.find(QStringLiteral("detailTitle"), detail)), TextBounds::line(name));
        QQuickItem *field = j.find(QStringLiteral("notesField"), detail);
        QVERIFY(field);
        QCOMPARE(textOf(field).size(), TextBounds::notesLength - 1); // the CR LF reads as one line feed
        QVERIFY(textOf(field).startsWith(QStringLiteral("a\nnnn")));
        QCOMPARE(textOf(j.waitFor(QStringLiteral("notesShortenedNote"), detail)), note);
        QCOMPARE(notesWrites.count(), 0);

        // Typed into, the notes become what the field shows, the CR LF kept; the note goes.
        // The field is far taller than its scrolling box: a click near its top.
        QVERIFY(j.reveal(j.find(QStringLiteral("notesShortenedNote"), detail)));
        QVERIFY(j.click(field, QPointF(40, 10)));
        j.key(Qt::Key_End, Qt::ControlModifier);
        j.type(QStringLiteral("!"));
        QTRY_COMPARE(item->notes(), longNotes.left(TextBounds::notesLength) + QStringLiteral("!"));
        QTRY_VERIFY(!j.find(QStringLiteral("notesShortenedNote"), detail));
        QCOMPARE(nameWrites.count(), 0);

        // Short notes with a no-break space and line breaks: opened, nothing is
        // written; typed into at the start, the rest stays as stored.
        item->setNotes(shortNotes);
        notesWrites.clear();
        QVERIFY(j.restart());
        item = j.context()->fetch<GearItem>().first();
        QCOMPARE(item->notes(), shortNotes);
        QSignalSpy shortWrites(item, &GearItem::notesChanged);
        QVERIFY(j.openTab(QStringLiteral("Kit")));
        QVERIFY(j.click(j.waitFor(QStringLiteral("gearRow_other"))));
        detail = j.waitFor(QStringLiteral("gearDetailView"));
        QVERIFY(detail);
        QVERIFY(j.settle());
        QCOMPARE(shortWrites.count(), 0);
        field = j.find(QStringLiteral("notesField"), detail);
        QVERIFY(j.reveal(field));
        QVERIFY(j.click(field));
        j.key(Qt::Key_Home, Qt::ControlModifier);
        j.type(QStringLiteral("1 "));
        QTRY_COMPARE(item->notes(), QStringLiteral("1 ") + shortNotes);
        QCOMPARE(item->name(), name);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestStoredTexts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_storedtexts.moc"
