#include "LessonProgress.h"

double LessonProgress::completion() const
{
    // Quiz, cards and drill weigh the same. Not clamped: a best score above the
    // total (data from elsewhere) shows as more than complete rather than being hidden.
    const double quiz = quizTotal() > 0 ? double(bestScore()) / double(quizTotal()) : 0.0;
    const double cards = cardsRead() ? 1.0 : 0.0;
    const double drill = drillDone() ? 1.0 : 0.0;
    return (quiz + cards + drill) / 3.0;
}
