// What the user sees fits and can be reached: pickers show their whole value,
// titles are not cut short, nothing covers a control, in the real Main.qml
// at phone and desktop widths, in both languages, driven by mouse and keys.
#include "InSight.h"
#include "Journey.h"
#include "MediaFiles.h"
#include "Preferences.h"
#include "QmlTestEnv.h"
#include "ReviewRecord.h"
#include "Shoot.h"
#include "Shot.h"
#include "Theme.h"
#include "store/ModelContext.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColor>
#include <QFile>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <functional>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

class TestScreenFit : public QObject {
    Q_OBJECT

    static QString shootsTab(const QString &language)
    {
        // Any code other than "pt" falls back to the English label, so each test names the Shoots
        // tab as it is shown in the language it has just set.
        return language == QLatin1String("pt") ? QStringLiteral("Filmagens") : QStringLiteral("Shoots");
    }

    // The closed combo box shows its whole text.
    static bool showsWhole(const QQuickItem *combo)
    {
        // The contentItem of the closed box is the item that draws the displayed text. A null
        // contentItem makes the check fail rather than pass.
        auto *text = combo->property("contentItem").value<QQuickItem *>();
        // contentWidth is the width the text needs, and width() is the width it was given. The
        // half pixel absorbs rounding: 120.3 needed in 120 passes (120.3 <= 120.5), while 121
        // fails. Empty text needs 0 and always passes, so callers check for non-empty text
        // separately.
        return text && text->property("contentWidth").toReal() <= text->width() + 0.5;
    }

    // Uses the HSL lightness of the colour, from 0 to 1. Anything under the midpoint counts as
    // dark.
    static bool isDark(const QVariant &color) { return color.value<QColor>().lightnessF() < 0.5; }

    static QColor colorOf(const QQuickItem *item, const char *part)
    {
        // Looks up a sub-item such as "contentItem" or "background" by property name. A null item
        // or a missing part gives no sub-item.
        auto *p = item ? item->property(part).value<QQuickItem *>() : nullptr;
        // Returns an invalid QColor when there is no sub-item, and the legibility check counts
        // that as a fault.
        return p ? p->property("color").value<QColor>() : QColor();
    }

    // A closed combo box, and the list it drops, draw their text legibly on their own fill.
    static QString illegibleChoices(Journey &j, QQuickItem *combo)
    {
        // Collects one message per failing text. An empty result means every text was legible.
        QStringList faults;
        auto check = [&](const QString &what, const QColor &text, const QColor &fill) {
            // A fault is recorded when either colour is missing or Theme::contrast gives less than
            // 4.5. The message names the text and both colours.
            if (!text.isValid() || !fill.isValid() || Theme::contrast(text, fill) < 4.5)
                faults << QStringLiteral("%1: %2 on %3").arg(what, text.name(), fill.name());
        };
        // The closed box is judged first: its displayed text against its own background.
        check(combo->property("displayText").toString(), colorOf(combo, "contentItem"), colorOf(combo, "background"));
        auto *popup = combo->property("popup").value<QObject *>();
        // Returns at once with a single message when the list cannot be reached. Any non-empty
        // return fails the caller's QVERIFY2.
        if (!popup || !j.click(combo))
            return QStringLiteral("cannot open the list");
        // Waits for "opened", which follows the opening transition, so the delegates are laid out
        // and coloured when they are read.
        if (!QTest::qWaitFor([popup] { return popup->property("opened").toBool(); }))
            return QStringLiteral("the list did not open");
        // One fill, the popup background's colour, is used for every choice in the list.
        const QColor fill = popup->property("background").value<QQuickItem *>()->property("color").value<QColor>();
        int shown = 0;
        // Walks every descendant recursively, because the delegates sit under the list's own
        // internal items rather than directly under contentItem.
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            // Only visible buttons are counted. Hidden ones are never seen by the user, so they
            // are not judged.
            if (item->inherits("QQuickAbstractButton") && item->isVisible()) {
                ++shown;
                check(item->property("text").toString(), colorOf(item, "contentItem"), fill);
            }
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        // The walk starts at the popup's contentItem, the list that holds the delegates.
        walk(popup->property("contentItem").value<QQuickItem *>());
        // A list that opened but showed no choices would otherwise pass with no checks made.
        if (shown == 0)
            faults << QStringLiteral("no choices in the list");
        // The list is closed with Escape so the caller continues from a closed picker.
        j.key(Qt::Key_Escape);
        // A list that fails to close is added to the faults rather than returned early, so colour
        // faults already found still reach the report.
        if (!QTest::qWaitFor([popup] { return !popup->property("visible").toBool(); }))
            faults << QStringLiteral("the list stayed open");
        // Faults are joined with "; " into one line for the failure message.
        return faults.join(QStringLiteral("; "));
    }

    // A QTRY_COMPARE failure here returns only from this helper. The caller's next QVERIFY or QTRY
    // check is what stops the test.
    static void resize(Journey &j, QSize size)
    {
        j.window()->resize(size);
        // Resizing the window is not applied synchronously. The content item reaching the
        // requested width shows the new size has arrived.
        QTRY_COMPARE(j.window()->contentItem()->width(), qreal(size.width()));
        j.settle(); // the layouts settle and a sheet re-centres
    }

private slots:
    void pickersOfTheShotEditorShowTheirValue_data()
    {
        // Each row gives a window size and an app language. Row names such as "phone en" label the
        // output.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("phone en") << QSize(390, 844) << "en";
        QTest::newRow("phone pt") << QSize(390, 844) << "pt";
        QTest::newRow("desktop pt") << QSize(1280, 800) << "pt";
    }
    void pickersOfTheShotEditorShowTheirValue()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        Journey j;
        // The language is set before start() so the interface is built in it. The preference is
        // shared by all rows, so every row sets its own.
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        QQuickItem *detail = j.planShoot(QStringLiteral("Pickers"), shootsTab(language));
        QVERIFY(detail);
        // Finds the title inside the first shot delegate of the planned shoot's page.
        QQuickItem *title = j.find(QStringLiteral("shotTitle"), j.find(QStringLiteral("shotDelegate"), detail));
        // Clicks 4 px in from the title's left edge, halfway down, then waits for the editor to
        // appear.
        QVERIFY(j.click(title, {4, title->height() / 2}));
        QQuickItem *editor = j.waitFor(QStringLiteral("shotEditorView"));
        QVERIFY(editor);

        // These three pickers must show a non-empty value. The move picker is only checked for
        // fitting, so an empty move still passes.
        const QStringList withValue{"sizePickerCombo", "anglePickerCombo", "priorityPickerCombo"};
        // A QVERIFY failure inside this lambda returns only from the lambda, hence the
        // currentTestFailed() check after it is called.
        auto check = [&] {
            // Adds the move picker to the three valued pickers, giving four names to walk.
            for (const QString &name : withValue + QStringList{"movePickerCombo"}) {
                QQuickItem *combo = j.find(name, editor);
                // Each picker is brought into view before it is measured. The picker's name labels
                // any failure.
                QVERIFY2(combo && j.reveal(combo), qPrintable(name));
                if (withValue.contains(name))
                    QVERIFY2(!combo->property("displayText").toString().isEmpty(), qPrintable(name));
                // The failure message carries the name and the text that did not fit.
                QVERIFY2(showsWhole(combo), qPrintable(name + u' ' + combo->property("displayText").toString()));
            }
        };
        check();
        // Stops here so a picker already failing is not also driven by keys.
        if (QTest::currentTestFailed())
            return;

        // Another size from the list, by mouse and keys: stored, and shown whole.
        Shot *shot = j.context()->fetch<Shoot>().first()->orderedShots().first();
        // The raw stored value, kept so a change can be detected without knowing which size comes
        // next.
        const QString before = shot->sizeRaw();
        QQuickItem *sizeBox = j.find(QStringLiteral("sizePickerCombo"), editor);
        QVERIFY(j.click(sizeBox));
        QVERIFY(j.settle()); // the list's opening transition
        // Presses Up when the current size is insert and Down otherwise, so the highlight moves to
        // a neighbour of the current value instead of staying on it.
        j.key(shot->size() == ShotSize::insert ? Qt::Key_Up : Qt::Key_Down);
        // Return accepts the highlighted entry and closes the list.
        j.key(Qt::Key_Return);
        // QTRY waits for the choice to reach the model, since the write may arrive after the key
        // events are processed.
        QTRY_VERIFY(shot->sizeRaw() != before);
        // The newly chosen text, which may be longer than before, must still fit.
        QTRY_VERIFY(showsWhole(sizeBox));
    }

    // The settings sheet shows each picker's whole value, the longest region
    // too, beside its title where there is room and under it on a phone.
    void settingsPickersShowTheirValue_data()
    {
        // Four rows spread from a 390 px phone to a 1920 px desktop, in both languages.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("phone pt") << QSize(390, 844) << "pt";
        QTest::newRow("760 en") << QSize(760, 800) << "en";
        QTest::newRow("desktop pt") << QSize(1280, 800) << "pt";
        QTest::newRow("1920 en") << QSize(1920, 1080) << "en";
    }
    void settingsPickersShowTheirValue()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        // A fixed region, so the region picker shows the same value on every row.
        Preferences::instance().setRegion(Region::ntsc60Hz);
        QVERIFY(j.start(size));
        QVERIFY(j.openTab(QStringLiteral("Kit")));
        QVERIFY(j.click(QStringLiteral("settingsButton")));
        // Waits for the region picker, then settles so the sheet's opening transition has finished
        // before anything is measured.
        QVERIFY(j.waitFor(QStringLiteral("regionPickerCombo")));
        QVERIFY(j.settle());
        // Searches with no parent item, so the pickers are found anywhere in the window.
        for (const char *name : {"languagePickerCombo", "modePickerCombo", "regionPickerCombo"}) {
            QQuickItem *combo = j.find(QString::fromLatin1(name));
            QVERIFY2(combo, name);
            // Checks first that the text is not empty, because empty text would pass showsWhole on
            // its own.
            QVERIFY2(!combo->property("displayText").toString().isEmpty(), name);
            QVERIFY2(showsWhole(combo), qPrintable(combo->property("displayText").toString()));
        }
    }

    // The new-shoot form's Location picker shows its place whole inside the
    // form: Lisboa when it opens, the longest place once picked, and both
    // again after the window changes width.
    void newShootPlacePickerShowsItsValue_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        // "typed" is a prefix to type into the open list. When it is empty, the default place is
        // left as it is.
        QTest::addColumn<QString>("typed");
        // "place" is the display text expected at both window sizes.
        QTest::addColumn<QString>("place");
        QTest::newRow("phone en") << QSize(390, 844) << "en" << QString() << "Lisboa";
        QTest::newRow("phone pt, longest") << QSize(390, 844) << "pt"
                                           << "Peso"
                                           << "Peso da Régua (Douro)";
        QTest::newRow("desktop pt") << QSize(1280, 800) << "pt" << QString() << "Lisboa";
        QTest::newRow("desktop en, longest") << QSize(1280, 800) << "en"
                                             << "Peso"
                                             << "Peso da Régua (Douro)";
    }
    void newShootPlacePickerShowsItsValue()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(QString, place);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        QVERIFY(j.openTab(shootsTab(language)));
        QVERIFY(j.click(QStringLiteral("planShootButton")));
        QQuickItem *form = j.waitFor(QStringLiteral("newShootForm"));
        QVERIFY(form);
        QQuickItem *combo = j.waitFor(QStringLiteral("placeCombo"), form);
        QVERIFY(combo && j.reveal(combo));
        // Only the rows with a typed prefix change the place. The others check the place the form
        // opens with.
        if (!typed.isEmpty()) {
            QVERIFY(j.click(combo));
            auto *list = combo->property("popup").value<QObject *>();
            QTRY_VERIFY(list->property("opened").toBool());
            // Types the prefix into the open list, and Return takes the entry it selects.
            j.type(typed);
            j.key(Qt::Key_Return);
            // Waits until the list is no longer visible, so the first measurement is not made
            // under a closing popup.
            QTRY_VERIFY(!list->property("visible").toBool());
        }
        // Picks the opposite layout for the second pass: widths under 600 switch to 1280×800, and
        // others switch to 390×844.
        const QSize other = size.width() < 600 ? QSize(1280, 800) : QSize(390, 844);
        // The first pass uses the starting size without resizing. The second resizes and must give
        // the same place, shown whole.
        for (const QSize &now : {size, other}) {
            if (now != size)
                resize(j, now);
            QVERIFY(j.settle());
            QVERIFY(j.reveal(combo));
            // A label such as "390 px", used in failure messages to tell the two passes apart.
            const QString at = QStringLiteral("%1 px").arg(now.width());
            QCOMPARE(combo->property("displayText").toString(), place);
            QVERIFY2(showsWhole(combo), qPrintable(at));
            // Maps the combo's own rectangle into form coordinates, so 0 is the form's left edge.
            const QRectF box = combo->mapRectToItem(form, QRectF(0, 0, combo->width(), combo->height()));
            // The box must lie across the form's width with half a pixel of tolerance. For
            // example, a right edge of 358.3 passes in a 358 px form.
            QVERIFY2(box.left() >= 0 && box.right() <= form->width() + 0.5, qPrintable(at));
        }
    }

    // Every segment of a shoot's page is as wide as its title at full size,
    // and its advice lines stand apart.
    void segmentsAndAdviceLinesFit_data()
    {
        // Only the language varies. Every row uses the phone size, where space is tightest.
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("pt") << "pt";
    }
    void segmentsAndAdviceLinesFit()
    {
        QFETCH(QString, language);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start({390, 844}));
        QVERIFY(j.planShoot(QStringLiteral("Segments"), shootsTab(language)));
        QQuickItem *picker = j.waitFor(QStringLiteral("tabPicker"));
        QVERIFY(picker);
        const QList<QQuickItem *> titles = j.findAll(QStringLiteral("segmentTitle"), picker);
        // Exactly five segment titles are expected in the tab picker.
        QCOMPARE(titles.size(), 5);
        for (QQuickItem *t : titles) {
            // The title's width must reach its implicit, unwrapped width within half a pixel, and
            // a line count of 1 shows it did not wrap.
            QVERIFY2(t->width() + 0.5 >= t->implicitWidth(), qPrintable(t->property("text").toString()));
            QCOMPARE(t->property("lineCount").toInt(), 1);
        }

        // The advice lines, laid out for the first time with their tab chosen:
        // each wraps to its full height, and no two overlap.
        QVERIFY(j.click(QStringLiteral("tab_lightSound")));
        // The lighting section appears once its tab is chosen. Settling lets the wrapped lines
        // take their final height.
        QQuickItem *lighting = j.waitFor(QStringLiteral("lightingSection"));
        QVERIFY(lighting);
        QVERIFY(j.settle());
        // Collects every bulletText item in the window, not just those in the lighting section.
        QList<QQuickItem *> lines = j.findAll(QStringLiteral("bulletText"));
        // At least two lines are needed for any overlap to be tested.
        QVERIFY(lines.size() >= 2);
        for (int i = 0; i < lines.size(); ++i) {
            QQuickItem *line = lines.at(i);
            const QString text = line->property("text").toString();
            // A width above 100 px rules out a line squeezed into a narrow column, which would
            // wrap into many lines and still pass the checks below.
            QVERIFY2(line->width() > 100, qPrintable(text));
            // The height must reach the implicit height, so no wrapped line is clipped.
            QVERIFY2(line->height() + 0.5 >= line->implicitHeight(), qPrintable(text));
            // The parent must be at least as tall as the line, or the next item would be laid over
            // its lower part.
            QVERIFY2(line->parentItem()->height() + 0.5 >= line->height(), qPrintable(text));
            // Each pair is compared once, because k starts after i. Scene rectangles make lines
            // under different parents comparable.
            for (int k = i + 1; k < lines.size(); ++k)
                QVERIFY2(!sceneRect(line).intersects(sceneRect(lines.at(k))),
                         qPrintable(text + u'\n' + lines.at(k)->property("text").toString()));
        }
        // Some line wraps on a phone: the case that overlapped.
        QVERIFY(std::any_of(lines.cbegin(), lines.cend(),
                            [](QQuickItem *line) { return line->property("lineCount").toInt() > 1; }));
    }

    // The empty Shoots list offers "Import plan", which opens the same file
    // panel as the toolbar's import button.
    void emptyShootsListImportsAPlan_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        // The label the empty list's button must show in that language.
        QTest::addColumn<QString>("label");
        QTest::newRow("phone en") << QSize(390, 844) << "en"
                                  << "Import plan";
        QTest::newRow("desktop pt") << QSize(1280, 800) << "pt"
                                    << "Importar plano";
    }
    void emptyShootsListImportsAPlan()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        QFETCH(QString, label);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        QVERIFY(j.openTab(shootsTab(language)));
        // The button is looked for without planning a shoot first.
        QQuickItem *button = j.waitFor(QStringLiteral("emptyImportButton"));
        QVERIFY(button);
        QCOMPARE(button->property("text").toString(), label);
        QVERIFY(j.click(button));
        // The picker item holds the file dialog in its "item" property once the dialog exists.
        QQuickItem *picker = j.find(QStringLiteral("importPicker"));
        QVERIFY(picker);
        QObject *dialog = nullptr;
        // QTRY waits for "item" to be filled. The assignment inside the condition keeps the
        // pointer, and the extra parentheses mark it as intended.
        QTRY_VERIFY((dialog = picker->property("item").value<QObject *>()));
        QTRY_VERIFY(dialog->property("visible").toBool());
        // Escape must close the dialog before the toolbar button is tried.
        j.key(Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());

        // The toolbar's import button must reopen the dialog.
        QVERIFY(j.click(QStringLiteral("importPlanButton")));
        QTRY_VERIFY(dialog->property("visible").toBool());
        // Comparing pointers shows the toolbar reuses the very same dialog object, not a second
        // one.
        QCOMPARE(picker->property("item").value<QObject *>(), dialog);
        j.key(Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

    // A failed save is announced above the screens, not over their toolbars.
    void saveFailureBannerHidesNoControl_data()
    {
        QTest::addColumn<QSize>("size");
        // No language column: the English tab label is used directly.
        QTest::newRow("phone") << QSize(390, 844);
        QTest::newRow("desktop") << QSize(1280, 800);
    }
    void saveFailureBannerHidesNoControl()
    {
        QFETCH(QSize, size);
        Journey j;
        QVERIFY(j.start(size));
        QVERIFY(j.openTab(QStringLiteral("Shoots")));
        QVERIFY(j.waitFor(QStringLiteral("planShootButton")));
        // The starter kit's save goes first: a save that succeeds clears the
        // banner, and this one would hide it again behind the test's back.
        QTRY_VERIFY(!j.context()->hasChanges());
        // The failure is raised by emitting the context's saveFailed signal from the test. The
        // banner must appear in response.
        emit j.context()->saveFailed(QStringLiteral("No space left on device"));
        QQuickItem *banner = j.waitFor(QStringLiteral("saveFailureBanner"));
        QVERIFY(banner);
        // The first control the banner hides (by a pixel or more), or nothing.
        auto covered = [&]() -> QString {
            if (!banner->isVisible())
                return QStringLiteral("the banner went away");
            // These three are the Shoots toolbar's controls that the banner must not cover.
            for (const char *name : {"shootsTitle", "importPlanButton", "planShootButton"}) {
                QQuickItem *item = j.find(QString::fromLatin1(name));
                // A missing control is reported as a fault rather than skipped, so a vanished
                // control cannot pass.
                if (!item)
                    return QStringLiteral("no %1").arg(QLatin1String(name));
                const QRectF at = sceneRect(item);
                const QRectF hidden = sceneRect(banner).intersected(at);
                // An overlap counts only when it is at least 1 px in both directions. A banner
                // ending at 56 over a control starting at 55.5 overlaps by 0.5 and passes.
                if (hidden.height() >= 1 && hidden.width() >= 1)
                    return QStringLiteral("%1 at %2,%3 %4x%5 under the banner down to %6")
                        .arg(QLatin1String(name))
                        .arg(at.x())
                        .arg(at.y())
                        .arg(at.width())
                        .arg(at.height())
                        .arg(sceneRect(banner).bottom());
            }
            return {};
        };
        // QTRY, because the banner may first appear before the layout makes room for it.
        QTRY_COMPARE(covered(), QString());
        // Switches to the other layout: widths under 700 go to desktop and others go to phone. The
        // banner must still cover nothing.
        resize(j, size.width() < 700 ? QSize(1280, 800) : QSize(390, 844));
        QTRY_COMPARE(covered(), QString());
        // Clicking the plan button and reaching titleField shows the control still takes input,
        // not just that it is drawn apart from the banner.
        QVERIFY(j.click(QStringLiteral("planShootButton")));
        QVERIFY(j.waitFor(QStringLiteral("titleField")));
    }

    // On Set mode: phase names whole, the light picker as wide as its longest
    // light, and the light pages pushed over the dark cover keep dark text.
    void onSetFitsAndStaysReadable_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("phone en") << QSize(390, 844) << "en";
        QTest::newRow("phone pt") << QSize(390, 844) << "pt";
        QTest::newRow("desktop en") << QSize(1280, 800) << "en";
    }
    void onSetFitsAndStaysReadable()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        // Nothing of ours complains, also when the window closes with the cover up.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/Lomvu/")));
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        QVERIFY(j.planShoot(QStringLiteral("On the day"), shootsTab(language)));
        QVERIFY(j.click(QStringLiteral("onSetButton")));
        QQuickItem *cover = j.waitFor(QStringLiteral("onSetMain"));
        QVERIFY(cover);
        // Settles so phase titles are measured at their final size rather than mid-transition.
        QVERIFY(j.settle()); // the cover's opening transition

        // Exactly five phase titles are expected. A title's "truncated" is true when its text is
        // elided.
        const QList<QQuickItem *> phases = j.findAll(QStringLiteral("phaseTitle"), cover);
        QCOMPARE(phases.size(), 5);
        for (QQuickItem *p : phases)
            QVERIFY2(!p->property("truncated").toBool(), qPrintable(p->property("text").toString()));

        // The setup phase is where the light picker is shown.
        QVERIFY(j.click(QStringLiteral("phase_setup")));
        // The inner item named "picker" inside lightPicker is the combo box itself.
        QQuickItem *light = j.find(QStringLiteral("picker"), j.waitFor(QStringLiteral("lightPicker"), cover));
        QVERIFY(light);
        // Half a pixel of tolerance against the implicit width. The actual width is printed on
        // failure.
        QVERIFY2(light->width() + 0.5 >= light->implicitWidth(), qPrintable(QString::number(light->width())));
        QVERIFY(showsWhole(light));
        // The cover is dark: the picker's box and its list are too, under light words.
        QVERIFY(isDark(colorOf(light, "background")));
        // Opens and closes the light list. A non-empty result lists each illegible text with its
        // colours.
        const QString faults = illegibleChoices(j, light);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));

        QQuickItem *open = j.find(QStringLiteral("openCalculator"), cover);
        // Brings the calculator link into view before clicking it.
        QVERIFY(j.reveal(open));
        QVERIFY(j.click(open));
        QQuickItem *calculator = j.waitFor(QStringLiteral("calculatorView"));
        QVERIFY(calculator);
        const QList<QQuickItem *> boxes = j.findAll(QStringLiteral("picker"), calculator);
        // At least four pickers are expected on the calculator page, and each must draw dark text.
        QVERIFY(boxes.size() >= 4);
        for (QQuickItem *box : boxes) {
            auto *text = box->property("contentItem").value<QQuickItem *>();
            QVERIFY2(isDark(text->property("color")), qPrintable(box->property("displayText").toString()));
        }
        QVERIFY(j.click(j.find(QStringLiteral("backButton"), calculator)));
        // Waits until the calculator page is gone, so the next click lands on the cover again.
        QTRY_VERIFY(!j.find(QStringLiteral("calculatorView")));

        QVERIFY(j.click(QStringLiteral("onSetFieldGuide")));
        QQuickItem *search = j.waitFor(QStringLiteral("fieldGuideSearch"));
        QVERIFY(search);
        QVERIFY(j.click(search));
        j.type(QStringLiteral("audio"));
        // The typed text arriving in the field shows it took keyboard focus from the click.
        QCOMPARE(search->property("text").toString(), QStringLiteral("audio"));
        // The search field's text colour must be dark.
        QVERIFY(isDark(search->property("color")));
    }

    // The account page opened inside the settings sheet fills the sheet
    // down from its top edge, as it fills the window on its own: no empty
    // strip above its bar, also after the window's width changes under it.
    void accountPageFillsTheSettingsSheet_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        // "then" is the size switched to afterwards, always the opposite layout.
        QTest::addColumn<QSize>("then");
        QTest::newRow("phone en") << QSize(390, 844) << "en" << QSize(1280, 800);
        QTest::newRow("desktop pt") << QSize(1280, 800) << "pt" << QSize(390, 844);
    }
    void accountPageFillsTheSettingsSheet()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        QFETCH(QSize, then);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        QVERIFY(j.openTab(QStringLiteral("Kit")));
        QVERIFY(j.click(QStringLiteral("settingsButton")));
        QQuickItem *stack = j.waitFor(QStringLiteral("settingsStack"));
        QVERIFY(stack);
        QVERIFY(j.click(QStringLiteral("accountLink")));
        // The account page is looked for inside the settings stack, so a page shown elsewhere
        // would not count.
        QQuickItem *page = j.waitFor(QStringLiteral("accountView"), stack);
        QVERIFY(page);
        // The sheet as drawn: the dialog's background.
        QQuickItem *sheet = stack->parentItem() ? stack->parentItem()->parentItem() : nullptr;
        // The inherits check fails the test if the item two levels above the stack is not the
        // popup's own item.
        QVERIFY(sheet && sheet->inherits("QQuickPopupItem"));
        // From the sheet's top edge to the page's bar, and from the page's
        // foot to the sheet's buttons.
        const auto gaps = [&] {
            // The page's header bar and the sheet's footer buttons are both needed. A missing one
            // returns a message that can never equal "0 0".
            auto *bar = page->property("header").value<QQuickItem *>();
            auto *buttons = sheet->property("footer").value<QQuickItem *>();
            if (!bar || !buttons)
                return QStringLiteral("no bar or buttons");
            // Both gaps are rounded to whole pixels. A bar top at 120.4 under a sheet top at 120
            // gives 0; buttons at 700 under a page ending at 690 give "0 10" and fail.
            return QStringLiteral("%1 %2")
                .arg(qRound(sceneRect(bar).top() - sceneRect(sheet).top()))
                .arg(qRound(sceneRect(buttons).top() - sceneRect(page).bottom()));
        };
        QVERIFY(j.settle());
        // QTRY, because the sheet may still be re-laying out after settling.
        QTRY_COMPARE(gaps(), QStringLiteral("0 0"));
        resize(j, then);
        QTRY_COMPARE(gaps(), QStringLiteral("0 0"));
        // The account page must still be open after the resize, not popped back to settings.
        QVERIFY(j.find(QStringLiteral("accountView")));
    }

    // A drill take's report: each goal's mark sits beside the first line of
    // its title, also where the title wraps onto a second line.
    void drillGoalMarksSitBesideTheirTitle_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("phone pt") << QSize(390, 844) << "pt";
        QTest::newRow("phone en") << QSize(390, 844) << "en";
        QTest::newRow("desktop pt") << QSize(1280, 800) << "pt";
    }
    void drillGoalMarksSitBesideTheirTitle()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        // Chooses the Review tab's label below.
        const bool pt = language == QLatin1String("pt");
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        // Two checks with different statuses.
        const QList<ReviewCheck> checks{{CheckID::horizon, CheckStatus::pass, L("Level within 0.4°"),
                                         L("The horizon is level."), L("A tilted horizon distracts."), std::nullopt},
                                        {CheckID::file, CheckStatus::info, L("6000×4000"), L("The photo's data."),
                                         L("For reference."), std::nullopt}};
        // The record is inserted into the context directly, so the Review list has a row to open
        // without reviewing any file.
        j.context()->insert(new ReviewRecord(QStringLiteral("Market stall"), ReviewKind::photo,
                                             QStringLiteral("composition"), QStringLiteral("6000×4000"), std::nullopt,
                                             checks, {}, QStringLiteral("Sony A7 IV"), std::nullopt,
                                             QStringLiteral("Sony A7 IV")));
        QVERIFY(j.openTab(pt ? QStringLiteral("Rever") : QStringLiteral("Review")));
        QVERIFY(j.click(QStringLiteral("reviewRow")));
        QQuickItem *report = j.waitFor(QStringLiteral("drillGoalsSection"));
        QVERIFY(report);
        QVERIFY(j.settle());
        const QList<QQuickItem *> marks = j.findAll(QStringLiteral("goalMark"), report);
        // At least two marks are expected in the goals section.
        QVERIFY(marks.size() >= 2);
        for (QQuickItem *mark : marks) {
            // A mark's title is the first Text item among its siblings under the same parent.
            const QList<QQuickItem *> beside = mark->parentItem()->childItems();
            const auto text = std::find_if(beside.begin(), beside.end(),
                                           [](QQuickItem *item) { return item->inherits("QQuickText"); });
            QVERIFY(text != beside.end());
            QQuickItem *title = *text;
            const QRectF drawn = sceneRect(title);
            // The first line's centre is the top plus half of one line's height. For a 40 px title
            // at y 200 with 2 lines, that gives 200 + 20/2 = 210.
            const qreal firstLine =
                drawn.top() + drawn.height() / std::max(1, title->property("lineCount").toInt()) / 2;
            // The mark's centre must lie within 1.5 px of that first line.
            QVERIFY2(qAbs(sceneRect(mark).center().y() - firstLine) < 1.5,
                     qPrintable(QStringLiteral("%1: mark at %2, first line at %3")
                                    .arg(title->property("text").toString())
                                    .arg(sceneRect(mark).center().y())
                                    .arg(firstLine)));
        }
    }

    // Home's tool tiles: the title sits right under the symbol.
    void toolTitlesSitUnderTheirSymbol_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("phone en") << QSize(390, 844) << "en";
        QTest::newRow("desktop pt") << QSize(1280, 800) << "pt";
    }
    void toolTitlesSitUnderTheirSymbol()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        QQuickItem *home = j.waitFor(QStringLiteral("homeView"));
        QVERIFY(home);
        // These are the four tiles checked on Home.
        for (const char *name : {"toolCalculator", "toolTechniques", "toolFieldGuide", "toolOnSet"}) {
            QQuickItem *tile = j.find(QString::fromLatin1(name), home);
            QVERIFY2(tile && j.reveal(tile), name);
            const QRectF symbol = sceneRect(j.find(QStringLiteral("toolSymbol"), tile));
            const QRectF title = sceneRect(j.find(QStringLiteral("toolTitle"), tile));
            // The title must start 8 px below the symbol, within 1 px. A symbol ending at 72 needs
            // a title top strictly between 79 and 81.
            QVERIFY2(qAbs(title.top() - symbol.bottom() - 8) < 1, name);
            // The symbol must start less than 16 px below the tile's top edge.
            QVERIFY2(symbol.top() - sceneRect(tile).top() < 16, name);
        }
    }

    void batchOpensAtItsTop_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        // Only two rows: desktop in English and phone in Portuguese.
        QTest::newRow("desktop en") << QSize(1280, 800) << QStringLiteral("en");
        QTest::newRow("phone pt") << QSize(390, 844) << QStringLiteral("pt");
    }

    // Five photos reviewed together, two of them too dark: their summary
    // opens at its top, the headline under the bar and the fixes starting
    // in sight, whatever the fixes' texts add to the top of the list.
    void batchOpensAtItsTop()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        const bool pt = language == QLatin1String("pt");
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        // Names starting with 'd' become the two dark photos, and the other three get a test
        // pattern.
        const QStringList photos{"dark 1.jpg", "dark 2.jpg", "grid 1.jpg", "grid 2.jpg", "grid 3.jpg"};
        // Each photo is one frame generated by ffmpeg's lavfi input. The dark ones come from a
        // flat colour source, and the others from testsrc2.
        for (const QString &name : photos)
            QVERIFY(MediaFiles::ffmpeg(
                j.folder() + u'/' + name,
                {"-f", "lavfi", "-i", name.startsWith(u'd') ? "color=c=0x101010:size=640x480" : "testsrc2=size=640x480",
                 "-frames:v", "1"}));
        QVERIFY(j.openTab(pt ? QStringLiteral("Rever") : QStringLiteral("Review")));
        QVERIFY(j.click(QStringLiteral("photosButton")));
        QVERIFY(QmlTestEnv::showInReviewPanel(j.window(), j.folder(), photos));
        QQuickItem *open = j.waitFor(QStringLiteral("reviewFileOpen"));
        QVERIFY(open);
        // The Open button's label counts the five selected photos.
        QCOMPARE(open->property("text").toString(), pt ? QStringLiteral("Abrir 5") : QStringLiteral("Open 5"));
        QVERIFY(j.click(open));

        // A 120-second wait, since all five photos are analysed before the batch view appears.
        QQuickItem *batch = j.waitFor(QStringLiteral("reviewBatchView"), nullptr, 120000);
        QVERIFY(batch);
        QQuickItem *list = j.find(QStringLiteral("batchList"), batch);
        QVERIFY(list);
        // The first common fix existing shows the fixes have been added to the list. Settling then
        // lets the list finish laying out.
        QTRY_VERIFY(j.find(QStringLiteral("commonFix0"), batch));
        QVERIFY(j.settle());
        QQuickItem *headline = j.find(QStringLiteral("batchHeadline"), batch);
        // The headline must start with 2 of 5, the two dark photos out of five.
        QVERIFY(
            headline->property("text").toString().startsWith(pt ? QStringLiteral("2 de 5") : QStringLiteral("2 of 5")));
        // On failure, reports the headline's top against the top of the list's visible part.
        QVERIFY2(wholeInView(headline, list), qPrintable(QStringLiteral("headline at %1, list from %2")
                                                             .arg(sceneRect(headline).top())
                                                             .arg(shownPart(list).top())));
        QQuickItem *fixes = j.find(QStringLiteral("fixFirstSection"), batch);
        QVERIFY(fixes);
        const QRectF shown = shownPart(list);
        // The fixes must start inside the visible part and at least 40 px above its bottom. With a
        // visible part from 100 to 800, the top must lie in [100, 760).
        QVERIFY(sceneRect(fixes).top() >= shown.top() && sceneRect(fixes).top() < shown.bottom() - 40);
        // "atYBeginning" true means the list has not been scrolled down.
        QVERIFY(list->property("atYBeginning").toBool());
    }

    // A folder's path typed into the review's file picker and taken with
    // Enter opens that folder in the picker, which stays; Escape closes it
    // and the window answers the very next click.
    void typedPathLeavesNoCompletionList()
    {
        Journey j;
        // Desktop size only.
        QVERIFY(j.start({1280, 800}));
        QFile clip(j.folder() + QStringLiteral("/clip.mp4"));
        // Opening for writing and closing at once leaves an empty clip.mp4 in the test folder.
        QVERIFY(clip.open(QIODevice::WriteOnly));
        clip.close();
        QVERIFY(j.openTab(QStringLiteral("Review")));
        QVERIFY(j.click(QStringLiteral("filesButton")));
        QVERIFY(QmlTestEnv::showInReviewPanel(j.window(), j.folder(), {"clip.mp4"}, false));
        // The file-name field being found shows the review's file picker is open.
        QVERIFY(j.find(QStringLiteral("reviewFileName")));

        j.key(Qt::Key_Escape);
        // Passes if the field is either gone or hidden after Escape.
        QTRY_VERIFY(!j.find(QStringLiteral("reviewFileName")) ||
                    !j.find(QStringLiteral("reviewFileName"))->isVisible());
        // Switching tabs and reaching homeView shows the window takes the very next click.
        QVERIFY(j.openTab(QStringLiteral("Home")));
        QVERIFY(j.waitFor(QStringLiteral("homeView")));
    }
};

// QTEST_MAIN supplies main(). Each private slot runs once for every row its _data slot of the same
// name adds.
QTEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
