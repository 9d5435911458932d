#pragma once

#include "common/MessageBox.h"

#include <QList>
#include <QString>

namespace linetally::test {

// Records every message instead of showing it.
class FakeMessageBox : public MessageBox {
public:
    struct Shown {
        QString text;
        QString caption;
    };

    void show(const QString& text, const QString& caption) override { shown.append({text, caption}); }

    QStringList texts() const {
        QStringList result;
        for (const Shown& s : shown) {
            result.append(s.text);
        }
        return result;
    }
    void clear() { shown.clear(); }

    QList<Shown> shown;
};

} // namespace linetally::test
