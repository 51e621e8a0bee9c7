#pragma once

#include "ExposureCalculator.h"
#include "PhotoCalculator.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class ModelContext;

// Shared by the two calculators and the on-set settings card.
namespace CalculatorTexts {
// The six tiles of a video result, each {label, value, highlight}.
QVariantList settingsTiles(const CalculatorResult &result);
// One {text, warning} entry per note, in the engine's order.
QVariantList notes(const QList<CalculatorResult::Note> &notes);
// Focal lengths to offer for a lens: the prime's one value, or a zoom's ends with the usual stops between.
QList<double> focalOptions(const LensSpec &lens);
// Widest-first apertures from the usual stops that the lens can open to, at most five.
QList<double> apertureOptions(const LensSpec &lens);
} // namespace CalculatorTexts

// The video settings calculator: the user's choices, the kit's setup read live
// and the region preference, turned into the texts the screen shows.
class VideoCalculatorLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int lookIndex READ lookIndex WRITE setLookIndex NOTIFY changed)
    Q_PROPERTY(int lightIndex READ lightIndex WRITE setLightIndex NOTIFY changed)
    Q_PROPERTY(int profileIndex READ profileIndex WRITE setProfileIndex NOTIFY changed)
    Q_PROPERTY(double aperture READ aperture WRITE setAperture NOTIFY changed)
    Q_PROPERTY(int apertureIndex READ apertureIndex NOTIFY changed)
    Q_PROPERTY(QStringList lookLabels READ lookLabels NOTIFY changed)
    Q_PROPERTY(QStringList lightLabels READ lightLabels NOTIFY changed)
    Q_PROPERTY(QStringList profileLabels READ profileLabels NOTIFY changed)
    Q_PROPERTY(QStringList apertureLabels READ apertureLabels NOTIFY changed)
    Q_PROPERTY(QString bodyName READ bodyName NOTIFY changed)
    Q_PROPERTY(QString lensName READ lensName NOTIFY changed)
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    Q_PROPERTY(QString modeText READ modeText NOTIFY changed)
    Q_PROPERTY(QString framesLikeText READ framesLikeText NOTIFY changed)
    Q_PROPERTY(QString timelineText READ timelineText NOTIFY changed)
    Q_PROPERTY(QVariantList notes READ notes NOTIFY changed)

public:
    // Works on ModelContext::main() and the shared preferences.
    explicit VideoCalculatorLogic(QObject *parent = nullptr);
    explicit VideoCalculatorLogic(ModelContext *context, QObject *parent = nullptr);

    const CalculatorInput &input() const { return m_input; }
    ExposureCalculator::Setup setup() const;
    CalculatorResult result() const;
    QList<double> apertures() const { return CalculatorTexts::apertureOptions(setup().lens); }

    int lookIndex() const { return int(m_input.look); }
    int lightIndex() const { return int(m_input.light); }
    int profileIndex() const { return int(m_input.profile); }
    double aperture() const { return m_input.aperture; }
    int apertureIndex() const; // -1 when the aperture is none of the options
    void setLookIndex(int index);
    void setLightIndex(int index);
    void setProfileIndex(int index);
    void setAperture(double aperture);
    Q_INVOKABLE void pickAperture(int index);

    QStringList lookLabels() const;
    QStringList lightLabels() const;
    QStringList profileLabels() const;
    QStringList apertureLabels() const;
    QString bodyName() const { return setup().bodyName; }
    QString lensName() const { return setup().lensName; }
    QVariantList tiles() const { return CalculatorTexts::settingsTiles(result()); }
    QString modeText() const { return result().recordingMode.text(); }
    QString framesLikeText() const; // empty when the mode adds no real crop
    QString timelineText() const;   // empty when recorded at the timeline's rate
    QVariantList notes() const { return CalculatorTexts::notes(result().notes); }

    // The screen came on screen: a wider aperture than the lens allows becomes its widest.
    Q_INVOKABLE void appear();

signals:
    void changed();

private:
    QPointer<ModelContext> m_context;
    CalculatorInput m_input;
};

// The photo exposure calculator, built the same way.
class PhotoCalculatorLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int subjectIndex READ subjectIndex WRITE setSubjectIndex NOTIFY changed)
    Q_PROPERTY(int depthIndex READ depthIndex WRITE setDepthIndex NOTIFY changed)
    Q_PROPERTY(int lightIndex READ lightIndex WRITE setLightIndex NOTIFY changed)
    Q_PROPERTY(double focal READ focal WRITE setFocal NOTIFY changed)
    Q_PROPERTY(int focalIndex READ focalIndex NOTIFY changed)
    Q_PROPERTY(QStringList subjectLabels READ subjectLabels NOTIFY changed)
    Q_PROPERTY(QStringList depthLabels READ depthLabels NOTIFY changed)
    Q_PROPERTY(QStringList lightLabels READ lightLabels NOTIFY changed)
    Q_PROPERTY(QStringList focalLabels READ focalLabels NOTIFY changed)
    Q_PROPERTY(QString bodyName READ bodyName NOTIFY changed)
    Q_PROPERTY(QString lensName READ lensName NOTIFY changed)
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    Q_PROPERTY(QVariantList notes READ notes NOTIFY changed)

public:
    explicit PhotoCalculatorLogic(QObject *parent = nullptr);
    explicit PhotoCalculatorLogic(ModelContext *context, QObject *parent = nullptr);

    const PhotoInput &input() const { return m_input; }
    ExposureCalculator::Setup setup() const;
    PhotoResult result() const { return PhotoCalculator::calculate(m_input, setup()); }
    QList<double> focalOptions() const { return CalculatorTexts::focalOptions(setup().lens); }

    int subjectIndex() const { return int(m_input.subject); }
    int depthIndex() const { return int(m_input.depth); }
    int lightIndex() const { return int(m_input.light); }
    double focal() const { return m_input.focal; }
    int focalIndex() const;
    void setSubjectIndex(int index);
    void setDepthIndex(int index);
    void setLightIndex(int index);
    void setFocal(double focal);
    Q_INVOKABLE void pickFocal(int index);

    QStringList subjectLabels() const;
    QStringList depthLabels() const;
    QStringList lightLabels() const;
    QStringList focalLabels() const;
    QString bodyName() const { return setup().bodyName; }
    QString lensName() const { return setup().lensName; }
    QVariantList tiles() const; // aperture, shutter, ISO
    QVariantList notes() const { return CalculatorTexts::notes(result().notes); }

    // The screen came on screen: a focal length the lens does not offer becomes its first option.
    Q_INVOKABLE void appear();

signals:
    void changed();

private:
    QPointer<ModelContext> m_context;
    PhotoInput m_input{PhotoSubject::portrait, DepthChoice::shallow, LightCondition::openShade, 50};
};
