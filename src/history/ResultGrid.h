#pragma once

#include "ResultGridModel.h"

#include <QTableView>
#include <functional>

class QAction;

namespace linetally {

class MessageBox;

// The history window's result grid: read-only, over the rows of the last history result.
// Its context menu copies the selected cells ("Copy", also Ctrl+C) and saves the whole
// result as a CSV file ("Export to CSV...").
class ResultGrid : public QTableView {
    Q_OBJECT

public:
    explicit ResultGrid(MessageBox& messages, QWidget* parent = nullptr);

    // The rows shown. The grid is joined to them when they are first asked for or when
    // the grid first appears: the history window is built, hidden, at every start of the
    // program, and joining a table to its rows is a good part of building the window.
    ResultGridModel& rows() {
        AttachRows();
        return m_model;
    }
    const ResultGridModel& rows() const { return m_model; }
    // How the grid shows the values of some columns (ResultGridModel::setColumnDisplays);
    // the rows stay unjoined until they are shown.
    void setColumnDisplays(QHash<QString, ResultGridModel::ColumnDisplay> displays) {
        m_model.setColumnDisplays(std::move(displays));
    }
    // The columns whose values are aligned to the right (ResultGridModel::setRightAligned).
    void setRightAligned(QStringList columns) { m_model.setRightAligned(std::move(columns)); }
    // The headers of some columns (ResultGridModel::setColumnCaptions).
    void setColumnCaptions(QHash<QString, QString> captions) { m_model.setColumnCaptions(std::move(captions)); }

    // Asks where to save the CSV file; an empty answer cancels. A save dialog by default.
    using SavePathDialog = std::function<QString(QWidget* parent)>;
    void setSavePathDialog(SavePathDialog dialog) { m_savePathDialog = std::move(dialog); }

    QAction* copyAction() const { return m_copy; }
    QAction* exportAction() const { return m_export; }

    // The selected cells as tab-separated lines, top to bottom and left to right; cells
    // inside the selection's bounds that are not selected are left empty.
    QString SelectionText() const;
    void CopySelection();
    void ExportCsv();

    // Sizes each column to its header and the rows read so far, so that a result of a few
    // narrow columns fits the grid's width; the user can still widen a column.
    void FitColumns();
    // The width at which the grid shows all its columns as they are now without scrolling
    // sideways: the columns, the frame and, for rows taller than the grid, the vertical scroll
    // bar (the grid has no row headers).
    int WidthForColumns() const;

signals:
    // FitColumns sized the columns.
    void columnsFitted();

protected:
    void showEvent(QShowEvent* event) override;
    // A new result: its columns are fitted, once the grid is in view (its rows are read
    // only when they are shown).
    void reset() override;

private:
    void AttachRows();

    MessageBox& m_messages;
    ResultGridModel m_model;
    SavePathDialog m_savePathDialog;
    bool m_columnsFitted = true;
    QAction* m_copy;
    QAction* m_export;
};

} // namespace linetally
