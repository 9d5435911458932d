#pragma once

#include "HistoryChoices.h"
#include "PeriodStep.h"
#include "store/RowSource.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

namespace linetally {

class Database;

// Columns a feature adds after the columns of a history result (the traffic columns are
// one), turned on by a check box of their own in the history window. The history statement
// itself stays as it is: the added columns come from statements of their own, joined to its
// rows by a key.
class ExtraColumns {
public:
    virtual ~ExtraColumns() = default;

    // The caption of the check box that turns the columns on, with its access key.
    virtual QString CheckBoxCaption() const = 0;
    // An SQLite expression over the history statement's tables whose value each row of the
    // result carries, hidden, after its own (QueryDef::OpenRowSource); empty when the rows
    // need no hidden key.
    virtual QString RowKey(const HistoryChoices& choices) const = 0;
    // The rows to show: those of `rows`, each followed by the added columns (without the
    // hidden key). Raises the store's error when the added columns cannot be read.
    virtual std::shared_ptr<RowSource> AddColumns(std::shared_ptr<RowSource> rows, const HistoryChoices& choices,
                                                  const PeriodBounds& bounds, Database& database) = 0;

    // How the grid shows the values of added columns, by column name; Copy and CSV give the
    // values as they are.
    using CellText = std::function<QString(const QVariant& value)>;
    virtual QHash<QString, CellText> GridTexts() const = 0;
    // The added columns whose values the grid aligns to the right, by column name (numbers);
    // the others as the grid's own. None by default.
    virtual QStringList RightAlignedColumns() const { return {}; }

    // The window's width, in pixels, while the box is ticked and a result is shown, from its
    // designed width and the width at which every column of the result shows without
    // scrolling sideways; the window takes it up to the width of its screen. The designed
    // width by default.
    virtual int WindowWidth(int designedWidth, int resultWidth) const {
        Q_UNUSED(resultWidth);
        return designedWidth;
    }
    // The headers the grid shows for the added columns, by column name, in the language
    // installed; Copy and CSV keep the names.
    virtual QHash<QString, QString> ColumnCaptions() const = 0;
};

} // namespace linetally
