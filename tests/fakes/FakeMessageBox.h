#pragma once

#include "common/MessageBox.h"

#include <QList>
#include <QString>

namespace linetally::test {

// Records every message instead of showing it. `shown` holds all of them in order, waited on
// or not; `opened` only those shown without a wait (open()), which count as open until
// closeAll().
class FakeMessageBox : public MessageBox {
public:
    struct Shown {
        QString text;
        QString caption;
        bool waited = true;
    };

    void show(const QString& text, const QString& caption) override { shown.append({text, caption, true}); }
    void open(const QString& text, const QString& caption) override {
        shown.append({text, caption, false});
        ++openBoxes;
    }

    QStringList texts() const {
        QStringList result;
        for (const Shown& s : shown) {
            result.append(s.text);
        }
        return result;
    }
    // How many messages waited for the user.
    int waitedOn() const {
        int count = 0;
        for (const Shown& s : shown) {
            count += s.waited ? 1 : 0;
        }
        return count;
    }
    void closeAll() { openBoxes = 0; }
    void clear() {
        shown.clear();
        openBoxes = 0;
    }

    QList<Shown> shown;
    int openBoxes = 0;
};

} // namespace linetally::test
