#pragma once

#include "common/MessageBox.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace linetally {

// Records every message box instead of showing it.
class FakeMessageBox : public MessageBox {
public:
    struct Shown {
        QString text;
        QString caption;
    };

    void show(const QString& text, const QString& caption) override { shown.append({text, caption}); }

    QStringList texts() const {
        QStringList result;
        for (const Shown& box : shown)
            result.append(box.text);
        return result;
    }

    QList<Shown> shown;
};

} // namespace linetally
