#include "Caption.h"

#include <QAbstractButton>
#include <QLabel>

namespace linetally {

QString WithoutMnemonic(const QString& caption) {
    QString result;
    result.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            // "&&" stands for one ampersand; a single one marks the access key.
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&')) {
                result.append(QLatin1Char('&'));
                ++i;
            }
            continue;
        }
        result.append(caption.at(i));
    }
    return result;
}

void SetCaption(QAbstractButton* control, const QString& caption) {
    control->setText(caption);
    control->setAccessibleName(WithoutMnemonic(caption));
}

void SetCaption(QLabel* control, const QString& caption) {
    control->setText(caption);
    control->setAccessibleName(WithoutMnemonic(caption));
}

} // namespace linetally
