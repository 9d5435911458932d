/*
 * Gives a button or label its caption unchanged as visible text, and derives the accessible name
 * from it through WithoutAccessKeys().
 */
#include "Caption.h"

#include "common/AccessKeys.h"

#include <QAbstractButton>
#include <QLabel>

namespace linetally {

void SetCaption(QAbstractButton* control, const QString& caption) {
    control->setText(caption);
    control->setAccessibleName(WithoutAccessKeys(caption));
}

void SetCaption(QLabel* control, const QString& caption) {
    control->setText(caption);
    control->setAccessibleName(WithoutAccessKeys(caption));
}

} // namespace linetally
