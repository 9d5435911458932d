/*
 * Shows the rows of a history result in a read-only table and gives them out as text, through the
 * clipboard or a CSV file. The model is joined to the view late, by AttachRows; until then there
 * is no selection model either. A new result resets the model, which reaches reset() here: a
 * visible grid fits its columns at once, a hidden one leaves that to showEvent through
 * m_columnsFitted. Copy and CSV use the model's plain value texts, not the column displays set for
 * the screen.
 */
#include "ResultGrid.h"

#include "common/MessageBox.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>
#include <map>

namespace linetally {

ResultGrid::ResultGrid(MessageBox& messages, QWidget* parent)
    : QTableView(parent), m_messages(messages), m_model(this), m_savePathDialog([](QWidget* owner) {
          return QFileDialog::getSaveFileName(owner, tr("Export to CSV"), QString(),
                                              tr("CSV files (*.csv);;All files (*)"));
      }) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setAlternatingRowColors(false);
    setWordWrap(false);
    // Tab moves on to the next control, as from any other control; the arrow keys move
    // between the cells.
    setTabKeyNavigation(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    verticalHeader()->hide();

    m_copy = new QAction(tr("Copy"), this);
    m_copy->setShortcut(QKeySequence::Copy);
    // Ctrl+C works while the grid itself has the focus, so the window's text boxes keep their own
    // copy.
    m_copy->setShortcutContext(Qt::WidgetShortcut);
    connect(m_copy, &QAction::triggered, this, &ResultGrid::CopySelection);
    m_export = new QAction(tr("Export to CSV..."), this);
    connect(m_export, &QAction::triggered, this, &ResultGrid::ExportCsv);
    addAction(m_copy);
    addAction(m_export);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    // readFailed can come out of data() in the middle of painting; queued, the box opens after the
    // painting.
    connect(
        &m_model, &ResultGridModel::readFailed, this,
        [this](const AppError& error) { ShowErrorBox(m_messages, error); }, Qt::QueuedConnection);
}

void ResultGrid::AttachRows() {
    // setModel calls reset(), so joining again would lose the selection and the fitted widths.
    if (model() != &m_model)
        setModel(&m_model);
}

void ResultGrid::showEvent(QShowEvent* event) {
    AttachRows();
    QTableView::showEvent(event);
    if (!m_columnsFitted)
        FitColumns();
}

void ResultGrid::reset() {
    QTableView::reset();
    m_columnsFitted = false;
    if (isVisible())
        FitColumns();
}

void ResultGrid::FitColumns() {
    m_columnsFitted = true;
    if (model() == &m_model)
        resizeColumnsToContents();
    emit columnsFitted();
}

int ResultGrid::WidthForColumns() const {
    const int frame = 2 * frameWidth();
    int width = horizontalHeader()->length() + frame;
    const int header = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sizeHint().height();
    // For example, with a height of 200, a frame of 2 and a header of 24, 174 is left for rows;
    // rows of 180 in all need the bar, and its width is added.
    if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && verticalHeader()->length() > height() - frame - header)
        width += verticalScrollBar()->sizeHint().width();
    return width;
}

QString ResultGrid::SelectionText() const {
    if (!selectionModel())
        return {};
    // The maps keep rows and columns sorted. With cells (0,1) and (2,3) selected, left is 1 and
    // right is 3: both lines get three fields, and row 1, with nothing selected, gets no line.
    std::map<int, std::map<int, QString>> cells; // row, column, text
    int left = INT_MAX;
    int right = -1;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        cells[index.row()][index.column()] = m_model.CellText(index.row(), index.column());
        left = std::min(left, index.column());
        right = std::max(right, index.column());
    }
    QStringList lines;
    for (const auto& [row, columns] : cells) {
        QStringList fields;
        for (int column = left; column <= right; ++column) {
            const auto found = columns.find(column);
            fields.append(found != columns.end() ? found->second : QString());
        }
        lines.append(fields.join(QLatin1Char('\t')));
    }
    return lines.join(QLatin1Char('\n'));
}

void ResultGrid::CopySelection() {
    RunGuarded(m_messages, [this] {
        if (!selectionModel() || !selectionModel()->hasSelection())
            return;
        QGuiApplication::clipboard()->setText(SelectionText());
    });
}

void ResultGrid::ExportCsv() {
    RunGuarded(m_messages, [this] {
        const QString path = m_savePathDialog(window());
        if (path.isEmpty())
            return;
        m_model.WriteCsv(path);
    });
}

} // namespace linetally
