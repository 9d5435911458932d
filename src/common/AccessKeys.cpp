#include "AccessKeys.h"

namespace linetally {

QString WithoutAccessKeys(const QString& caption) {
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) != u'&') {
            text.append(caption.at(i));
            continue;
        }
        if (i + 1 < caption.size() && caption.at(i + 1) == u'&') {
            text.append(u'&');
            ++i;
        }
    }
    return text;
}

} // namespace linetally
