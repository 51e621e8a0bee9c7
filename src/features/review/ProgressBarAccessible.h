#pragma once

#include <QObject>

class QQuickItem;

// Qt Quick 6.4 gives a progress bar the progress bar role but no value: a
// screen reader hears nothing, or 0, while the bar visibly rises. This makes
// every ProgressBar tell its value, from, to and every change of it. To be
// called before the first window is built: an accessible object is made once
// per item and kept, so a bar asked about earlier would keep Qt Quick's. It
// answers for the bar's own class, which is asked before Qt Quick's item
// class, whichever was installed first. Later calls do nothing.
void installProgressBarAccessibility();

// Tells assistive technology each value a progress bar shows; owned by the bar.
class ValueRelay : public QObject {
    Q_OBJECT

public:
    explicit ValueRelay(QQuickItem *bar);

private slots:
    void tell();
};
