#pragma once

#include "ExposureCalculator.h"
#include "OnSetRowsModel.h"
#include "PhaseRowModel.h"
#include "Shoot.h"
#include "ShootVocabulary.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

class ChecklistItem;
class GearItem;
class ModelContext;
class Shot;

// On Set mode for one shoot: progress, the day's phases, the camera settings
// from the video engine, the next shot and the phase's checklist. Everything
// is derived from the records at each read and follows them live; only the
// chosen phase, light and the settings card's state belong to the screen.
class OnSetLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *shoot READ shootObject WRITE setShoot NOTIFY shootChanged)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // The selected phase's raw value ("prep" ... "wrap").
    Q_PROPERTY(QString phase READ phaseRaw WRITE setPhaseRaw NOTIFY phaseChanged)
    Q_PROPERTY(bool showSettings READ showSettings WRITE setShowSettings NOTIFY showSettingsChanged)
    // The light in use (chosen or default), as an index of the six lights.
    Q_PROPERTY(int lightIndex READ lightIndex WRITE setLightIndex NOTIFY lightChanged)
    Q_PROPERTY(QStringList lightLabels READ lightLabels CONSTANT)

    Q_PROPERTY(int shotsDone READ shotsDone NOTIFY changed)
    Q_PROPERTY(int shotTotal READ shotTotal NOTIFY changed)
    Q_PROPERTY(QString shotCount READ shotCount NOTIFY changed)
    Q_PROPERTY(QString mustHaveCount READ mustHaveCount NOTIFY changed)
    Q_PROPERTY(bool mustHavesDone READ mustHavesDone NOTIFY changed)
    // The phase tiles as a list model: key, title, symbol, remaining ("✓"
    // when none), allDone, spoken and selected.
    Q_PROPERTY(QAbstractItemModel *phases READ phases CONSTANT)
    Q_PROPERTY(bool settingsShown READ settingsShown NOTIFY phaseChanged)
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    Q_PROPERTY(QString recordingMode READ recordingMode NOTIFY changed)
    Q_PROPERTY(QObject *nextShot READ nextShotObject NOTIFY changed)
    Q_PROPERTY(QString nextTitle READ nextTitle NOTIFY changed)
    // Size, lens and technique; empty for a shot without a technique.
    Q_PROPERTY(QString nextLine READ nextLine NOTIFY changed)
    // The rows of the screen's one list: while rolling every shot, then the
    // checklist's title and the phase's lines. Changed only when the shots
    // or items themselves change, not their fields.
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)
    Q_PROPERTY(QString checklistTitle READ checklistTitle NOTIFY phaseChanged)

public:
    explicit OnSetLogic(QObject *parent = nullptr);
    explicit OnSetLogic(ModelContext *context, QObject *parent = nullptr);

    // Rolling once any shot is done; otherwise arrival on the shoot's own day
    // (local calendar), prep on any other.
    static ChecklistPhase defaultPhase(const Shoot *shoot, const QDateTime &now);
    // The first undone must-have, else the first undone shot, else none.
    static Shot *nextShot(const Shoot *shoot);
    // What the settings card calculates: the light (chosen or the shoot's
    // default), the stored region, the shoot type's look, S-Cinetone and the
    // lens's widest aperture.
    static CalculatorInput settingsInput(const Shoot *shoot, std::optional<LightCondition> light, Region region,
                                         const ExposureCalculator::Setup &setup);
    static LightCondition defaultLight(const Shoot *shoot);

    QObject *shootObject() const;
    void setShoot(QObject *shoot);
    Shoot *shoot() const { return m_shoot; }
    QString title() const;
    ChecklistPhase phase() const { return m_phase; }
    QString phaseRaw() const;
    void setPhaseRaw(const QString &raw);
    bool showSettings() const { return m_showSettings; }
    void setShowSettings(bool show);
    int lightIndex() const;
    void setLightIndex(int index);
    QStringList lightLabels() const;

    int shotsDone() const;
    int shotTotal() const;
    QString shotCount() const;
    QString mustHaveCount() const;
    bool mustHavesDone() const;
    PhaseRowModel *phases() { return &m_phases; }
    bool settingsShown() const;
    CalculatorResult result() const;
    QVariantList tiles() const;
    QString recordingMode() const;
    QObject *nextShotObject() const;
    QString nextTitle() const;
    QString nextLine() const;
    // The shoot's shots and the phase's items, as the list last took them.
    QList<Shot *> shots() const { return m_shots; }
    QList<ChecklistItem *> items() const { return m_items; }
    OnSetRowsModel *rows() { return &m_rows; }
    QString checklistTitle() const;

    // The screen came on: the phase goes to the default phase for now.
    Q_INVOKABLE void appear();

signals:
    void shootChanged();
    void changed();
    void phaseChanged();
    void showSettingsChanged();
    void lightChanged();
    void listsChanged();

private:
    void recordsChanged();
    void refreshLists();
    void refreshPhases();

    QPointer<ModelContext> m_context;
    QPointer<Shoot> m_shoot;
    ChecklistPhase m_phase = ChecklistPhase::setup;
    std::optional<LightCondition> m_light;
    bool m_showSettings = true;
    QList<Shot *> m_shots;
    QList<ChecklistItem *> m_items;
    PhaseRowModel m_phases;
    OnSetRowsModel m_rows;
    bool m_pending = false;
};
