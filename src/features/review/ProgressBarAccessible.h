#pragma once

#include <QObject>

class QQuickItem;

// Qt Quick 6.4 gives a progress bar the progress bar role but no value: a
// screen reader hears nothing, or 0, while the bar visibly rises. This makes
// every ProgressBar tell its value, from, to and every change of it. To be
// called once the window is loaded (after Qt Quick installed its own
// accessibility, which it does on its first import); later calls do nothing.
void installProgressBarAccessibility();

// Tells assistive technology each value a progress bar shows; owned by the bar.
class ValueRelay : public QObject {
    Q_OBJECT

public:
    explicit ValueRelay(QQuickItem *bar);

private slots:
    void tell();
};
